#include "runtime/report_writer.h"

#include <cmath>
#include <cstdio>

#include "runtime/number_text.h"

namespace tandrel {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is none; `bad` is then
// how many bytes the replacement character stands for (the longest start of a sequence, or 1).
std::size_t utf8SequenceAt(const std::string& s, std::size_t i, std::size_t& bad) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0) lo = 0xA0;  // no overlong forms
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    }
    std::size_t n = 1;
    for (; n <= need && i + n < s.size(); ++n) {
        const unsigned char b = byte(i + n);
        if (n == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) break;
    }
    if (need > 0 && n == need + 1) return n;
    bad = n;
    return 0;
}

}  // namespace

// Control characters are escaped; bytes that are not UTF-8 become U+FFFD, so the text parses.
std::string jsonQuote(const std::string& s) {
    std::string out = "\"";
    out.reserve(s.size() + 2);
    for (std::size_t i = 0; i < s.size();) {
        const auto ch = static_cast<unsigned char>(s[i]);
        if (ch >= 0x80) {
            std::size_t bad = 1;
            if (const std::size_t n = utf8SequenceAt(s, i, bad)) {
                out.append(s, i, n);
                i += n;
            } else {
                out += kReplacement;
                i += bad;
            }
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
    if (!std::isfinite(value)) return "null";
    return shortestNumber(value);
}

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
