#pragma once
/// @file
/// Floating-point numbers to and from text, the same on every standard library. They use
/// std::to_chars and std::from_chars where those handle doubles, printf and strtod where they
/// do not (the web build's library). Both readers take the same texts and give the same values.

#include <string>
#include <string_view>

namespace tandrel {

/// The shortest text that reads back as exactly `value`; "nan" or "inf" for those.
std::string shortestNumber(double value);
/// Reads the whole of s as a decimal number: an optional "-", digits with an optional "."
/// fraction, an optional exponent; or "inf", "infinity", "nan" in any case. No spaces, no "+"
/// in front, no hexadecimal, no limit on the length. A value beyond the range of a double
/// reads as it rounds: a tiny one as zero (1e-400 is 0), a huge one as infinity, which
/// readers wanting a finite number refuse. False, and `out` unchanged, for any other text.
bool parseNumber(std::string_view s, double& out);

/// shortestNumber by printf, which the build uses where the library lacks std::to_chars for
/// doubles; built everywhere so that tests hold both to one rule.
std::string shortestNumberByPrintf(double value);
/// parseNumber by strtod, used where the library lacks std::from_chars for doubles; built
/// everywhere for the same reason.
bool parseNumberByStrtod(std::string_view s, double& out);

}  // namespace tandrel
