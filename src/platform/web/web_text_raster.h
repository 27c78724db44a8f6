#pragma once
// The GPU canvas's text on the web page: lines drawn by the browser's text engine in the
// page's web fonts, with the same metrics the canvas 2D path lays texts out by (WebFonts), in
// two calls into the page per new line (web_text_raster.js); the GPU canvas keeps what it
// draws in its atlas.

#include "platform/gl/text_raster.h"
#include "platform/web/web_fonts.h"

namespace tandrel {

class WebTextRaster : public TextRaster {
  public:
    double lineWidth(int font, std::string_view line) override;
    double lineHeight(int font) override;
    bool rasterise(int font, std::string_view line, double& scale, int largest,
                   TextBitmap& out) override;

  private:
    WebFonts fonts_;
};

}  // namespace tandrel
