/*
 * Steps a small UI world frame by frame and checks how animation requests change a control. A test
 * sets request fields on a ui_defaults control, the next frame turns them into ui_ani_control
 * objects, and each later frame steps these, which write the position or the offsets back into the
 * control. One-shot animations remove their controller when done, while looping ones keep it. Step
 * counts therefore start after the frame that takes the request.
 */
#include <cmath>

#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/easing.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

class AniControl : public UiTest {
  protected:
    // Runs the frame in whose drawing the request starts its controller; each later frame
    // is one step of the controller.
    void startRequest() { frames(1); }
};

// The three points of curve 40 fit 200 - 200^(1 - t/30): 0 at the start, about 185.86 halfway and
// 199 at the end. This is why moves stop one short of their target.
TEST(Curve40, RisesToOneShortOfTheSpan) {
    EXPECT_DOUBLE_EQ(ui_ani_control::curveValue(40, 0, 0, 200, 30), 0);
    EXPECT_DOUBLE_EQ(ui_ani_control::curveValue(40, 30, 0, 200, 30), 199);
    EXPECT_DOUBLE_EQ(ui_ani_control::curveValue(40, 15, 0, 200, 30), 200 - std::sqrt(200.0));
    EXPECT_DOUBLE_EQ(ui_ani_control::curveValue(7, 10, 0, 1, 30), ease(7, 10, 0, 1, 30));
    EXPECT_DOUBLE_EQ(ui_ani_control::curveValue(99, 15, 0, 10, 30), 5);  // unknown: linear
    // A zero duration or span must not give infinity or NaN, which would end up in a control's
    // position or size.
    EXPECT_TRUE(std::isfinite(ui_ani_control::curveValue(40, 0, 0, 0, 0)));
    EXPECT_TRUE(std::isfinite(ui_ani_control::curveValue(25, 0, 0, 10, 0)));
}

TEST_F(AniControl, MoveEndsOneShortAfterDPlusTwoSteps) {
    auto& c = make<ui_defaults>(100, 50);
    c.uiMoveX = 300;
    c.uiMoveY = 50;
    c.uiAniMove = 1;
    startRequest();
    // Taking the request clears it, so one request starts one controller.
    EXPECT_EQ(c.uiAniMove, 0);
    std::vector<double> xs;
    for (int step = 1; step <= 32; ++step) {
        frames(1);
        xs.push_back(c.x);
    }
    // Step 1 applies a handed-over 1 in place of a curve value, step 2 is t = 0, and t = 30 falls
    // on step 32. The position thus drops once, from 101 to 100, and the rising check has to begin
    // at the third value.
    EXPECT_DOUBLE_EQ(xs[0], 101);  // the handed-over value 1
    EXPECT_DOUBLE_EQ(xs[1], 100);  // t = 0
    for (std::size_t i = 2; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    EXPECT_DOUBLE_EQ(xs.back(), 299);
    EXPECT_EQ(c.y, 50);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
}

TEST_F(AniControl, MovesRunOnOneAxis) {
    struct Case {
        double toX, toY;
        double endX, endY;
    };
    // One short is meant in the direction of travel: moving from 100 to 0 ends at 1, not at -1.
    const Case cases[] = {
        {300, 200, 299, 100},  // both differ: only the horizontal axis moves
        {100, 300, 100, 299},  // vertical
        {100, 0, 100, 1},      // up
        {0, 100, 1, 100},      // left
        {100, 100, 100, 100},  // nowhere: nothing changes
    };
    for (const Case& k : cases) {
        KitWorld q;
        auto& c = q.world.create<ui_defaults>(100, 100);
        c.uiMoveX = k.toX;
        c.uiMoveY = k.toY;
        c.uiAniMove = 1;
        // The request frame and 31 steps; the controller goes on step 32. The move to nowhere
        // lasts just as long.
        q.frames(32);
        EXPECT_EQ(q.world.count<ui_ani_control>(), 1u);
        q.frames(1);
        EXPECT_EQ(q.world.count<ui_ani_control>(), 0u);
        EXPECT_DOUBLE_EQ(c.x, k.endX) << k.toX << "," << k.toY;
        EXPECT_DOUBLE_EQ(c.y, k.endY) << k.toX << "," << k.toY;
    }
}

TEST_F(AniControl, LoopingCycleLastsDPlusTwoFrames) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiAnimated = 1;
    c.uiPulse = 0.5;
    c.uiEasePulseType = 0;
    c.uiEasePulseDur = 10;
    startRequest();
    std::vector<double> pulse;
    for (int step = 1; step <= 40; ++step) {
        frames(1);
        pulse.push_back(c.uiAniPulse);
    }
    // The handed-over 1 is used as the angle itself here, so the first pulse is a jump that does
    // not belong to the cycle.
    EXPECT_DOUBLE_EQ(pulse[0], 0.5 * std::sin(1.0));
    EXPECT_DOUBLE_EQ(pulse[1], 0);
    EXPECT_NEAR(pulse[3], 0.5 * std::sin(kTwoPi * 2 / 10), 1e-12);
    EXPECT_NEAR(pulse[12], pulse[11], 1e-12);  // the last value of a cycle, applied twice
    // With a duration of 10, t runs from 0 to 10 in eleven frames and the repeated last value
    // makes twelve. The comparison starts at index 1 to leave out the handed-over value.
    for (std::size_t i = 1; i + 12 < pulse.size(); ++i)
        EXPECT_NEAR(pulse[i + 12], pulse[i], 1e-12) << i;
    EXPECT_EQ(count<ui_ani_control>(), 1u);
}

