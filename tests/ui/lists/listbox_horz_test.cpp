#include <cmath>
#include <limits>

#include "tandrel/kit/ui_listbox_horz.h"
#include "ui/lists/list_fixture.h"

namespace tandrel::test {
namespace {

// A strip at (100, 100), 300 x 100, items 100 wide.
class Strip : public ListTest {
  protected:
    ui_listbox_horz& strip(int n = 10) {
        auto& l = list<ui_listbox_horz>(100, 100, 300, 100);
        l.items = numberedRows(n);
        l.sprites.assign(static_cast<std::size_t>(n), p.world.pictures().idOf("ui_icon_star"));
        frame();
        return l;
    }
    // Drags from x 350 to `to` over `frames` frames, timing the release `ms` after the press.
    void dragTo(double to, int steps, double ms) {
        p.press(350, 150);
        frame();
        const std::int64_t pressed = p.clock.microsNow - 33333;
        for (int i = 1; i <= steps; ++i) {
            p.move(350 + (to - 350) * i / steps, 150);
            frame();
        }
        p.clock.microsNow = pressed + static_cast<std::int64_t>(ms * 1000);
        p.release(to, 150);
        frame();
    }
};

TEST_F(Strip, NewStripHoldsOneEmptyItemWithPictureZero) {
    auto& l = make<ui_listbox_horz>(0, 0);
    EXPECT_EQ(l.items, std::vector<std::string>{""});
    EXPECT_EQ(l.sprites, std::vector<ImageId>{0});
    EXPECT_EQ(l.uiDrawSquare, 1);
    EXPECT_EQ(l.uiAlign, 1);
    EXPECT_EQ(l.uiAlignV, 2);
    frame();
    EXPECT_EQ(l.uiRadiusX, 0);
}

TEST_F(Strip, FlingUsesTwiceTheDistanceAndEndsExactly) {
    auto& l = strip(40);
    l.mouse_origx = 350;
    l.mouse_time = p.clock.microsNow;
    p.clock.advance(100000);
    p.move(250, 150);
    l.releaseHandling();
    EXPECT_DOUBLE_EQ(l.flicked, -150);  // abs(50 - 100 + 2 * 100), leftward
    l.drawy = -300;
    for (int f = 0; f < 60 && l.flicked != 0; ++f) frame();
    EXPECT_NEAR(l.drawy, -450, 1e-9);
}

// Snapping with tw 100: the end point rounds to the nearer whole item.
TEST_F(Strip, SnapsToWholeItems) {
    struct Case {
        const char* name;
        double to;
        int steps;
        double ms;
        double rest;
    };
    const Case cases[] = {
        {"slow release at -140", 210, 7, 400, -100},
        {"slow release at -160", 190, 8, 400, -200},
        {"fling aimed at -260", 270, 1, 30, -300},  // -80 + flicked -180 = -260
        {"fling aimed at -250", 270, 1, 40, -200},  // -80 + flicked -170 = -250
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& l = strip(20);
        l.uiSnapLeft = 1;
        dragTo(c.to, c.steps, c.ms);
        frames(60);
        EXPECT_NEAR(l.drawy, c.rest, 1e-9);
        l.destroy();
    }
}

TEST_F(Strip, CarouselSelectsTheItemAtTheLeftEdgeWithoutReporting) {
    auto& l = strip(20);
    l.uiAutoSelect = 1;
    frame();
    EXPECT_EQ(l.itemindex, 1);  // the first item whose left edge lies right of the window's
    l.drawy = -150;
    frame();
    EXPECT_EQ(l.itemindex, 2);
    p.tap(120, 150);  // a tap sets it; the next draw sets it again
    frames(3);
    EXPECT_EQ(l.itemindex, 2);
    ASSERT_EQ(got.got.size(), 1u);  // the tap's report, none for the carousel
}

TEST_F(Strip, DelayedReportComesAfterUiDelayEventFrames) {
    auto& l = strip();
    auto& combo = make<combo_receiver>(0, 0);
    l.uiComboID = combo.handle();
    l.uiDelayEvent = 3;
    p.press(250, 150);
    frame();
    p.release(250, 150);
    frame();
    EXPECT_EQ(l.itemindex, 1);
    EXPECT_EQ(combo.got.size(), 1u);  // at once
    EXPECT_EQ(p.sound.played(), std::vector<int>{3});
    frames(2);
    EXPECT_TRUE(got.got.empty());
    frame();
    ASSERT_EQ(got.got.size(), 1u);
    EXPECT_EQ(got.got[0].sender, "list");
}

TEST_F(Strip, TapRightOfTheLastItemKeepsTheSelectionAndStillReports) {
    auto& l = strip(2);
    EXPECT_EQ(l.noscroll, 1);
    p.tap(350, 150);
    frames(2);
    EXPECT_EQ(l.itemindex, 0);  // none before: 0
    l.itemindex = 1;
    p.tap(380, 150);
    frames(2);
    EXPECT_EQ(l.itemindex, 1);
    EXPECT_EQ(got.got.size(), 2u);
    for (const DrawCall& c : calls(DrawOp::image)) EXPECT_NE(c.frame, 3);  // no arrows
}

// Items exactly as wide as the strip scroll, resting at 0, also where the box's scale makes
// the strip a rounding step wider than its items (84 = 4 x 21 on a base 300 wide).
TEST_F(Strip, ItemsExactlyAsWideAsTheStripCanScroll) {
    for (double tw : {100.0, 21.0}) {
        SCOPED_TRACE(tw);
        auto& l = list<ui_listbox_horz>(100, 100, 4 * tw, 100);
        l.items = numberedRows(4);
        l.uiItemWidth = tw;
        frames(2);
        EXPECT_EQ(l.noscroll, 0);
        EXPECT_EQ(l.bottomline, 0);
        l.destroy();
    }
}

TEST_F(Strip, LeftMarginMovesTheItemsAndTheLowestOffset) {
    auto& l = strip(10);
    l.uiLeftMargin = 40;
    frame();
    EXPECT_DOUBLE_EQ(l.bottomline, -(1000 - 300 + 100));
    p.tap(145, 150);  // 45 - 40: item 0
    frames(2);
    EXPECT_EQ(l.itemindex, 0);
    p.tap(245, 150);
    frames(2);
    EXPECT_EQ(l.itemindex, 1);
}

TEST_F(Strip, DrawsIntoAPowerOfTwoSurfaceAndCopiesTheWindow) {
    auto& l = strip(40);
    l.itemindex = 3;
    l.drawy = -250;
    frame();
    const auto made = calls(DrawOp::createSurface);
    EXPECT_TRUE(made.empty());  // made at the first draw only
    const auto parts = calls(DrawOp::imagePart);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].image, l.CurSurface);
    EXPECT_EQ(parts[0].partLeft, 100);
    EXPECT_EQ(parts[0].partWidth, 300);
    EXPECT_EQ(parts[0].x1, 100);
    EXPECT_TRUE(parts[0].filtering);
    // Items 2 to 5 start within one item width before the window (v 250) or in it.
    std::vector<std::string> drawn;
    for (const DrawCall& c : calls(DrawOp::text)) {
        EXPECT_EQ(c.target, l.CurSurface);
        EXPECT_FALSE(c.filtering);
        drawn.push_back(c.text);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"row 2", "row 3", "row 4", "row 5"}));
    // Item 3 at surface x 3 * 100 - 250 + 100 = 150, highlighted.
    const auto rects = calls(DrawOp::rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x1, 150);
    EXPECT_EQ(rects[0].y2, 99);
    int clears = 0;
    for (const DrawCall& c : calls(DrawOp::clear))
        if (c.target == l.CurSurface) {
            ++clears;
            EXPECT_EQ(c.alpha, 0);  // transparent
        }
    EXPECT_EQ(clears, 1);
}

