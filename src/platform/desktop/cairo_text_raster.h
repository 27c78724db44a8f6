#pragma once
// The desktop's text for the GPU canvas: each line drawn once by Cairo with the fonts the Cairo
// canvas draws with, so both canvases show the same glyphs.

#include "platform/gl/text_raster.h"
#include "tandrel/desktop/cairo_fonts.h"

namespace tandrel {

class CairoTextRaster : public TextRaster {
  public:
    explicit CairoTextRaster(std::vector<FontChoice> fonts = defaultFonts());

    double lineWidth(int font, std::string_view line) override;
    double lineHeight(int font) override { return fonts_.lineHeight(font); }
    bool rasterise(int font, std::string_view line, double& scale, int largest,
                   TextBitmap& out) override;

  private:
    CairoFonts fonts_;
};

}  // namespace tandrel
