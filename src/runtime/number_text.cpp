/*
 * Turns doubles into short text that reads back to the same value, and text into doubles. Where
 * the library has floating-point to_chars and from_chars these do the work, otherwise the snprintf
 * and strtod versions do. Both readers put text through wellFormed first and leave out untouched
 * when it refuses.
 */
#include "tandrel/runtime/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tandrel {

namespace {

bool digit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool sameWord(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    // Setting bit 0x20 makes an ASCII capital small, so lower must hold small letters already.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((s[i] | 0x20) != lower[i]) return false;
    return true;
}

// The texts both readers accept, checked here rather than left to two libraries that differ
// at the edges ("nan(...)", hexadecimal, leading blanks).
bool wellFormed(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (sameWord(s, "inf") || sameWord(s, "infinity") || sameWord(s, "nan")) return true;
    std::size_t at = 0, digits = 0;
    while (at < s.size() && digit(s[at])) ++at, ++digits;
    if (at < s.size() && s[at] == '.')
        for (++at; at < s.size() && digit(s[at]); ++at) ++digits;
    // Digits on either side of the point will do: "5." and ".5" pass, "." does not.
    if (digits == 0) return false;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
        if (at == s.size() || !digit(s[at])) return false;
        while (at < s.size() && digit(s[at])) ++at;
    }
    return at == s.size();
}

// strtod rounds a value out of range to zero or infinity, as parseNumber promises.
double byStrtod(std::string_view s) {
    // strtod needs a terminating zero, which a string_view need not have.
    const std::string text(s);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::string shortestNumberByPrintf(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[32];
    // More digits are tried until the text reads back equal; 17 are enough for any double. NaN
    // equals nothing, itself included, and had to be handled before.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

bool parseNumberByStrtod(std::string_view s, double& out) {
    if (!wellFormed(s)) return false;
    out = byStrtod(s);
    return true;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string shortestNumber(double value) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, ptr) : std::string("0");
}

bool parseNumber(std::string_view s, double& out) {
    if (!wellFormed(s)) return false;
    // 1e400 is well formed but out of range, and ends up as infinity through strtod.
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars leaves a value out of range unread; strtod gives its rounding.
    if (ec == std::errc::result_out_of_range)
        out = byStrtod(s);
    else if (ec != std::errc{} || ptr != s.data() + s.size())
        return false;
    return true;
}

#else

std::string shortestNumber(double value) {
    return shortestNumberByPrintf(value);
}

bool parseNumber(std::string_view s, double& out) {
    return parseNumberByStrtod(s, out);
}

#endif

}  // namespace tandrel
