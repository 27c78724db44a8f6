#pragma once
// What the GPU canvas needs of a platform's text engine: line metrics, and one line drawn
// into pixels once so that every later frame draws it from the atlas. The desktop draws with
// Cairo's fonts, the web page with the browser's.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tandrel {

// One line of text in white: premultiplied RGBA bytes (r, g, b, a in memory), rows top down.
// The line's box (its left edge, its top at the font's line top) lands at pixel (originX,
// originY), which may be inside the bitmap by its padding for glyphs that reach beyond the box.
struct TextBitmap {
    int width = 0, height = 0;
    double originX = 0, originY = 0;
    std::vector<std::uint8_t> rgba;
};

class TextRaster {
  public:
    virtual ~TextRaster() = default;
    // The advance width of one line at scale 1, in room pixels.
    virtual double lineWidth(int font, std::string_view line) = 0;
    // The font's line height in room pixels.
    virtual double lineHeight(int font) = 0;
    // Draws one non-empty line at `scale` device pixels per room pixel into `out`; false when it
    // cannot (nothing is then drawn). The bitmap is at most `largest` pixels a side: a line
    // that would be larger is drawn at the largest scale that fits, given back in `scale`.
    virtual bool rasterise(int font, std::string_view line, double& scale, int largest,
                           TextBitmap& out) = 0;
};

}  // namespace tandrel
