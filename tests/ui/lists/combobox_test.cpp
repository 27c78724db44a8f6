#include "list_fixture.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_panel.h"

namespace tandrel::test {
namespace {

// A 200 x 28 combobox at (100, 100) with three rows of 21: the list covers (110, 129) to
// (310, 192) when it opens downward.
class Combobox : public ListTest {
  protected:
    Combobox() : c(make<ui_combobox>(100, 100)) {
        c.items = {"Red", "Green", "Blue"};
        c.uiControlName = "combo";
        c.uiEventObject = EventObject::of<receiver>();
        c.uiEventNum = 3;
        c.uiClickSound = 4;
        frame();
    }
    void openIt() {
        p.tap(150, 110);
        frame();
    }
    ui_listbox* list() { return p.world.get<ui_listbox>(c.lookupid); }
    ui_combobox& c;
};

TEST_F(Combobox, OpensBelowOffsetTenRight) {
    openIt();
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->x, 110);
    EXPECT_EQ(list()->y, 129);
    EXPECT_EQ(list()->boxWidth(), 200);  // equal base images: as wide as the combobox
    EXPECT_DOUBLE_EQ(list()->boxHeight(), 3 * kTh);
    EXPECT_EQ(list()->items, c.items);
    EXPECT_EQ(list()->itemindex, -1);
    EXPECT_EQ(list()->depth, -10000);
    EXPECT_EQ(c.lineheight, kTh);
    EXPECT_EQ(c.uiDrawArrowUp, 0);
}

TEST_F(Combobox, PickShowsAndReportsAtOnceAndClosesAFifthOfASecondLater) {
    openIt();
    p.tap(150, 129 + kTh + 5);  // "Green"
    int closedAfter = 0;
    for (int i = 1; i <= 12 && closedAfter == 0; ++i) {
        frame();
        if (i == 1) {
            EXPECT_EQ(c.uiTextValue, "Green");
            EXPECT_EQ(c.itemindex, 1);
            EXPECT_EQ(c.modified, 1);
            ASSERT_EQ(got.got.size(), 1u);
            EXPECT_EQ(got.got[0].number, 3);
            EXPECT_EQ(got.got[0].sender, "combo");
        }
        if (!c.isOpen()) closedAfter = i;
    }
    EXPECT_EQ(closedAfter, 1 + 30 / 5);  // the release frame, then 6 frames
    EXPECT_EQ(count<ui_listbox>(), 0u);
    EXPECT_EQ(p.sound.played().back(), 4);
}

TEST_F(Combobox, OpensAboveWhenThereIsNoRoomAndStaysUpward) {
    c.y = 440;  // 440 + 28 + 1 + 63 > 480
    frame();
    p.tap(150, 450);
    frame();
    ASSERT_TRUE(list());
    EXPECT_EQ(c.uiDrawArrowUp, 1);
    EXPECT_EQ(c.cy2, 440 - 2);
    EXPECT_EQ(list()->y, 440 - 2 - 3 * kTh);
    EXPECT_EQ(calls(DrawOp::image).back().frame, ui_combobox::kArrowUp);
    p.tap(150, 450);  // a second press closes it
    frames(2);
    EXPECT_FALSE(c.isOpen());
    c.y = 100;
    frame();
    openIt();
    EXPECT_EQ(c.cy2, 98);  // room below now, still upward
    EXPECT_TRUE(got.got.empty());
}

// A list with more rows than fit on its side stays within the 800 x 480 room: as many whole
// rows as fit there, and it scrolls. Upward with no room above for two rows, it opens below.
TEST_F(Combobox, DropDownStaysInTheRoom) {
    struct Case {
        const char* name;
        double top;
        int rows;
        int presetUp;
        double cy1, cy2;
        int up;
        int scrolls;
    };
    const Case cases[] = {
        {"30 rows, no room below: the 98 above", 100, 30, 0, 98 - 4 * kTh, 98, 1, 1},
        {"30 rows near the bottom", 440, 30, 0, 438 - 20 * kTh, 438, 1, 1},
        {"upward, exactly filling the room above", 2 + 4 * kTh, 4, 1, 0, 4 * kTh, 1, 0},
        {"30 rows near the top: below instead", 10, 30, 0, 39, 39 + 21 * kTh, 0, 1},  // 480
        {"upward preset near the top, rows fit below", 10, 3, 1, 39, 39 + 3 * kTh, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.y = k.top;
        c.items = numberedRows(k.rows);
        c.uiDrawArrowUp = k.presetUp;
        frame();
        p.tap(150, k.top + 10);
        frame();
        ASSERT_TRUE(list());
        EXPECT_DOUBLE_EQ(c.cy1, k.cy1);
        EXPECT_DOUBLE_EQ(c.cy2, k.cy2);
        EXPECT_DOUBLE_EQ(list()->y, k.cy1);
        EXPECT_NEAR(list()->boxHeight(), k.cy2 - k.cy1, 1e-9);
        EXPECT_EQ(c.uiDrawArrowUp, k.up);
        EXPECT_EQ(list()->noscroll, 1 - k.scrolls);
        p.tap(150, k.top + 10);
        frames(2);
        ASSERT_FALSE(c.isOpen());
    }
}

// The first and the last of 30 rows can both be picked: the last after wheeling the list to
// its end (the list of 4 rows shows 3 above its footer band).
TEST_F(Combobox, EveryRowOfALongDropDownCanBePicked) {
    c.items = numberedRows(30);
    openIt();
    ASSERT_TRUE(list());
    const double top = list()->y;  // 14
    p.tap(150, top + 5);
    frames(8);
    EXPECT_EQ(c.uiTextValue, "row 0");
    EXPECT_FALSE(c.isOpen());
    openIt();
    p.move(150, top + 30);
    p.wheel(-100);
    frames(20);  // past the end, then back to it
    EXPECT_DOUBLE_EQ(list()->drawy, list()->bottomline);
    p.tap(150, top + 4 * kTh - kTh - 5);  // the row just above the footer band
    frame();
    EXPECT_EQ(c.uiTextValue, "row 29");
    EXPECT_EQ(c.itemindex, 29);
}

// Other code destroyed the open list: the covered controls get the pointer back, and the next
// press opens a new list instead of closing the missing one.
TEST_F(Combobox, AListDestroyedByOtherCodeOpensAgainOnTheNextPress) {
    auto& under = make<ui_button>(120, 140);
    openIt();
    ASSERT_TRUE(list());
    ASSERT_TRUE(under.blocked());
    list()->destroy();
    frame();
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(under.blocked());
    openIt();
    ASSERT_TRUE(list());
    EXPECT_EQ(count<ui_listbox>(), 1u);
    EXPECT_TRUE(under.blocked());
    p.tap(150, 129 + 5);
    frame();
    EXPECT_EQ(c.uiTextValue, "Red");
}

// Where the press goes while the list is open, and whether the list is still open two frames
// later.
TEST_F(Combobox, PressesElsewhere) {
    make<ui_label>(400, 100);
    make<ui_panel>(400, 200);
    make<ui_button>(600, 100);
    struct Case {
        const char* name;
        double x, y;
        bool open;
    };
    const Case cases[] = {
        {"on a label", 420, 110, true},
        {"on a panel", 420, 250, true},
        {"on empty space", 700, 400, false},
        {"on a focusable control", 620, 110, false},
        {"on the combobox again", 150, 110, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        openIt();
        ASSERT_TRUE(c.isOpen());
        p.tap(k.x, k.y);
        frames(2);
        EXPECT_EQ(c.isOpen(), k.open);
        if (c.isOpen()) {
            p.tap(150, 110);
            frames(2);
        }
        EXPECT_TRUE(got.got.empty());
    }
}

TEST_F(Combobox, CoveredControlsAreDeafUntilTheClose) {
    auto& under = make<ui_button>(120, 140);
    under.uiEventObject = EventObject::of<receiver>();
    under.uiControlName = "under";
    auto& off = make<ui_button>(120, 150);
    off.depth = 5;
    off.uiMouseHandle = 0;
    openIt();
    EXPECT_TRUE(under.blocked());
    p.tap(200, 160);  // on the list, on the button's part that the list covers
    frames(10);
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(under.blocked());
    EXPECT_TRUE(off.blocked());  // switched off by its caller, it stays off
    for (const auto& g : got.got) EXPECT_NE(g.sender, "under");
    p.tap(215, 170);
    frames(2);
    EXPECT_EQ(got.got.back().sender, "under");
}

TEST_F(Combobox, Drawing) {
    c.uiTextValue = "Green";
    c.uiDrawBackColor = 0;
    frame();
    auto r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 1u);  // whatever uiDrawBackColor says
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 105);
    EXPECT_EQ(t[0].y1, 106);  // (28 - 16) div 2
    auto arrow = calls(DrawOp::image);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].frame, ui_combobox::kArrowDown);
    EXPECT_EQ(arrow[0].x1, 100 + 200 - 34);
    EXPECT_EQ(arrow[0].y1, 101);

    c.uiTextValue = "A choice far too long for the box";  // 200: 24 glyphs and "X"
    c.uiAlign = 2;
    frame();
    EXPECT_EQ(calls(DrawOp::text)[0].text, "A choice far too long fo");
    EXPECT_EQ(calls(DrawOp::text)[0].x1, 295);
    c.uiSetWidth = 8;  // room for no glyph: 2 are kept
    frame();
    EXPECT_EQ(calls(DrawOp::text)[0].text, "A ");
    c.uiTextValue = "Go";  // already as short as a cut may leave it
    frame();
    EXPECT_EQ(calls(DrawOp::text)[0].text, "Go");
}

