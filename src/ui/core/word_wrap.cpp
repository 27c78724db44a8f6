#include "ui/core/word_wrap.h"

#include "runtime/text_lines.h"
#include "runtime/text_metrics.h"

namespace tandrel {

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '#';
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// Length of the last UTF-8 character of a non-empty text. Continuation bytes without their
// lead byte (invalid UTF-8) go one at a time, so they never take a whole character with them.
std::size_t lastCharLength(std::string_view s) {
    std::size_t n = 1;
    while (n < s.size() && n < 4 && isContinuation(s[s.size() - n])) ++n;
    return isContinuation(s[s.size() - n]) ? 1 : n;
}

}  // namespace

void wordWrap(TextMetrics& metrics, int font, std::string_view text, double width, double xscale,
              std::vector<std::string>& rows) {
    rows.clear();
    std::string row;
    std::string word;
    std::string spaced;
    const std::size_t n = text.size();
    std::size_t p = 0;
    bool first = true;
    // The first scan runs on any text; each later one only while a character follows p,
    // which holds the separator that ended the previous word.
    while (first ? n > 0 : p + 1 < n) {
        first = false;
        word.clear();
        if (!isSeparator(text[p])) word += text[p];
        bool lineBreak = false;
        for (++p; p < n; ++p) {
            const char c = text[p];
            if (c == '\n') {
                lineBreak = true;
                break;
            }
            if (c == '#') {
                if (text[p - 1] == '\\') {
                    word += '#';
                    continue;
                }
                lineBreak = true;
                break;
            }
            if (c == ' ') break;
            if (c != '\r') word += c;
        }
        word += ' ';
        spaced.assign(1, ' ');
        spaced += word;
        const double w = (metrics.textWidth(font, row) + metrics.textWidth(font, spaced)) * xscale;
        if (w < width - 3) {
            row += word;
        } else {
            rows.push_back(row);
            row = word;
        }
        if (lineBreak) {
            rows.push_back(row);
            row.clear();
        }
    }
    if (!row.empty()) rows.push_back(row);
}

std::string trimToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                        double xscale) {
    return trimToWidth(metrics, font, text, width, xscale, 2);
}

std::string trimToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                        double xscale, std::size_t shortest) {
    std::string s(text);
    std::string probe;
    while (!s.empty()) {
        probe = s;
        probe += 'X';
        if (!(metrics.textWidth(font, probe) * xscale > width)) break;
        s.erase(s.size() - lastCharLength(s));
        if (utf8Length(s) < shortest) break;
    }
    return s;
}

const std::string& TrimmedText::get(TextMetrics& metrics, int font, const std::string& text,
                                    double width, double xscale) {
    if (!valid_ || font != font_ || width != width_ || xscale != xscale_ || text != text_) {
        text_ = text;
        font_ = font;
        width_ = width;
        xscale_ = xscale;
        trimmed_ = trimToWidth(metrics, font, text, width, xscale);
        height_ = metrics.textHeight(font, trimmed_);
        valid_ = true;
    }
    return trimmed_;
}

}  // namespace tandrel
