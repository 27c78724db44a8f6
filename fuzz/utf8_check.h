/*
 * Walks the text one sequence at a time: the lead byte gives the length and the smallest code
 * point that length may hold, and each continuation byte adds six bits. An empty text is valid.
 */
#pragma once
// The fuzz targets' own UTF-8 check, independent of the code under test.

#include <cstdint>
#include <string_view>

namespace tandrel::fuzz {

inline bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0, least = 0;
        if (b < 0x80)
            n = 1, cp = b;
        else if ((b & 0xe0) == 0xc0)
            n = 2, cp = b & 0x1f, least = 0x80;
        else if ((b & 0xf0) == 0xe0)
            n = 3, cp = b & 0x0f, least = 0x800;
        else if ((b & 0xf8) == 0xf0)
            n = 4, cp = b & 0x07, least = 0x10000;
        else
            return false;
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3f);
        }
        // Overlong forms end here: C0 80 has the right shape but gives cp 0, below the least of
        // 0x80 for two bytes.
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += n;
    }
    return true;
}

}  // namespace tandrel::fuzz
