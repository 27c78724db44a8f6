#include "ui/text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tandrel {
namespace {

// Mending a start gives exactly the start cleanUtf8 would give the whole text, and leaves the
// bytes after it as they were.
TEST(Utf8Text, MendingAStartMatchesCleaningTheWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t chars;
        std::size_t mendedChars;
        std::string rest;  // the bytes after the mended start
    };
    const Case cases[] = {
        {"clean text", "abcdef", 3, 3, "def"},
        {"shorter than asked", "ab", 5, 2, ""},
        {"a broken byte inside",
         "a\xff"
         "bcd",
         3, 3, "cd"},
        {"a broken sequence is one character",
         "a\xe2\x82"
         "bc\xff",
         3, 3, "c\xff"},
        {"controls are dropped, not counted", "a\n\tbc\x01", 2, 2, "c\x01"},
        {"a cut sequence at the end", "ab\xf0\x9f", 9, 3, ""},
        {"multi-byte characters", "é€😀x", 3, 3, "x"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string s = k.text;
        const MendedStart m = mendStart(s, true, k.chars);
        EXPECT_EQ(m.chars, k.mendedChars);
        const std::string whole = cleanUtf8(k.text, true);
        EXPECT_EQ(s.substr(0, m.bytes), whole.substr(0, utf8Offset(whole, k.chars)));
        EXPECT_EQ(s.substr(m.bytes), k.rest);
    }
}

}  // namespace
}  // namespace tandrel
