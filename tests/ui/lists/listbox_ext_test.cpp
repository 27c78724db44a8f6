#include <cmath>
#include <limits>

#include "tandrel/kit/ui_listbox_ext.h"
#include "ui/lists/list_fixture.h"

namespace tandrel::test {
namespace {

// An extended listbox at (100, 100), 200 x 210.
class ExtList : public ListTest {
  protected:
    ui_listbox_ext& ext(int n = 30) {
        auto& l = list<ui_listbox_ext>(100, 100, 200, 210);
        l.items = numberedRows(n);
        frame();
        return l;
    }
};

TEST_F(ExtList, NewListShowsOneEmptyRowSquareWithTheHeaderAboveAndNoFooter) {
    auto& l = make<ui_listbox_ext>(100, 100);
    EXPECT_EQ(l.items, std::vector<std::string>{""});
    frame();
    EXPECT_EQ(l.uiRadiusX, 0);
    const auto rects = calls(DrawOp::rect);
    ASSERT_EQ(rects.size(), 1u);  // the header band, above the control
    EXPECT_EQ(rects[0].y1, 100 - kTh);
    EXPECT_EQ(rects[0].y2, 100);
    EXPECT_EQ(l.noscroll, 1);
}

TEST_F(ExtList, OnlyRowsFromTheMarginToTheWindowsBottomAreDrawn) {
    auto& l = ext(100000);
    l.drawy = -21 * 50000;
    frame();
    std::vector<std::string> drawn;
    for (const DrawCall& c : calls(DrawOp::text)) drawn.push_back(c.text);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), "row 49994");  // 6 rows within M 128 above
    EXPECT_EQ(drawn.back(), "row 50010");   // the last one starting by v + H + 1
    // Row 50000 at surface y M = 128; the window copied from there.
    for (const DrawCall& c : calls(DrawOp::text))
        if (c.text == "row 50000") {
            EXPECT_EQ(c.y1, 128 + 2);
        }
    const auto parts = calls(DrawOp::imagePart);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].partTop, 128);
    EXPECT_EQ(parts[0].partHeight, 210);
    EXPECT_DOUBLE_EQ(l.bottomline, -(100000 * kTh - 210));
}

TEST_F(ExtList, TapBelowTheLastRowKeepsTheSelectionAndReportsLater) {
    auto& l = ext(3);
    l.uiDelayEvent = 2;
    p.tap(150, 280);
    frame();                    // the release
    EXPECT_EQ(l.itemindex, 0);  // none before: 0
    frame();
    EXPECT_TRUE(got.got.empty());
    frame();
    EXPECT_EQ(got.got.size(), 1u);
    l.itemindex = 2;
    p.tap(150, 290);
    frames(3);
    EXPECT_EQ(l.itemindex, 2);
    p.tap(150, 100 + kTh + 3);
    frames(3);
    EXPECT_EQ(l.itemindex, 1);
    EXPECT_EQ(got.got.size(), 3u);
}

// At every draw the rows below the window count th while the others count what the routine
// returns, so the lowest offset changes as the list scrolls.
TEST_F(ExtList, RowsOfTheirOwnHeightsMoveTheLowestOffsetAsTheListScrolls) {
    auto& l = ext(40);
    std::vector<double> alphas;
    l.uiCustomDrawScript = [&](ui_listbox_ext&, int i, double left, double, double th, double w,
                               const std::string& text, int) {
        EXPECT_EQ(left, 0);
        EXPECT_EQ(th, kTh);
        EXPECT_EQ(w, 198);
        EXPECT_EQ(text, "row " + std::to_string(i));
        alphas.push_back(p.canvas.alpha());
        return i % 2 == 0 ? 40.0 : 60.0;
    };
    frame();
    const double atTop = l.bottomline;
    l.drawy = -600;
    frame();
    const double scrolled = l.bottomline;
    EXPECT_LT(scrolled, atTop);
    EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.0), alphas.end());  // measured
    EXPECT_EQ(p.canvas.alpha(), 1);
    // Total at the top: rows starting up to 211 drawn (0..4: 40, 60, 40, 60, 40 = 240 > 211
    // after row 4), 35 rows of 21 after.
    EXPECT_DOUBLE_EQ(atTop, -(240 + 35 * kTh - 210));

    // A disabled list's rows stay at half opacity after the rows measured invisibly.
    l.uiEnabled = 0;
    alphas.clear();
    frame();
    ASSERT_FALSE(alphas.empty());
    for (double a : alphas) EXPECT_TRUE(a == 0 || a == 0.5) << a;
}

