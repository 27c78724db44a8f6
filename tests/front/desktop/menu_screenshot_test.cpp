// The welcome menu as the player sees it, drawn through Cairo after the splash: the panel, its
// picture, the title, the icons and Play where the layout puts them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/rooms.h"
#include "front/desktop/screen_pixels.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

TEST(MenuScreenshot, TheWelcomeMenuLooksAsLaidOut) {
    HeadlessPlatform p;
    setUpWorld(p.world);
    CairoCanvas canvas(p.world.pictures());
    p.world.setCanvas(canvas);
    p.world.fixSeed(1);
    p.world.startRoom(firstRoomName(p.world));
    p.frames(140);

    const bool ok = expectSpots(
        canvas,
        {
            {"Play's gold face", 470, 365,
             [](Rgb c) { return c.r > 230 && c.g > 200 && c.b < 130; }},
            {"the panel's wooden rim", 156, 300,
             [](Rgb c) { return c.r > c.g && c.g > c.b && c.r > 90 && c.r < 200; }},
            {"the panel picture's sky", 200, 205,
             [](Rgb c) { return c.b > 200 && c.b > c.r + 60; }},
            {"the Facebook icon", 252, 395, [](Rgb c) { return c.b > 120 && c.b > c.r + 40; }},
            {"the sky above the panel", 400, 100, [](Rgb c) { return c.b > c.r; }},
            {"the river below it", 400, 470, [](Rgb c) { return c.b > c.r + 30; }},
        });
    // The title's yellow letters are somewhere in its row.
    int yellow = 0;
    for (int x = 330; x < 620; ++x)
        for (int y = 175; y < 225; ++y) {
            const Rgb c = pixelAt(canvas, x, y);
            yellow += c.r > 200 && c.g > 200 && c.b < 90;
        }
    EXPECT_GT(yellow, 50);
    if (!ok || yellow <= 50)
        canvas.writePng((std::filesystem::path(testing::TempDir()) / "menu.png").string());
}

}  // namespace
}  // namespace tandrel
