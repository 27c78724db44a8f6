#include <string>

#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_keyboard.h"
#include "tandrel/runtime/keys.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

// The recording canvas's font 0 is 8 wide a character, so a 200-wide box has room for
// 200 - 8 - 5 = 187 pixels of text: 23 whole characters.
class Editbox : public UiTest {
  protected:
    ui_editbox& box(double px = 100, double py = 100, const char* name = "box") {
        auto& b = make<ui_editbox>(px, py);  // 200 x 32
        b.uiControlName = name;
        return b;
    }
    // Focus as the tab order gives it: caret at the end.
    void focus(ui_editbox& b) {
        p.world.notify(b.handle(), ui_editbox::kTakeFocus, b);
        frames(1);
    }
    void key(int code) {
        p.keyDown(code);
        frames(1);
        p.keyUp(code);
        frames(1);
    }
    void fromKeyboard(ui_editbox& b, const std::string& press) {
        b.keyboard_press = press;
        p.world.notify(b.handle(), ui_editbox::kKeyboardPress, b);
    }
    std::string drawnText() const {
        const auto texts = calls(DrawOp::text);
        return texts.empty() ? "(none)" : texts.front().text;
    }
};

// Editing at the caret: typed text, keys and the on-screen keyboard's presses, in whole
// characters. Each case starts focused with the caret at `caret`.
TEST_F(Editbox, EditsAtTheCaret) {
    struct Case {
        const char* name;
        std::string text;
        int limit;
        int caret;
        std::string typed;  // typed characters, or
        int code;           // a key, or
        std::string board;  // an on-screen keyboard press
        std::string expect;
        int expectCaret;
    };
    const Case cases[] = {
        {"full text drops from its end", "abcde", 5, 2, "X", 0, "", "abXcd", 3},
        {"full text, two-byte character", "abcde", 5, 2, "é", 0, "", "abécd", 3},
        {"limit counts characters", "", 3, 0, "日本語です", 0, "", "日本語", 3},
        {"limit on multi-byte text", "ééé", 4, 3, "€€", 0, "", "ééé€", 4},
        {"backspace at the start", "abc", 999, 0, "", keys::backspace, "", "abc", 0},
        {"delete at the end", "abc", 999, 3, "", keys::del, "", "abc", 3},
        {"backspace takes a whole euro", "aé€", 999, 3, "", keys::backspace, "", "aé", 2},
        {"delete takes a whole e-acute", "aéb", 999, 1, "", keys::del, "", "ab", 1},
        {"left at the start", "ab", 999, 0, "", keys::left, "", "ab", 0},
        {"right at the end", "ab", 999, 2, "", keys::right, "", "ab", 2},
        {"left over a multi-byte character", "a€", 999, 2, "", keys::left, "", "a€", 1},
        {"home", "abc", 999, 2, "", keys::home, "", "abc", 0},
        {"end", "abc", 999, 1, "", keys::end, "", "abc", 3},
        {"enter from the device does nothing", "abc", 999, 1, "", keys::enter, "", "abc", 1},
        {"keyboard back", "ab", 999, 1, "", 0, "back", "b", 0},
        {"keyboard character", "ab", 999, 1, "", 0, "ü", "aüb", 2},
        {"keyboard space", "ab", 999, 2, "", 0, " ", "ab ", 3},
        {"invalid bytes are replaced, each", "", 999, 0,
         "a\xff\xfe"
         "b",
         0, "",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b",
         4},
        {"a cut sequence is replaced", "", 999, 0, "x\xE2\x82", 0, "", "x\xEF\xBF\xBD", 2},
        {"control characters are dropped", "", 999, 0, "a\nb\tc\x1b\x7f", 0, "", "abc", 3},
        {"a typed # is kept", "", 999, 0, "a#b", 0, "", "a#b", 3},
        {"limit 0 keeps nothing", "", 0, 0, "abc", 0, "", "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& b = q.world.create<ui_editbox>(100, 100);
        b.uiTextValue = k.text;
        b.uiTextLimit = k.limit;
        q.world.notify(b.handle(), ui_editbox::kTakeFocus, b);
        q.frame();
        b.cursor_pos = k.caret;
        if (!k.typed.empty()) {
            q.type(k.typed);
            q.frame();
        } else if (k.code != 0) {
            q.keyDown(k.code);
            q.frame();
            q.keyUp(k.code);
            q.frame();
        } else {
            b.keyboard_press = k.board;
            q.world.notify(b.handle(), ui_editbox::kKeyboardPress, b);
        }
        EXPECT_EQ(b.uiTextValue, k.expect);
        EXPECT_EQ(b.cursor_pos, k.expectCaret);
        EXPECT_TRUE(b.keyboard_press.empty());
    }
}

TEST_F(Editbox, HeldBackspaceDeletesAtOnceThenEverySecondFrame) {
    auto& b = box();
    b.uiTextValue = "abcdefghij";
    focus(b);
    p.keyDown(keys::backspace);
    std::vector<std::size_t> lengths;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        lengths.push_back(b.uiTextValue.size());
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{9, 9, 8, 8, 7, 7}));
    p.keyUp(keys::backspace);
    frames(1);
    key(keys::backspace);  // a new press acts at once again
    EXPECT_EQ(b.uiTextValue, "abcdef");
}

