#pragma once
// Whole-character text for the kit's text controls: typed, pasted, answered or set from code,
// a text is made valid UTF-8 before it is kept or drawn, and it is counted, cut and walked by
// code points, never by bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel {

inline constexpr std::size_t kAllChars = static_cast<std::size_t>(-1);

// The text as valid UTF-8: each invalid byte sequence becomes U+FFFD; with dropControls, the
// control characters (line breaks, tabs, escape, delete) are left out. Stops after maxChars
// characters, so a huge paste costs only what can be kept of it.
std::string cleanUtf8(std::string_view s, bool dropControls, std::size_t maxChars = kAllChars);
// Mends the first `chars` characters of s in place, as cleanUtf8(s, dropControls) would make
// them, and looks no further: a control that shows only the start of a long text pays for
// that start. Says where they end and how many there are (fewer at the end of s).
struct MendedStart {
    std::size_t bytes = 0;
    std::size_t chars = 0;
};
MendedStart mendStart(std::string& s, bool dropControls, std::size_t chars);
// Whether cleanUtf8(s, dropControls) would change s.
bool needsCleaning(std::string_view s, bool dropControls);

// Byte length of the valid UTF-8 character starting at s[i] (1 for a lone byte).
std::size_t utf8CharLength(std::string_view s, std::size_t i);
// Byte offset of code point n (the end when n is past it). s must be valid UTF-8.
std::size_t utf8Offset(std::string_view s, std::size_t n);
// Cuts s to at most n code points.
void utf8Cut(std::string& s, std::size_t n);

}  // namespace tandrel
