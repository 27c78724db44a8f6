#include <limits>

#include "tandrel/kit/ui_gauge.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

constexpr Color kGreen = 32768;

// A 200 x 24 gauge at (100, 100).
class Gauge : public UiTest {
  protected:
    Gauge() : g(make<ui_gauge>(100, 100)) {}
    // The bar of the last frame: the filled round rectangle between the back and the outline.
    std::vector<DrawCall> bars() const {
        std::vector<DrawCall> out;
        for (const DrawCall& c : calls(DrawOp::roundRect))
            if (!c.outline && c.c1 != 12632256u) out.push_back(c);
        return out;
    }
    ui_gauge& g;
};

TEST_F(Gauge, NewGaugeShowsAFullGreenBar) {
    frames(1);
    auto r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 3u);  // back, bar, outline
    EXPECT_EQ(r[0].c1, 12632256u);
    EXPECT_EQ(r[1].c1, kGreen);
    EXPECT_EQ(r[1].x2, 300);
    EXPECT_TRUE(r[2].outline);
    EXPECT_EQ(g.curValue, 100);
}

TEST_F(Gauge, GlidesOnePercentAFrameAndTurnsYellowBelowTheLevel) {
    frames(1);
    g.uiSetValue = 20;
    std::vector<double> shown;
    std::vector<Color> colour;
    for (int i = 0; i < 85; ++i) {
        frames(1);
        shown.push_back(g.curValue);
        colour.push_back(bars().at(0).c1);
    }
    EXPECT_EQ(g.uiValue, 20);
    EXPECT_EQ(g.uiSetValue, -1);
    EXPECT_EQ(shown[0], 99);
    EXPECT_EQ(shown[79], 20);  // the eightieth frame
    EXPECT_EQ(shown[84], 20);
    EXPECT_EQ(colour[64], kGreen);  // 35
    EXPECT_EQ(colour[65], colors::yellow);
    EXPECT_EQ(bars()[0].x2, 100 + 40);
}

TEST_F(Gauge, ASecondValueMidGlideStartsFromTheShownValue) {
    frames(1);
    g.uiSetValue = 50;
    frames(10);
    EXPECT_EQ(g.curValue, 90);
    g.uiSetValue = 95;
    frames(1);
    EXPECT_EQ(g.curValueMove, 4);
    frames(10);
    EXPECT_EQ(g.curValue, 95);

    // uiValue written after the first draw changes nothing, not even where a glide ends.
    g.uiSetValue = 91;
    frames(1);
    g.uiValue = 60;
    frames(5);
    EXPECT_EQ(g.curValue, 91);

    g.uiAniDraw = 0;
    g.uiSetValue = 30;
    frames(1);
    EXPECT_EQ(g.curValue, 30);
    EXPECT_EQ(g.curValueMove, 0);
}

// Below uiBarLevel2 the bar is red and left out in the second, seventeenth, ... frame there.
TEST_F(Gauge, RedBarBlinks) {
    g.uiValue = 5;
    std::vector<int> missing;
    for (int frame = 1; frame <= 40; ++frame) {
        frames(1);
        auto b = bars();
        if (b.empty())
            missing.push_back(frame);
        else
            EXPECT_EQ(b[0].c1, colors::red);
    }
    EXPECT_EQ(missing, (std::vector<int>{2, 17, 32}));
    g.uiBarFlash = 0;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_EQ(bars().size(), 1u);
    }
}

TEST_F(Gauge, OddValues) {
    struct Case {
        const char* name;
        double start;     // uiValue before the first draw
        double set;       // then uiSetValue, with uiAniDraw 0
        double shown;     // curValue afterwards
        double barRight;  // -1: no bar
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"zero: no bar", 100, 0, 0, -1},
        {"below zero: no bar", 100, -20, -20, -1},
        {"150: past the right edge", 100, 150, 150, 100 + 300},
        {"not a number: dropped", 60, nan, 60, 100 + 120},
        {"infinity: dropped", 60, inf, 60, 100 + 120},
        {"not a number at the start shows 0", nan, -1, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& t = q.world.create<ui_gauge>(100, 100);
        t.uiValue = k.start;
        t.uiAniDraw = 0;
        t.uiBarFlash = 0;
        q.frame();
        t.uiSetValue = k.set;
        q.frame();
        EXPECT_EQ(t.curValue, k.shown);
        EXPECT_EQ(t.uiSetValue, -1);
        auto r = q.canvas.callsOf(DrawOp::roundRect);
        if (k.barRight < 0) {
            EXPECT_EQ(r.size(), 2u);
        } else {
            ASSERT_EQ(r.size(), 3u);
            EXPECT_EQ(r[1].x2, k.barRight);
        }
    }
}

TEST_F(Gauge, NoSpeedMeansNoGlide) {
    frames(1);
    g.uiAniSpeed = 0;
    g.uiSetValue = 40;
    frames(1);
    EXPECT_EQ(g.curValue, 40);
    g.uiAniSpeed = -2;
    g.uiSetValue = 70;
    frames(1);
    EXPECT_EQ(g.curValue, 70);
}

TEST_F(Gauge, BarImage) {
    g.uiBarSprite = p.world.pictures().idOf("ui_gauge_bar");  // caps 12 wide, 24 high
    g.uiValue = 50;
    frames(1);
    auto s = calls(DrawOp::imageStretched);
    ASSERT_EQ(s.size(), 6u);  // the track, then the bar
    EXPECT_EQ(s[1].x1, 112);
    EXPECT_EQ(s[1].x2, 176);  // the middle: 200 - 24 wide
    EXPECT_EQ(s[0].alpha, 0.5);
    EXPECT_EQ(s[3].c1, kGreen);
    EXPECT_EQ(s[4].x2, 100 - 24);  // 100 - 2 x 12
    EXPECT_EQ(s[5].x1, 100 + 100 - 12);
    EXPECT_TRUE(bars().empty());

    // A bar narrower than both caps: the outer halves of the caps.
    g.uiSetValue = 10;
    g.uiAniDraw = 0;
    frames(1);
    EXPECT_EQ(calls(DrawOp::imageStretched).size(), 3u);
    auto part = calls(DrawOp::imagePart);
    ASSERT_EQ(part.size(), 2u);
    EXPECT_EQ(part[0].partWidth, 10);
    EXPECT_EQ(part[1].partLeft, 2);
    EXPECT_EQ(part[1].partWidth, 9);
    EXPECT_EQ(part[1].x1, 110);
    EXPECT_EQ(part[0].c1, colors::yellow);
}

}  // namespace
}  // namespace tandrel::test
