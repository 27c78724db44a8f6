/*
 * Measures lines through its own font cache and draws them in two page calls: the first draws the
 * line and reports its box, the second copies the pixels out.
 */
#include "platform/web/web_text_raster.h"

#include <cmath>

#include "platform/web/web_bridge.h"

namespace tandrel {

double WebTextRaster::lineWidth(int font, std::string_view line) {
    return fonts_.lineWidth(font, line);
}

double WebTextRaster::lineHeight(int font) {
    return fonts_.lineHeight(font);
}

bool WebTextRaster::rasterise(int font, std::string_view line, double& scale, int largest,
                              TextBitmap& out) {
    // Written as !(scale > 0) so that NaN is turned away too.
    if (line.empty() || !(scale > 0) || !std::isfinite(scale) || largest < 1) return false;
    double box[5] = {};  // width, height, origin x, origin y, scale
    if (!tandrel_js_text_draw(WebFonts::index(font), line.data(), static_cast<int>(line.size()),
                              scale, largest, box))
        return false;
    out.width = static_cast<int>(box[0]);
    out.height = static_cast<int>(box[1]);
    out.originX = box[2];
    out.originY = box[3];
    // scale is also an output: the caller gets back the one the page reports.
    scale = box[4];
    // The page gets only a pointer, so the room must be there first: 10 by 4 pixels take 160
    // bytes.
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    tandrel_js_text_pixels(out.rgba.data());
    return true;
}

}  // namespace tandrel
