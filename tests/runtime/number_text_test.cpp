// Both number readers, the standard library's and the strtod one of the web build, against
// one table: the same texts accepted, the same values read.

#include "tandrel/runtime/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tandrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Pairs a reader with the name that failure messages print, so one loop drives both functions and
// still tells which of them went wrong.
struct Reader {
    const char* name;
    bool (*parse)(std::string_view, double&);
};
const Reader kReaders[] = {{"native", parseNumber}, {"strtod", parseNumberByStrtod}};

TEST(NumberText, BothReadersFollowOneRule) {
    // With "0." before it and "1" after it this spells 1e-400 without an exponent: three zeros
    // would give 1e-4, so 399 give 1e-400, far below the smallest double.
    const std::string zeros400(399, '0');
    const struct {
        std::string text;
        bool ok;
        double value;
    } cases[] = {
        {"0", true, 0},
        {"-12.5", true, -12.5},
        {"1.", true, 1},
        {".5", true, 0.5},
        {"1e3", true, 1000},
        {"1E+3", true, 1000},
        {"2.5e-3", true, 0.0025},
        {"1e-400", true, 0},  // rounds to zero
        {"-1e-400", true, -0.0},
        {"0." + zeros400 + "1", true, 0},
        {"1e-99999999999999999999", true, 0},
        {"4.9406564584124654e-324", true, std::numeric_limits<double>::denorm_min()},
        {"2.2250738585072014e-308", true, std::numeric_limits<double>::min()},
        {"1e400", true, kInf},  // rounds to infinity, which settings readers refuse
        {"-1e99999999999999999999", true, -kInf},
        {"1" + std::string(69, '0'), true, 1e69},  // longer than 64 characters
        {"0." + std::string(100, '3'), true, 1.0 / 3},
        {"1" + std::string(400, '0'), true, kInf},
        {"inf", true, kInf},
        {"-Infinity", true, -kInf},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"e5", false, 0},
        {"+1", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"0x10", false, 0},
        {"1,5", false, 0},
        {"nan(1)", false, 0},
        {"--1", false, 0},
        {"1.2.3", false, 0},
        {std::string("1\0", 2), false, 0},
    };
    for (const Reader& r : kReaders) {
        for (const auto& c : cases) {
            // No row expects 12345, so a reader that accepts a text but stores nothing fails the
            // comparison below.
            double v = 12345;
            ASSERT_EQ(r.parse(c.text, v), c.ok) << r.name << " '" << c.text << "'";
            // A refused text ends here: what the reader leaves in v is not part of the rule
            // tested.
            if (!c.ok) continue;
            EXPECT_EQ(v, c.value) << r.name << " '" << c.text << "'";
            // -0.0 == 0.0 holds, so the comparison above cannot tell them apart; the sign bit
            // shows that "-1e-400" kept its minus.
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << r.name << " '" << c.text << "'";
        }
        // NaN is unequal even to itself, so it cannot be a row of the table and is checked with
        // isnan.
        double nan = 0;
        ASSERT_TRUE(r.parse("NaN", nan)) << r.name;
        EXPECT_TRUE(std::isnan(nan)) << r.name;
    }
}

TEST(NumberText, WhatEitherWriterWritesBothReadersReadBack) {
    const double values[] = {0,
                             -0.0,
                             1,
                             0.1,
                             -2.5e-7,
                             1e300,
                             1e-310,
                             1e15,
                             1.0 / 3,
                             123456789.123,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    // Each of the 12 values goes through two writers and two readers, 48 round trips, so a text
    // from one build's writer is also tried on the other reader.
    for (double value : values)
        for (const std::string& text : {shortestNumber(value), shortestNumberByPrintf(value)})
            for (const Reader& r : kReaders) {
                double back = 0;
                ASSERT_TRUE(r.parse(text, back)) << r.name << " " << text;
                // Exact equality is intended: the text must hold enough digits to pick out the
                // same double, and a near value is a failure. The sign of -0.0 is not seen here.
                EXPECT_EQ(back, value) << r.name << " " << text;
            }
}

}  // namespace
}  // namespace tandrel
