#include <string>

#include "ui/core/ui_button.h"
#include "ui/core/ui_fixture.h"
#include "ui/text/ui_textbox.h"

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

TEST_F(Textbox, DialogAnswers) {
    struct Case {
        const char* name;
        int number;
        bool confirmed;
        std::string answer;
        std::string expect;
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
        t.uiTextLimit = 4;
        t.uiGetNumber = k.number;
        q.tap(150, 110);
        ASSERT_EQ(q.dialog.requests.size(), 1u);
        EXPECT_EQ(other.uiMouseHandle, 0);
        t.uiEventObject = EventObject::of<receiver>();  // set while the dialog is open
        t.uiEventNum = 5;                               // an answer reports 0 whatever this is
        q.dialog.answer(t.uitextboxmsg, k.confirmed, k.answer);
        q.frame();
        EXPECT_EQ(t.uiTextValue, k.expect);
        EXPECT_EQ(t.modified, k.modified);
        ASSERT_EQ(r.got.size(), static_cast<std::size_t>(k.modified));
        for (const auto& got : r.got) EXPECT_EQ(got.number, 0);
        EXPECT_EQ(t.uitextboxmsg, -1);
        EXPECT_EQ(other.uiMouseHandle, 1);
    }
}

TEST_F(Textbox, TheDialogDefaultEscapesHashes) {
    auto& t = box();
    t.uiTextValue = "a#b";
    p.tap(150, 110);
    ASSERT_EQ(p.dialog.requests.count(t.uitextboxmsg), 1u);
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
    EXPECT_EQ(r.got[0].number, 2);
    EXPECT_EQ(t.uiMouseHandle, 0);  // the receiver switches it back on
}

TEST_F(Textbox, IgnoresPressesWhileBlocked) {
    auto& t = box();
    t.uiEnabled = 0;
    p.tap(150, 110);
    EXPECT_TRUE(p.dialog.requests.empty());
}

}  // namespace
}  // namespace tandrel::test
