#pragma once
// What the fuzz targets share: a check that stops the run with the failed condition, and the
// fuzzer's input as text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace tandrel::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// True when a message shows no control character: no C0 byte, no DEL, no C1 control in UTF-8.
inline bool printable(std::string_view message) {
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto ch = static_cast<unsigned char>(message[i]);
        if (ch < 0x20 || ch == 0x7f) return false;
        if (ch == 0xc2 && i + 1 < message.size() &&
            static_cast<unsigned char>(message[i + 1]) < 0xa0)
            return false;
    }
    return true;
}

}  // namespace tandrel::fuzz
