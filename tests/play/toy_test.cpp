/*
 * Checks a toy's step while it rides a chain and while it flies, by running whole frames of a
 * headless world. The fixture hangs a vine at (400, 20) and links the toy to it by handle; the toy
 * then takes its place, speed and angle from the chain built in the same frame. The last test
 * leaves that link out.
 */
#include "play/toy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "play/vine.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

class ToyOnVine : public testing::Test {
  protected:
    HeadlessPlatform p;
    vine& v = p.world.create<vine>(400, 20);
    toy& t = p.world.create<toy>(0, 0);

    void SetUp() override { t.Vine = v.handle(); }
};

TEST_F(ToyOnVine, FirstStepMeasuresFromTheOriginSoTheSpeedIsCapped) {
    p.frame();
    EXPECT_DOUBLE_EQ(t.x, 400);
    // Point 12 hangs 13 segments of 20 below y 20, at 280. The move from (0, 0) is about 488, so
    // the speed stops at its cap of 20.
    EXPECT_DOUBLE_EQ(t.y, 20 + 20 * 13);
    EXPECT_EQ(t.curSpeed, 20);
    EXPECT_DOUBLE_EQ(t.curAngle, 0);  // a straight vine
    EXPECT_EQ(t.imageIndex, 0);
    EXPECT_EQ(t.depth, -10);
}

TEST_F(ToyOnVine, SpeedIsTheMoveSinceLastStepPlusTheOffsetTerm) {
    struct Case {
        double swing;
        double offsetTerm;  // max(10, x offset from point 0 / 6)
    };
    // Swing 150 puts the toy about 96 right of point 0, and 96 / 6 = 16. Swing 60 gives about 38,
    // so 6.4 is raised to 10, as is the negative offset of -150.
    for (const Case c : {Case{150, 16}, Case{-150, 10}, Case{60, 10}}) {
        // Each frame's chain is built from the CurSwing set before it.
        v.CurSwing = c.swing;
        t.lastX = -1;  // just caught: the move is 0
        p.frame();
        EXPECT_NEAR(t.curSpeed, c.offsetTerm, 0.01) << c.swing;
        EXPECT_EQ(t.speed(), 0);
        const double beforeX = t.x, beforeY = t.y;
        // Replaces what the vine's own step left in CurSwing, so the next chain bends a little
        // less and the toy makes a small move to measure.
        v.CurSwing = c.swing * 0.9;
        p.frame();
        const double moved = std::hypot(t.x - beforeX, t.y - beforeY);
        const double term = std::max(10.0, (t.x - v.vineXpos[0]) / 6);
        EXPECT_NEAR(t.curSpeed, std::min(moved + term, 20.0), 1e-9) << c.swing;
        EXPECT_NEAR(t.curAngle, v.curAngle - 90, 1e-12);
        EXPECT_NEAR(t.imageAngle, t.curAngle, 1e-12);
    }
}

TEST_F(ToyOnVine, FlyingShowsFrameOneAndLeavesAFlareEveryFrame) {
    p.frame();
    t.onVine = 0;
    p.frames(3);
    EXPECT_EQ(t.imageIndex, 1);
    EXPECT_EQ(p.world.effects().count(), 3u);
}

TEST(Toy, WithoutAVineNothingHappens) {
    HeadlessPlatform p;
    toy& t = p.world.create<toy>(12, 34);
    p.frame();
    EXPECT_EQ(t.x, 12);
    EXPECT_EQ(t.curSpeed, 0);
}

}  // namespace
}  // namespace tandrel
