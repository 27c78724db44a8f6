// The settings file's dialect, line by line: what a hand-edited file reads as, what a save
// keeps, and the round trip of every value.

#include "tandrel/runtime/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tandrel {
namespace {

using namespace std::string_literals;

// Keeps a missing key (nullopt) apart from a key with an empty value, which a plain string result
// would merge. The value is copied, so the result does not depend on the document.
std::optional<std::string> read(const IniDocument& doc, const char* section, const char* key) {
    const std::string* v = doc.find(section, key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

TEST(IniDocument, ReadsTheDialectOfHandEditedFiles) {
    const struct {
        // A std::string and not a C string, because one case holds a NUL byte in mid-line and a C
        // string would end there.
        std::string text;
        const char* section;
        const char* key;
        // nullopt marks a key that must not be found, either because its line is a comment or
        // because the line does not parse.
        std::optional<std::string> value;
    } cases[] = {
        {"[settings]\ngame_music_on=0 ; sound off\n", "settings", "game_music_on", "0"},
        {"[settings]\ngame_music_on=0\t; sound off\n", "settings", "game_music_on", "0"},
        {"[settings]\nlink=a;b\n", "settings", "link", "a;b"},  // no blank before ";"
        {"[settings]\nlink=a #b\n", "settings", "link", "a #b"},
        {"[SETTINGS]\nGAME_MUSIC_ON=0\n", "settings", "game_music_on", "0"},
        {"[settings]\ngame_music_on=0\n", "Settings", "Game_Music_On", "0"},
        {"[settings]\nname='quoted ; kept'\n", "settings", "name", "quoted ; kept"},
        {"[settings]\nname=\"a \\\"b\\\" \\\\ \\x41\" ; c\n", "settings", "name", "a \"b\" \\ A"},
        {"[settings]\nname='a \\x41'\n", "settings", "name", "a \\x41"},  // no escapes in ''
        {"[settings]\nname=\"C:\\temp\"\n", "settings", "name", "C:\\temp"},
        {"[settings]\nname=\"a\" b\n", "settings", "name", "\"a\" b"},  // not one quoted text
        {"[settings]\nname=\"open\n", "settings", "name", "\"open"},
        {"[settings]\nname= spaced  value \n", "settings", "name", "spaced  value"},
        {"[settings]\nurl=a=b\n", "settings", "url", "a=b"},
        {"[settings]\nempty=\n", "settings", "empty", ""},
        {"[settings]\nempty= ; nothing\n", "settings", "empty", ""},
        {"[settings] ; the sound\ngame_music_on=0\n", "settings", "game_music_on", "0"},
        {"  [ settings ]  \n  game_music_on  =  0  \n", "settings", "game_music_on", "0"},
        {"[settings]\nx=1\n[game]\nfirstrun=0\n[settings]\ny=2\n", "settings", "x", "1"},
        {"[settings]\nx=1\nX=2\n", "settings", "x", "2"},  // the last line wins
        {"key=top\n[settings]\n", "", "key", "top"},
        {"\xEF\xBB\xBF[settings]\nx=1\n", "settings", "x", "1"},
        // Lines that do not parse are skipped; the rest still reads.
        {"[settings]\nx: 1\nx=2\n", "settings", "x", "2"},
        {"[settings]\n=1\nx=2\n", "settings", "x", "2"},
        {"[settings]\nx ;comment=1\n", "settings", "x", std::nullopt},
        {"[settings]\n[broken\nx=1\n", "settings", "x", "1"},
        {"[settings]\nx=1\x1b[0m\ny=2\n", "settings", "x", std::nullopt},
        {"[settings]\nx=1\x1b[0m\ny=2\n", "settings", "y", "2"},
        {"[settings]\nbad\0line\ny=2\n"s, "settings", "y", "2"},
        {"[settings]\rx=1\ry=2", "settings", "y", "2"},  // lone CR line ends
        {"[settings]\r\nx=1\r\n", "settings", "x", "1"},
        {"; x=1\n# y=2\n[settings]\n", "", "x", std::nullopt},
        {"[settings]\n#x=1\n", "settings", "#x", std::nullopt},
    };
    for (const auto& c : cases) {
        const IniDocument doc = IniDocument::parse(c.text);
        EXPECT_EQ(read(doc, c.section, c.key), c.value) << c.text;
    }
}

TEST(IniDocument, CountsTheLinesItSkips) {
    const IniDocument doc =
        IniDocument::parse("; note\n\n[settings]\nx: 1\n=2\n[\nok=1\n\x01\n[game]\r");
    // The skipped lines are "x: 1", "=2", "[" and the lone control byte. The comment, the blank
    // line and "[game]" with its bare CR are understood and do not count.
    EXPECT_EQ(doc.skippedLines(), 4u);
    // Only "ok=1" is an entry; section headers add nothing to the size.
    EXPECT_EQ(doc.size(), 1u);
}

// A save rewrites the values it sets and nothing else: comments, their places, spacing,
// line ends, unknown keys and lines it could not parse all stay.
TEST(IniDocument, ASetChangesOnlyItsValue) {
    const struct {
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        // The whole text is compared, byte for byte. Where a key stands twice, the last line
        // changes, since that is the one a read returns. A new key goes after the last entry of
        // its section, before the blank line. A new section goes at the end after a blank line,
        // using the line ends the file already has, and a missing final line end is added first.
        std::string after;
    } cases[] = {
        {"; mine\n[settings]\ngame_music_on = 1 ; sound on\nodd line\n[game]\nfirstrun=1\n",
         "settings", "game_music_on", "0",
         "; mine\n[settings]\ngame_music_on = 0 ; sound on\nodd line\n[game]\nfirstrun=1\n"},
        {"[Settings]\r\nGAME_MUSIC_ON='1'\r\n", "settings", "game_music_on", "0",
         "[Settings]\r\nGAME_MUSIC_ON=0\r\n"},
        {"[settings]\nempty= ;note\n", "settings", "empty", "5", "[settings]\nempty= 5 ;note\n"},
        {"[settings]\nx=1\n\n[game]\nfirstrun=1", "settings", "y", "2",
         "[settings]\nx=1\ny=2\n\n[game]\nfirstrun=1"},
        {"[game]\nfirstrun=1", "settings", "y", "2", "[game]\nfirstrun=1\n\n[settings]\ny=2\n"},
        {"\xEF\xBB\xBF[a]\rx=1\r", "b", "y", "2", "\xEF\xBB\xBF[a]\rx=1\r\r[b]\ry=2\r"},
        {"[a]\nx=1\nx=2\n", "a", "x", "3", "[a]\nx=1\nx=3\n"},
        {"", "settings", "x", " padded ", "[settings]\nx=\" padded \"\n"},
    };
    for (const auto& c : cases) {
        IniDocument doc = IniDocument::parse(c.before);
        ASSERT_TRUE(doc.set(c.section, c.key, c.value)) << c.before;
        EXPECT_EQ(doc.serialize(), c.after) << c.before;
        // A parse and a serialize with no set in between must give the text back unchanged, odd
        // lines, byte order mark and all.
        EXPECT_EQ(IniDocument::parse(c.before).serialize(), c.before) << "unchanged text";
    }
}

// Every byte, alone, between others or at the edges, reads back as written, and a second
// save writes the same text as the first.
TEST(IniDocument, EveryValueReadsBackAsWritten) {
    // Values that look like syntax (quotes, comment signs, escapes, section brackets), blanks at
    // the edges, line ends, malformed UTF-8, a number too small for a double, which must stay
    // text, and 65536 letters.
    std::vector<std::string> values = {
        "",      "\"x\"",        "'x'",      "a\"b",     "a\"",
        "\"",    "x\r",          "\r\n",     " a ",      "a ;b",
        "a\t;b", "\\x41",        "\\",       "\\\"",     ";x",
        "#x",    "[x]",          "a=b",      "\xC3\xA9", "\xF0\x9F\x8E\xB2",
        "\xC3",  "\xED\xA0\x80", "\xC0\xAF", "1e-400",   std::string(1 << 16, 'z')};
    for (int b = 0; b < 256; ++b) {
        // The count-and-character constructor makes a one-byte string even for byte 0, which a C
        // string could not hold.
        const std::string ch(1, static_cast<char>(b));
        // Alone and doubled, the byte stands at both edges; between letters it is inside. The
        // forms with a space check that blanks next to it are not trimmed away on reading.
        for (const std::string& v : {ch, "a" + ch + "z", ch + ch, " " + ch, ch + " "})
            values.push_back(v);
    }
    for (const std::string& value : values) {
        IniDocument doc = IniDocument::parse("[settings]\nother=1 ; kept\n");
        // The document starts with another key and a comment, so a value that spilled out of its
        // line would damage something the checks below can see.
        ASSERT_TRUE(doc.set("settings", "text", value));
        const std::string saved = doc.serialize();
        IniDocument again = IniDocument::parse(saved);
        // An assertion that stops the test, because the next line dereferences the result.
        ASSERT_NE(again.find("settings", "text"), nullptr) << saved;
        EXPECT_EQ(*again.find("settings", "text"), value) << saved;
        EXPECT_EQ(*again.find("settings", "other"), "1");
        // A raw control byte makes a line unreadable, so such values must be written escaped. A
        // skipped line here would mean one slipped through.
        EXPECT_EQ(again.skippedLines(), 0u) << saved;
        // Setting the value the file already holds must choose the same spelling again, or each
        // save would change the file.
        again.set("settings", "text", value);
        EXPECT_EQ(again.serialize(), saved);
    }
}

TEST(IniDocument, RefusesNamesItCannotHold) {
    // Each of these would read back as something else: "=" ends a key, "]" ends a section name, a
    // leading ";" or "#" makes a comment, " ;" starts one, blanks at the edges are trimmed, and a
    // line break splits the line. The same list applies to sections and keys.
    for (const char* name :
         {"", " x", "x ", "a=b", "a]b", "[x", ";x", "#x", "'x", "\"x", "a ;b", "a\nb", "a\x01"}) {
        IniDocument doc;
        EXPECT_FALSE(doc.set(name, "key", "1")) << name;
        EXPECT_FALSE(doc.set("settings", name, "1")) << name;
        // A refused set leaves no trace. In the second call the section name is fine and only the
        // key is bad, yet no "[settings]" header may stay behind.
        EXPECT_EQ(doc.serialize(), "") << name;
    }
    IniDocument doc;
    // Blanks, dots and dashes inside a name are allowed; only those at the edges or with a meaning
    // in the syntax are not.
    EXPECT_TRUE(doc.set("my settings", "a.b-c d", "1"));
    EXPECT_EQ(*IniDocument::parse(doc.serialize()).find("my settings", "a.b-c d"), "1");
}

}  // namespace
}  // namespace tandrel
