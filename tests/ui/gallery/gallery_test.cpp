/*
 * Walks through the gallery's pages by pressing its buttons and checks what each press did, which
 * control types are alive and which controls go when a page turns. The fixture opens the room on a
 * headless platform and offers lookup by name and a tap on a control's middle. The last test
 * builds its own host from a set of fake services, so that it can take two of them out, and
 * therefore feeds the pointer and runs the frames itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_bubble.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_image.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world_host.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

// Gathers the type names from the instances' own reports, so the reports are exercised too. It
// relies on the first field of a report being the type name as a string. The instance list can
// still hold dead entries, which are skipped.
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

// These must all be alive together on the first page, at the one moment the test takes its
// reports.
const std::set<std::string> kCoreTypes = {"ui_defaults", "ui_label", "ui_button", "ui_button_ani",
                                          "ui_image",    "ui_panel", "ui_bubble", "ui_ani_control"};

class Gallery : public ::testing::Test {
  protected:
    Gallery() {
        copyKitPictures(p.world.pictures());
        addGalleryRoom(p.world);
        // The result is kept because gtest's ASSERT macros cannot be used in a constructor; the
        // tests assert it as their first step.
        started = p.world.startRoom("gallery");
    }
    ui_defaults& control(const std::string& name) {
        ui_defaults* c = findControl(p.world, name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    template <class T>
    T& control(const std::string& name) {
        // The cast is unchecked: T must be the type the named control really has, or a base of it.
        return static_cast<T&>(control(name));
    }
    // Presses the middle of a control; the press completes in the frame after the release.
    void tapControl(const std::string& name, int framesAfter = 2) {
        const Box b = control(name).box();
        p.tap(b.left + b.width / 2, b.top + b.height / 2);
        p.frames(framesAfter);
    }
    std::string status() {
        return p.world.get<ui_label>(p.world.first<gallery_controller>()->statusLabel)->uiTextValue;
    }
    int page() { return p.world.first<gallery_controller>()->page; }

    HeadlessPlatform p;
    bool started = false;
};

TEST_F(Gallery, EveryPageRunsAndTheFirstShowsEveryCoreType) {
    ASSERT_TRUE(started);
    p.frames(150);
    std::set<std::string> first = reportedTypes(p.world);
    for (const std::string& t : kCoreTypes) EXPECT_TRUE(first.count(t)) << t;
    // The hint asks for 230 pixels, and its layout keeps them.
    EXPECT_DOUBLE_EQ(control("hint bubble").boxWidth(), 230);

    // Presses on the way, each checked by what it did.
    tapControl("push");
    EXPECT_EQ(status(), "Push: pressed");
    tapControl("radio B");
    // Pressing B also has to let A up, since the two share a radio group.
    EXPECT_EQ(control<ui_button>("radio B").uiButtonState, 1);
    EXPECT_EQ(control<ui_button>("radio A").uiButtonState, 0);
    EXPECT_EQ(status(), "Radio group: B is down");
    const Box key = control("key Q").box();
    // Press and release are sent apart here because the pressed look can only be read while the
    // key is held.
    p.press(key.left + key.width / 2, key.top + key.height / 2);
    p.frames(2);
    EXPECT_EQ(control<ui_button_ani>("key Q").drawpress, 1);  // held: its balloon shows
    p.release(key.left + key.width / 2, key.top + key.height / 2);
    p.frames(2);
    EXPECT_EQ(status(), "Key Q");

    tapControl("gallery next");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(findControl(p.world, "push"), nullptr);  // the first page's controls are gone
    tapControl("four sides");
    EXPECT_EQ(p.world.count<ui_bubble>(), 4u);
    EXPECT_EQ(status(), "Four bubbles around (655, 392); tap one to pop it down");
    p.frames(100);
    // The reports are taken 100 frames after the press, so a bubble must still be alive then for
    // its type to be found.
    std::set<std::string> second = reportedTypes(p.world);
    for (const char* t : {"ui_image", "ui_panel", "ui_bubble", "ui_button"})
        EXPECT_TRUE(second.count(t)) << t;

    // Going back builds the first page anew. A count of one bubble shows that the four from the
    // second page went with it.
    tapControl("gallery previous");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(p.world.count<ui_bubble>(), 1u);  // the first page's own
}

TEST_F(Gallery, RequestButtonsActOnTheTarget) {
    ASSERT_TRUE(started);
    tapControl("gallery next", 3);
    // One instance serves all the requests, so their order matters: each starts from the state the
    // one before left, such as the fade in from a hidden image.
    auto& target = control<ui_image>("request target");
    const auto request = [&](const char* text) {
        // Forty frames give the requested effect time to end before its final values are compared.
        tapControl(std::string("request ") + text, 40);
        EXPECT_EQ(status(), std::string("Request: ") + text);
    };
    request("Fade out");
    EXPECT_EQ(target.uiVisible, 0);
    request("Fade in");
    EXPECT_EQ(target.uiVisible, 1);
    EXPECT_EQ(target.uiAlpha, 1);
    request("Move");
    EXPECT_EQ(target.x, 399);
    request("Zoom out");
    // The comparison is exact, so the zoom has to land on its end value and not merely near it.
    EXPECT_EQ(target.uiZoomFactor, 0.1);
    request("Zoom in");
    EXPECT_EQ(target.uiZoomFactor, 1);
    request("Jello");
    // The jello is checked by its flags, which are still set 40 frames after the press.
    EXPECT_EQ(target.uiAnimated, 1);
    EXPECT_EQ(target.uiPulseJello, 1);
}

// The kit never asks for the social or game services: a world without them shows every page.
TEST(GalleryAlone, EveryPageRunsWithoutSocialOrGameServices) {
    FakeServiceSet fakes;
    Services services = fakes.services();
    services.social = nullptr;
    services.gameServices = nullptr;
    // The set counts as complete without these two, so they are optional to the host.
    ASSERT_TRUE(services.complete());
    RecordingCanvas canvas;
    // The services and the canvas are declared before the host, so they are destroyed after it.
    WorldHost host(services, canvas);
    World& w = host.world();
    addKitPictures(w.pictures());
    addGalleryRoom(w);
    ASSERT_TRUE(w.startRoom("gallery"));
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Clearing the log before each frame means calls() holds the last frame's drawing
            // alone, so the check below proves the page still draws at that point.
            canvas.resetLog();
            host.frame();
        }
    };
    for (int page = 0; page < static_cast<int>(galleryPages().size()); ++page) {
        frames(100);
        // The press at the end of each round turns to the next page, so the controller's index has
        // to keep step with the loop.
        ASSERT_EQ(w.first<gallery_controller>()->page, page);
        EXPECT_FALSE(canvas.calls().empty());
        ui_defaults* next = findControl(w, "gallery next");
        ASSERT_NE(next, nullptr);
        const Box b = next->box();
        // The pointer moves before it goes down, so that the press lands on the button, and a
        // frame runs between down and up so that the two are seen apart.
        w.input().pointerMove(b.left + b.width / 2, b.top + b.height / 2);
        w.input().pointerDown();
        frames(1);
        w.input().pointerUp();
        frames(2);
    }
}

}  // namespace
}  // namespace tandrel::test
