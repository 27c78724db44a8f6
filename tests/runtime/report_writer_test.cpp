#include "tandrel/runtime/report_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace tandrel {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

// Bytes that are not UTF-8 become U+FFFD, one for each longest start of a sequence, so every
// report parses as JSON whatever a text holds.
TEST(JsonQuote, ReplacesWhatIsNotUtf8) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xB4", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xB4"},
        {"\x80", kFffd},                                      // a lone continuation byte
        {"a\xC3", "a" + kFffd},                               // cut at the end
        {"\xE2\x82x", kFffd + "x"},                           // cut inside
        {"\xC0\xAF", kFffd + kFffd},                          // an overlong form
        {"\xE0\x80\xAF", kFffd + kFffd + kFffd},              // another
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},              // a surrogate
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // past U+10FFFF
        {"\xFF\xFE", kFffd + kFffd},
        {"q\"\\\n\x01\x7F", "q\\\"\\\\\\n\\u0001\\u007f"},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonQuote(c.in), "\"" + c.out + "\"") << c.in;
}

TEST(JsonQuote, EveryByteAloneIsItselfAnEscapeOrTheReplacement) {
    for (int b = 0; b < 256; ++b) {
        const std::string q = jsonQuote(std::string(1, static_cast<char>(b)));
        const std::string inner = q.substr(1, q.size() - 2);
        const bool plain = b >= 0x20 && b < 0x7F && b != '"' && b != '\\';
        if (plain)
            EXPECT_EQ(inner, std::string(1, static_cast<char>(b)));
        else if (b < 0x80)
            EXPECT_EQ(inner[0], '\\') << b;
        else
            EXPECT_EQ(inner, kFffd) << b;
    }
}

}  // namespace
}  // namespace tandrel
