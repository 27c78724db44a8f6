#pragma once
// Reading the Cairo canvas's screen back, for screenshot tests.

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "tandrel/desktop/cairo_canvas.h"

namespace tandrel {

struct Rgb {
    int r, g, b;
};

inline Rgb pixelAt(CairoCanvas& canvas, int x, int y) {
    cairo_surface_t* s = canvas.screenSurface();
    cairo_surface_flush(s);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                             static_cast<std::ptrdiff_t>(y) *
                                                                 cairo_image_surface_get_stride(s));
    const std::uint32_t p = row[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
}

}  // namespace tandrel
