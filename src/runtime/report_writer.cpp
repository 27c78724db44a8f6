/*
 * Writes report fields as JSON text. jsonMembers walks the fields in order and sends each key and
 * text through jsonQuote and each number through jsonNumber.
 */
#include "tandrel/runtime/report_writer.h"

#include <cmath>
#include <cstdio>

#include "tandrel/runtime/number_text.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

// Control characters are escaped; bytes that are not UTF-8 become U+FFFD, so the text parses.
std::string jsonQuote(const std::string& s) {
    std::string out = "\"";
    out.reserve(s.size() + 2);
    for (std::size_t i = 0; i < s.size();) {
        const auto ch = static_cast<unsigned char>(s[i]);
        if (ch >= 0x80) {
            // The decoder moves i past the sequence, valid or not, so at keeps the start for
            // copying the original bytes.
            const std::size_t at = i;
            if (utf8DecodeNext(s, i).valid())
                out.append(s, at, i - at);
            else
                out += kUtf8Replacement;
            continue;
        }
        ++i;
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20 || ch == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out + '"';
}

std::string jsonNumber(double value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    return shortestNumber(value);
}

// Returns the members without braces, such as "a": 1.5, "b": "x", and an empty text when there are
// no fields; the caller supplies the enclosing object.
std::string ReportWriter::jsonMembers() const {
    std::string out;
    for (const auto& [key, value] : fields_) {
        if (!out.empty()) out += ", ";
        out += jsonQuote(key) + ": ";
        if (const double* d = std::get_if<double>(&value))
            out += jsonNumber(*d);
        else
            out += jsonQuote(std::get<std::string>(value));
    }
    return out;
}

}  // namespace tandrel
