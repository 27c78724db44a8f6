/*
 * Splits text into lines at '#' or a newline, with "\#" standing for a plain '#', and converts
 * text to and from that escaped form.
 */
#include "tandrel/runtime/text_lines.h"

namespace tandrel {

std::vector<std::string> textLines(std::string_view s) {
    // There is at least one line, even for empty text, and "a#" gives "a" and an empty line.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (ch == '\\' && i + 1 < s.size() && s[i + 1] == '#') {
            lines.back() += '#';
            ++i;
        } else if (ch == '#' || ch == '\n') {
            lines.emplace_back();
        } else if (ch != '\r') {
            lines.back() += ch;
        }
    }
    return lines;
}

// Escaped text passes through textLines with its hashes intact: "a#b" becomes "a\#b", which stays
// one line.
std::string escapeHashes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 4);
    for (char c : s) {
        if (c == '#') out += '\\';
        out += c;
    }
    return out;
}

std::string unescapeHashes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '#') continue;
        out += s[i];
    }
    return out;
}

}  // namespace tandrel