TEST_F(Editbox, CharactersTypedInTheFrameOfAnEditingKeyComeFirst) {
    auto& b = box();
    focus(b);
    p.type("hé€");
    p.keyDown(keys::backspace);
    frames(1);
    p.keyUp(keys::backspace);
    frames(1);
    EXPECT_EQ(b.uiTextValue, "hé");
}

TEST_F(Editbox, LongTextScrollsToTheCaret) {
    auto& b = box();
    std::string text;
    for (int i = 0; i < 40; ++i) text += static_cast<char>('a' + i % 26);
    b.uiTextValue = text;
    focus(b);  // caret at the end: the last 23 characters show
    EXPECT_EQ(b.start_pos, 17);
    EXPECT_EQ(drawnText(), text.substr(17));

    key(keys::home);  // home also scrolls back
    EXPECT_EQ(b.cursor_pos, 0);
    EXPECT_EQ(b.start_pos, 0);
    EXPECT_EQ(drawnText(), text.substr(0, 24));

    p.keyDown(keys::end);  // end only moves the caret; the draw of that frame scrolls
    frames(1);
    EXPECT_EQ(b.cursor_pos, 40);
    EXPECT_EQ(b.start_pos, 17);
}

TEST_F(Editbox, MultiByteTextScrollsByCharacters) {
    auto& b = box();
    std::string text;
    for (int i = 0; i < 30; ++i) text += "€";
    b.uiTextValue = text;
    focus(b);
    EXPECT_EQ(b.start_pos, 7);
    EXPECT_EQ(drawnText(), text.substr(7 * 3));
}

TEST_F(Editbox, PasswordShowsOneMaskPerCharacterAndTheCaretAfterThem) {
    auto& b = box();
    b.uiPasswordChar = "*";
    b.uiTextValue = "sécret";  // six characters, seven bytes
    focus(b);
    b.cursor_pos = 2;
    frames(1);
    EXPECT_EQ(drawnText(), "******");
    const auto bars = calls(DrawOp::rect);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x1, 100 + 2 * 8 + 5);
    EXPECT_EQ(bars[0].x2, 100 + 2 * 8 + 6);
}

TEST_F(Editbox, HashShowsAsTyped) {
    auto& b = box();
    focus(b);
    p.type("#1");
    frames(1);
    EXPECT_EQ(b.uiTextValue, "#1");
    EXPECT_EQ(drawnText(), "\\#1");  // the text rule shows it as a plain "#"
}

TEST_F(Editbox, PendingPressPutsTheCaretBeforeTheCharacterUnderIt) {
    struct Case {
        double offset;
        int caret;
    };
    for (const Case k : {Case{1, 0}, Case{20, 2}, Case{24, 2}, Case{25, 3}, Case{150, 8}}) {
        SCOPED_TRACE(k.offset);
        KitWorld q;
        auto& b = q.world.create<ui_editbox>(100, 100);
        b.uiTextValue = "abcdefgh";
        q.press(100 + k.offset, 110);
        q.frame();
        q.release(100 + k.offset, 110);
        q.frame();
        EXPECT_EQ(b.isFocused, 1);
        EXPECT_EQ(b.cursor_pos, k.caret);
        EXPECT_EQ(b.set_mouse_pos, -1);
    }
}

