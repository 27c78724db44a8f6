#include <cmath>

#include "tandrel/kit/ui_listbox.h"
#include "ui/lists/list_fixture.h"

namespace tandrel::test {
namespace {

// A listbox at (100, 100), 200 x 210: ten rows of 21 pixels.
class Listbox : public ListTest {
  protected:
    ui_listbox& box(int rows = 30) {
        auto& l = list<ui_listbox>(100, 100, 200, 210);
        l.items = numberedRows(rows);
        frame();  // the first draw works out the scroll limits
        return l;
    }
};

TEST_F(Listbox, NewListboxShowsItemsNotSetAndNothingSelected) {
    auto& l = make<ui_listbox>(0, 0);
    frame();
    EXPECT_EQ(l.items, std::vector<std::string>{"Items Not Set"});
    EXPECT_EQ(l.itemindex, -1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Items Not Set"});
    EXPECT_TRUE(calls(DrawOp::rect).empty());  // no highlight
}

// The tap rule: the press point against the offset at the release, div th, less 1 under the
// header band, limited to the rows; under 15 pixels of the press on both axes is a tap however
// long.
TEST_F(Listbox, TapPicksTheRowUnderThePressAndReports) {
    struct Case {
        const char* name;
        int rows;
        int header;
        double drawy;
        double pressY, releaseY, releaseX;
        int waitFrames;
        int picked;  // -2: not a tap
    };
    const Case cases[] = {
        {"third row under the header", 30, 1, 0, 100 + 3 * kTh + 5, 100 + 3 * kTh + 5, 150, 0, 2},
        {"without header", 30, 0, 0, 100 + 3 * kTh + 5, 100 + 3 * kTh + 5, 150, 0, 3},
        {"header band at the top picks 0", 30, 1, 0, 105, 105, 150, 0, 0},
        {"header band on a scrolled list", 30, 1, -2 * kTh, 105, 105, 150, 0, 1},
        {"below the last row", 3, 1, 0, 290, 290, 150, 0, 2},
        {"no rows picks 0", 0, 1, 0, 150, 150, 150, 0, 0},
        {"14 px away and sideways, long press", 30, 1, 0, 150, 164, 164, 60, 1},
        {"15 px away is no tap", 30, 1, 0, 150, 165, 150, 0, -2},
        {"15 px sideways is no tap", 30, 1, 0, 150, 150, 165, 0, -2},
        {"far sideways on the list is no tap", 30, 1, 0, 150, 150, 290, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& l = box(c.rows);
        l.uiDrawHeader = c.header;
        frame();
        l.drawy = c.drawy;
        got.got.clear();
        p.sound.clearCalls();
        p.press(150, c.pressY);
        frame();
        for (int f = 0; f < c.waitFrames; ++f) frame();
        l.drawy = c.drawy;  // the offset at the release counts
        p.release(c.releaseX, c.releaseY);
        frame();
        if (c.picked == -2) {
            EXPECT_EQ(l.itemindex, -1);
            EXPECT_TRUE(got.got.empty());
        } else {
            EXPECT_EQ(l.itemindex, c.picked);
            ASSERT_EQ(got.got.size(), 1u);
            EXPECT_EQ(got.got[0].sender, "list");
            EXPECT_EQ(p.sound.played(), std::vector<int>{3});
        }
        l.destroy();
    }
}

TEST_F(Listbox, TapOnTheSelectedRowReportsAgainAndComboHearsTheSameNumber) {
    auto& l = box();
    auto& combo = make<combo_receiver>(0, 0);
    l.uiComboID = combo.handle();
    l.uiEventNum = 4;
    p.tap(150, 100 + kTh + 5);
    frame();
    p.tap(150, 100 + kTh + 5);
    frame();
    EXPECT_EQ(l.itemindex, 0);
    ASSERT_EQ(got.got.size(), 2u);
    ASSERT_EQ(combo.got.size(), 2u);
    EXPECT_EQ(combo.got[0].number, 4);
    EXPECT_EQ(combo.got[0].sender, "list");
}

// The fling start from the drag's time and distance, on both axes' constants.
TEST_F(Listbox, FlingStartsFromTheDragTimeAndDistance) {
    struct Case {
        double ms, from, to, flicked;
    };
    const Case cases[] = {
        {100, 300, 200, -250},  // 100 ms, 100 px upward
        {100, 200, 300, 250},  {159, 300, 280, -49}, {160, 300, 280, 0}, {400, 300, 100, 0},
    };
    auto& l = box();
    for (const Case& c : cases) {
        l.mouse_origy = c.from;
        l.mouse_time = p.clock.microsNow;
        p.clock.advance(static_cast<std::int64_t>(c.ms * 1000));
        l.flicked = 0;
        p.move(150, c.to);
        l.releaseHandling();
        EXPECT_DOUBLE_EQ(l.flicked, c.flicked) << c.ms << " ms to " << c.to;
    }
}

TEST_F(Listbox, AFlingOf250CarriesTheListAbout245Pixels) {
    auto& l = box(200);
    l.drawy = -1000;
    l.flicked = -250;
    for (int f = 0; f < 60 && l.flicked != 0; ++f) frame();
    EXPECT_EQ(l.flicked, 0);
    EXPECT_NEAR(l.drawy, -1245, 1);
}

TEST_F(Listbox, DragFollowsTheFingerAndAQuickReleaseFlings) {
    auto& l = box();
    drag(150, 250, {{150, 230}, {150, 210}});
    EXPECT_EQ(l.mouse_move, 0);
    EXPECT_LT(l.flicked, 0);  // released within 160 ms of the press
    const double after = l.drawy;
    frames(40);
    EXPECT_LT(l.drawy, after - 50);
}

// Spring-back: (offset div 6) + 2 pixels a frame, fixed for the whole glide, to the limit.
TEST_F(Listbox, SpringsBackInStepsOfASixthPlusTwo) {
    auto& l = box();
    l.drawy = 50;  // bandstep 10
    std::vector<double> seen;
    for (int f = 0; f < 6; ++f) {
        frame();
        seen.push_back(l.drawy);
    }
    EXPECT_EQ(seen, (std::vector<double>{40, 30, 20, 10, 0, 0}));
    EXPECT_EQ(l.rubberbanding, 0);

    l.drawy = l.bottomline - 30;  // bandstep 7
    frame();
    EXPECT_DOUBLE_EQ(l.drawy, l.bottomline - 23);
    frames(5);
    EXPECT_DOUBLE_EQ(l.drawy, l.bottomline);

    // Rows that all fit after the list was scrolled down (new, fewer items) come back to the
    // top: left there they would stay out of sight, with no drag or wheel to bring them back.
    l.drawy = -300;
    l.items = numberedRows(3);
    frames(20);
    EXPECT_EQ(l.noscroll, 1);
    EXPECT_EQ(l.drawy, 0);
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().front(), "row 0");
}

TEST_F(Listbox, OverPullingByAThirdEndsTheDragWhileTheFingerIsDown) {
    auto& l = box();
    p.press(150, 150);
    frame();
    p.move(150, 200);
    frame();
    EXPECT_EQ(l.mouse_move, 1);
    p.move(150, 221);  // 71 > 210 div 3
    frame();
    EXPECT_EQ(l.mouse_move, 0);
    p.move(150, 300);  // the finger no longer moves it: it springs back
    frames(30);
    EXPECT_EQ(l.drawy, 0);
}

TEST_F(Listbox, CreditsRollUpJumpBackAndPauseWhileDragged) {
    auto& l = box(12);  // bottomline 210 - 12 * 21 - 42 = -84
    l.uiCredits = 1;
    frames(10);
    EXPECT_NEAR(l.drawy, -6, 1e-9);
    p.press(150, 150);
    frames(5);
    EXPECT_NEAR(l.drawy, -6, 1e-9);
    p.release(150, 150);
    frame();
    for (int f = 0; f < 200 && l.drawy < -83; ++f) frame();
    int rolled = 0;
    while (l.drawy != 0 && rolled < 200) {
        frame();
        ++rolled;
    }
    EXPECT_EQ(l.drawy, 0);
    EXPECT_GT(rolled, 100);  // it rolled all the way down first
}

TEST_F(Listbox, AllRowsFitNothingScrolls) {
    auto& l = box(9);  // 9 rows + header = 210
    l.uiCredits = 1;
    drag(150, 150, {{150, 180}});
    p.move(150, 150);
    p.wheel(-1);
    frames(3);
    EXPECT_EQ(l.noscroll, 1);
    EXPECT_EQ(l.drawy, 0);
    for (const DrawCall& c : calls(DrawOp::image)) EXPECT_NE(c.frame, 4);  // no indicator
    EXPECT_EQ(calls(DrawOp::roundRect).size(), 3u);  // background, outline, header: no footer
}

TEST_F(Listbox, WheelScrollsATenthNeverPicksAndNeedsThePointerOver) {
    auto& l = box();
    p.move(150, 150);
    p.wheel(-1);
    frame();
    EXPECT_DOUBLE_EQ(l.drawy, -21);
    p.wheel(1);
    frame();
    EXPECT_DOUBLE_EQ(l.drawy, 0);
    p.move(10, 10);
    p.wheel(-3);
    frame();
    EXPECT_DOUBLE_EQ(l.drawy, 0);
    l.uiEnabled = 0;  // the wheel has no such guard
    p.move(150, 150);
    p.wheel(-2);
    frame();
    EXPECT_DOUBLE_EQ(l.drawy, -42);
    EXPECT_EQ(l.itemindex, -1);
    EXPECT_TRUE(got.got.empty());
}

// The memo wrap at W 200 (rows fit while width(R) + width(" " + w) < 197, 8 px a glyph).
TEST_F(Listbox, MemoWrapsIntoRows) {
    struct Case {
        const char* memo;
        std::vector<std::string> rows;
    };
    const std::string wide(30, 'w');  // 240 px
    const Case cases[] = {
        {"one#two", {"one ", "two "}},
        {"one\\#two", {"one\\#two "}},
        {"x", {"x "}},
        {"one\n\ntwo", {"one ", " ", "two "}},
        {"\nfirst", {"first "}},
        {"\r\nfirst", {" ", "first "}},
        {"a  b", {"a  b "}},
        {"   ", {"  "}},
        {"##", {" "}},
        {"", {"Items Not Set"}},  // an empty memo is no memo: the rows stay
    };
    for (const Case& c : cases) {
        auto& l = box(1);
        l.items = {"Items Not Set"};
        l.uiMemo = c.memo;
        frame();
        EXPECT_EQ(l.items, c.rows) << c.memo;
        EXPECT_EQ(l.uiMemo, "");
        l.destroy();
    }
    auto& l = box(1);
    l.uiMemo = "ab " + wide + " cd";
    frame();
    EXPECT_EQ(l.items, (std::vector<std::string>{"ab ", wide + " ", "cd "}));
    l.uiMemo = wide;
    frame();
    EXPECT_EQ(l.items, (std::vector<std::string>{"", wide + " "}));
}

TEST_F(Listbox, MemoScrollsToTheTopAndKeepsTheSelection) {
    auto& l = box();
    l.drawy = -100;
    l.itemindex = 7;
    l.uiMemo = "a#b";
    frame();
    EXPECT_EQ(l.drawy, 0);
    EXPECT_EQ(l.itemindex, 7);
    EXPECT_TRUE(calls(DrawOp::rect).empty());  // beyond the rows: nothing highlighted
}

TEST_F(Listbox, RowsAreTrimmedToWholeCharactersNeverBelowOne) {
    auto& l = box(0);
    l.uiDrawHeader = 0;
    l.items = {std::string(40, 'a'), std::string(40, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9",
               std::string(30, 'b') + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xff\xfe\x80\x80zz"};
    l.uiXscale = 1;
    frame();
    const auto t = texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], std::string(24, 'a'));  // (24 + 1) * 8 = 200 fits
    EXPECT_EQ(t[1], std::string(24, 'a'));
    EXPECT_EQ(t[2], std::string(24, 'b'));
    EXPECT_EQ(t[3], "\xff\xfe\x80\x80zz");
    l.uiXscale = 100;  // nothing fits: one character stays
    frame();
    EXPECT_EQ(texts()[2], "b");
    l.items = {"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"};
    frame();
    EXPECT_EQ(texts(), (std::vector<std::string>{"\xc3\xa9", "\xc3\xa9"}));  // a single one stays
}

// ============================================================================ drawing

TEST_F(Listbox, SelectedRowHasTheFourCornerGradientAndHiliteText) {
    auto& l = box();
    l.itemindex = 1;
    l.uiHiliteBackColor = 111;
    l.uiHiliteBackColor2 = 222;
    frame();
    const auto rects = calls(DrawOp::rect);
    ASSERT_EQ(rects.size(), 1u);
    const DrawCall& r = rects[0];
    EXPECT_EQ(r.x1, 100);
    EXPECT_EQ(r.y1, 100 + 2 * kTh);
    EXPECT_EQ(r.x2, 299);
    EXPECT_EQ(r.y2, 100 + 3 * kTh);
    EXPECT_EQ((std::vector<Color>{r.c1, r.c2, r.c3, r.c4}),
              (std::vector<Color>{111, 222, 111, 222}));
    for (const DrawCall& t : calls(DrawOp::text))
        EXPECT_EQ(t.c1, t.text == "row 1" ? l.uiHiliteColor : l.uiTextColor) << t.text;
    // Separator lines under the other rows only.
    for (const DrawCall& line : calls(DrawOp::line)) EXPECT_NE(line.y1, r.y2);
}

TEST_F(Listbox, HeaderAndFooterBandsArePaintedOverTheRows) {
    auto& l = box();
    l.uiTextLabel = "Title";
    l.drawy = -10;
    frame();
    const auto& all = p.canvas.calls();
    int lastRow = -1, header = -1, footer = -1, title = -1;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const DrawCall& c = all[i];
        if (c.op == DrawOp::text && c.text.rfind("row", 0) == 0) lastRow = i;
        if (c.op == DrawOp::roundRect && !c.outline && c.y1 == 100 && c.y2 == 100 + kTh) header = i;
        if (c.op == DrawOp::roundRect && !c.outline && c.y1 == 310 - kTh) footer = i;
        if (c.op == DrawOp::text && c.text == "Title") title = i;
    }
    EXPECT_GT(header, lastRow);
    EXPECT_GT(title, header);
    EXPECT_GT(footer, title);
    // The row under the band is drawn (nothing is clipped), the one above it is not.
    EXPECT_EQ(texts().front(), "row 0");
}

TEST_F(Listbox, OnlyTheRowsOnScreenAreDrawn) {
    auto& l = box(100000);
    l.drawy = -21 * 50000 - 7;
    frame();
    const auto t = texts();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "row 50000");  // under the header band, top at 100 + 14
    EXPECT_LE(t.size(), 11u);
}

TEST_F(Listbox, IndicatorsShowWhereRowsLieAndPulse) {
    auto& l = box();
    l.uiScrollColor = 333;
    auto indicators = [&] {
        std::vector<int> framesDrawn;
        for (const DrawCall& c : calls(DrawOp::image))
            if (c.frame == 4 || c.frame == 5) framesDrawn.push_back(c.frame);
        return framesDrawn;
    };
    EXPECT_EQ(indicators(), std::vector<int>{4});  // at the top: more below
    l.drawy = -100;
    frame();
    EXPECT_EQ(indicators(), (std::vector<int>{5, 4}));
    const auto img = calls(DrawOp::image);
    EXPECT_EQ(img[0].c1, 333);
    EXPECT_EQ(img[0].x1, 300 - 40);
    EXPECT_EQ(img[1].y1, 310 - 30);
    std::vector<double> alphas;
    for (int f = 0; f < 30; ++f) {
        l.drawy = -100;
        frame();
        alphas.push_back(calls(DrawOp::image)[0].alpha);
    }
    EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 0.35);
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.95);
}

