/*
 * Percent-encodes text byte by byte for use in a URL; a space becomes %20.
 */
#include "tandrel/runtime/browser.h"

namespace tandrel {

std::string urlEncode(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes above 127 index hex within 0 to 15: UTF-8 é becomes %C3%A9.
    for (unsigned char ch : value) {
        bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                     (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (plain) {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

}  // namespace tandrel