// The looping effects start in one order, which is also the order their controllers step in
// (the later one's value stands when two write one field).
TEST_F(AniControl, LoopingEffectsStartInTheirOrder) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiAnimated = 1;
    // Set in the reverse of the expected order, so the result cannot come from the order of these
    // assignments.
    c.uiSparkle = 1;
    c.uiGlowing = 0.5;
    c.uiFading = 0.5;
    c.uiPulse = 0.5;
    c.uiWobble = 5;
    startRequest();
    std::vector<int> kinds;
    p.world.each<ui_ani_control>([&](ui_ani_control& a) { kinds.push_back(a.EaseKind); });
    EXPECT_EQ(kinds, (std::vector<int>{ease_kind::wobble, ease_kind::pulse, ease_kind::fading,
                                       ease_kind::glowing, ease_kind::sparkle}));
}

TEST_F(AniControl, PopUpSpringsFromHalfSizeAndSettles) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiVisible = 0;
    c.uiPopUp = 1;
    startRequest();
    EXPECT_EQ(c.uiVisible, 1);
    double peak = -1;
    frames(1);
    // An offset from full size: -0.55 draws the control at 0.45 of its size, and the peak near
    // 0.37 overshoots to about 1.37.
    EXPECT_DOUBLE_EQ(c.uiAniPulse, -0.55);
    for (int step = 2; step <= 31; ++step) {
        frames(1);
        peak = std::max(peak, c.uiAniPulse);
    }
    EXPECT_NEAR(peak, 0.37, 0.03);
    frames(1);  // step 32: done
    EXPECT_EQ(c.uiAniPulse, 0);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
}

TEST_F(AniControl, PopDownEndsInvisibleWithOffsetsCleared) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiPopDown = 1;
    startRequest();
    double least = 1, most = -1;
    for (int step = 1; step <= 31; ++step) {
        frames(1);
        least = std::min(least, c.uiAniPulse);
        most = std::max(most, c.uiAniPulse);
        // The control has to stay visible through step 31, or the shrinking would not be seen;
        // step 32 hides it and clears the offsets together.
        EXPECT_EQ(c.uiVisible, 1);
    }
    EXPECT_DOUBLE_EQ(least, -0.6);  // drops to 0.4 of its size
    EXPECT_NEAR(most, 0.37, 0.03);
    frames(1);
    EXPECT_EQ(c.uiVisible, 0);
    EXPECT_EQ(c.uiAniPulse, 0);
    EXPECT_EQ(c.uiAniFading, 0);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
}

TEST_F(AniControl, SparkleOnWholeMultiples) {
    struct Case {
        int spacing;
        int enabled;
        std::size_t sparks;  // in the first 14 steps (before any spark fades)
    };
    // Curve 1 over 30 frames: values 0, 1, 4, 9, 16 at t = 0, 3, 6, 9, 12, plus the
    // handed-over 1 at the first step.
    const Case cases[] = {{1, 1, 6}, {4, 1, 3}, {4, 0, 0}};
    // The 14 steps are the handed-over 1 and t = 0 to 12. Spacing 1 sparks on 1, 0, 1, 4, 9 and
    // 16, six times; spacing 4 only on 0, 4 and 16. A disabled control gives none.
    for (const Case& k : cases) {
        KitWorld q;
        auto& c = q.world.create<ui_defaults>(10, 10);
        c.uiAnimated = 1;
        c.uiSparkle = k.spacing;
        c.uiEnabled = k.enabled;
        q.frames(1 + 14);
        EXPECT_EQ(q.world.effects().count(), k.sparks) << k.spacing;
    }
}

TEST_F(AniControl, GlowingDrawsAnAdditiveSpotInTheBrightHalf) {
    auto& c = make<ui_defaults>(10, 20);
    c.uiAnimated = 1;
    c.uiGlowing = 0.5;
    startRequest();
    frames(3);  // sin rises: CurFading above 0
    ASSERT_GT(c.CurFading, 0);
    auto ellipses = calls(DrawOp::ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].blend, Blend::add);
    EXPECT_DOUBLE_EQ(ellipses[0].alpha, c.CurFading);
    EXPECT_EQ(ellipses[0].x1, 10);
    EXPECT_EQ(ellipses[0].y2, 52);
    EXPECT_EQ(ellipses[0].c1, colors::white);
    // Black adds nothing under additive blending, so the spot fades out without a visible rim.
    EXPECT_EQ(ellipses[0].c2, colors::black);
}

TEST_F(AniControl, TwoRequestsOfOneKindRunSideBySide) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiPopUp = 1;
    frames(1);
    // The first request was cleared when it was taken, so this one adds a second controller
    // instead of restarting the first.
    c.uiPopUp = 1;
    frames(1);
    EXPECT_EQ(count<ui_ani_control>(), 2u);
}

TEST_F(AniControl, ControllerOfAGoneControlGoesToo) {
    auto& c = make<ui_defaults>(0, 0);
    auto& stray = make<ui_ani_control>(0, 0);  // made by hand, not owned by the control
    // Destroying the control does not take this controller along through ownership. It has to find
    // out through the handle that its control is gone and then remove itself.
    stray.EaseControl = c.handle();
    stray.EaseKind = ease_kind::pulse;
    stray.StartEase = 1;
    frames(1);
    c.destroy();
    frames(1);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
}

}  // namespace
}  // namespace tandrel::test
