#pragma once
/// @file
/// Text measuring, available to logic as well as to drawing.

#include <string_view>

namespace tandrel {

/// Measures text in the fonts by number (fonts.h); every Canvas is one, and World::canvas()
/// measures for logic too.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    /// Width of the widest line of s in font, in pixels at scale 1; lines break by the text
    /// rule of text_lines.h.
    virtual double textWidth(int font, std::string_view s) = 0;
    /// Height of all lines of s in font, in pixels at scale 1.
    virtual double textHeight(int font, std::string_view s) = 0;
};

}  // namespace tandrel