TEST_F(Editbox, TabOrderMovesTheFocusBothWays) {
    auto& one = box(100, 50, "one");
    auto& two = box(100, 100, "two");
    auto& three = box(100, 150, "three");
    one.uiTabOrder = 90001;
    two.uiTabOrder = 90002;
    three.uiTabOrder = 90003;
    auto& loose = box(100, 200, "loose");  // uiTabOrder -1
    focus(one);
    key(keys::tab);
    EXPECT_EQ(two.isFocused, 1);
    EXPECT_EQ(one.uiFocusID, two.handle());

    p.keyDown(keys::shift);
    key(keys::tab);
    p.keyUp(keys::shift);
    frames(1);
    EXPECT_EQ(one.isFocused, 1);

    focus(three);
    fromKeyboard(three, "enter");  // no control has 90004: the focus stays
    EXPECT_EQ(three.isFocused, 1);
    focus(two);
    fromKeyboard(two, "enter");
    EXPECT_EQ(three.isFocused, 1);

    focus(loose);
    key(keys::tab);  // -1 + 1 is 0: nowhere to go
    EXPECT_EQ(loose.isFocused, 1);
}

// A tab sets the flag on every box; the box it left must not keep it, or the next tab there
// after the focus came back by the on-screen enter goes nowhere.
TEST_F(Editbox, ATabAfterTheFocusCameBackByEnterMovesIt) {
    auto& one = box(100, 50, "one");
    auto& two = box(100, 100, "two");
    one.uiTabOrder = 90001;
    two.uiTabOrder = 90002;
    focus(one);
    key(keys::tab);
    p.keyDown(keys::shift);
    key(keys::tab);
    p.keyUp(keys::shift);
    frames(1);
    ASSERT_EQ(one.isFocused, 1);
    fromKeyboard(one, "enter");
    ASSERT_EQ(two.isFocused, 1);
    p.keyDown(keys::shift);
    key(keys::tab);
    p.keyUp(keys::shift);
    frames(1);
    EXPECT_EQ(one.isFocused, 1);
}

TEST_F(Editbox, FocusLeavesWithAPressOutsideAndForgetsTheCaret) {
    auto& b = box();
    b.uiTextValue = "abc";
    p.tap(150, 110);
    frames(1);
    EXPECT_EQ(b.isFocused, 1);
    p.tap(600, 400);
    frames(1);
    EXPECT_EQ(b.isFocused, 0);
    EXPECT_EQ(b.cursor_pos, -1);
    EXPECT_EQ(b.start_pos, 0);
    EXPECT_TRUE(calls(DrawOp::rect).empty());  // no caret
}

