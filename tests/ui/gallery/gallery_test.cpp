#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/headless/headless_platform.h"
#include "runtime/report_writer.h"
#include "ui/core/ui_bubble.h"
#include "ui/core/ui_fixture.h"
#include "ui/core/ui_image.h"
#include "ui/gallery/gallery.h"

namespace tandrel::test {
namespace {

std::set<std::string> reportedTypes(World& world) {
    std::set<std::string> types;
    for (Instance* i : world.instances()) {
        if (!i->alive()) continue;
        ReportWriter out;
        i->report(out);
        types.insert(std::get<std::string>(out.fields().at(0).second));
    }
    return types;
}

const std::set<std::string> kCoreTypes = {"ui_defaults", "ui_label", "ui_button", "ui_button_ani",
                                          "ui_image",    "ui_panel", "ui_bubble", "ui_ani_control"};

class Gallery : public ::testing::Test {
  protected:
    Gallery() {
        addKitPictures(p.world.pictures());
        addGalleryRoom(p.world);
        started = p.world.startRoom("gallery");
    }
    HeadlessPlatform p;
    bool started = false;
};

TEST_F(Gallery, EveryPageRunsAndTheFirstShowsEveryCoreType) {
    ASSERT_TRUE(started);
    p.frames(150);
    std::set<std::string> first = reportedTypes(p.world);
    for (const std::string& t : kCoreTypes) EXPECT_TRUE(first.count(t)) << t;

    // Press a few controls on the way: the push button, a radio member, a touch key.
    for (auto [x, y] : {std::pair{335.0, 84.0}, {400.0, 134.0}, {562.0, 200.0}}) {
        p.tap(x, y);
        p.frames(12);
    }
    p.tap(765, 20);  // next page
    p.frames(2);
    EXPECT_EQ(p.world.first<gallery_controller>()->page, 1);
    // Every request, then the bubbles.
    for (int k = 0; k < 8; ++k) {
        p.tap(10 + (k % 2) * 125 + 50, 64 + (k / 2) * 44 + 15);
        p.frames(8);
    }
    p.tap(80, 385);
    p.frames(4);
    EXPECT_GE(p.world.count<ui_bubble>(), 4u);
    p.tap(240, 385);
    p.frames(100);
    std::set<std::string> second = reportedTypes(p.world);
    for (const char* t : {"ui_image", "ui_panel", "ui_bubble", "ui_button"})
        EXPECT_TRUE(second.count(t)) << t;

    p.tap(705, 20);  // back to the first page: the second page's controls are gone
    p.frames(2);
    EXPECT_EQ(p.world.first<gallery_controller>()->page, 0);
    EXPECT_EQ(p.world.count<ui_bubble>(), 1u);  // the first page's own
}

TEST_F(Gallery, RequestButtonsActOnTheTarget) {
    ASSERT_TRUE(started);
    p.tap(765, 20);
    p.frames(3);
    ui_image* target = nullptr;
    p.world.each<ui_image>([&](ui_image& i) {
        if (!target && i.x == 280 && i.y == 70) target = &i;
    });
    ASSERT_TRUE(target);
    auto press = [&](int k) {  // request buttons: two columns of 118 x 38
        p.tap(10 + (k % 2) * 125 + 50, 64 + (k / 2) * 44 + 15);
        p.frames(40);
    };
    press(3);  // fade out
    EXPECT_EQ(target->uiVisible, 0);
    press(2);  // fade in
    EXPECT_EQ(target->uiVisible, 1);
    EXPECT_EQ(target->uiAlpha, 1);
    press(6);  // move
    EXPECT_EQ(target->x, 399);
    press(4);  // zoom out
    EXPECT_EQ(target->uiZoomFactor, 0.1);
}

}  // namespace
}  // namespace tandrel::test
