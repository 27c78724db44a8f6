#include "tandrel/runtime/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace tandrel {
namespace {

struct Span {
    double b, c, d;
};

// Rising, falling, odd-length and large-start spans. A start larger than the change also
// takes the elastic curves down their other amplitude branch.
const std::vector<Span> kSpans = {{0, 300, 20}, {300, 200, 30}, {-40, -90, 7}, {5, 0.5, 1}};

constexpr int kOutInCurves[] = {4, 8, 12, 16, 20, 24, 28, 32, 36};

TEST(Ease, EveryCurveStartsAtBAndEndsAtBPlusC) {
    for (const Span& s : kSpans) {
        for (int curve = 0; curve <= 39; ++curve) {
            SCOPED_TRACE(testing::Message()
                         << "curve " << curve << " b=" << s.b << " c=" << s.c << " d=" << s.d);
            // The exponential in curve has no end guard and stops 0.001c short; the
            // out-in curve ends on that in curve at half the change.
            double end = s.b + s.c;
            if (curve == 21) end -= 0.001 * s.c;
            if (curve == 24) end -= 0.0005 * s.c;
            EXPECT_NEAR(ease(curve, 0, s.b, s.c, s.d), s.b, 1e-9);
            EXPECT_NEAR(ease(curve, s.d, s.b, s.c, s.d), end, 1e-9);
        }
    }
}

TEST(Ease, OutInCurvesAreExactlyHalfwayAtTheMiddle) {
    for (const Span& s : kSpans) {
        for (int curve : kOutInCurves) {
            SCOPED_TRACE(testing::Message() << "curve " << curve << " b=" << s.b);
            EXPECT_DOUBLE_EQ(ease(curve, s.d / 2, s.b, s.c, s.d), s.b + s.c / 2);
        }
    }
}

// Two points per curve on b = 10, c = 100, d = 20: one in each half, so in-out and out-in
// curves are checked on both sides of the middle.
TEST(Ease, ReferenceValues) {
    struct Row {
        int curve;
        double at6, at15;
    };
    const Row rows[] = {
        {0, 40.0000000000, 85.0000000000},    {1, 19.0000000000, 66.2500000000},
        {2, 61.0000000000, 103.7500000000},   {3, 28.0000000000, 97.5000000000},
        {4, 52.0000000000, 72.5000000000},    {5, 12.7000000000, 52.1875000000},
        {6, 75.7000000000, 108.4375000000},   {7, 20.8000000000, 103.7500000000},
        {8, 56.8000000000, 66.2500000000},    {9, 10.8100000000, 41.6406250000},
        {10, 85.9900000000, 109.6093750000},  {11, 16.4800000000, 106.8750000000},
        {12, 58.7200000000, 63.1250000000},   {13, 10.2430000000, 33.7304687500},
        {14, 93.1930000000, 109.9023437500},  {15, 13.8880000000, 108.4375000000},
        {16, 59.4880000000, 61.5625000000},   {17, 20.8993475812, 71.7316567635},
        {18, 55.3990499740, 102.3879532511},  {19, 30.6107373854, 95.3553390593},
        {20, 50.4508497187, 74.6446609407},   {21, 10.6812500000, 27.5776695297},
        {22, 97.5875000000, 109.5470204000},  {23, 13.0750000000, 108.4867187500},
        {24, 59.2679687500, 61.5125000000},   {25, 14.6060798583, 43.8562172234},
        {26, 81.4142842854, 106.8245836552},  {27, 20.0000000000, 103.3012701892},
        {28, 55.8257569496, 66.6987298108},   {29, 9.6093750000, 18.8388347648},
        {30, 97.5000000000, 110.5524271728},  {31, 12.3938888847, 108.8030555576},
        {32, 59.2187500000, 58.3211620865},   {33, 1.9800460000, 28.2590312500},
        {34, 100.7132260000, 116.4136562500}, {35, 2.1166516000, 119.9681843750},
        {36, 64.9675840000, 55.6151250000},   {37, 78.0625000000, 107.2656250000},
        {38, 16.9375000000, 62.7343750000},   {39, 14.5000000000, 98.2812500000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "curve " << row.curve);
        EXPECT_NEAR(ease(row.curve, 6, 10, 100, 20), row.at6, 1e-9);
        EXPECT_NEAR(ease(row.curve, 15, 10, 100, 20), row.at15, 1e-9);
    }
}

// The vine's swing: curve 7 over 300 in 20 frames, point-symmetric about the middle.
TEST(Ease, VineSwingCurveIsSymmetric) {
    EXPECT_DOUBLE_EQ(ease(7, 0, 0, 300, 20), 0);
    EXPECT_DOUBLE_EQ(ease(7, 5, 0, 300, 20), 18.75);
    EXPECT_DOUBLE_EQ(ease(7, 10, 0, 300, 20), 150);
    EXPECT_DOUBLE_EQ(ease(7, 20, 0, 300, 20), 300);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(ease(7, 10 + k, 0, 300, 20) + ease(7, 10 - k, 0, 300, 20), 300, 1e-9)
            << "k=" << k;
    }
}

