/*
 * Presses check boxes and check groups at chosen points, then checks their ticks, reports, click
 * sounds and drawing. The fixture places controls at (100, 100) with a given size, so the expected
 * rows and coordinates are worked out from that corner. Reports are addressed to the receiver type
 * and collected by the watcher. Most tests share the fixture's world, while the table of row cases
 * builds a new one for each case.
 */
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_checkgroup.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

class Check : public UiTest {
  protected:
    Check() : watcher(make<receiver>(0, 0)) {}
    template <class T>
    T& control(double w, double h, const char* name) {
        auto& c = make<T>(100, 100);
        c.uiSetWidth = w;
        c.uiSetHeight = h;
        // Applies the requested size at once, so a test can press the control before any frame has
        // run.
        c.applySizeRequests();
        c.uiControlName = name;
        c.uiEventObject = EventObject::of<receiver>();
        c.uiClickSound = 3;
        return c;
    }
    receiver& watcher;
};

TEST_F(Check, CheckboxTicksOnThePressAndAlwaysReportsZero) {
    auto& box = control<ui_checkbox>(200, 32, "box");
    // The number is set to 7 only to show that the check box ignores it and reports 0; a group
    // does send its uiEventNum.
    box.uiEventNum = 7;
    p.press(150, 110);
    frames(1);
    EXPECT_EQ(box.checked, 1);  // before any release
    ASSERT_EQ(watcher.got.size(), 1u);
    EXPECT_EQ(watcher.got[0].number, 0);
    EXPECT_EQ(watcher.got[0].sender, "box");
    p.release(150, 110);
    frames(1);
    p.tap(150, 110);
    frames(1);
    EXPECT_EQ(box.checked, 0);
    EXPECT_EQ(watcher.got.size(), 2u);
    // Two presses, one ticking and one clearing, give two reports and two sounds; the releases add
    // none.
    EXPECT_EQ(p.sound.played(), (std::vector<int>{3, 3}));

    box.uiEventObject = watcher.handle();  // an instance: type-only, nobody hears
    p.tap(150, 110);
    frames(1);
    // Without a listener the press still ticks the box and plays the sound; only the report is
    // lost.
    EXPECT_EQ(box.checked, 1);
    EXPECT_EQ(watcher.got.size(), 2u);
    EXPECT_EQ(p.sound.played().size(), 3u);
}

TEST_F(Check, IgnoresThePressWhenHiddenDisabledOrBlocked) {
    auto& box = control<ui_checkbox>(200, 32, "box");
    auto& group = control<ui_checkgroup>(200, 32, "group");
    // Moves the group clear of the box, which spans y 100 to 132, so each tap can hit one control
    // only.
    group.y = 200;
    // Each flag is cleared alone and set back afterwards, so each of the six taps is stopped by a
    // single flag.
    for (ui_defaults* c : {static_cast<ui_defaults*>(&box), static_cast<ui_defaults*>(&group)})
        for (int* flag : {&c->uiVisible, &c->uiEnabled, &c->uiMouseHandle}) {
            *flag = 0;
            p.tap(150, c->y + 10);
            frames(1);
            *flag = 1;
        }
    EXPECT_EQ(box.checked, 0);
    // -1 means that no row has been picked yet.
    EXPECT_EQ(group.itemindex, -1);
    EXPECT_TRUE(watcher.got.empty());
}

// Three rows on 100 pixels are 33 high; the lowest pixel row (99) would be row 3.
TEST_F(Check, GroupRows) {
    struct Case {
        int multi;
        int preset;  // itemindex before the press
        double dy;
        int row;
        std::vector<int> ticks;
    };
    // The offsets 32 and 33 lie on either side of the first row's edge: 32 div 33 is 0 and 33 div
    // 33 is 1. At 99 the division gives 3, which is held to the last row, 2. With single choice
    // only itemindex moves and the tick list stays as it was; with several ticks the pressed row's
    // entry flips as well.
    const Case cases[] = {
        {0, -1, 0, 0, {0, 0, 0}},  {0, -1, 32, 0, {0, 0, 0}}, {0, -1, 33, 1, {0, 0, 0}},
        {0, -1, 99, 2, {0, 0, 0}}, {0, 1, 40, 1, {0, 0, 0}},  // the ticked row: stays, reports
        {1, -1, 99, 2, {0, 0, 1}}, {1, 0, 50, 1, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "multi " << k.multi << " dy " << k.dy);
        // A new world for each case keeps the count at exactly one report. It needs its own
        // receiver, since the fixture's watcher lives in another world.
        KitWorld q;
        auto& w = q.world.create<receiver>(0, 0);
        auto& g = q.world.create<ui_checkgroup>(100, 100);
        g.uiSetWidth = 200;
        g.uiSetHeight = 100;
        g.items = {"one", "two", "three"};
        g.itemschecked = {0, 0, 0};
        g.uiMultiSelect = k.multi;
        g.itemindex = k.preset;
        g.uiEventObject = EventObject::of<receiver>();
        g.uiEventNum = 4;
        // This frame applies the size and works out the line height before the press uses it.
        q.frame();
        EXPECT_EQ(g.lineheight, 33);
        q.press(150, 100 + k.dy);
        q.frame();
        EXPECT_EQ(g.itemindex, k.row);
        EXPECT_EQ(g.itemschecked, k.ticks);
        ASSERT_EQ(w.got.size(), 1u);
        EXPECT_EQ(w.got[0].number, 4);
    }
}

