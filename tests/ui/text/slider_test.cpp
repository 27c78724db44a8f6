#include <cmath>
#include <limits>

#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_slider.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

// A 200 x 32 slider at (100, 100): the knob's radius is 16 and its centre runs from x 116 to
// 284 over the 168 pixels between.
class Slider : public UiTest {
  protected:
    Slider() : watcher(make<receiver>(0, 0)), s(make<ui_slider>(100, 100)) {
        s.uiControlName = "slider";
        s.uiEventObject = EventObject::of<receiver>();
        s.uiClickSound = 3;
        frames(1);
    }
    // Presses on the knob and drags to x, one frame a step.
    void dragTo(double px) {
        p.press(s.select_xpos, 116);
        frames(1);
        p.move(px, 116);
        frames(1);
    }
    receiver& watcher;
    ui_slider& s;
};

TEST_F(Slider, SettlesOnMultiplesOfTheInterval) {
    EXPECT_EQ(s.uiSelectSize, 16);
    EXPECT_EQ(s.select_xpos, 116 + std::round(168 * 49.0 / 99));
    struct Case {
        double px;
        double value;
    };
    // The far left clamps to uiMin 1, which steps down to 0, below the minimum.
    const Case cases[] = {{101, 0}, {116, 0}, {200, 50}, {203, 50}, {284, 100}, {299, 100}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.px);
        dragTo(k.px);
        EXPECT_EQ(s.uiValue, k.value);
        p.release(k.px, 116);
        frames(1);
        EXPECT_EQ(s.mouse_move, 0);
    }
    dragTo(101);
    EXPECT_LT(s.select_xpos, 116);  // drawn a little left of the track's start
}

// The knob drawn at a whole pixel maps back a little off its value (50 at x 199 reads 49.91):
// a grab must not take that, nor the point of the knob it caught, for a move.
TEST_F(Slider, GrabbingTheKnobMovesTheValueOnlyByThePointersMovement) {
    struct Case {
        const char* name;
        double value;
        double grab;  // from the knob's centre
        double move;  // pointer movement after the grab
        double settles;
    };
    const Case cases[] = {
        {"centre, still", 50, 0, 0, 50},
        {"right of the centre, still", 50, 10, 0, 50},
        {"left of the centre, still", 50, -10, 0, 50},
        {"a value off the pixel grid, still", 35, 0, 0, 35},
        {"17 pixels right: 10 of value", 50, 10, 17, 60},
        {"16 pixels left", 50, -10, -16, 40},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        s.uiValue = k.value;
        frames(1);
        const double px = s.select_xpos + k.grab;
        p.press(px, 116);
        frames(1);
        ASSERT_EQ(s.mouse_move, 1);
        p.move(px + k.move, 116);
        frames(1);
        p.release(px + k.move, 116);
        frames(1);
        EXPECT_EQ(s.uiValue, k.settles);
        EXPECT_EQ(s.mouse_move, 0);
    }
}

TEST_F(Slider, ValueSetFromOutsideStepsAtTheNextDraw) {
    auto& label = make<ui_label>(0, 0);
    s.uiUpdateLabel = label.handle();
    s.uiValue = 52;
    frames(1);
    EXPECT_EQ(s.uiValue, 50);
    EXPECT_EQ(label.uiTextValue, "50");
    s.uiInterval = 0.5;
    s.uiValue = 12.25;
    frames(1);
    EXPECT_EQ(label.uiTextValue, "12");
    s.uiValue = 12.5;
    frames(1);
    EXPECT_EQ(label.uiTextValue, "12.5");
    s.uiInterval = 0.1;  // 0.7 / 0.1 comes out a rounding error below 7
    s.uiValue = 0.7;
    frames(1);
    EXPECT_EQ(label.uiTextValue, "0.7");
    EXPECT_EQ(s.uiValue, 0.7);
}

TEST_F(Slider, ReportsEveryHeldFrameAndClicksOnAChangeOnly) {
    dragTo(200);  // press frame and move frame both update
    EXPECT_EQ(watcher.got.size(), 2u);
    frames(3);  // held still
    EXPECT_EQ(watcher.got.size(), 5u);
    // Stepped values seen by the updates: 50 (last_per starts at 0), then 50 while held: one
    // click, for the change from 0, one update late.
    EXPECT_EQ(p.sound.played().size(), 1u);
    p.move(250, 116);
    frames(1);
    EXPECT_EQ(p.sound.played().size(), 1u);
    frames(2);
    EXPECT_EQ(p.sound.played().size(), 2u);
    EXPECT_EQ(watcher.got.back().sender, "slider");
}

