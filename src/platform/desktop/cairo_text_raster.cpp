/*
 * Turns one line of text into a tightly packed RGBA coverage bitmap, drawn by Cairo on a temporary
 * image surface. Text is cleaned to valid UTF-8 first, so measuring and drawing see the same
 * characters. The caller's scale is both input and output: it may come back smaller, and the
 * bitmap and its origin are in pixels at that final scale.
 */
#include "platform/desktop/cairo_text_raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tandrel {

CairoTextRaster::CairoTextRaster(std::vector<FontChoice> fonts) : fonts_(std::move(fonts)) {}

double CairoTextRaster::lineWidth(int font, std::string_view line) {
    return fonts_.lineWidth(font, validUtf8(line));
}

bool CairoTextRaster::rasterise(int font, std::string_view line, double& scale, int largest,
                                TextBitmap& out) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0) || !std::isfinite(scale) || largest < 1) return false;
    const std::string text = validUtf8(line);
    const double w = fonts_.lineWidth(font, text), h = fonts_.lineHeight(font);
    // Room around the line's box for glyphs that reach beyond their advance or the line.
    const double padUnits = fonts_.emSize(font) * 0.25 + 1;
    const auto sizeAt = [&](double s, int& bw, int& bh, int& pad) {
        pad = static_cast<int>(std::ceil(padUnits * s));
        bw = static_cast<int>(std::ceil(w * s)) + 2 * pad;
        bh = static_cast<int>(std::ceil(h * s)) + 2 * pad;
    };
    int bw = 0, bh = 0, pad = 0;
    sizeAt(scale, bw, bh, pad);
    if (bw > largest || bh > largest) {
        // The 2% margin absorbs the rounding up in sizeAt. With w 600, padUnits 5, scale 2 and
        // largest 1024, bw is 1220; scale becomes about 1.645 and bw 1006.
        scale *= 0.98 * std::min(double(largest) / bw, double(largest) / bh);
        sizeAt(scale, bw, bh, pad);
        if (bw > largest || bh > largest || !(scale > 0)) return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bw, bh);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* c = cairo_create(surface);
    fonts_.select(c, font, false);
    cairo_set_source_rgb(c, 1, 1, 1);
    // The baseline on a whole pixel, as hinted text lands on the screen; the line's top is
    // where it falls above that.
    const double baseline = pad + std::round(fonts_.ascent(font) * scale);
    // The device scale multiplies coordinates, so pixel positions are divided by it first.
    cairo_move_to(c, pad / scale, baseline / scale);
    cairo_show_text(c, text.c_str());
    // Cairo errors stick to the context, so one check covers every call above, but it must precede
    // the destroy.
    const bool ok = cairo_status(c) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(c);
    cairo_surface_flush(surface);
    if (ok) {
        out.width = bw;
        out.height = bh;
        out.originX = pad;
        // Fractional: pad 10, ascent 14.3 and scale 2 give baseline 39 and originY 10.4.
        out.originY = baseline - fonts_.ascent(font) * scale;
        out.rgba.resize(static_cast<std::size_t>(bw) * bh * 4);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // White text: every channel is its coverage.
        for (int y = 0; y < bh; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            std::uint8_t* o = &out.rgba[static_cast<std::size_t>(y) * bw * 4];
            for (int x = 0; x < bw; ++x) {
                // ARGB32 pixels are native-endian words, so the shift finds alpha on any byte
                // order.
                const auto a = static_cast<std::uint8_t>(row[x] >> 24);
                o[4 * x] = o[4 * x + 1] = o[4 * x + 2] = o[4 * x + 3] = a;
            }
        }
    }
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace tandrel
