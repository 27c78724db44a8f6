#include "runtime/report_writer.h"

#include <cmath>
#include <cstdio>

#include "runtime/number_text.h"

namespace tandrel {

std::string jsonQuote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char ch : s) {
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
                if (ch < 0x20) {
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
