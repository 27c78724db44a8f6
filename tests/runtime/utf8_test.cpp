/*
 * Checks the UTF-8 functions against one table of byte strings whose decoding is written out by
 * hand. The first test walks each text with the decoder and compares characters, lengths, count,
 * validity and the repaired text. The second adds up the same lengths to get the character starts
 * and checks stepping, offsets and cutting against them. A new row is therefore covered by both
 * tests, provided that its two lists are equally long and its lengths add up to the size of the
 * text.
 */
#include "tandrel/runtime/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tandrel {
namespace {

constexpr char32_t X = kUtf8Invalid;

struct Case {
    const char* name;
    std::string text;
    std::vector<char32_t> read;  // what decoding gives, character by character
    // Bytes taken by each entry of read, in the same order; a broken piece has a length as well.
    std::vector<std::size_t> lengths;
};

// A broken piece is as long as its bytes could still begin a valid character: F0 9F 98 is one
// piece of 3 bytes. In E0 80 AF the 80 may not follow E0, so each byte is a piece of its own.
const Case kCases[] = {
    {"empty", "", {}, {}},
    {"ASCII and NUL", std::string("a\0~", 3), {'a', 0, '~'}, {1, 1, 1}},
    {"two bytes", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}, {2, 2}},
    {"three bytes", "\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}, {3, 3}},
    {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}, {3, 3}},
    {"four bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}, {4, 4}},
    {"a cut two-byte sequence", "\xC3", {X}, {1}},
    {"a cut three-byte sequence, then ASCII", "\xE2\x82z", {X, 'z'}, {2, 1}},
    {"a cut four-byte sequence", "\xF0\x9F\x98", {X}, {3}},
    {"a cut one before another", "\xF0\x9F\xF0\x9F\x98\x80", {X, 0x1F600}, {2, 4}},
    {"overlong two bytes", "\xC0\xAF\xC1\xBF", {X, X, X, X}, {1, 1, 1, 1}},
    {"overlong three bytes", "\xE0\x80\xAF", {X, X, X}, {1, 1, 1}},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", {X, X, X, X}, {1, 1, 1, 1}},
    {"a high surrogate", "\xED\xA0\x80", {X, X, X}, {1, 1, 1}},
    {"a low surrogate after a letter", "a\xED\xBF\xBF", {'a', X, X, X}, {1, 1, 1, 1}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {X, X, X, X}, {1, 1, 1, 1}},
    {"no lead byte at all", "\xF5\x80\xFF", {X, X, X}, {1, 1, 1}},
    {"stray continuation bytes", "\x80\xBFx\x80", {X, X, 'x', X}, {1, 1, 1, 1}},
    {"too many continuation bytes", "\xC3\xA9\xA9", {0xE9, X}, {2, 1}},
};

// Builds the expected repair from the table alone, without the decoder: valid pieces are copied
// and each broken one becomes a single replacement mark.
std::string replaced(const Case& k) {
    std::string out;
    // The step adds the length of the piece just handled and only then moves i on, so at stays the
    // start of piece i.
    for (std::size_t i = 0, at = 0; i < k.read.size(); at += k.lengths[i++])
        out += k.read[i] == X ? std::string(kUtf8Replacement) : k.text.substr(at, k.lengths[i]);
    return out;
}

TEST(Utf8, DecodesByTheMaximalSubpartRule) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        std::vector<char32_t> read;
        std::vector<std::size_t> lengths;
        // There is no increment here: the loop ends only because the decoder moves pos forward,
        // over broken bytes too.
        for (std::size_t pos = 0; pos < k.text.size();) {
            const std::size_t at = pos;
            const Utf8Char c = utf8DecodeNext(k.text, pos);
            EXPECT_EQ(pos - at, c.length);
            EXPECT_EQ(utf8CharLength(k.text, at), c.length);
            read.push_back(c.codepoint);
            lengths.push_back(c.length);
        }
        EXPECT_EQ(read, k.read);
        EXPECT_EQ(lengths, k.lengths);
        EXPECT_EQ(utf8Length(k.text), k.read.size());
        const bool valid = std::find(k.read.begin(), k.read.end(), X) == k.read.end();
        EXPECT_EQ(utf8Valid(k.text), valid);
        EXPECT_EQ(utf8Sanitize(k.text), replaced(k));
        EXPECT_TRUE(utf8Valid(utf8Sanitize(k.text)));
    }
}

// From any byte, the boundaries around it are the starts the decoder walked through.
TEST(Utf8, BoundariesAreWhereTheDecoderSteps) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        // Holds every character start plus the end of the text. Lengths 2 and 1 give 0, 2, 3; an
        // empty text gives just 0.
        std::vector<std::size_t> starts{0};
        for (std::size_t length : k.lengths) starts.push_back(starts.back() + length);
        for (std::size_t pos = 0; pos < k.text.size(); ++pos) {
            // First start beyond pos; the entry before it is the start of the character that holds
            // pos. With starts 0, 2, 3 and pos 1 these are 2 and 0. Both exist, since the first
            // start is 0 and the last is the text size, which pos stays below.
            const auto after = std::upper_bound(starts.begin(), starts.end(), pos);
            EXPECT_EQ(utf8Next(k.text, pos), *after) << pos;
            // Asked from pos + 1, so that the end of the text is covered and the answer is the
            // last start strictly before the place asked from.
            EXPECT_EQ(utf8Previous(k.text, pos + 1), *(after - 1)) << pos;
            EXPECT_EQ(utf8AtBoundary(k.text, pos), *(after - 1) == pos) << pos;
        }
        EXPECT_TRUE(utf8AtBoundary(k.text, k.text.size()));
        // Runs to one more than the number of characters, where offset and cut must stop at the
        // end of the text.
        for (std::size_t n = 0; n <= starts.size(); ++n) {
            const std::size_t end = std::min(n, starts.size() - 1);
            EXPECT_EQ(utf8Offset(k.text, n), starts[end]) << n;
            std::string cut = k.text;
            utf8Cut(cut, n);
            EXPECT_EQ(cut, k.text.substr(0, starts[end])) << n;
        }
    }
}

}  // namespace
}  // namespace tandrel