// Rows of 21.296875 (as a real font gives): five of them through the list's scale come out a
// rounding error short of 106.484375, which must not hide the last row.
TEST_F(Combobox, DropDownOfFractionalRowsShowsThemAll) {
    auto& l = make<ui_listbox>(110, 129);
    const double th = 21.296875;
    l.openAsDropDown(c, {"a", "b", "c", "d", "e"}, 5 * th);
    l.uiYscale = (th - 5) / 16;
    frame();
    EXPECT_LT(l.boxHeight(), 5 * th);
    EXPECT_EQ(l.noscroll, 1);
    EXPECT_EQ(texts().back(), "e");
}

// No items, a pick past the list's rows, picks from senders other than its open list,
// destroyed while open.
TEST_F(Combobox, OddInput) {
    auto& under = make<ui_button>(120, 130);
    c.items.clear();
    openIt();
    EXPECT_FALSE(c.isOpen());
    c.items = {"one"};
    openIt();
    ASSERT_TRUE(list());
    list()->itemindex = 5;
    p.world.notify(c.handle(), ui_combobox::kPick, *list());
    EXPECT_EQ(c.itemindex, -1);
    EXPECT_TRUE(c.uiTextValue.empty());
    auto& stranger = make<ui_button>(0, 0);
    p.world.notify(c.handle(), ui_combobox::kPick, stranger);  // not a list
    auto& other = make<ui_listbox>(400, 300);                  // a list, but not its own
    other.items = {"Other"};
    other.itemindex = 0;
    other.uiComboID = c.handle();
    p.world.notify(c.handle(), ui_combobox::kPick, other);
    other.destroy();
    EXPECT_TRUE(c.uiTextValue.empty());
    EXPECT_TRUE(got.got.empty());

    c.setTimer(ui_combobox::kCloseTimer, -1);
    frame();
    ASSERT_TRUE(c.isOpen());
    EXPECT_TRUE(under.blocked());
    c.destroy();
    EXPECT_EQ(count<ui_listbox>(), 0u);
    EXPECT_FALSE(under.blocked());
}

}  // namespace
}  // namespace tandrel::test
