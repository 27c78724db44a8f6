/*
 * Checks that text quoted for a message stays readable and short: well-formed UTF-8 is kept,
 * control and malformed bytes become \x escapes, a backslash is doubled, and anything past 40
 * characters is cut to "...".
 */
#include "tandrel/runtime/message_quote.h"

#include <gtest/gtest.h>

namespace tandrel {
namespace {

TEST(QuotedForMessage, ShowsWhatWasWrittenButNoTerminalCommand) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain words", "'plain words'"},
        {"", "''"},
        {"caf\xc3\xa9 \xe4\xb8\xad", "'caf\xc3\xa9 \xe4\xb8\xad'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {std::string("nul\0here", 8), "'nul\\x00here'"},
        {"del\x7f", "'del\\x7f'"},
        {"c1 \xc2\x9b"
         "2J",
         "'c1 \\xc2\\x9b2J'"},  // a C1 control: CSI in UTF-8
        {"bad \xff\xc0\xaf", "'bad \\xff\\xc0\\xaf'"},
        {"cut \xe2\x82!", "'cut \\xe2\\x82!'"},
        {"back\\slash", "'back\\\\slash'"},
        {std::string(40, 'a'), "'" + std::string(40, 'a') + "'"},
        {std::string(41, 'a'), "'" + std::string(40, 'a') + "...'"},
        {std::string(40, 'a') + "\x1b", "'" + std::string(40, 'a') + "...'"},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedForMessage(c.text), c.quoted) << c.quoted;
    // Each \x01 takes four characters as an escape, so the longest result is 2 quotes + 40 * 4 + 3
    // dots = 165, however long the input.
    EXPECT_EQ(quotedForMessage(std::string(1 << 20, '\x01')).size(), 2 + 40 * 4 + 3u);
    // A broken sequence shows all its bytes, each one counting: the cut stays as short.
    std::string broken;
    // The third byte of each sequence is missing, so 200 stray bytes come in and 40 are shown.
    for (int k = 0; k < 100; ++k) broken += "\xef\xbf";
    EXPECT_EQ(quotedForMessage(broken).size(), 2 + 40 * 4 + 3u);
}

}  // namespace
}  // namespace tandrel