TEST_F(ExtList, ARowTallerThanTheMarginBeginningAboveItIsNotDrawn) {
    auto& l = ext(5);
    l.maxLineHeight = 50;
    std::vector<int> drawnAt;
    l.uiCustomDrawScript = [&](ui_listbox_ext&, int i, double, double top, double, double,
                               const std::string&, int) {
        if (p.canvas.alpha() != 0) drawnAt.push_back(i);
        (void)top;
        return i == 0 ? 300.0 : 21.0;
    };
    frame();  // the tall row makes the list scroll
    drawnAt.clear();
    l.drawy = -100;  // row 0 runs from 0 to 300, begins 100 above the window
    frame();
    EXPECT_EQ(std::count(drawnAt.begin(), drawnAt.end(), 0), 0);
    EXPECT_NE(std::count(drawnAt.begin(), drawnAt.end(), 1), 0);
}

// Also where the box's scale makes its height a rounding step more than the rows (11 rows).
TEST_F(ExtList, RowsExactlyAsHighAsTheListScrollButRestAtZero) {
    for (int n : {10, 11, 22, 44}) {
        SCOPED_TRACE(n);
        auto& l = list<ui_listbox_ext>(100, 100, 200, n * kTh);
        l.items = numberedRows(n);
        frame();
        EXPECT_EQ(l.noscroll, 0);
        EXPECT_EQ(l.bottomline, 0);
        for (const DrawCall& c : calls(DrawOp::image)) EXPECT_NE(c.frame, 4);
        p.press(150, 150);
        frame();
        p.move(150, 180);
        frame();
        EXPECT_EQ(l.drawy, 30);
        p.release(150, 180);
        frames(20);
        EXPECT_EQ(l.drawy, 0);
        l.destroy();
    }
}

TEST_F(ExtList, MoveToTopJumpsAtTheNextStep) {
    auto& l = ext(50);
    l.drawy = -300;
    l.uiMoveToTop = 1;
    frame();
    EXPECT_EQ(l.drawy, 0);
    EXPECT_EQ(l.uiMoveToTop, 0);
}

TEST_F(ExtList, MemoWrapKeepsTheRowHeightToTheDraw) {
    auto& l = ext(1);
    l.lineheight = 99;
    l.uiMemo = "one#two";
    l.uiMoveToTop = 0;
    p.world.frame();  // the step wraps; the draw works the height out again
    EXPECT_EQ(l.items, (std::vector<std::string>{"one ", "two "}));
    EXPECT_EQ(l.lineheight, kTh);
}

// A list made taller after its first draw gets a surface that holds its new window; the rows
// past the old surface's bottom are drawn into it.
TEST_F(ExtList, ASurfaceTheBoxOutgrewIsMadeAgain) {
    auto& l = ext();
    const ImageId first = l.CurSurface;
    l.uiSetHeight = 420;  // 420 + 2 x 128 = 676: past the 512 of 210 + 256
    frame();
    const auto made = calls(DrawOp::createSurface);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].x2, 256);
    EXPECT_EQ(made[0].y2, 1024);
    EXPECT_NE(l.CurSurface, first);
    EXPECT_EQ(p.canvas.liveImages(), 1u);
    EXPECT_EQ(texts().back(), "row 20");  // top at 20 x 21 = 420: the window's last row
}

TEST_F(ExtList, NoSurfaceOutlivesItsListAtDestroyOrRoomEnd) {
    for (const char* name : {"one", "two"}) {
        RoomDef room;
        room.name = name;
        p.world.addRoom(room);
    }
    p.world.startRoom("one");
    auto& a = ext();
    ext();
    EXPECT_EQ(p.canvas.liveImages(), 2u);
    a.destroy();
    EXPECT_EQ(p.canvas.liveImages(), 1u);
    p.world.gotoRoom("two");
    frame();
    EXPECT_EQ(p.canvas.liveImages(), 0u);
}

TEST_F(ExtList, BadRowsAndSizesNeitherCrashNorHang) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sizes[] = {0, -40, nan, 1e300, std::numeric_limits<double>::infinity()};
    for (double size : sizes) {
        SCOPED_TRACE(size);
        auto& l = ext(50);
        l.uiCustomDrawScript = [size](ui_listbox_ext&, int, double, double, double, double,
                                      const std::string&, int) { return size; };
        p.press(150, 250);
        frame();
        p.move(150, 150);
        frame();
        p.release(150, 150);
        frames(40);
        p.tap(150, 200);
        frames(3);
        EXPECT_TRUE(std::isfinite(l.drawy));
        EXPECT_TRUE(std::isfinite(l.bottomline));
        l.destroy();
    }
    auto& empty = ext(0);
    p.tap(150, 150);
    frames(3);
    EXPECT_EQ(empty.itemindex, 0);
    EXPECT_EQ(empty.noscroll, 1);
    empty.destroy();
    auto& l = ext(5);
    l.maxLineHeight = nan;
    l.uiSetHeight = 0;
    frames(3);
    l.maxLineHeight = 1e9;
    l.uiSetHeight = 50;
    frames(3);
    EXPECT_TRUE(std::isfinite(l.drawy));
}

}  // namespace
}  // namespace tandrel::test