TEST_F(Check, SeveralTicksFlipOnlyThePressedRow) {
    // Two rows on 60 pixels are 30 high, so y 140 is row 1 and y 110 is row 0. The ticks go from
    // {1, 0} to {1, 1} and then to {0, 1}.
    auto& g = control<ui_checkgroup>(200, 60, "group");
    g.items = {"a", "b"};
    g.itemschecked = {1, 0};
    g.uiMultiSelect = 1;
    frames(1);
    p.tap(150, 140);
    frames(1);
    EXPECT_EQ(g.itemschecked, (std::vector<int>{1, 1}));
    p.tap(150, 110);
    frames(1);
    EXPECT_EQ(g.itemschecked, (std::vector<int>{0, 1}));
    EXPECT_EQ(g.itemindex, 0);

    // A row the caller gave no tick for reads as clear, and its press fills the list.
    g.itemschecked.clear();
    p.tap(150, 140);
    frames(1);
    EXPECT_EQ(g.itemschecked, (std::vector<int>{0, 1}));
}

TEST_F(Check, NewGroupShowsOneEmptyRow) {
    auto& g = make<ui_checkgroup>(100, 100);  // 160 x 24
    frames(1);
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Items Not Set");
    auto ticks = calls(DrawOp::image);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].frame, tick_frame::empty);
    EXPECT_EQ(ticks[0].x1, 100 + 160 - 40);
    // A single row takes the group's whole height.
    EXPECT_EQ(g.lineheight, 24);
}

// Odd sizes: no rows at all, a group lower than its row count.
TEST_F(Check, GroupWithoutRoomForItsRows) {
    auto& g = control<ui_checkgroup>(200, 2, "group");
    g.items = {"a", "b", "c"};
    frames(1);
    // 2 div 3 leaves a line height of 0, and a press must still give a valid row: the last one, 2.
    EXPECT_EQ(g.lineheight, 0);
    p.tap(150, 101);
    frames(1);
    EXPECT_EQ(g.itemindex, 2);
    g.items.clear();
    frames(1);
    p.tap(150, 101);
    frames(1);
    // With no items left a press sets itemindex to 0, and no text is drawn: the "Items Not Set"
    // row belongs to a new group, not to an emptied one.
    EXPECT_EQ(g.itemindex, 0);
    EXPECT_EQ(calls(DrawOp::text).size(), 0u);
}

TEST_F(Check, CheckboxDrawing) {
    auto& box = control<ui_checkbox>(200, 40, "box");
    box.uiTextValue = "Sound";
    box.checked = 1;
    frames(1);
    EXPECT_TRUE(calls(DrawOp::roundRect).empty());  // no background by default
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 110);  // left + 5, + 5
    EXPECT_EQ(t[0].y1, 112);  // (40 - 16) / 2
    auto i = calls(DrawOp::image);
    ASSERT_EQ(i.size(), 1u);
    EXPECT_EQ(i[0].frame, tick_frame::ticked);
    EXPECT_EQ(i[0].x1, 270);  // left + W - 30
    EXPECT_EQ(i[0].y1, 108);  // (40 - 24) / 2

    box.uiAlign = 2;
    box.uiDrawBackColor = 1;
    frames(1);
    EXPECT_EQ(calls(DrawOp::roundRect).size(), 1u);
    // The caption moves from x 110 to 265: 5 pixels past the 160 that remain of the width of 200
    // after 40 are taken off.
    EXPECT_EQ(calls(DrawOp::text)[0].x1, 100 + 160 + 5);
}

TEST_F(Check, LongCaptionsAreCut) {
    auto& box = control<ui_checkbox>(120, 32, "box");  // room 80: 9 glyphs plus "X"
    box.uiTextValue = "A very long caption";
    auto& g = control<ui_checkgroup>(120, 32, "group");
    g.y = 200;
    g.items = {"Another long caption"};
    auto& narrow = control<ui_checkbox>(40, 32, "narrow");  // room 0
    narrow.y = 300;
    narrow.uiTextValue = "Wide";
    auto& single = control<ui_checkbox>(40, 32, "single");  // one character is never cut
    single.y = 350;
    single.uiTextValue = "W";
    frames(1);
    // The texts come in the order the controls were created. Both short entries are "W": "Wide"
    // has no room but keeps its first character, and the single character is left whole.
    EXPECT_EQ(p.canvas.texts(), (std::vector<std::string>{"A very lo", "Another l", "W", "W"}));
}

TEST_F(Check, GroupDrawing) {
    // Three rows on 90 pixels are 30 high, which puts the row tops at y 100, 130 and 160.
    auto& g = control<ui_checkgroup>(200, 90, "group");
    g.items = {"a", "b", "c"};
    g.itemindex = 1;
    g.uiTextLabel = "Pick";
    frames(1);
    auto r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 3u);  // the title band, the face, its outline
    EXPECT_EQ(r[0].y1, 100 - 21);
    EXPECT_EQ(r[0].c1, colors::grey);
    EXPECT_TRUE(r[2].outline);
    auto lines = calls(DrawOp::line);
    // Lines are drawn between rows only, so three rows have two.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y1, 130);
    EXPECT_EQ(lines[1].y1, 160);
    auto ticks = calls(DrawOp::image);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[1].frame, tick_frame::ticked);
    EXPECT_EQ(ticks[0].frame, tick_frame::empty);
    // Row 2 starts 60 pixels down, and a 24-pixel tick centred in 30 leaves 3 above it.
    EXPECT_EQ(ticks[2].y1, 100 + 60 + 3);
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "Pick");
    // The title is drawn first and placed at the middle of the group, 100 + 200 / 2; the rows'
    // texts follow from index 1.
    EXPECT_EQ(t[0].x1, 200);
    EXPECT_EQ(t[1].x1, 105);
    EXPECT_EQ(t[1].y1, 100 + 7);  // (30 - 16) / 2
}

}  // namespace
}  // namespace tandrel::test
