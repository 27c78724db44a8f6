#include "tandrel/runtime/message_quote.h"

#include "tandrel/runtime/utf8.h"

namespace tandrel {

namespace {

bool isControl(char32_t cp) {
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
        const std::size_t at = i;
        const Utf8Char c = utf8DecodeNext(text, i);
        if (!c.valid() || isControl(c.codepoint)) {
            // Every byte of it (a C1 control is two bytes in UTF-8, a broken sequence up to
            // three), each counted as shown: a line of broken bytes is cut as short as any.
            std::size_t k = at;
            for (; k < i && shown < limit; ++k, ++shown)
                appendHex(out, static_cast<unsigned char>(text[k]));
            i = k;
            continue;
        }
        if (c.codepoint == '\\') out += '\\';
        out.append(text.substr(at, i - at));
        ++shown;
    }
    if (i < text.size()) out += "...";
    out += '\'';
    return out;
}

}  // namespace tandrel
