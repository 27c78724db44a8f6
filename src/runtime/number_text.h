#pragma once
// Floating-point numbers to and from text, the same on every standard library: std::to_chars
// and std::from_chars where they handle doubles, a printf/strtod equivalent where they do not
// (the web build's library).

#include <string>
#include <string_view>

namespace tandrel {

// The shortest text that reads back as exactly `value`; "nan" or "inf" for those.
std::string shortestNumber(double value);
// Reads the whole of s as a decimal number (no spaces, no leading "+", no hexadecimal).
bool parseNumber(std::string_view s, double& out);

}  // namespace tandrel
