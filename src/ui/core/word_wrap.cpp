#include "tandrel/kit/word_wrap.h"

#include <algorithm>

#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/text_metrics.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '#';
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

namespace {

// Removes last characters until text + "X" fits; stops once fewer than `shortest` are left.
std::string cutToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                       double xscale, std::size_t shortest) {
    std::string probe;
    auto fits = [&](std::size_t length) {
        probe.assign(text.substr(0, length));
        probe += 'X';
        return !(metrics.textWidth(font, probe) * xscale > width);
    };
    if (text.empty() || fits(text.size())) return std::string(text);
    // The lengths that removing one last character at a time passes through, down to the one
    // at which trimming stops without measuring (fewer than `shortest` characters, or none).
    std::vector<std::size_t> lengths{text.size()};
    std::size_t count = utf8Length(text);
    do {
        lengths.push_back(utf8Previous(text, lengths.back()));
        --count;
    } while (lengths.back() > 0 && count >= shortest);
    // The first of them that fits. A line break can make a shorter text wider (the "X" moves
    // back onto a longer line), so a text of several lines is measured length by length. On
    // one line a shorter text is never wider, and the first that fits is found by galloping
    // and halving: measuring every length cost a long row its length squared at every draw.
    const std::size_t last = lengths.size() - 1;
    std::size_t found = 1;
    if (textLines(text).size() > 1) {
        while (found < last && !fits(lengths[found])) ++found;
        return std::string(text.substr(0, lengths[found]));
    }
    std::size_t tooWide = 0;
    for (std::size_t step = 1; found < last && !fits(lengths[found]); step *= 2) {
        tooWide = found;
        found = std::min(found + step, last);
    }
    while (found - tooWide > 1) {
        const std::size_t mid = tooWide + (found - tooWide) / 2;
        if (fits(lengths[mid]))
            found = mid;
        else
            tooWide = mid;
    }
    return std::string(text.substr(0, lengths[found]));
}

}  // namespace

std::string trimToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                        double xscale) {
    return cutToWidth(metrics, font, text, width, xscale, 2);
}

std::string trimToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                        double xscale, std::size_t shortest) {
    if (utf8Length(text) < shortest) return std::string(text);
    return cutToWidth(metrics, font, text, width, xscale, shortest);
}

const std::string& TrimmedText::get(TextMetrics& metrics, int font, const std::string& text,
                                    double width, double xscale) {
    if (!valid_ || font != font_ || width != width_ || xscale != xscale_ || text != text_) {
        text_ = text;
        font_ = font;
        width_ = width;
        xscale_ = xscale;
        trimmed_ = shortest_ == 0 ? trimToWidth(metrics, font, text, width, xscale)
                                  : trimToWidth(metrics, font, text, width, xscale, shortest_);
        height_ = metrics.textHeight(font, trimmed_);
        valid_ = true;
    }
    return trimmed_;
}

}  // namespace tandrel
