/*
 * Parses a small text script of player input, one event per line, and replays it into an
 * InputState and, where given, a text dialog. Parsing yields either events sorted by frame or an
 * error with a line number and message, so the tests check the error before they use the events.
 * Applying an event does not look at its frame number; the caller loops over the events and ends
 * frames itself. The last test feeds InputState directly, without a script.
 */
#include "tandrel/headless/input_script.h"

#include <gtest/gtest.h>

#include "tandrel/headless/fake_services.h"
#include "tandrel/runtime/input_state.h"

namespace tandrel {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfEvent) {
    // The doubled backslash puts \# into the script, which stands for a literal # instead of
    // starting a comment. The two blanks inside the text must survive, while the blanks before 1
    // move and the \r before a line end must not matter.
    const InputScript s = parseInputScript(
        "# a comment line\n"
        "\n"
        "0 press 10 20\n"
        "  1 move 10.5 -3   # trailing comment\n"
        "2 release 11 21\r\n"
        "3 key down 65\n"
        "4 key up 65\n"
        "5 text hello  world \\# 1\n"
        "6 wheel -2\n");
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.events.size(), 7u);
    EXPECT_EQ(s.events[0].kind, Kind::press);
    EXPECT_EQ(s.events[0].x, 10);
    EXPECT_EQ(s.events[0].y, 20);
    EXPECT_EQ(s.events[0].line, 3);
    EXPECT_EQ(s.events[1].kind, Kind::move);
    EXPECT_EQ(s.events[1].x, 10.5);
    EXPECT_EQ(s.events[1].y, -3);
    EXPECT_EQ(s.events[2].kind, Kind::release);
    EXPECT_EQ(s.events[3].kind, Kind::keyDown);
    EXPECT_EQ(s.events[3].value, 65);
    EXPECT_EQ(s.events[4].kind, Kind::keyUp);
    EXPECT_EQ(s.events[5].kind, Kind::text);
    EXPECT_EQ(s.events[5].text, "hello  world # 1");
    EXPECT_EQ(s.events[6].kind, Kind::wheel);
    EXPECT_EQ(s.events[6].value, -2);
    EXPECT_EQ(s.events[6].frame, 6);
}

TEST(InputScript, SortsByFrameKeepingTheOrderWithinAFrame) {
    // The sort has to be stable: frames 9, 2, 9, 2 become 2, 2, 9, 9, with move 5 still before
    // move 6 and the press still before its release.
    const InputScript s = parseInputScript("9 press 1 1\n2 move 5 5\n9 release 1 1\n2 move 6 6\n");
    ASSERT_FALSE(s.error);
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].x, 5);
    EXPECT_EQ(s.events[1].x, 6);
    EXPECT_EQ(s.events[2].kind, Kind::press);
    EXPECT_EQ(s.events[3].kind, Kind::release);
}

TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoEvents) {
    for (const char* text : {"", "\n\n", "# nothing\n   # at all", "   \t"}) {
        const InputScript s = parseInputScript(text);
        EXPECT_FALSE(s.error) << text;
        EXPECT_TRUE(s.events.empty()) << text;
    }
}

TEST(InputScript, AMalformedLineNamesItsNumberAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Each line is paired with a fragment of the message it must cause, not the full wording. The
    // cases cover the limits as well as missing words: 256 is refused as a key code, and nan is
    // refused as a coordinate.
    const Case cases[] = {
        {"press 1 2", "frame number"},
        {"-1 press 1 2", "frame number"},
        {"1.5 press 1 2", "frame number"},
        {"12", "expected an event"},
        {"3 jump 1 2", "unknown event 'jump'"},
        {"3 press 1", "two coordinates"},
        {"3 press 1 y", "two coordinates"},
        {"3 move nan 2", "two coordinates"},
        {"3 press 1 2 3", "unexpected '3'"},
        {"3 key left 65", "'down' or 'up'"},
        {"3 key down", "key code"},
        {"3 key down 256", "key code"},
        {"3 key up A", "key code"},
        {"3 text", "words"},
        {"3 text   # only a comment", "words"},
        {"3 wheel", "whole number"},
        {"3 wheel 1.5", "whole number"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("0 move 1 1\n# fine\n") + c.line + "\n5 move 1 1\n";
        const InputScript s = parseInputScript(text);
        ASSERT_TRUE(s.error) << c.line;
        EXPECT_EQ(s.error->line, 3) << c.line;
        EXPECT_NE(s.error->message.find(c.says), std::string::npos)
            << c.line << " gave: " << s.error->message;
        EXPECT_TRUE(s.events.empty());
    }
}

TEST(InputScript, EventsReachTheInputStateAsThePlayerWouldMakeThem) {
    const InputScript s = parseInputScript("0 press 30 40\n0 key down 16\n0 text ab\n0 wheel 3\n");
    ASSERT_FALSE(s.error);
    InputState input;
    for (const InputEvent& e : s.events) applyInputEvent(e, input);
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerX(), 30);
    EXPECT_EQ(input.pointerY(), 40);
    // Key code 16 going down is what sets shift.
    EXPECT_TRUE(input.shift());
    EXPECT_EQ(input.typedText(), "ab");
    EXPECT_EQ(input.wheelNotches(), 3);
    // The frame with the press is ended first, so the release arrives in a frame of its own.
    input.endFrame();
    applyInputEvent(parseInputScript("1 release 31 41").events.at(0), input);
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(input.pointerX(), 31);
}

