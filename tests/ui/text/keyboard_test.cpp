#include <string>

#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_keyboard.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

class Keyboard : public UiTest {
  protected:
    Keyboard() : k(make<ui_keyboard>(0, 0)) { frames(1); }  // laid out in its first step

    ui_editbox& box(double px, double py, const char* name = "box") {
        auto& b = make<ui_editbox>(px, py);
        b.uiControlName = name;
        return b;
    }
    void focus(ui_editbox& b) {
        p.world.notify(b.handle(), ui_editbox::kTakeFocus, b);
        frames(2);  // the box asks, the keyboard shows
    }
    ui_button_ani& keyOf(Handle h) { return *p.world.get<ui_button_ani>(h); }
    ui_button_ani& charKey(int n) { return keyOf(k.buttons[static_cast<std::size_t>(n)]); }
    // A key's report, as its completed press raises it.
    void press(ui_button_ani& key) { p.world.notify(k.handle(), ui_keyboard::kKeyPressed, key); }
    std::string labels(int from, int to) {
        std::string s;
        for (int i = from; i < to; ++i) s += charKey(i).uiTextValue;
        return s;
    }

    ui_keyboard& k;
};

TEST_F(Keyboard, LaysOutTheDesignScreen) {
    KitWorld q;
    auto& big = q.world.create<ui_keyboard>(0, 0);
    big.uiGUIWidth = 800;
    big.uiGUIHeight = 600;
    q.frame();
    EXPECT_EQ(big.boardy, 330);
    EXPECT_EQ(big.boardh, 270);
    ASSERT_EQ(big.numkeys, 28);
    auto key = [&](Handle h) { return q.world.get<ui_button_ani>(h); };
    const auto* first = key(big.buttons[0]);
    EXPECT_EQ(first->xStart, 10);
    EXPECT_EQ(first->yStart, 335);
    EXPECT_EQ(first->uiOrigWidth, 61);
    EXPECT_EQ(first->uiOrigHeight, 54);
    EXPECT_EQ(key(big.buttons[9])->xStart + 61, 710);
    EXPECT_EQ(key(big.buttons[10])->xStart, 30);
    EXPECT_EQ(key(big.buttons[10])->yStart, 402);
    EXPECT_EQ(key(big.buttons[19])->xStart, 130);
    EXPECT_EQ(key(big.buttons[19])->yStart, 469);
    EXPECT_EQ(key(big.back_key)->xStart, 734);
    EXPECT_EQ(key(big.enter_key)->xStart, 685);
    EXPECT_EQ(key(big.shift_key)->xStart, 3);
    EXPECT_EQ(key(big.space_key)->yStart, 536);
    EXPECT_EQ(big.y, 480 + 10);  // parked below the room
    EXPECT_EQ(big.uiVisible, 0);
}

TEST_F(Keyboard, SetsShiftAndCapsLock) {
    auto& b = box(100, 50);
    focus(b);
    EXPECT_EQ(labels(0, 10), "qwertyuiop");
    EXPECT_EQ(keyOf(k.state_key).uiTextValue, "?123");

    press(keyOf(k.shift_key));  // one shift: one shifted character
    EXPECT_EQ(labels(0, 10), "QWERTYUIOP");
    press(charKey(0));
    EXPECT_EQ(labels(0, 3), "qwe");
    press(charKey(1));
    EXPECT_EQ(b.uiTextValue, "Qw");

    frames(30);  // well over half a second since
    press(keyOf(k.shift_key));
    press(keyOf(k.shift_key));  // twice within half a second: caps lock
    EXPECT_EQ(k.cap_lock, 1);
    press(charKey(2));
    press(charKey(3));
    EXPECT_EQ(b.uiTextValue, "QwER");
    frames(1);
    EXPECT_EQ(keyOf(k.shift_key).drawpress, 1);  // drawn down while locked

    press(keyOf(k.state_key));  // symbols
    EXPECT_EQ(keyOf(k.state_key).uiTextValue, "ABC");
    EXPECT_EQ(labels(0, 10), "1234567890");
    EXPECT_EQ(labels(19, 28), "[]~\\/:;'\"");  // only the first nine of the third row
    press(keyOf(k.state_key));                 // back to the shifted set: caps lock is on
    EXPECT_EQ(labels(0, 3), "QWE");

    frames(30);
    press(keyOf(k.shift_key));  // later than half a second: unlocks, lower case
    EXPECT_EQ(k.cap_lock, 0);
    EXPECT_EQ(labels(0, 3), "qwe");
}

