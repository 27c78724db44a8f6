#pragma once
// The kit's word wrap and row trimming, shared by the label and the list boxes. Widths are
// measured in a font at scale 1 and then multiplied by xscale.

#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

class TextMetrics;

/// Wraps text into rows that fit width: words end at spaces, line feeds end words and rows,
/// an unescaped "#" ends a row while "\#" stays in its word, carriage returns are dropped.
/// Every word keeps one trailing space; a word too wide for a row stands on its own row, after
/// an empty row when it comes first. Replaces the contents of `rows`.
void wordWrap(TextMetrics& metrics, int font, std::string_view text, double width, double xscale,
              std::vector<std::string>& rows);

/// Removes characters from the end of text while text + "X" is wider than width; stops as soon
/// as fewer than two characters are left, so a longer text keeps its first character while a
/// single character too wide for the room goes.
std::string trimToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                        double xscale);
/// The lists' row trimming: the same, except that a text shorter than `shortest` characters is
/// never cut and a longer one keeps at least shortest - 1. Rows pass 2 and so keep a single
/// character; the combobox passes 3 and keeps 2.
std::string trimToWidth(TextMetrics& metrics, int font, std::string_view text, double width,
                        double xscale, std::size_t shortest);

/// A trimmed caption that is worked out again only when its inputs change, so drawing it every
/// frame costs a comparison.
class TrimmedText {
  public:
    TrimmedText() = default;  ///< the caption rule
    /// The row rule of the lists, with its `shortest`.
    explicit TrimmedText(std::size_t shortest) : shortest_(shortest) {}

    /// The text trimmed to width in font at xscale, worked out again only when one of them
    /// changed since the last call. Valid until the next call.
    const std::string& get(TextMetrics& metrics, int font, const std::string& text, double width,
                           double xscale);
    /// Height of the trimmed text at scale 1, as of the last get().
    double height() const { return height_; }

  private:
    std::string text_;
    std::string trimmed_;
    double height_ = 0;
    int font_ = -1;
    double width_ = -1, xscale_ = 0;
    bool valid_ = false;
    std::size_t shortest_ = 0;
};

}  // namespace tandrel
