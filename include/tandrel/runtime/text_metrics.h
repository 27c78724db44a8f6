#pragma once
// Text measuring, available to logic as well as to drawing.

#include <string_view>

namespace tandrel {

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    /// Width of the widest line and height of all lines of s in font, at scale 1; lines break
    /// by the text rule of text_lines.h.
    virtual double textWidth(int font, std::string_view s) = 0;
    virtual double textHeight(int font, std::string_view s) = 0;
};

}  // namespace tandrel