TEST_F(Keyboard, HandsBackSpaceAndEnterToTheBox) {
    auto& one = box(100, 50, "one");
    auto& two = box(100, 100, "two");
    one.uiTabOrder = 90001;
    two.uiTabOrder = 90002;
    auto& r = make<receiver>(0, 0);
    k.uiEventObject = r.handle();  // an instance-or-type report
    k.uiEventNum = 4;
    k.uiControlName = "keys";
    focus(one);
    press(charKey(0));
    press(keyOf(k.space_key));
    press(charKey(1));
    press(keyOf(k.back_key));
    EXPECT_EQ(one.uiTextValue, "q ");
    press(keyOf(k.enter_key));
    EXPECT_EQ(two.isFocused, 1);
    ASSERT_EQ(r.got.size(), 1u);
    EXPECT_EQ(r.got[0].number, 4);
    press(keyOf(k.enter_key));  // no 90003: the focus stays, the report still comes
    EXPECT_EQ(two.isFocused, 1);
    EXPECT_EQ(r.got.size(), 2u);
}

TEST_F(Keyboard, HideKeyKeepsItDownTillTheBoxIsPressedAndShowingBringsBackLowerCase) {
    auto& b = box(100, 50);
    focus(b);
    press(keyOf(k.state_key));
    EXPECT_EQ(k.curState, 2);
    press(keyOf(k.hide_key));
    frames(25);  // the box keeps asking all the while
    EXPECT_FALSE(k.shown());
    EXPECT_EQ(k.uiVisible, 0);
    EXPECT_EQ(b.isFocused, 1);  // the device's keys still type into it
    p.tap(150, 60);
    frames(2);
    EXPECT_TRUE(k.shown());
    EXPECT_EQ(k.curState, 0);
    EXPECT_EQ(labels(0, 3), "qwe");
}

TEST_F(Keyboard, SlidesTheScreenUpForABoxUnderItAndBackByTheSameAmount) {
    auto& low = box(100, 400, "low");  // the board's top is 480 - 270 * 0.8 = 264
    auto& other = make<ui_button>(500, 40);
    focus(low);
    EXPECT_EQ(k.guiSlide, 400 + 32 + 50 * 0.8 - 264);
    frames(30);  // the move curve lands within a pixel of its target
    EXPECT_NEAR(low.y + low.boxHeight(), k.boardy - 50 * k.yfc, 2);
    EXPECT_NEAR(other.y, 40 - k.guiSlide, 2);
    EXPECT_NEAR(k.y, k.boardy, 2);

    p.tap(520, other.y + 10);  // the focus leaves the edit boxes
    frames(30);
    EXPECT_FALSE(k.shown());
    EXPECT_NEAR(low.y, 400, 2);
    EXPECT_NEAR(other.y, 40, 2);
    EXPECT_EQ(k.guiSlide, 0);
    EXPECT_EQ(k.uiVisible, 0);
}

// The slide is the focused box's bottom plus 40 minus the board's top (264): y - 192. Show
// then hide puts every slid control back on its start exactly, for a slide of none, of a
// pixel or less (which the move curve alone would send the wrong way) and of many pixels; a
// hide halfway through the slide lands within a pixel of it.
TEST(KeyboardSlide, ShowThenHidePutsEveryControlBackOnItsStart) {
    for (const double boxY : {150.0, 192.5, 193.0, 193.5, 194.0, 200.0, 311.7, 400.0}) {
        for (const int upFor : {40, 6}) {
            SCOPED_TRACE("box at " + std::to_string(boxY) + ", up for " + std::to_string(upFor));
            KitWorld q;
            auto& k = q.world.create<ui_keyboard>(0, 0);
            q.frame();
            auto& box = q.world.create<ui_editbox>(100, boxY);
            auto& other = q.world.create<ui_button>(500, 40);
            q.world.notify(box.handle(), ui_editbox::kTakeFocus, box);
            q.frames(upFor);
            const double slide = std::max(0.0, boxY - 192);
            EXPECT_DOUBLE_EQ(k.guiSlide, slide);
            if (upFor == 40) {
                EXPECT_DOUBLE_EQ(box.y, boxY - slide);
                EXPECT_DOUBLE_EQ(other.y, 40 - slide);
                EXPECT_DOUBLE_EQ(k.y, k.boardy);
            }
            k.uiKeyboardHide = 1;
            box.uiPopupKeyboard = 0;
            q.frames(40);
            EXPECT_FALSE(k.shown());
            if (upFor == 40) {
                EXPECT_DOUBLE_EQ(box.y, boxY);
                EXPECT_DOUBLE_EQ(other.y, 40);
            } else {
                EXPECT_NEAR(box.y, boxY, 1);
                EXPECT_NEAR(other.y, 40, 1);
            }
        }
    }
}