TEST_F(Listbox, RowRoutineDrawsTheSameRowsInsteadOfTheBuiltInDrawing) {
    auto& l = box();
    l.uiShowArrows = 1;
    l.itemindex = 0;
    std::vector<std::vector<double>> seen;
    l.uiCustomDrawScript = [&](ui_listbox& self, int i, double left, double top, double th) {
        EXPECT_EQ(&self, &l);
        seen.push_back({static_cast<double>(i), left, top, th});
    };
    frame();
    ASSERT_EQ(seen.size(), 9u);  // the rows the built-in drawing draws
    EXPECT_EQ(seen[0], (std::vector<double>{0, 100, 100 + kTh, kTh}));
    EXPECT_EQ(seen[8][2], 100 + 9 * kTh);
    EXPECT_TRUE(calls(DrawOp::rect).empty());
    EXPECT_TRUE(calls(DrawOp::line).empty());
    EXPECT_TRUE(texts().empty());
    for (const DrawCall& c : calls(DrawOp::image)) EXPECT_NE(c.frame, 3);
}

// ============================================================================ bad input

TEST_F(Listbox, BadInputNeitherCrashesNorHangs) {
    struct Case {
        const char* name;
        void (*spoil)(ui_listbox&);
    };
    const Case cases[] = {
        {"no rows", [](ui_listbox& l) { l.items.clear(); }},
        {"selection beyond", [](ui_listbox& l) { l.itemindex = 99999; }},
        {"selection negative", [](ui_listbox& l) { l.itemindex = -7; }},
        {"zero size",
         [](ui_listbox& l) {
             l.uiSetWidth = 0;
             l.uiSetHeight = 0;
         }},
        {"text scale 0", [](ui_listbox& l) { l.uiYscale = 0; }},
        {"text scale NaN", [](ui_listbox& l) { l.uiYscale = std::nan(""); }},
        {"offset NaN", [](ui_listbox& l) { l.drawy = std::nan(""); }},
        {"fling infinite", [](ui_listbox& l) { l.flicked = 1e308 * 10; }},
        {"memo of separators", [](ui_listbox& l) { l.uiMemo = std::string(5000, '#'); }},
        {"invalid UTF-8 memo", [](ui_listbox& l) { l.uiMemo = "\xc3 \xff\xfe#\x80\x80\x80 z"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& l = box();
        c.spoil(l);
        frames(2);
        p.press(150, 150);
        frame();
        p.move(150, 120);
        frame();
        p.release(150, 120);
        frames(2);
        p.tap(150, 150);
        p.wheel(-2);
        frames(30);
        EXPECT_TRUE(std::isfinite(l.drawy));
        EXPECT_GE(l.itemindex, -7);
        l.destroy();
    }
}

// ============================================================================ drop-down

TEST_F(Listbox, OpensAsADropDownThatReportsOnlyToItsCombobox) {
    auto& combo = make<ui_defaults>(50, 50);
    combo.uiSetWidth = 160;
    combo.applySizeRequests();
    combo.uiTextColor = 777;
    combo.uiFont = 1;
    auto& owner = make<combo_receiver>(0, 0);
    auto& l = make<ui_listbox>(60, 83);
    l.openAsDropDown(combo, {"red", "green", "blue"}, 3 * 29);
    l.uiComboID = owner.handle();  // stands in for the combobox
    l.uiControlName = "drop";
    frames(15);  // fades in
    EXPECT_EQ(l.uiAlpha, 1);
    EXPECT_DOUBLE_EQ(l.boxHeight(), 87);
    EXPECT_DOUBLE_EQ(l.boxWidth(), 200 * combo.imageXscale);
    EXPECT_EQ(l.noscroll, 1);
    EXPECT_EQ(l.uiDrawHeader, 0);
    EXPECT_EQ(l.uiRadiusX, 0);
    EXPECT_EQ(l.depth, -10000);
    p.tap(70, 83 + 29 + 5);  // font 1: rows of 24 + 5
    frame();
    EXPECT_EQ(l.itemindex, 1);
    ASSERT_EQ(owner.got.size(), 1u);
    EXPECT_EQ(owner.got[0].sender, "drop");
    EXPECT_TRUE(got.got.empty());
}

// A drop-down is exactly as high as its rows, whatever the row count: the scale that sizes it
// may make its box a rounding step short of n x th, which must not count as scrolling.
TEST_F(Listbox, ADropDownAsHighAsItsRowsNeverScrolls) {
    auto& combo = make<ui_defaults>(50, 50);
    for (int font : {0, 1}) {
        combo.uiFont = font;
        const double th = font == 0 ? kTh : 29;
        for (int n = 1; n <= 60; ++n) {
            auto& l = make<ui_listbox>(60, 83);
            l.openAsDropDown(combo, numberedRows(n), n * th);
            frame();
            EXPECT_EQ(l.noscroll, 1) << "font " << font << ", " << n << " rows";
            EXPECT_EQ(calls(DrawOp::roundRect).size(), 2u);  // background, outline: no footer
            l.destroy();
        }
    }
}

}  // namespace
}  // namespace tandrel::test
