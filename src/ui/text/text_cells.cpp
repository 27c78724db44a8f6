/*
 * Keeps one width per character of a text, so that caret and scroll positions can be found by
 * adding widths. A sync compares the new text with the previous one, measures only the stretch
 * that changed and splices it in; sums are valid only for the text last synced.
 */
#include "tandrel/kit/detail/text_cells.h"

#include <algorithm>

#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/text_metrics.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

double TextCells::measure(TextMetrics& metrics, std::string_view ch) {
    auto [it, added] = known_.try_emplace(std::string(ch), 0.0);
    if (added) it->second = metrics.textWidth(font_, escapeHashes(ch));
    return it->second;
}

void TextCells::sync(TextMetrics& metrics, int font, const std::string& text,
                     const std::string& mask) {
    // Known widths hold for one font only, and emptying text_ makes the comparison below treat the
    // whole text as new.
    if (font != font_ || mask != mask_) {
        font_ = font;
        mask_ = mask;
        known_.clear();
        widths_.clear();
        text_.clear();
    }
    if (text == text_) return;

    // The unchanged start and end, on character boundaries.
    const std::size_t shorter = std::min(text.size(), text_.size());
    // Bytes are compared first, so a match can end inside a character: é and è share their first
    // byte, and the head steps back to before it.
    std::size_t head = 0;
    while (head < shorter && text[head] == text_[head]) ++head;
    while (head > 0 && !(utf8AtBoundary(text, head) && utf8AtBoundary(text_, head))) --head;
    std::size_t tail = 0;
    // The tail must not overlap the head: from "aa" to "aaa" the head is 2, so the tail stays 0
    // and one width is added.
    while (tail < shorter - head && text[text.size() - 1 - tail] == text_[text_.size() - 1 - tail])
        ++tail;
    while (tail > 0 && !(utf8AtBoundary(text, text.size() - tail) &&
                         utf8AtBoundary(text_, text_.size() - tail)))
        --tail;

    const std::string_view oldMiddle(text_.data() + head, text_.size() - head - tail);
    const std::string_view newMiddle(text.data() + head, text.size() - head - tail);
    const std::size_t at = utf8Length(std::string_view(text.data(), head));
    const auto first = widths_.begin() + static_cast<std::ptrdiff_t>(at);
    widths_.erase(first, first + static_cast<std::ptrdiff_t>(utf8Length(oldMiddle)));

    std::vector<double> added;
    // Under a mask each character takes the width of the whole mask text.
    const double masked = mask_.empty() ? 0 : measure(metrics, mask_);
    for (std::size_t i = 0; i < newMiddle.size();) {
        const std::size_t n = utf8CharLength(newMiddle, i);
        added.push_back(mask_.empty() ? measure(metrics, newMiddle.substr(i, n)) : masked);
        i += n;
    }
    widths_.insert(widths_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    text_ = text;
}

double TextCells::span(std::size_t from, std::size_t to) const {
    double w = 0;
    for (std::size_t i = from; i < to && i < widths_.size(); ++i) w += widths_[i];
    return w;
}

}  // namespace tandrel
