/*
 * Checks what a text box draws for its value and how a press on it leads to a new value. The
 * drawing tests set the public fields, run a frame and read the text calls logged by the recording
 * canvas, then check whether the draw also changed the stored value. The dialog tests tap the box,
 * answer the request that the tap opened and run a frame for the answer to take effect. With an
 * event object set before the tap, the press is reported and no dialog opens.
 */
#include <functional>
#include <string>

#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_textbox.h"
#include "tandrel/runtime/text_lines.h"
#include "ui/core/ui_fixture.h"
#include "ui/text/dialog_answer.h"
#include "ui/text/utf8_text.h"

namespace tandrel::test {
namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Font 0 of the recording canvas is 8 wide a character; the box is 200 wide.
class Textbox : public UiTest {
  protected:
    // Spans 100 to 300 across and 100 to 132 down, so the taps at (150, 110) land inside it.
    ui_textbox& box() {
        auto& t = make<ui_textbox>(100, 100);  // 200 x 32
        t.uiControlName = "t";
        return t;
    }
    std::string drawnText() const {
        const auto texts = calls(DrawOp::text);
        return texts.empty() ? "(none)" : texts.front().text;
    }
};

// What the box shows for a value: masked, escaped, fitted to the box, limited.
TEST_F(Textbox, ShowsItsValue) {
    // Drawn text and stored value are expected separately: fitting, masking and escaping change
    // only what is drawn, while the limit and the mending of broken bytes are written back to the
    // value.
    struct Case {
        const char* name;
        std::string value;
        std::string mask;
        int limit;
        std::string drawn;
        std::string valueAfter;
    };
    const std::string long30(30, 'a');
    const Case cases[] = {
        {"plain", "abc", "", 0, "abc", "abc"},
        {"short masked value: ten signs", "abc", "*", 0, "**********", "abc"},
        {"twelve characters masked: twelve", "abcdefghijkl", "*", 0, "************",
         "abcdefghijkl"},
        {"masked by characters, not bytes", "€€€€€€€€€€€€", "•", 0, "••••••••••••", "€€€€€€€€€€€€"},
        {"a hash shows as a sign", "#1", "", 0, "\\#1", "#1"},
        // 24 characters and an "X" just fill 200: the shown text keeps 24, the value all 30.
        {"too long: cut at the right", long30, "", 0, std::string(24, 'a'), long30},
        {"multi-byte text cut at the right", repeat("é", 30), "", 0, repeat("é", 24),
         repeat("é", 30)},
        {"limit cuts the value at the draw", "abcdefghij", "", 4, "abcd", "abcd"},
        {"limit in characters", "ééééé", "", 4, "éééé", "éééé"},
        {"broken bytes are replaced", "a\xff", "", 0, "a\xEF\xBF\xBD", "a\xEF\xBF\xBD"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& t = q.world.create<ui_textbox>(100, 100);
        t.uiTextValue = k.value;
        t.uiPasswordChar = k.mask;
        t.uiTextLimit = k.limit;
        q.canvas.resetLog();
        q.frame();
        const auto texts = q.canvas.callsOf(DrawOp::text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, k.drawn);
        EXPECT_EQ(t.uiTextValue, k.valueAfter);
    }
}

// A long value: letters, a "#" and an "é" now and then.
std::string longValue(std::size_t chars) {
    std::string v;
    for (std::size_t i = 0; i < chars; ++i)
        v += i % 15 == 7 ? "#" : i % 15 == 0 && i > 0 ? "é" : std::string(1, 'a' + i % 26);
    return v;
}

// A megabyte value is drawn as the same box with its first characters would be: the draw
// only looks at the start it can show, and the value itself keeps its length.
TEST_F(Textbox, ALongValueIsDrawnAsItsStart) {
    // A width holds as many characters as fit beside one "X": at 8 pixels each, 99 and the "X"
    // fill 800, and at half scale 49 and the "X" fill 200.
    struct Case {
        const char* name;
        std::string value;
        std::string mask;
        int limit;
        double width;
        double xscale;
        std::string drawn;
        std::size_t bytesAfter;  // 0: as set
    };
    const std::string big = longValue(1 << 20);
    // Cuts by characters first and escapes afterwards, so the added backslashes do not use up the
    // count.
    const auto start = [&](std::size_t chars) {
        return escapeHashes(big.substr(0, utf8Offset(big, chars)));
    };
    const std::string first24 = start(24);
    const Case cases[] = {
        {"plain", big, "", 0, 200, 1, first24, 0},
        {"masked", big, "*", 0, 200, 1, std::string(24, '*'), 0},
        // 99 characters fit: more than the draw looks at first.
        {"a wide box", big, "", 0, 800, 1, start(99), 0},
        {"half scale", big, "", 0, 200, 0.5, start(49), 0},
        {"a broken byte at the start is mended", "ab\xff" + big, "", 0, 200, 1,
         "ab\xEF\xBF\xBD" + start(21), big.size() + 5},
        {"a line break at the start is dropped", "\n" + big, "", 0, 200, 1, first24, big.size()},
        {"a limit cuts it", big, "", 100, 200, 1, first24, utf8Offset(big, 100)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& t = q.world.create<ui_textbox>(100, 100);
        t.uiSetWidth = k.width;
        t.uiXscale = k.xscale;
        t.uiTextValue = k.value;
        t.uiPasswordChar = k.mask;
        t.uiTextLimit = k.limit;
        // The draw that is checked is the third one, so it also covers what the box kept from the
        // two before it.
        q.frames(2);
        q.canvas.resetLog();
        q.frame();
        const auto texts = q.canvas.callsOf(DrawOp::text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, k.drawn);
        // Mending turns the three bytes "ab\xff" into five, hence big.size() + 5. A limit of 100
        // keeps 106 bytes, as six of those characters are "é".
        EXPECT_EQ(t.uiTextValue.size(), k.bytesAfter ? k.bytesAfter : k.value.size());
    }
}

// What the draw keeps from frame to frame follows every change that shows.
TEST_F(Textbox, ADrawFollowsChangesToALongValue) {
    // One box goes through all the steps, so each change builds on the last: the "b" set at index
    // 3 is still there when only the tail changes.
    auto& t = box();
    t.uiTextValue = std::string(1 << 20, 'a');
    struct Step {
        const char* name;
        // Changes write straight to the fields, with no call that tells the box about them, so the
        // draw has to notice them by itself.
        std::function<void(ui_textbox&)> change;
        std::string drawn;
        double y;  // of the text
    };
    const Step steps[] = {
        {"set", [](ui_textbox&) {}, std::string(24, 'a'), 108},
        {"a shown character", [](ui_textbox& b) { b.uiTextValue[3] = 'b'; },
         "aaab" + std::string(20, 'a'), 108},
        {"only the tail", [](ui_textbox& b) { b.uiTextValue.back() = 'z'; },
         "aaab" + std::string(20, 'a'), 108},
        {"shorter", [](ui_textbox& b) { b.uiTextValue = "short"; }, "short", 108},
        {"cut to the start it showed", [](ui_textbox& b) { b.uiTextValue = "sho"; }, "sho", 108},
        {"long again", [](ui_textbox& b) { b.uiTextValue.assign(1 << 20, 'c'); },
         std::string(24, 'c'), 108},
        {"masked", [](ui_textbox& b) { b.uiPasswordChar = "•"; }, repeat("•", 24), 108},
        {"scaled", [](ui_textbox& b) { b.uiXscale = 2; }, repeat("•", 11), 108},
        {"another font",
         [](ui_textbox& b) {
             // Undoes the scale of the step before. Font 1 is 12 wide, so 15 signs and an "X" take
             // 192 of the 200 pixels, and one more would need 204.
             b.uiXscale = 1;
             b.uiFont = 1;
         },
         repeat("•", 15), 104},
        {"wider", [](ui_textbox& b) { b.uiSetWidth = 248; }, repeat("•", 19), 104},
    };
    for (const Step& k : steps) {
        SCOPED_TRACE(k.name);
        k.change(t);
        p.canvas.resetLog();
        frames(1);
        const auto texts = calls(DrawOp::text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, k.drawn);
        // The text is centred down the 32 high box: font 0 is 16 high and starts at 100 + 8, font
        // 1 is 24 high and starts at 100 + 4.
        EXPECT_EQ(texts[0].y1, k.y);
    }
}

TEST_F(Textbox, DialogAnswers) {
    struct Case {
        const char* name;
        int number;
        bool confirmed;
        std::string answer;
        std::string expect;
        // Serves both as the expected flag and as the number of reports, since an accepted answer
        // reports once and a rejected or cancelled one not at all.
        int modified;
    };
    const Case cases[] = {
        {"text", 0, true, "Łódź", "Łódź", 1},
        {"cut to the limit at once", 0, true, "abcdefghij", "abcd", 1},
        {"limit in characters", 0, true, "€€€€€€", "€€€€", 1},
        {"confirmed empty keeps the value, still reports", 0, true, "", "old", 1},
        {"cancelled changes nothing", 0, false, "x", "old", 0},
        {"number 42", 1, true, "42", "42", 1},
        {"not a number", 1, true, "4x2", "old", 0},
        {"overflows an int", 1, true, "-99999999999", "old", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& r = q.world.create<receiver>(0, 0);
        auto& t = q.world.create<ui_textbox>(100, 100);
        auto& other = q.world.create<ui_button>(400, 100);
        t.uiTextValue = "old";
        t.uiTextLabel = "Prompt";
        // Applies to the number cases too. The overflowing answer cut to four characters would be
        // "-999", a valid int, so the expected "old" means that the whole answer is judged.
        t.uiTextLimit = 4;
        t.uiGetNumber = k.number;
        // No event object is set yet, because with one this tap would be reported instead of
        // opening the dialog.
        q.tap(150, 110);
        ASSERT_EQ(q.dialog.requests.size(), 1u);
        EXPECT_TRUE(other.blocked());
        t.uiEventObject = EventObject::of<receiver>();  // set while the dialog is open
        t.uiEventNum = 5;                               // an answer reports 0 whatever this is
        // The box holds the number of its open request in uitextboxmsg. The frame after the answer
        // takes it in, sets the field back to -1 and unblocks the other controls.
        q.dialog.answer(t.uitextboxmsg, k.confirmed, k.answer);
        q.frame();
        EXPECT_EQ(t.uiTextValue, k.expect);
        EXPECT_EQ(t.modified, k.modified);
        ASSERT_EQ(r.got.size(), static_cast<std::size_t>(k.modified));
        for (const auto& got : r.got) EXPECT_EQ(got.number, 0);
        EXPECT_EQ(t.uitextboxmsg, -1);
        EXPECT_FALSE(other.blocked());
    }
}

TEST_F(Textbox, TheDialogDefaultEscapesHashes) {
    auto& t = box();
    t.uiTextValue = "a#b";
    p.tap(150, 110);
    ASSERT_EQ(p.dialog.requests.count(t.uitextboxmsg), 1u);
    // The value keeps its plain "#"; only the text handed to the dialog gets the backslash.
    EXPECT_EQ(p.dialog.requests.at(t.uitextboxmsg).initial, "a\\#b");
    EXPECT_FALSE(p.dialog.requests.at(t.uitextboxmsg).number);
}

TEST_F(Textbox, WithAnEventObjectThePressIsReportedInstead) {
    auto& r = make<receiver>(0, 0);
    auto& t = box();
    t.uiEventObject = EventObject::of<receiver>();
    t.uiEventNum = 2;
    p.tap(150, 110);
    EXPECT_TRUE(p.dialog.requests.empty());
    ASSERT_EQ(r.got.size(), 1u);
    // A press passes uiEventNum on, unlike a dialog answer, which reports 0.
    EXPECT_EQ(r.got[0].number, 2);
    EXPECT_TRUE(t.blocked());  // the receiver gives the pointer back
    releaseDialogBlock(t);
    EXPECT_FALSE(t.blocked());
}

TEST_F(Textbox, IgnoresPressesWhileBlocked) {
    auto& t = box();
    // There is no event object here, so an enabled box would open a dialog on this tap.
    t.uiEnabled = 0;
    p.tap(150, 110);
    EXPECT_TRUE(p.dialog.requests.empty());
}

}  // namespace
}  // namespace tandrel::test
