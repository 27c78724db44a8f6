/*
 * Tests the arithmetic of a swinging, sliding vine on plain variables, with no world or frames to
 * run. One function turns a swing into the chain's points and an angle, another advances the
 * swing, and a third moves the vine towards a target. The swing and slide functions keep their
 * state in the caller's variables, so a check there depends on the calls made before it.
 */
#include "play/vine_chain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tandrel/runtime/easing.h"

namespace tandrel {
namespace {

struct ChainCase {
    double swing;
    int curPos;
    double lowestDx;  // point 14 relative to the hanging point
    double lowestDy;
    double angle;
};

TEST(VineChain, BendsAndMeasuresTheAngleAtTheRidingPoint) {
    // Opposite swings mirror each other, 156.56 + 23.44 = 180, and half the swing halves the bend:
    // 130.67 becomes 65.33 sideways and 49 becomes 24.5 upwards. The riding point changes only the
    // angle, which at point 0 is 90 even on a bent chain.
    const ChainCase cases[] = {
        {150, 14, 130.67, 251, 156.56}, {-150, 14, -130.67, 251, 23.44}, {0, 14, 0, 300, 90},
        {150, 12, 130.67, 251, 141.22}, {75, 0, 65.33, 275.5, 90},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "swing " << c.swing << " pos " << c.curPos);
        ChainArray xs, ys;
        double angle = -1;
        buildVineChain(400, 20, c.swing, 10, c.curPos, xs, ys, angle);
        EXPECT_NEAR(xs[14] - 400, c.lowestDx, 0.01);
        EXPECT_NEAR(ys[14] - 20, c.lowestDy, 0.01);
        EXPECT_NEAR(angle, c.angle, 0.1);
        EXPECT_DOUBLE_EQ(xs[0], 400);  // point 0 never bends
        EXPECT_DOUBLE_EQ(ys[0], 40);
    }
}

TEST(VineChain, StraightChainHasEvenSegmentsAndNoAngleOutsideTheChain) {
    ChainArray xs, ys;
    // A riding point of -1 must leave the caller's angle untouched, so it starts at a value that a
    // straight chain, with its 90, would not give.
    double angle = 12.5;
    buildVineChain(100, 20, 0, 10, -1, xs, ys, angle);
    for (int k = 0; k < kVineLength; ++k) {
        EXPECT_DOUBLE_EQ(xs[static_cast<std::size_t>(k)], 100);
        EXPECT_DOUBLE_EQ(ys[static_cast<std::size_t>(k)], 20 + 20 * (k + 1));
    }
    EXPECT_EQ(angle, 12.5);
}

TEST(VineSwing, SweepsBetweenTheExtremesOnTheCubicCurve) {
    int curTime = 0, dir = 1;
    double swing = 0;
    // The swing is computed from the time, not added to: it is 0 before this call and just above
    // -150 after it.
    swingStep(curTime, dir, swing, 30, 150, 7);
    EXPECT_NEAR(swing, ease(7, 1, 0, 300, 30) - 150, 1e-12);
    EXPECT_GT(swing, -150);
    EXPECT_LT(swing, -149);
    for (int i = 2; i <= 30; ++i) swingStep(curTime, dir, swing, 30, 150, 7);
    EXPECT_DOUBLE_EQ(swing, 150);
    // The thirtieth call completes the sweep: the time returns to 0 and the direction flips, so
    // the next call starts back from 150.
    EXPECT_EQ(curTime, 0);
    EXPECT_EQ(dir, -1);
    swingStep(curTime, dir, swing, 30, 150, 7);
    EXPECT_NEAR(swing, 150 - ease(7, 1, 0, 300, 30), 1e-12);
    for (int i = 2; i <= 30; ++i) swingStep(curTime, dir, swing, 30, 150, 7);
    EXPECT_DOUBLE_EQ(swing, -150);
    EXPECT_EQ(dir, 1);
}

TEST(VineSlide, ClosesFifteenPercentAFrameAndSnapsInTheTwentySixthFrame) {
    double x = 500, aniX = 0;
    int move = 1;
    const double target = 300;
    // This call only clears the request and stores (300 - 500) * 0.85 = -170 in aniX. The next one
    // puts x at 300 + 170 = 470 and shrinks aniX by 0.85 again.
    slideStep(x, aniX, move, target, 0.85);
    EXPECT_EQ(move, 0);
    EXPECT_EQ(x, 500);  // the frame that takes up the request does not move yet
    int frame = 1;
    while (aniX != 0) {
        slideStep(x, aniX, move, target, 0.85);
        ++frame;
        // 200 * 0.85^8 is about 54.5 and the ninth power gives 46.3, so the slide passes 50 here,
        // the most that the game tests let remain for a jump.
        if (frame == 8) {
            EXPECT_NEAR(std::fabs(aniX), 54.5, 0.05);
        }
        if (frame == 9) {
            EXPECT_NEAR(std::fabs(aniX), 46.3, 0.05);
        }
        if (frame < 26) {
            EXPECT_NE(x, target);
        }
        // Stops the test if the slide never settles, since the loop would then not end.
        ASSERT_LT(frame, 40);
    }
    EXPECT_EQ(frame, 26);
    EXPECT_EQ(x, target);
}

TEST(VineSlide, TargetAtTheCurrentPlaceMovesNothingAndANewRequestRestarts) {
    double x = 240.5, aniX = 0;
    int move = 1;
    slideStep(x, aniX, move, 240.5, 0.85);
    EXPECT_EQ(aniX, 0);
    EXPECT_EQ(x, 240.5);

    x = 500;
    move = 1;
    slideStep(x, aniX, move, 300, 0.85);
    slideStep(x, aniX, move, 300, 0.85);
    EXPECT_EQ(x, 470);
    move = 1;  // a second request while sliding starts from where the vine is now
    // The new distance, 100 - 470 = -370, replaces the -144.5 left over from the first slide; the
    // two are not added.
    slideStep(x, aniX, move, 100, 0.85);
    EXPECT_EQ(x, 470);
    EXPECT_NEAR(aniX, -370 * 0.85, 1e-9);
}

}  // namespace
}  // namespace tandrel