TEST_F(Slider, LeavingFreezesAndReturningJumps) {
    dragTo(200);
    p.move(200, 300);  // off the slider, still held
    frames(3);
    EXPECT_EQ(s.uiValue, 50);
    p.release(200, 300);  // released elsewhere: the drag stays on
    frames(1);
    EXPECT_EQ(s.mouse_move, 1);
    const auto reports = watcher.got.size();
    p.press(250, 300);
    frames(1);
    // Held over the slider again: the value jumps by the movement from the grab at x 199,
    // 51 pixels: 50 + 51 x 99 / 168 = 80.05.
    p.move(250, 116);
    frames(1);
    EXPECT_EQ(s.uiValue, 80);
    EXPECT_GT(watcher.got.size(), reports);
}

TEST_F(Slider, PressOffTheKnobStartsNothing) {
    p.press(130, 116);
    frames(2);
    EXPECT_EQ(s.mouse_move, 0);
    EXPECT_EQ(s.uiValue, 50);
    EXPECT_TRUE(watcher.got.empty());
    s.uiEnabled = 0;
    p.release(130, 116);
    frames(1);
    dragTo(250);
    EXPECT_EQ(s.mouse_move, 0);
}

TEST_F(Slider, PressLeavesTheFocusWhereItWas) {
    auto& other = make<ui_defaults>(0, 300);
    other.inForm = 1;
    p.tap(10, 310);
    frames(1);
    ASSERT_EQ(other.isFocused, 1);
    s.inForm = 1;  // as every control has once a combobox opened
    p.tap(s.select_xpos, 116);
    frames(1);
    EXPECT_EQ(other.isFocused, 1);
    EXPECT_EQ(s.isFocused, 0);
}

TEST_F(Slider, DrawsTrackAndKnob) {
    s.uiValue = 100;
    frames(1);
    auto r = calls(DrawOp::rect);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].y1, 113);  // (32 - 5) div 2
    EXPECT_EQ(r[0].y2, 118);
    EXPECT_EQ(r[0].x2, 298);
    EXPECT_EQ(r[0].c1, colors::navy);
    EXPECT_EQ(r[0].c3, colors::blue);
    EXPECT_TRUE(r[1].outline);
    auto e = calls(DrawOp::ellipse);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].x1, 284 - 16);
    EXPECT_EQ(e[0].y1, 116 - 16);
    EXPECT_EQ(e[0].c1, colors::white);
    EXPECT_EQ(e[0].c2, 8421376u);
    s.uiBorderColor = 0;
    frames(1);
    EXPECT_EQ(calls(DrawOp::rect).size(), 1u);
    EXPECT_EQ(calls(DrawOp::ellipse).size(), 1u);
}

// Ranges and sizes that leave nothing to divide by.
TEST_F(Slider, OddRangesAndSizes) {
    struct Case {
        const char* name;
        double min, max, interval, width;
        double px;  // dragged to
        double value;
        double knob;  // knob centre after the drag
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"equal ends: knob at the left", 10, 10, 5, 200, 250, 10, 116},
        {"reversed ends", 100, 0, 5, 200, 200, 50, 200},
        {"interval 0: not stepped", 0, 100, 0, 200, 158, 25, 158},
        {"negative interval: not stepped", 0, 100, -5, 200, 158, 25, 158},
        {"interval not a number", 0, 100, nan, 200, 158, 25, 158},
        {"narrower than the knob", 0, 100, 5, 20, 119, 100, 100 + 16 - 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& t = q.world.create<ui_slider>(100, 100);
        t.uiMin = k.min;
        t.uiMax = k.max;
        t.uiInterval = k.interval;
        t.uiSetWidth = k.width;
        q.frame();
        q.press(t.select_xpos, 116);
        q.frame();
        q.move(k.px, 116);
        q.frame();
        EXPECT_EQ(t.uiValue, k.value);
        EXPECT_EQ(t.select_xpos, k.knob);
    }
}

}  // namespace
}  // namespace tandrel::test
