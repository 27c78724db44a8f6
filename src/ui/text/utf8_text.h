#pragma once
// Whole-character text for the kit's text controls: typed, pasted, answered or set from code,
// a text is made valid UTF-8 before it is kept or drawn, and it is counted, cut and walked by
// characters (runtime/utf8.h), never by bytes. What the kit adds to the runtime's reading is
// its own filter: the control characters it leaves out of a text.

#include <cstddef>
#include <string>
#include <string_view>

#include "tandrel/runtime/utf8.h"

namespace tandrel {

inline constexpr std::size_t kAllChars = static_cast<std::size_t>(-1);

// The text as valid UTF-8: each invalid byte sequence becomes U+FFFD, as runtime/utf8.h reads
// it; with dropControls, the control characters (C0 such as line breaks, tabs and escape,
// delete, C1) are left out. Stops after maxChars characters, so a huge paste costs only what
// can be kept of it.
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

}  // namespace tandrel