TEST_F(Keyboard, EnterToABoxUnderTheBoardSlidesItIntoSight) {
    auto& top = box(100, 50, "top");
    auto& low = box(100, 400, "low");
    top.uiTabOrder = 90001;
    low.uiTabOrder = 90002;
    focus(top);
    EXPECT_EQ(k.guiSlide, 0);
    EXPECT_TRUE(low.blocked());  // under the board
    press(keyOf(k.enter_key));
    frames(31);
    EXPECT_EQ(low.isFocused, 1);
    EXPECT_EQ(k.guiSlide, 400 + 32 + 50 * 0.8 - 264);
    EXPECT_NEAR(low.y + low.boxHeight(), k.boardy - 50 * k.yfc, 2);
    EXPECT_FALSE(low.blocked());
    EXPECT_FALSE(top.blocked());

    p.world.notify(top.handle(), ui_editbox::kTakeFocus, top);  // slid off the top: back down
    frames(31);
    EXPECT_EQ(k.guiSlide, 0);
    EXPECT_NEAR(top.y, 50, 2);
    EXPECT_TRUE(low.blocked());
}

TEST_F(Keyboard, BlocksWhatItCoversAndFreesItWhenHidden) {
    auto& b = box(100, 50);
    auto& under = make<ui_button>(300, 350);
    focus(b);
    EXPECT_TRUE(under.blocked());
    EXPECT_FALSE(charKey(0).blocked());  // its own keys stay pressable
    p.world.notify(k.handle(), ui_keyboard::kHide, k);
    EXPECT_FALSE(under.blocked());
}

TEST_F(Keyboard, FocusBetweenBoxesKeepsItUpAnywhereElseHidesIt) {
    auto& one = box(100, 50, "one");
    auto& two = box(100, 100, "two");
    auto& button = make<ui_button>(500, 40);
    focus(one);
    p.tap(150, 110);
    frames(2);
    EXPECT_EQ(two.isFocused, 1);
    EXPECT_TRUE(k.shown());
    p.tap(520, 50);  // a button takes the focus
    frames(2);
    EXPECT_EQ(button.isFocused, 1);
    EXPECT_FALSE(k.shown());
    press(charKey(0));  // a key with no edit box focused does nothing
    EXPECT_EQ(two.uiTextValue, "");
}

// One keyboard at a time: a box that types with the device's own keyboard takes the focus
// from the board's box, and the board goes down and slides the screen back; its keys then
// type nowhere.
TEST_F(Keyboard, FocusOnABoxWithTheDevicesKeyboardHidesItAndSlidesBack) {
    auto& low = box(100, 400, "low");
    auto& own = box(100, 250, "own keys");
    own.uiPopupKeyboard = 0;
    focus(low);
    frames(30);
    ASSERT_GT(k.guiSlide, 0);
    const Box b = own.box();  // slid up, in sight above the board
    ASSERT_LT(b.bottom(), k.boardy);
    p.tap(b.left + 10, b.top + b.height / 2);
    frames(30);
    EXPECT_EQ(own.isFocused, 1);
    EXPECT_FALSE(k.shown());
    EXPECT_EQ(k.guiSlide, 0);
    EXPECT_NEAR(low.y, 400, 2);
    EXPECT_NEAR(own.y, 250, 2);
    press(charKey(0));
    EXPECT_EQ(own.uiTextValue, "");
}

TEST_F(Keyboard, RealTapsTypeIntoTheBox) {
    auto& b = box(100, 50);
    focus(b);
    frames(25);  // slid up and faded in
    auto& q = charKey(0);
    const Box kb = q.box();
    p.tap(kb.left + kb.width / 2, kb.top + kb.height / 2);
    frames(2);
    EXPECT_EQ(b.uiTextValue, "q");
    EXPECT_EQ(b.isFocused, 1);  // a key takes no focus
}

// Bad input: no edit box at all, the focused box destroyed while up, rows in UTF-8.
TEST_F(Keyboard, SurvivesWhatItCannotServe) {
    press(charKey(0));  // no edit box in the room
    press(keyOf(k.enter_key));
    EXPECT_FALSE(k.shown());

    auto& b = box(100, 400);
    focus(b);
    ASSERT_TRUE(k.shown());
    b.destroy();
    frames(2);
    EXPECT_FALSE(k.shown());
    press(charKey(0));
    frames(30);
    EXPECT_EQ(k.guiSlide, 0);

    KitWorld q;
    auto& accented = q.world.create<ui_keyboard>(0, 0);
    accented.uiRow[2] = "zxcvbnmé";  // eight characters: eight keys, never a broken byte
    q.frame();
    EXPECT_EQ(accented.numkeys, 27);
    EXPECT_EQ(q.world.get<ui_defaults>(accented.buttons[26])->uiTextValue, "é");
    accented.destroy();
    EXPECT_EQ(q.world.count<ui_button_ani>(), 0u);
}

}  // namespace
}  // namespace tandrel::test
