#pragma once
// The welcome menu after the splash, as the player sees it whatever drew it: the panel, its
// picture, the title, the icons and Play where the layout puts them, in room pixels.

#include <vector>

#include "front/desktop/screen_pixels.h"

namespace tandrel {

/// Whether the screenshot shows the welcome menu; each spot that does not look right is a
/// failure naming its colour.
inline bool expectWelcomeMenu(const PixelReader& pixel) {
    const std::vector<Spot> spots = {
        {"Play's gold face", 470, 365, [](Rgb c) { return c.r > 230 && c.g > 200 && c.b < 130; }},
        {"the panel's wooden rim", 156, 300,
         [](Rgb c) { return c.r > c.g && c.g > c.b && c.r > 90 && c.r < 200; }},
        {"the panel picture's sky", 200, 205, [](Rgb c) { return c.b > 200 && c.b > c.r + 60; }},
        {"the Facebook icon", 252, 395, [](Rgb c) { return c.b > 120 && c.b > c.r + 40; }},
        {"the sky above the panel", 400, 100, [](Rgb c) { return c.b > c.r; }},
        {"the river below it", 400, 470, [](Rgb c) { return c.b > c.r + 30; }},
    };
    const bool ok = expectSpots(pixel, spots);
    // The title's yellow letters are somewhere in its row.
    int yellow = 0;
    for (int x = 330; x < 620; ++x)
        for (int y = 175; y < 225; ++y) {
            const Rgb c = pixel(x, y);
            yellow += c.r > 200 && c.g > 200 && c.b < 90;
        }
    EXPECT_GT(yellow, 50) << "the title's yellow letters";
    return ok && yellow > 50;
}

}  // namespace tandrel
