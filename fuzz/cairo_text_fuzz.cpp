// Text through the Cairo canvas. The input's first line gives the style and place, as words
// read by strtod (so "inf", "nan" and "1e308" reach the canvas):
//   FONT XSCALE YSCALE ANGLE X Y HALIGN VALIGN ALPHA
// (missing words keep the defaults) and the rest of the input is the text, any bytes. After
// the text the canvas must still draw (a red square reads back red) and measure as a new
// canvas does. Each input has a canvas of its own, so that a failure can be replayed: what
// Cairo refuses can depend on the glyphs it has made before.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/runtime/picture.h"

using namespace tandrel;

namespace {

struct Probe {
    PictureBank bank;
    CairoCanvas canvas{bank};
    Probe() { canvas.setScreen(64, 32); }
    bool drawsRed() {
        canvas.clear(colors::black, 1);
        canvas.rect(40, 8, 60, 28, colors::red, false);
        cairo_surface_t* s = canvas.screenSurface();
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(s) + 16 * cairo_image_surface_get_stride(s));
        return row[50] == 0xffff0000u;
    }
};

std::vector<double> numbers(std::string_view line) {
    std::vector<double> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            out.push_back(std::strtod(std::string(line.substr(at, end - at)).c_str(), nullptr));
        at = end + 1;
    }
    return out;
}

int choice(double v, int count) {
    return std::isfinite(v) && v >= 0 && v < count ? static_cast<int>(v) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const double probeWidth = Probe().canvas.textWidth(0, "probe");
    Probe probe;
    const std::string_view input = fuzz::asText(data, size);
    const std::size_t nl = std::min(input.find('\n'), input.size());
    std::vector<double> v = numbers(input.substr(0, nl));
    const std::string_view text = nl < input.size() ? input.substr(nl + 1) : std::string_view();
    const double defaults[] = {0, 1, 1, 0, 10, 10, 0, 0, 1};
    for (std::size_t i = v.size(); i < std::size(defaults); ++i) v.push_back(defaults[i]);
    TextStyle style;
    style.font = std::isfinite(v[0]) && std::fabs(v[0]) < 100 ? static_cast<int>(v[0]) : 0;
    style.xscale = v[1];
    style.yscale = v[2];
    style.angle = v[3];
    style.halign = static_cast<HAlign>(choice(v[6], 3));
    style.valign = static_cast<VAlign>(choice(v[7], 3));
    style.alpha = v[8];
    style.color = colors::white;

    probe.canvas.text(v[4], v[5], text, style);
    const double w = probe.canvas.textWidth(style.font, text);
    FUZZ_CHECK(std::isfinite(w) && w >= 0);
    FUZZ_CHECK(probe.drawsRed());
    FUZZ_CHECK(probe.canvas.textWidth(0, "probe") == probeWidth);
    return 0;
}