// Back curves overshoot by 10% of their change; out-in covers c/2 per half with the plain
// constant, so each of its halves overshoots by only 5% of c.
TEST(Ease, BackOvershootIsAboutTenPercent) {
    struct Row {
        int curve;
        double from, to;   // part of the duration scanned
        double low, high;  // extremes over it, as fractions of c above b
    };
    const Row rows[] = {
        {33, 0, 1, -0.10, 1.00},  {34, 0, 1, 0.00, 1.10},   {35, 0, 1, -0.10, 1.10},
        {36, 0, 0.5, 0.00, 0.55}, {36, 0.5, 1, 0.45, 1.00},
    };
    const double b = 50, c = 200, d = 30;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "curve " << row.curve << " from " << row.from);
        double low = INFINITY, high = -INFINITY;
        for (int i = 0; i <= 3000; ++i) {
            const double t = d * (row.from + (row.to - row.from) * i / 3000.0);
            const double value = (ease(row.curve, t, b, c, d) - b) / c;
            low = std::min(low, value);
            high = std::max(high, value);
        }
        EXPECT_NEAR(low, row.low, 2e-3);
        EXPECT_NEAR(high, row.high, 2e-3);
    }
}

// The amplitude starts as b and becomes c only when b is 0 or smaller than |c|.
TEST(Ease, ElasticAmplitudeFollowsTheStartValue) {
    struct Row {
        int curve;
        double t, b, c, d, expected;
    };
    const Row rows[] = {
        {30, 3, 0, 200, 30, 250},                   // a = c, s = p/4
        {30, 3, 300, 200, 30, 646.8245836551854},   // a = 300, s = p/(2pi) asin(2/3)
        {30, 3, -500, 200, 30, -250},               // b below |c|: a = c
        {30, 3, 50, -200, 30, -200},                // falling change, b below |c|: a = c
        {30, 3, 0, 100, 30, 125},                   // pop-up
        {30, 3, 0, kTwoPi, 30, 1.25 * kTwoPi},      // wobble
        {31, 6, 300, 200, 30, 300.7316341196123},   // in-out, longer period
        {32, 18, 300, 200, 30, 398.4944914194337},  // second half rings about b + c/2 = 400
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "curve " << row.curve << " b=" << row.b);
        EXPECT_NEAR(ease(row.curve, row.t, row.b, row.c, row.d), row.expected, 1e-9);
    }
}

TEST(Ease, ElasticRingsAroundItsRestingValue) {
    const double b = 0, c = 100, d = 30;
    bool outAbove = false, outBelow = false, inAbove = false, inBelow = false;
    for (int t = 1; t < d; ++t) {
        const double out = ease(30, t, b, c, d);
        const double in = ease(29, t, b, c, d);
        outAbove |= out > b + c;
        outBelow |= out < b + c;
        inAbove |= in > b;
        inBelow |= in < b;
    }
    EXPECT_TRUE(outAbove && outBelow);
    EXPECT_TRUE(inAbove && inBelow);
}

// The out-bounce touches the end value at the end of each hop.
TEST(Ease, BounceLandsBetweenHops) {
    const double b = 20, c = 100, d = 2.75;
    for (double landing : {1.0, 2.0, 2.5, 2.75}) {
        EXPECT_NEAR(ease(37, landing, b, c, d), b + c, 1e-9) << "t=" << landing;
    }
}

TEST(Ease, UnknownCurveNumbersAreLinear) {
    for (int curve : {40, 41, -1, 1000, INT_MIN, INT_MAX}) {
        for (double t : {0.0, 3.0, 7.5, 20.0}) {
            SCOPED_TRACE(testing::Message() << "curve " << curve << " t=" << t);
            EXPECT_DOUBLE_EQ(ease(curve, t, 10, 100, 20), 10 + 100 * t / 20);
        }
    }
}

}  // namespace
}  // namespace tandrel
