#include "tandrel/runtime/utf8.h"

#include <cstdint>
#include <cstring>

namespace tandrel {

namespace {

// Where the run of ASCII bytes from i ends, read eight bytes at a time: the canvases count
// every text they measure, and most text is ASCII.
std::size_t asciiRunEnd(std::string_view s, std::size_t i) {
    for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

bool continuation(unsigned char b) {
    return (b & 0xc0) == 0x80;
}

// The start of the character that holds byte i. Every byte that is not a continuation byte
// starts a character; a continuation byte belongs to the nearest lead byte before it when that
// lead's sequence reaches it (at most three bytes on), else it stands alone.
std::size_t characterStart(std::string_view s, std::size_t i) {
    if (!continuation(static_cast<unsigned char>(s[i]))) return i;
    std::size_t lead = i;
    while (lead > 0 && i - lead < 3 && continuation(static_cast<unsigned char>(s[lead]))) --lead;
    if (continuation(static_cast<unsigned char>(s[lead]))) return i;
    return lead + utf8CharLength(s, lead) > i ? lead : i;
}

}  // namespace

Utf8Char utf8DecodeSequence(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t need = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        need = 1;
        cp = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        need = 2;
        cp = lead & 0x0f;
        if (lead == 0xe0) low = 0xa0;   // overlong
        if (lead == 0xed) high = 0x9f;  // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        need = 3;
        cp = lead & 0x07;
        if (lead == 0xf0) low = 0x90;   // overlong
        if (lead == 0xf4) high = 0x8f;  // past U+10FFFF
    } else {
        ++pos;
        return {kUtf8Invalid, 1};
    }
    std::size_t n = 1;
    for (; n <= need; ++n) {
        const std::size_t at = pos + n;
        const auto b = at < s.size() ? static_cast<unsigned char>(s[at]) : 0;
        if (b < low || b > high) {
            pos += n;
            return {kUtf8Invalid, n};
        }
        low = 0x80, high = 0xbf;
        cp = (cp << 6) | (b & 0x3f);
    }
    pos += n;
    return {cp, n};
}

std::size_t utf8CharLength(std::string_view s, std::size_t pos) {
    return utf8DecodeNext(s, pos).length;
}

bool utf8Valid(std::string_view s) {
    for (std::size_t i = asciiRunEnd(s, 0); i < s.size(); i = asciiRunEnd(s, i))
        if (!utf8DecodeSequence(s, i).valid()) return false;
    return true;
}

std::string utf8Sanitize(std::string_view s) {
    if (utf8Valid(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 2);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        if (utf8DecodeNext(s, i).valid())
            out.append(s.substr(at, i - at));
        else
            out += kUtf8Replacement;
    }
    return out;
}

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const std::size_t end = asciiRunEnd(s, i);
        n += end - i;
        if (end == s.size()) break;
        i = end;
        utf8DecodeSequence(s, i);
    }
    return n;
}

bool utf8AtBoundary(std::string_view s, std::size_t pos) {
    return pos == s.size() || characterStart(s, pos) == pos;
}

std::size_t utf8Next(std::string_view s, std::size_t pos) {
    const std::size_t start = characterStart(s, pos);
    return start + utf8CharLength(s, start);
}

std::size_t utf8Previous(std::string_view s, std::size_t pos) {
    return characterStart(s, pos - 1);
}

std::size_t utf8Offset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (; i < s.size() && n > 0; --n) utf8DecodeNext(s, i);
    return i;
}

void utf8Cut(std::string& s, std::size_t n) {
    s.resize(utf8Offset(s, n));
}

}  // namespace tandrel
