/*
 * Checks the swipe detector by playing strokes against it and reading two results: its four
 * direction flags and the reports that reach a receiver. The fixture makes one receiver and one
 * detector per test, so reports pile up over the strokes of a test while the flags show only the
 * latest one. The detector's own press time is the base for each timed stroke.
 */
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_swipe.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

class Swipe : public UiTest {
  protected:
    Swipe() : watcher(make<receiver>(0, 0)), s(make<ui_swipe>(0, 0)) {
        s.uiControlName = "swipe";
        s.uiEventObject = EventObject::of<receiver>();
    }
    // A stroke from (x1, y1) to (x2, y2) taking `millis`.
    void stroke(double x1, double y1, double x2, double y2, double millis) {
        // The frame after the press lets the detector store mouse_time. Counting the release from
        // that value makes the duration exact: 400 ms puts the clock 400000 microseconds after it.
        p.press(x1, y1);
        frames(1);
        p.clock.microsNow = s.mouse_time + static_cast<std::int64_t>(millis * 1000);
        p.release(x2, y2);
        p.world.frame();
    }
    // Joins the names of all set flags, so two flags at once give a text such as "leftdown" that
    // matches no expected direction.
    std::string direction() const {
        std::string d;
        if (s.SwipedLeft) d += "left";
        if (s.SwipedRight) d += "right";
        if (s.SwipedUp) d += "up";
        if (s.SwipedDown) d += "down";
        return d;
    }
    receiver& watcher;
    ui_swipe& s;
};

TEST_F(Swipe, DirectionsAndLimits) {
    ASSERT_EQ(p.world.roomWidth(), 800);  // strokes of 120 pixels or more count
    struct Case {
        const char* name;
        double dx, dy, millis;
        const char* direction;  // "": no swipe
    };
    const Case cases[] = {
        {"right", 120, 0, 100, "right"},
        {"left", -200, 30, 100, "left"},
        {"down", 0, 120, 100, "down"},
        {"up", 10, -150, 100, "up"},
        {"119 across is too short", 119, 0, 100, ""},
        {"119 down is too short", 0, 119, 100, ""},
        {"exactly 400 ms", 150, 0, 400, "right"},
        {"401 ms is too slow", 150, 0, 401, ""},
        {"equal sides count as vertical", 130, 130, 100, "down"},
        {"equal sides upward", -130, -130, 100, "up"},
    };
    std::size_t reports = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        stroke(300, 200, 300 + k.dx, 200 + k.dy, k.millis);
        EXPECT_EQ(direction(), k.direction);
        // Only a real swipe may add a report. The receiver is shared by all cases, so a stroke
        // that is too short or slow must leave the count as it was.
        if (*k.direction) ++reports;
        EXPECT_EQ(watcher.got.size(), reports);
    }
    EXPECT_EQ(watcher.got.back().sender, "swipe");
}

TEST_F(Swipe, ANonSwipeClearsTheFlags) {
    stroke(100, 100, 400, 100, 50);
    EXPECT_EQ(s.SwipedRight, 1);
    stroke(100, 100, 110, 100, 50);
    EXPECT_EQ(direction(), "");
    EXPECT_EQ(watcher.got.size(), 1u);
}

// Press and release in one frame, a release with no press before it, a length of 0.
TEST_F(Swipe, StrokesOfNoLengthOrTime) {
    p.press(300, 200);
    p.release(300, 200);
    frames(1);
    EXPECT_EQ(direction(), "");
    s.uiSwipeLength = 0;
    p.press(300, 200);
    p.release(300, 200);
    frames(1);
    EXPECT_EQ(direction(), "");
    EXPECT_TRUE(watcher.got.empty());
}

TEST_F(Swipe, HasNoBoxAndReportsToTypesOnly) {
    auto& b = make<ui_button>(250, 180);
    b.uiEventObject = EventObject::of<receiver>();
    b.uiControlName = "under";
    // A single instance instead of the type: the swipe below still sets its flag, but the count
    // stays at the button's one report.
    s.uiEventObject = watcher.handle();
    stroke(300, 200, 300, 200, 50);  // a tap on the button under the detector
    frames(2);
    ASSERT_EQ(watcher.got.size(), 1u);
    EXPECT_EQ(watcher.got[0].sender, "under");
    stroke(300, 200, 600, 200, 50);
    EXPECT_EQ(s.SwipedRight, 1);
    EXPECT_EQ(watcher.got.size(), 1u);
}

}  // namespace
}  // namespace tandrel::test
