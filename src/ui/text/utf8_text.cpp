#include "ui/text/utf8_text.h"

#include <algorithm>

namespace tandrel {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

// Length of a valid sequence at s[i], or 0 when the bytes there are not one.
std::size_t validLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned min = 0, cp = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        cp = c & 0x1f;
        min = 0x80;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        cp = c & 0x0f;
        min = 0x800;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!continuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not characters.
    if (cp < min || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return 0;
    return n;
}

bool isControl(std::string_view s, std::size_t i, std::size_t n) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c < 0x20 || c == 0x7f;
    // C1 controls, U+0080 to U+009F.
    return n == 2 && c == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0;
}

}  // namespace

std::size_t utf8CharLength(std::string_view s, std::size_t i) {
    const std::size_t n = validLength(s, i);
    return n == 0 ? 1 : n;
}

bool needsCleaning(std::string_view s, bool dropControls) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = validLength(s, i);
        if (n == 0 || (dropControls && isControl(s, i, n))) return true;
        i += n;
    }
    return false;
}

namespace {

// Appends what cleanUtf8 makes of s to out, at most maxChars characters, their number in
// chars; returns how many bytes of s it used.
std::size_t mendInto(std::string& out, std::string_view s, bool dropControls, std::size_t maxChars,
                     std::size_t& chars) {
    std::size_t i = 0, kept = 0;
    while (i < s.size() && kept < maxChars) {
        const std::size_t n = validLength(s, i);
        if (n == 0) {
            // One replacement for the whole broken sequence: its lead byte and continuations.
            out += kReplacement;
            ++kept;
            ++i;
            while (i < s.size() && continuation(static_cast<unsigned char>(s[i])) &&
                   validLength(s, i) == 0)
                ++i;
            continue;
        }
        if (!(dropControls && isControl(s, i, n))) {
            out.append(s.substr(i, n));
            ++kept;
        }
        i += n;
    }
    chars = kept;
    return i;
}

}  // namespace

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
        const std::size_t n = validLength(s, i);
        if (n == 0 || (dropControls && isControl(s, i, n))) {
            std::string fixed;
            std::size_t added = 0;
            const std::size_t used =
                mendInto(fixed, std::string_view(s).substr(i), dropControls, chars - count, added);
            s.replace(i, used, fixed);
            return {i + fixed.size(), count + added};
        }
        i += n;
    }
    return {i, count};
}

std::size_t utf8Offset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (; i < s.size() && n > 0; --n) i += utf8CharLength(s, i);
    return i < s.size() ? i : s.size();
}

void utf8Cut(std::string& s, std::size_t n) {
    s.resize(utf8Offset(s, n));
}

}  // namespace tandrel
