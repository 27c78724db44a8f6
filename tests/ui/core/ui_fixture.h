#pragma once
// A headless world with the kit's pictures, for the kit's tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/world.h"

namespace tandrel::test {

// The kit's pictures, painted once per test run and copied into each world.
inline void copyKitPictures(PictureBank& bank) {
    static const PictureBank drawn = [] {
        PictureBank b;
        addKitPictures(b);
        return b;
    }();
    for (int i = 0; i < drawn.count(); ++i) bank.add(*drawn.find(i));
}

// A headless world with the kit's pictures.
struct KitWorld : HeadlessPlatform {
    KitWorld() { copyKitPictures(world.pictures()); }
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() { copyKitPictures(p.world.pictures()); }

    template <class T>
    T& make(double x, double y) {
        return p.world.create<T>(x, y);
    }
    void frames(int n) { p.frames(n); }
    std::vector<DrawCall> calls(DrawOp op) const { return p.canvas.callsOf(op); }
    template <class T>
    std::size_t count() const {
        return p.world.count<T>();
    }

    HeadlessPlatform p;
};

// An object type that records the notifications it receives and their senders' names.
class receiver : public Instance {
    TANDREL_TYPE(receiver, Instance)

  public:
    struct Got {
        int number;
        std::string sender;
    };
    std::vector<Got> got;

  protected:
    void onNotify(int number, Instance& sender) override {
        const auto* c = World::cast<ui_defaults>(&sender);
        got.push_back({number, c ? c->uiControlName : std::string(sender.type().name)});
    }
};

}  // namespace tandrel::test