// The surface is W + 2 tw by H, each side a power of two; a box that outgrows it gets a new one
// (the old one freed), a box that shrinks keeps it.
TEST_F(Strip, SurfaceHasPowerOfTwoSidesAndIsRemadeOnlyWhenOutgrown) {
    auto& l = list<ui_listbox_horz>(100, 100, 300, 100);
    l.items = numberedRows(10);
    frame();
    auto made = calls(DrawOp::createSurface);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].x2, 512);  // 300 + 200
    EXPECT_EQ(made[0].y2, 128);
    const ImageId first = l.CurSurface;
    l.uiSetWidth = 700;
    l.uiItemWidth = 150;
    frame();
    made = calls(DrawOp::createSurface);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].x2, 1024);  // 700 + 300
    EXPECT_NE(l.CurSurface, first);
    EXPECT_EQ(p.canvas.liveImages(), 1u);
    // Item 4 starts at 600 and lies at surface x 750, past the old surface: drawn and copied.
    std::vector<std::string> drawn;
    for (const DrawCall& c : calls(DrawOp::text))
        if (c.target == l.CurSurface) drawn.push_back(c.text);
    EXPECT_EQ(drawn.back(), "row 4");
    const auto parts = calls(DrawOp::imagePart);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].partLeft + parts[0].partWidth, 150 + 700);
    l.uiSetWidth = 300;
    l.uiSetHeight = 300;  // taller than 128: remade once more
    frame();
    ASSERT_EQ(calls(DrawOp::createSurface).size(), 1u);
    EXPECT_EQ(calls(DrawOp::createSurface)[0].y2, 512);
    l.uiSetHeight = 100;
    frames(2);
    EXPECT_TRUE(calls(DrawOp::createSurface).empty());
    EXPECT_EQ(p.canvas.liveImages(), 1u);
}

