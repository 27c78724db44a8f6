// The welcome menu as the player sees it, drawn through Cairo after the splash (menu_spots.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/rooms.h"
#include "front/desktop/menu_spots.h"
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

    const bool ok = expectWelcomeMenu([&](int x, int y) { return pixelAt(canvas, x, y); });
    if (!ok) canvas.writePng((std::filesystem::path(testing::TempDir()) / "menu.png").string());
}

}  // namespace
}  // namespace tandrel
