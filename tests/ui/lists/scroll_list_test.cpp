// How a drag ends in the scroll model that the three lists share: a stroke that leaves the list
// across its axis, and a list that stops taking the pointer in the middle of a drag.

#include <utility>

#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_listbox_ext.h"
#include "tandrel/kit/ui_listbox_horz.h"
#include "ui/lists/list_fixture.h"

namespace tandrel::test {
namespace {

enum class Kind { listbox, extended, strip };

struct KindCase {
    const char* name;
    Kind kind;
};
const KindCase kKinds[] = {
    {"listbox", Kind::listbox}, {"extended", Kind::extended}, {"strip", Kind::strip}};

// Thirty rows that scroll, in a box at (100, 100): 200 x 210, the strip 300 x 100 (items 100
// wide). The point (150, 150) lies on a row of each.
class SharedScroll : public ListTest {
  protected:
    ScrollList& make(Kind k) {
        ScrollList* l = nullptr;
        if (k == Kind::listbox) l = &list<ui_listbox>(100, 100, 200, 210);
        if (k == Kind::extended) l = &list<ui_listbox_ext>(100, 100, 200, 210);
        if (k == Kind::strip) l = &list<ui_listbox_horz>(100, 100, 300, 100);
        l->items = numberedRows(30);
        frame();
        return *l;
    }
    // The point `a` pixels along the list's axis and `c` across it from (150, 150).
    static std::pair<double, double> at(Kind k, double a, double c) {
        return k == Kind::strip ? std::pair{150 + a, 150 + c} : std::pair{150 + c, 150 + a};
    }
    void move(Kind k, double a, double c) {
        const auto [x, y] = at(k, a, c);
        p.move(x, y);
    }
    void tap(Kind k, double a) {
        const auto [x, y] = at(k, a, 0);
        p.tap(x, y);
        frames(3);  // the windowed lists report a frame later
    }
    bool heardNothing() const { return got.got.empty() && p.sound.played().empty(); }
};

// Leaving the list runs the release handling; sideways, the pointer is still level with the
// press along the axis, which alone made it a tap.
TEST_F(SharedScroll, AStrokeOffTheListAcrossItsAxisPicksNothing) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        ScrollList& l = make(k.kind);
        const auto [x, y] = at(k.kind, 0, 0);
        p.press(x, y);
        frame();
        for (double across : {40.0, 100.0, 200.0}) {  // off the box at the last
            move(k.kind, 3, across);
            frame();
        }
        const auto [rx, ry] = at(k.kind, 3, 200);
        p.release(rx, ry);
        frames(3);
        EXPECT_EQ(l.mouse_move, 0);
        EXPECT_EQ(l.itemindex, -1);
        EXPECT_EQ(l.flicked, 0);
        EXPECT_TRUE(heardNothing());
        tap(k.kind, 0);  // a tap at the same point still picks
        EXPECT_GE(l.itemindex, 0);
        EXPECT_EQ(got.got.size(), 1u);
        l.destroy();
        got.got.clear();
        p.sound.clearCalls();
    }
}

// Blocked, disabled or hidden in the middle of a drag that pulled the list past its start: the
// drag ends without a pick, the list springs back, and the next
// tap picks the row under it rather than being taken as part of the old drag.
TEST_F(SharedScroll, ADragEndsWhenTheListStopsTakingThePointer) {
    struct Way {
        const char* name;
        int ui_defaults::*field;
    };
    const Way ways[] = {{"blocked", &ui_defaults::uiMouseHandle},
                        {"disabled", &ui_defaults::uiEnabled},
                        {"hidden", &ui_defaults::uiVisible}};
    const int rowAt100[] = {6, 7, 1};  // the row 100 pixels along from (150, 150), by kind
    for (const Way& w : ways) {
        for (const KindCase& k : kKinds) {
            SCOPED_TRACE(std::string(w.name) + " " + k.name);
            ScrollList& l = make(k.kind);
            const auto [x, y] = at(k.kind, 0, 0);
            p.press(x, y);
            frame();
            move(k.kind, 60, 0);  // pulled 60 past the start, short of a third of the box
            frame();
            ASSERT_EQ(l.mouse_move, 1);
            ASSERT_EQ(l.drawy, 60);
            l.*w.field = 0;
            frames(20);
            EXPECT_EQ(l.mouse_move, 0);
            EXPECT_EQ(l.drawy, 0);
            const auto [rx, ry] = at(k.kind, 60, 0);
            p.release(rx, ry);
            frames(2);
            EXPECT_TRUE(heardNothing());
            l.*w.field = 1;
            tap(k.kind, 100);
            EXPECT_EQ(l.itemindex, rowAt100[static_cast<int>(k.kind)]);
            EXPECT_EQ(got.got.size(), 1u);
            l.destroy();
            got.got.clear();
            p.sound.clearCalls();
        }
    }
}

}  // namespace
}  // namespace tandrel::test