TEST(InputScript, MessagesShowNoRawControlBytesAndCutLongWords) {
    // A word of 1048576 letters, to show that the length of a message does not grow with the
    // input.
    const std::string longWord(1 << 20, 'w');
    struct Case {
        std::string line;
        std::string says;
    };
    const Case cases[] = {
        {"3 jump\x1b[2J 1", "unknown event 'jump\\x1b[2J'"},
        {"x\x07y press 1 2", "not 'x\\x07y'"},
        {"3 key down 6\xff", "not '6\\xff'"},
        {"3 " + longWord, "unknown event 'wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...'"},
    };
    for (const Case& c : cases) {
        const InputScript s = parseInputScript(c.line);
        ASSERT_TRUE(s.error);
        EXPECT_NE(s.error->message.find(c.says), std::string::npos) << s.error->message;
        EXPECT_LT(s.error->message.size(), 200u);
        // The loop variable is unsigned because a byte such as 0xff in a signed char would be
        // negative and fail the comparison with 0x20.
        for (unsigned char ch : s.error->message) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f);
    }
}

TEST(InputScript, AByteOrderMarkAtTheStartIsSkipped) {
    // The mark stands in a literal of its own because a hex escape takes in every hex digit after
    // it: \xBF followed directly by 0 would be read as one escape.
    const InputScript s = parseInputScript(
        "\xEF\xBB\xBF"
        "0 press 1 2\n1 release 1 2\n");
    ASSERT_FALSE(s.error) << s.error->message;
    EXPECT_EQ(s.events.size(), 2u);
    // Only at the start: elsewhere it is a malformed line.
    EXPECT_TRUE(parseInputScript("0 press 1 2\n\xEF\xBB\xBF"
                                 "1 release 1 2\n")
                    .error);
}

TEST(InputScript, WheelNotchesSaturateInsteadOfOverflowing) {
    // 2147483647 is the largest 32-bit int, so a plain sum would overflow at the second event.
    const InputScript s = parseInputScript("0 wheel 2147483647\n0 wheel 2147483647\n0 wheel 5\n");
    ASSERT_FALSE(s.error);
    InputState input;
    for (const InputEvent& e : s.events) applyInputEvent(e, input);
    EXPECT_EQ(input.wheelNotches(), InputState::kWheelLimit);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. Two calls
    // are needed in case the limit is high: from 2147483647 the first would only bring the sum to
    // -1.
    input.wheel(-2147483647 - 1);
    input.wheel(-2147483647 - 1);
    EXPECT_EQ(input.wheelNotches(), -InputState::kWheelLimit);
}

TEST(InputScript, AnswersTheOpenDialogAndPastes) {
    const InputScript s = parseInputScript(
        "0 answer Kraków \\#1\n1 cancel\n2 answer\n3 paste one two\n4 answer seven\n");
    ASSERT_FALSE(s.error);
    FakeTextDialog dialog;
    // Both requests are open before any event is applied, and they are served in the order they
    // were made: the answer goes to the text request and the cancel to the number request.
    const int open = dialog.requestText("Town?", "");
    const int number = dialog.requestNumber("How many?", 0);
    InputState input;
    for (const InputEvent& e : s.events) applyInputEvent(e, input, &dialog);
    EXPECT_EQ(input.typedText(), "one two");
    std::vector<DialogResult> got;
    // Polling hands out one result at a time and returns false once none is left.
    for (DialogResult r; dialog.poll(r);) got.push_back(r);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, open);
    EXPECT_TRUE(got[0].confirmed);
    EXPECT_EQ(got[0].text, "Kraków #1");
    EXPECT_EQ(got[1].id, number);
    EXPECT_FALSE(got[1].confirmed);
    // With nothing open, the answers wait for the coming requests; "seven" is no number.
    dialog.requestText("", "");
    const int late = dialog.requestNumber("", 0);
    for (DialogResult r; dialog.poll(r);) got.push_back(r);
    // The two queued answers were used up in order: the empty one confirms the text request with
    // empty text, and the other fails the number request.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[2].confirmed);
    EXPECT_EQ(got[2].text, "");
    EXPECT_EQ(got[3].id, late);
    EXPECT_FALSE(got[3].confirmed);
}

TEST(InputState, PastesDropLineBreaksAndTypedTextKeepsWholeCharacters) {
    InputState input;
    input.pasteText("a\r\nb\n");
    EXPECT_EQ(input.typedText(), "ab");
    input.typedText().clear();
    std::string many;
    for (int i = 0; i < 600; ++i) many += "é";  // 1200 bytes: the oldest go
    input.typeText(many);
    EXPECT_EQ(input.typedText().size(), 1024u);
    // 0xc3 is the first byte of é in UTF-8, so the cut did not split a character. Of the 600
    // characters, the last 512 remain in the 1024 bytes.
    EXPECT_EQ(static_cast<unsigned char>(input.typedText()[0]), 0xc3);
}

}  // namespace
}  // namespace tandrel
