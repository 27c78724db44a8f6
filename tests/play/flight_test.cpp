/*
 * Checks the arithmetic of a jump: its starting speed, its movement per frame, catching a vine and
 * getting lost. Y grows downwards, so a rising jump has a negative vertical speed.
 */
#include "play/flight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tandrel {
namespace {

TEST(Flight, JumpCapsSpeedAndLimitsTheAngle) {
    struct Case {
        double speed, angle, expectSpeed, expectAngle;
    };
    // Speed is capped at 20 and the angle is held within 45 degrees either way: 25 at 66.6 becomes
    // 20 at 45.
    const Case cases[] = {
        {25, 66.6, 20, 45},
        {12, -66.6, 12, -45},
        {15, 30, 15, 30},
        {10, 0, 10, 0},
    };
    for (const Case& c : cases) {
        const Flight f = jumpFlight(100, 200, c.speed, c.angle);
        const double rad = c.expectAngle * M_PI / 180;
        EXPECT_NEAR(f.hspeed, c.expectSpeed * std::cos(rad), 1e-9) << c.angle;
        EXPECT_NEAR(f.vspeed, -c.expectSpeed * std::sin(rad), 1e-9) << c.angle;
    }
    EXPECT_EQ(jumpFlight(0, 0, 10, 0).vspeed, 0);  // exact, so a level jump has no drift
}

TEST(Flight, GravityPullsDownEachFrameBeforeTheMove) {
    Flight f = jumpFlight(0, 100, 10, 0);
    flightStep(f);
    EXPECT_DOUBLE_EQ(f.x, 10);
    // Gravity adds 0.6 to the vertical speed before the move, so y goes 100, 100.6, then 101.8 as
    // the speed reaches 1.2.
    EXPECT_DOUBLE_EQ(f.y, 100.6);
    flightStep(f);
    EXPECT_DOUBLE_EQ(f.y, 101.8);
}

TEST(Flight, CatchFindsTheFirstPointInsideTheBodyButNeverTheLowest) {
    ChainArray xs{}, ys{};
    for (int k = 0; k < kVineLength; ++k) {
        xs[static_cast<std::size_t>(k)] = 100;
        ys[static_cast<std::size_t>(k)] = 40 + 20.0 * k;
    }
    // Point k is at y = 40 + 20k, so 160 is point 6; the lower index wins.
    EXPECT_EQ(firstCatchPoint(xs, ys, 100, 165), 6);  // 160 and 180 are both inside
    EXPECT_EQ(firstCatchPoint(xs, ys, 100 + kToyCatchRadius, 160), 6);
    EXPECT_EQ(firstCatchPoint(xs, ys, 100 + kToyCatchRadius + 0.01, 160), -1);
    EXPECT_EQ(firstCatchPoint(xs, ys, 100, 320), -1);  // only point 14 is near
    EXPECT_EQ(firstCatchPoint(xs, ys, 100, 300), 13);
}

TEST(Flight, TheToyIsLostInTheWaterOrFarRight) {
    // Both limits still count as in play; the toy is lost only beyond them.
    EXPECT_FALSE(toyIsLost(100, 430, 800));
    EXPECT_TRUE(toyIsLost(100, 430.01, 800));
    EXPECT_FALSE(toyIsLost(1100, 100, 800));
    EXPECT_TRUE(toyIsLost(1100.5, 100, 800));
}

}  // namespace
}  // namespace tandrel
