// The report's JSON strings and numbers. A quoted text follows the JSON string grammar
// whatever its bytes (no raw control character, only the escapes JSON knows), is UTF-8 (bytes
// that are not become U+FFFD) and, when the text is UTF-8, reads back as exactly that text.
// A number is a JSON number or null.

#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "tandrel/runtime/report_writer.h"
#include "utf8_check.h"

using namespace tandrel;

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// Reads a JSON string literal; false when it breaks the grammar.
bool readJsonString(std::string_view q, std::string& out) {
    if (q.size() < 2 || q.front() != '"' || q.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        const auto ch = static_cast<unsigned char>(q[i]);
        if (ch == '"' || ch < 0x20) return false;
        if (ch != '\\') {
            out += static_cast<char>(ch);
            continue;
        }
        if (++i + 1 >= q.size()) return false;
        switch (q[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (i + 5 >= q.size()) return false;
                std::uint32_t cp = 0;
                for (int k = 1; k <= 4; ++k) {
                    const int v = hexValue(q[i + k]);
                    if (v < 0) return false;
                    cp = cp * 16 + static_cast<std::uint32_t>(v);
                }
                // The writer escapes only control characters, never a surrogate.
                if (cp >= 0xd800 && cp <= 0xdfff) return false;
                appendUtf8(out, cp);
                i += 4;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

bool isJsonNumber(std::string_view s) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i > from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    if (i < s.size() && s[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < s.size() && s[i] == '.' && (++i, !digits())) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == s.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    const std::string quoted = jsonQuote(text);
    std::string back;
    FUZZ_CHECK(readJsonString(quoted, back));
    FUZZ_CHECK(fuzz::isUtf8(quoted));
    if (fuzz::isUtf8(text)) FUZZ_CHECK(back == text);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        const std::string number = jsonNumber(value);
        FUZZ_CHECK(number == "null" || isJsonNumber(number));
    }
    return 0;
}
