// Draws the desktop's app icons from the game's own pictures, as the web build draws its own:
// the splash emblem on a transparent square, through the Cairo canvas the game is drawn with.
// Run at build time; writes the hicolor theme's layout, FOLDER/<N>x<N>/apps/tandrel.png:
//   tandrel_desktop_icons FOLDER SIZE...

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/assets.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/runtime/picture.h"

namespace {

// Icon sizes are whole pixels; the theme's folders go up to 512 and a little beyond.
bool parseSize(const char* s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || v < 16 || v > 1024) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tandrel;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        int n = 0;
        if (!parseSize(argv[i], n)) {
            std::fprintf(stderr,
                         "tandrel: an icon size is a whole number from 16 to 1024, not '%s'\n",
                         argv[i]);
            return 2;
        }
        sizes.push_back(n);
    }
    if (argc < 3) {
        std::fprintf(stderr, "tandrel: usage: tandrel_desktop_icons FOLDER SIZE...\n");
        return 2;
    }
    PictureBank bank;
    addPictures(bank);
    const ImageId logo = bank.idOf("splash_logo");
    const Picture* art = bank.find(logo);
    if (!art || art->frames.empty() || art->width <= 0 || art->height <= 0) {
        std::fprintf(stderr,
                     "tandrel: the game has no splash_logo picture to draw the icons from\n");
        return 1;
    }
    CairoCanvas canvas(bank);
    // Drawn in the picture's own units and scaled to the icon's pixels, so every size is the
    // same drawing at its own resolution.
    const double side = std::max(art->width, art->height);
    for (const int n : sizes) {
        canvas.setScreen(static_cast<int>(side), static_cast<int>(side), n / side);
        canvas.clear(colors::black, 0);
        canvas.imageStretched(logo, 0, (side - art->width) / 2, (side - art->height) / 2,
                              art->width, art->height, colors::white, 1);
        const std::filesystem::path dir =
            std::filesystem::path(argv[1]) / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string path = (dir / "tandrel.png").string();
        if (ec || !canvas.writePng(path)) {
            std::fprintf(stderr, "tandrel: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
