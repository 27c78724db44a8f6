#include "runtime/message_quote.h"

#include <cstdint>

namespace tandrel {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0.
std::size_t sequenceLength(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size()) return 0;
    cp = n == 1 ? b : b & (0x7fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

bool isControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
}

void appendHex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
}

}  // namespace

std::string quotedForMessage(std::string_view text, std::size_t limit) {
    std::string out = "'";
    std::size_t shown = 0, i = 0;
    while (i < text.size() && shown < limit) {
        std::uint32_t cp = 0;
        const std::size_t n = sequenceLength(text, i, cp);
        if (n == 0 || isControl(cp)) {
            // A C1 control is two bytes in UTF-8: both are shown.
            for (std::size_t k = 0; k < (n == 0 ? 1 : n); ++k)
                appendHex(out, static_cast<unsigned char>(text[i + k]));
            i += n == 0 ? 1 : n;
        } else {
            if (cp == '\\') out += '\\';
            out.append(text.substr(i, n));
            i += n;
        }
        ++shown;
    }
    if (i < text.size()) out += "...";
    out += '\'';
    return out;
}

}  // namespace tandrel
