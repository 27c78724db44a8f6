#include "ui/text/utf8_text.h"

#include <algorithm>

namespace tandrel {

namespace {

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
}

// Whether the character is one cleanUtf8 changes: a broken sequence, or a dropped control.
bool needsMending(Utf8Char c, bool dropControls) {
    return !c.valid() || (dropControls && isControl(c.codepoint));
}

// Appends what cleanUtf8 makes of s to out, at most maxChars characters, their number in
// chars; returns how many bytes of s it used.
std::size_t mendInto(std::string& out, std::string_view s, bool dropControls, std::size_t maxChars,
                     std::size_t& chars) {
    std::size_t i = 0, kept = 0;
    while (i < s.size() && kept < maxChars) {
        const std::size_t at = i;
        const Utf8Char c = utf8DecodeNext(s, i);
        if (!c.valid()) {
            out += kUtf8Replacement;
            ++kept;
        } else if (!(dropControls && isControl(c.codepoint))) {
            out.append(s.substr(at, i - at));
            ++kept;
        }
    }
    chars = kept;
    return i;
}

}  // namespace

bool needsCleaning(std::string_view s, bool dropControls) {
    for (std::size_t i = 0; i < s.size();)
        if (needsMending(utf8DecodeNext(s, i), dropControls)) return true;
    return false;
}

std::string cleanUtf8(std::string_view s, bool dropControls, std::size_t maxChars) {
    if (maxChars == kAllChars && !needsCleaning(s, dropControls)) return std::string(s);
    std::string out;
    out.reserve(std::min(s.size(), maxChars));
    std::size_t chars = 0;
    mendInto(out, s, dropControls, maxChars, chars);
    return out;
}

MendedStart mendStart(std::string& s, bool dropControls, std::size_t chars) {
    std::size_t i = 0, count = 0;
    for (; i < s.size() && count < chars; ++count) {
        const std::size_t at = i;
        if (needsMending(utf8DecodeNext(s, i), dropControls)) {
            std::string fixed;
            std::size_t added = 0;
            const std::size_t used =
                mendInto(fixed, std::string_view(s).substr(at), dropControls, chars - count, added);
            s.replace(at, used, fixed);
            return {at + fixed.size(), count + added};
        }
    }
    return {i, count};
}

}  // namespace tandrel
