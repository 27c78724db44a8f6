#pragma once
// The drawn width of every character of a one-line text, kept in step with the text by
// measuring only what changed: a caret walk or a scroll then adds widths instead of measuring
// the text again, so a frame costs what is visible, not the length of the text. Each
// character is measured escaped ("#" as "\#"), as the text controls draw it.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tandrel {

class TextMetrics;

class TextCells {
  public:
    // Brings the widths up to date with a valid UTF-8 text in a font, every character shown as
    // `mask` when it is not empty. Only the characters between the unchanged start and end of
    // the text are measured.
    void sync(TextMetrics& metrics, int font, const std::string& text, const std::string& mask);

    std::size_t size() const { return widths_.size(); }
    double width(std::size_t i) const { return widths_[i]; }
    // Sum of the widths of characters [from, to).
    double span(std::size_t from, std::size_t to) const;

  private:
    double measure(TextMetrics& metrics, std::string_view ch);

    std::vector<double> widths_;
    std::string text_;  // the text the widths are of
    std::string mask_;
    int font_ = -1;
    std::unordered_map<std::string, double> known_;  // character -> width, for this font
};

}  // namespace tandrel