// The dialog mode: a press opens the platform's dialog; every result switches pointer
// handling back on, and only this box's confirmed result changes it.
TEST_F(Editbox, DialogAnswers) {
    struct Case {
        const char* name;
        int number;
        bool confirmed;
        std::string answer;
        std::string expect;
        int modified;
    };
    const Case cases[] = {
        {"text", 0, true, "new text", "new text", 1},
        {"confirmed empty keeps the text, still reports", 0, true, "", "old", 1},
        {"cancelled", 0, false, "ignored", "old", 0},
        {"number 42", 1, true, "42", "42", 1},
        {"number with a fraction", 1, true, "-7.9", "-7", 1},
        {"not a number", 1, true, "forty", "old", 0},
        {"overflows an int", 1, true, "3000000000", "old", 0},
        {"invalid UTF-8 is replaced", 0, true, "o\xc3k", "o\xEF\xBF\xBDk", 1},
        {"longer than the limit: the next tidy cuts it", 0, true, "abcdefgh", "abcdefgh", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& r = q.world.create<receiver>(0, 0);
        auto& b = q.world.create<ui_editbox>(100, 100);
        auto& other = q.world.create<ui_button>(400, 100);
        b.uiTextValue = "old";
        b.uiTextLabel = "Your name?";
        b.uiInLineEditing = 0;
        b.uiGetNumber = k.number;
        b.uiTextLimit = 5;
        q.tap(150, 110);
        ASSERT_EQ(q.dialog.requests.size(), 1u);
        ASSERT_EQ(q.dialog.requests.count(b.uitextboxmsg), 1u);
        EXPECT_EQ(q.dialog.requests.at(b.uitextboxmsg).number, k.number == 1);
        EXPECT_EQ(q.dialog.requests.at(b.uitextboxmsg).prompt, "Your name?");
        EXPECT_TRUE(other.blocked());
        EXPECT_TRUE(b.blocked());
        b.uiEventObject = EventObject::of<receiver>();  // set while the dialog is open
        q.dialog.answer(b.uitextboxmsg, k.confirmed, k.answer);
        q.frame();
        EXPECT_EQ(b.uiTextValue, k.expect);
        EXPECT_EQ(b.modified, k.modified);
        EXPECT_EQ(r.got.size(), static_cast<std::size_t>(k.modified));  // a confirmed answer
        EXPECT_EQ(b.uitextboxmsg, -1);
        EXPECT_FALSE(other.blocked());
        EXPECT_FALSE(b.blocked());
    }
}

TEST_F(Editbox, AnotherDialogsResultSwitchesThePointerBackOn) {
    auto& b = box();
    b.uiInLineEditing = 0;
    b.uiTextValue = "mine";
    p.tap(150, 110);
    const int mine = b.uitextboxmsg;
    p.dialog.answer(mine + 7, true, "not for me");  // an unknown request id
    frames(1);
    EXPECT_EQ(b.uiTextValue, "mine");
    EXPECT_FALSE(b.blocked());
    EXPECT_EQ(b.uitextboxmsg, -1);
}

TEST_F(Editbox, ReportsArePressesAndAnswersToAnObjectType) {
    auto& r = make<receiver>(0, 0);
    auto& b = box();
    b.uiEventObject = EventObject::of<receiver>();
    b.uiEventNum = 3;
    b.uiInLineEditing = 0;  // with an event object the press reports instead of asking
    b.uiClickSound = 2;
    p.tap(150, 110);
    ASSERT_EQ(r.got.size(), 1u);
    EXPECT_EQ(r.got[0].number, 3);
    EXPECT_TRUE(p.dialog.requests.empty());
    EXPECT_TRUE(p.sound.played().empty());  // no click

    // An answer set while the dialog was open reports 0, whatever uiEventNum says.
    auto& asking = box(100, 300, "asking");
    asking.uiInLineEditing = 0;
    p.tap(150, 310);
    frames(1);  // the press waits a frame after the first tap's release
    asking.uiEventObject = EventObject::of<receiver>();
    asking.uiEventNum = 6;
    p.dialog.answer(asking.uitextboxmsg, true, "yes");
    frames(1);
    ASSERT_EQ(r.got.size(), 2u);
    EXPECT_EQ(r.got[1].number, 0);
    EXPECT_EQ(r.got[1].sender, "asking");

    auto& single = box(100, 200, "single");
    single.uiEventObject = r.handle();  // an instance: type-only reports reach no one
    p.tap(150, 210);
    EXPECT_EQ(r.got.size(), 2u);
}

TEST_F(Editbox, FocusAsksTheKeyboardToShow) {
    auto& k = make<ui_keyboard>(0, 0);
    auto& b = box();
    frames(1);  // the keyboard lays out
    EXPECT_FALSE(k.shown());
    focus(b);
    frames(1);
    EXPECT_TRUE(k.shown());
    b.uiPopupKeyboard = 0;
    auto& quiet = box(100, 150, "quiet");
    quiet.uiPopupKeyboard = 0;
    focus(quiet);
    frames(2);
    EXPECT_FALSE(k.shown());  // a box without the board: the device's keyboard, not a second
}

// Bad input: a huge paste, text set from outside with broken bytes.
TEST_F(Editbox, HugePasteKeepsTheLimit) {
    auto& b = box();
    b.uiTextValue = "ab";
    focus(b);
    b.cursor_pos = 1;
    std::string huge(10 * 1024 * 1024, 'x');
    huge[5] = '\n';
    huge[6] = static_cast<char>(0xff);
    b.insertAtCaret(huge);
    EXPECT_EQ(b.length(), 999);
    EXPECT_EQ(b.uiTextValue.substr(0, 6), "axxxx" + std::string("x"));
    EXPECT_EQ(b.uiTextValue.substr(6, 3), "\xEF\xBF\xBD");
    EXPECT_EQ(b.cursor_pos, 999);
    frames(1);
    EXPECT_EQ(b.length(), 999);
}

TEST_F(Editbox, BrokenTextFromOutsideIsMendedBeforeDrawing) {
    auto& b = box();
    b.uiTextValue = "ok\xc0\xafno\n";
    frames(1);
    // An overlong form is no start of a character: each of its bytes is one U+FFFD.
    EXPECT_EQ(b.uiTextValue,
              "ok\xEF\xBF\xBD\xEF\xBF\xBD"
              "no");
    EXPECT_EQ(drawnText(), b.uiTextValue);
}

}  // namespace
}  // namespace tandrel::test
