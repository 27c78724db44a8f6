// The text rule, fixed test metrics, URL encoding and the INI settings store.

#include <gtest/gtest.h>

#include "tandrel/headless/fake_services.h"
#include "tandrel/headless/recording_canvas.h"
#include "tandrel/runtime/browser.h"
#include "tandrel/runtime/text_lines.h"

namespace tandrel {
namespace {

// Both "#" and a newline end a line, and a backslash before "#" keeps it as a character. There is
// one line more than there are breaks, so an empty text is one empty line and "#" alone is two.
TEST(TextLines, HashBreaksTheLineUnlessEscaped) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"Game Over!", {"Game Over!"}},
        {"one#two", {"one", "two"}},
        {"a\\#b", {"a#b"}},
        {"#", {"", ""}},
        {"x\ny#", {"x", "y", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(textLines(c.text), c.lines) << c.text;
}

TEST(RecordingCanvas, MeasuresWithFixedMetrics) {
    RecordingCanvas c;
    EXPECT_EQ(c.textWidth(0, "abcd"), 32);
    EXPECT_EQ(c.textWidth(1, "ab#abcd"), 48);
    EXPECT_EQ(c.textHeight(0, "ab#abcd"), 32);
    EXPECT_EQ(c.textWidth(0, "\\#1"), 16);
    EXPECT_EQ(c.textWidth(0, "äö"), 16);  // code points, not bytes
}

// Escaping works on UTF-8 bytes, so the one letter é becomes two escapes, %C3%A9.
TEST(UrlEncode, KeepsUnreservedAndEscapesTheRest) {
    EXPECT_EQ(urlEncode("Score 12 & more/?=é"), "Score%2012%20%26%20more%2F%3F%3D%C3%A9");
    EXPECT_EQ(urlEncode("a-b_c.d~"), "a-b_c.d~");
}

TEST(SettingsStore, RoundTripsNumbersAndTexts) {
    MemorySettingsStore s;
    s.open("t.ini");
    EXPECT_EQ(s.readNumber("game", "missing", 7), 7);
    s.writeNumber("game", "best", 12);
    s.writeNumber("game", "ratio", 0.25);
    // Quotes and a newline inside a value would break a plain key=value line, so they must survive
    // the trip through the stored text.
    s.writeText("settings", "name", "a \"quoted\"\nline");
    s.close();
    EXPECT_EQ(s.saves, 1);
    s.open("t.ini");
    EXPECT_EQ(s.readNumber("game", "best", 0), 12);
    EXPECT_EQ(s.readNumber("game", "ratio", 0), 0.25);
    EXPECT_EQ(s.readText("settings", "name", ""), "a \"quoted\"\nline");
    EXPECT_EQ(s.readNumber("settings", "name", -1), -1);  // not a number
    s.close();
    EXPECT_EQ(s.saves, 1);  // nothing written, nothing saved
}

TEST(SettingsStore, ALineThatDoesNotParseIsSkippedAndKept) {
    MemorySettingsStore s;
    // 23 is the byte count: 7 for the section line, 7 for best=5 and 9 for the damaged rest.
    const std::string damaged = std::string("[game]\nbest=5\n\x01\x02garbage", 23);
    s.files["t.ini"] = damaged;
    s.open("t.ini");
    EXPECT_EQ(s.readNumber("game", "best", 1), 5);
    s.close();
    EXPECT_EQ(s.files["t.ini"], damaged);
    EXPECT_EQ(s.saves, 0);
    s.open("t.ini");
    s.writeNumber("game", "other", 2);
    s.close();
    // The new key goes after the last key of its section and before the unreadable line, which
    // keeps its bytes; "other=2" and its newline add 8 to the 23.
    EXPECT_EQ(s.files["t.ini"], std::string("[game]\nbest=5\nother=2\n\x01\x02garbage", 31));
}

TEST(SettingsStore, ReadsFilesOfOtherWriters) {
    MemorySettingsStore s;
    // Carriage returns, a comment, blank lines and spaces around key and value must not end up in
    // what is read.
    s.files["t.ini"] = "; comment\r\n[game]\r\n  best = 42 \r\n\r\n[other]\r\nx=1\r\n";
    s.open("t.ini");
    EXPECT_EQ(s.readNumber("game", "best", 0), 42);
    EXPECT_EQ(s.readNumber("other", "x", 0), 1);
}

}  // namespace
}  // namespace tandrel
