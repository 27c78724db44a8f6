#pragma once
/// @file
/// UTF-8 text read one character at a time. One rule serves the runtime, the kit and the front
/// ends. A well-formed sequence is one character. Anything else reads as U+FFFD, one for each
/// maximal subpart: the longest start of a well-formed sequence at that place (a lead byte and
/// the continuation bytes that could still follow it), or else a single byte. So a sequence cut
/// short ("\xE2\x82") is one U+FFFD, while an overlong form ("\xC0\xAF"), a surrogate
/// ("\xED\xA0\x80"), a code point past U+10FFFF ("\xF4\x90\x80\x80") and a stray continuation
/// byte are one U+FFFD per byte. The browser's TextDecoder reads bytes the same way, so the page
/// and the native front ends see the same characters. What a caller leaves out or shows
/// otherwise on top of this (control characters, noncharacters, bytes shown as `\xNN`) stays with
/// that caller.

#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel {

inline constexpr char32_t kUtf8Invalid = 0xFFFFFFFF;  ///< no character: bytes that are not one
inline constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";  ///< U+FFFD

/// One character as read from UTF-8 text.
struct Utf8Char {
    char32_t codepoint = kUtf8Invalid;  ///< the character, or kUtf8Invalid for a broken sequence
    std::size_t length = 1;             ///< bytes, 1 to 4
    /// Whether the bytes were a well-formed character (else they read as U+FFFD).
    bool valid() const { return codepoint != kUtf8Invalid; }
};

/// The same as utf8DecodeNext, for a byte of 0x80 or more at s[pos].
Utf8Char utf8DecodeSequence(std::string_view s, std::size_t& pos);
/// The character starting at s[pos] (pos < s.size()); moves pos past it. ASCII is read here,
/// inline, as most text is.
inline Utf8Char utf8DecodeNext(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead >= 0x80) return utf8DecodeSequence(s, pos);
    ++pos;
    return {lead, 1};
}

/// Byte length of the character starting at s[pos] (pos < s.size()).
std::size_t utf8CharLength(std::string_view s, std::size_t pos);

/// Whether s is well-formed UTF-8 throughout.
bool utf8Valid(std::string_view s);
/// s with each maximal subpart replaced by U+FFFD; well-formed text comes back unchanged.
std::string utf8Sanitize(std::string_view s);
/// Number of characters, a broken sequence counting as the one U+FFFD it reads as.
std::size_t utf8Length(std::string_view s);

// Character boundaries: the start of every character, and s.size(). Any byte position may be
// passed, not only a boundary.

/// Whether pos (at most s.size()) is a character boundary: the start of a character, or the
/// end of s.
bool utf8AtBoundary(std::string_view s, std::size_t pos);
/// The first boundary after pos (pos < s.size(), any byte position).
std::size_t utf8Next(std::string_view s, std::size_t pos);
/// The last boundary before pos (0 < pos <= s.size(), any byte position).
std::size_t utf8Previous(std::string_view s, std::size_t pos);
/// Byte offset of character n; s.size() when n is past the end.
std::size_t utf8Offset(std::string_view s, std::size_t n);
/// Cuts s to at most n characters, never inside one.
void utf8Cut(std::string& s, std::size_t n);

}  // namespace tandrel
