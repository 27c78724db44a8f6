#pragma once
// Reading a screen back for screenshot tests: the Cairo canvas's, or any other through a
// function that gives the pixel at a point (the window's, read from the X server).

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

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

/// A place of a screenshot and the colour it should have there.
struct Spot {
    const char* what;
    int x, y;
    bool (*looks)(Rgb);
};

/// The pixel at (x, y) of a screenshot, however it was taken.
using PixelReader = std::function<Rgb(int x, int y)>;

/// Whether every spot looks as it should; each that does not is a failure naming its colour.
template <class Spots>
bool expectSpots(const PixelReader& pixel, const Spots& spots) {
    bool ok = true;
    for (const Spot& s : spots) {
        const Rgb c = pixel(s.x, s.y);
        const bool looks = s.looks(c);
        ok = ok && looks;
        EXPECT_TRUE(looks) << s.what << " at (" << s.x << ", " << s.y << "): " << c.r << "," << c.g
                           << "," << c.b;
    }
    return ok;
}

inline bool expectSpots(CairoCanvas& canvas, std::initializer_list<Spot> spots) {
    return expectSpots([&](int x, int y) { return pixelAt(canvas, x, y); }, spots);
}

}  // namespace tandrel