TEST_F(Strip, LostSurfaceIsMadeAgainAndUnmakeableDrawsNothing) {
    auto& l = strip();
    const ImageId first = l.CurSurface;
    p.canvas.loseSurfaces();
    frame();
    EXPECT_NE(l.CurSurface, first);
    EXPECT_EQ(calls(DrawOp::createSurface).size(), 1u);
    EXPECT_EQ(calls(DrawOp::imagePart).size(), 1u);

    p.canvas.loseSurfaces();
    p.canvas.largestSurface = 64;  // the platform cannot make it
    frames(2);
    EXPECT_TRUE(p.canvas.calls().empty() || calls(DrawOp::imagePart).empty());
    EXPECT_TRUE(calls(DrawOp::text).empty());
    p.tap(250, 150);  // layout still known: the tap picks
    frames(2);
    EXPECT_EQ(l.itemindex, 1);
}

TEST_F(Strip, RoutineMeasuresItemsBeforeTheWindowInvisibly) {
    auto& l = strip(40);
    struct Call {
        int index;
        double left, alpha;
    };
    std::vector<Call> seen;
    l.uiCustomDrawScript = [&](ui_listbox_horz&, int i, double left, double top, double h,
                               double tw, const std::string& caption, int, ImageId pic) {
        EXPECT_EQ(top, 0);
        EXPECT_EQ(h, 100);
        EXPECT_EQ(tw, 100);
        EXPECT_EQ(caption, "row " + std::to_string(i));
        EXPECT_NE(pic, noImage);
        seen.push_back({i, left, p.canvas.alpha()});
        return 50.0;
    };
    l.drawy = -400;
    frame();
    EXPECT_EQ(p.canvas.alpha(), 1);
    ASSERT_FALSE(seen.empty());
    // Items 0 to 5 (c < 300) are measured at (0, 0) invisibly; then 50 wide in the window.
    int measured = 0;
    for (const Call& c : seen)
        if (c.alpha == 0) {
            ++measured;
            EXPECT_EQ(c.left, 0);
        }
    EXPECT_EQ(measured, 6);
    EXPECT_EQ(seen[6].index, 6);
    EXPECT_EQ(seen[6].left, 0);  // c 300 = v - tw: at the margin's start
    EXPECT_EQ(seen[7].left, 50);
    // Items 6 to 14 start by v + W + 1 = 701 and are drawn; the 25 after count tw each.
    EXPECT_DOUBLE_EQ(l.itemspos.back(), 15 * 50 + 25 * 100);
}

TEST_F(Strip, BadSizesNeitherCrashNorHang) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0, -5, nan, 1e300};
    for (double tw : values) {
        SCOPED_TRACE(tw);
        auto& l = strip(5);
        l.uiItemWidth = tw;
        l.uiSnapLeft = 1;
        l.uiLeftMargin = nan;
        frames(2);
        dragTo(200, 3, 80);
        frames(40);
        EXPECT_TRUE(std::isfinite(l.drawy));
        l.destroy();
    }
    auto& empty = strip(0);
    p.tap(250, 150);
    frames(3);
    EXPECT_EQ(empty.itemindex, 0);
    EXPECT_EQ(got.got.size(), 1u);  // no items: the pick is 0 and still reported
    empty.destroy();
    for (double size : values) {
        SCOPED_TRACE(size);
        auto& l = strip(30);
        l.uiCustomDrawScript = [size](ui_listbox_horz&, int, double, double, double, double,
                                      const std::string&, int, ImageId) { return size; };
        dragTo(100, 3, 80);
        frames(40);
        EXPECT_TRUE(std::isfinite(l.drawy));
        EXPECT_TRUE(std::isfinite(l.bottomline));
        l.destroy();
    }
}

}  // namespace
}  // namespace tandrel::test
