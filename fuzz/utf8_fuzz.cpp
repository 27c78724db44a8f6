// The runtime's UTF-8 reading. Decoding any bytes steps through the whole text; each valid
// character is its code point's own encoding; validity agrees with the fuzz targets' own check;
// sanitizing gives valid text, the same characters with U+FFFD for each broken sequence, and
// leaves valid text as it is; every boundary, count and cut lands on the decoder's steps.

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "tandrel/runtime/utf8.h"
#include "utf8_check.h"

using namespace tandrel;

namespace {

std::string encoded(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);

    std::vector<std::size_t> starts;
    std::string expected;  // the text as sanitizing should make it
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        const std::size_t at = pos;
        const Utf8Char c = utf8DecodeNext(text, pos);
        FUZZ_CHECK(c.length >= 1 && c.length <= 4 && pos == at + c.length && pos <= text.size());
        if (c.valid()) {
            FUZZ_CHECK(c.codepoint <= 0x10ffff &&
                       !(c.codepoint >= 0xd800 && c.codepoint <= 0xdfff));
            FUZZ_CHECK(text.substr(at, c.length) == encoded(c.codepoint));
            expected += encoded(c.codepoint);
        } else {
            // A broken sequence is never a valid one cut short by the end of a longer one.
            FUZZ_CHECK(!fuzz::isUtf8(text.substr(at, c.length)));
            expected += kUtf8Replacement;
        }
    }
    starts.push_back(text.size());

    const bool valid = fuzz::isUtf8(text);
    FUZZ_CHECK(utf8Valid(text) == valid);
    const std::string clean = utf8Sanitize(text);
    FUZZ_CHECK(clean == expected);
    FUZZ_CHECK(fuzz::isUtf8(clean));
    if (valid) FUZZ_CHECK(clean == text);
    FUZZ_CHECK(utf8Length(text) == starts.size() - 1);
    FUZZ_CHECK(utf8Length(clean) == utf8Length(text));

    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto after = std::upper_bound(starts.begin(), starts.end(), pos);
        FUZZ_CHECK(utf8Next(text, pos) == *after);
        FUZZ_CHECK(utf8Previous(text, pos + 1) == *(after - 1));
        FUZZ_CHECK(utf8AtBoundary(text, pos) == (*(after - 1) == pos));
    }
    FUZZ_CHECK(utf8AtBoundary(text, text.size()));
    for (std::size_t n = 0; n < starts.size(); n += 1 + n / 8) {
        FUZZ_CHECK(utf8Offset(text, n) == starts[n]);
        std::string cut(text);
        utf8Cut(cut, n);
        FUZZ_CHECK(cut.size() == starts[n]);
    }
    FUZZ_CHECK(utf8Offset(text, starts.size()) == text.size());
    return 0;
}
