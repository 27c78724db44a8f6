// The game's two background layers through Cairo at whole and fractional screen scales: where
// one tile of a layer meets the next, no column comes out darker than the columns beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/rooms.h"
#include "front/desktop/screen_pixels.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/world.h"

namespace tandrel {
namespace {

int brightness(Rgb c) {
    return c.r + c.g + c.b;
}

// The columns darker than both their neighbours in most device rows from room row `top` to
// `bottom`: a seam runs down the whole layer, while the pictures' own detail (a cloud's edge)
// makes a dip here and there.
std::string darkColumns(CairoCanvas& canvas, int top, int bottom) {
    cairo_surface_t* screen = canvas.screenSurface();
    const int width = cairo_image_surface_get_width(screen);
    const int y0 = static_cast<int>(top * canvas.pixelScale());
    const int y1 = static_cast<int>(bottom * canvas.pixelScale());
    std::ostringstream found;
    for (int x = 1; x + 1 < width; ++x) {
        int dips = 0, depth = 0;
        for (int y = y0; y < y1; ++y) {
            const int here = brightness(pixelAt(canvas, x, y));
            const int dip = std::min(brightness(pixelAt(canvas, x - 1, y)),
                                     brightness(pixelAt(canvas, x + 1, y))) -
                            here;
            if (dip > 3) ++dips;
            depth = std::max(depth, dip);
        }
        if (dips * 2 > y1 - y0) found << " column " << x << " (down to -" << depth << ")";
    }
    return found.str();
}

TEST(LayersScreenshot, TilesMeetWithoutASeamAtAnyScale) {
    HeadlessPlatform p;
    setUpWorld(p.world);
    RoomDef room;
    room.name = "layers";
    room.layers[0].picture = p.world.pictures().idOf("background_jungle");
    room.layers[1].picture = p.world.pictures().idOf("background_river");
    room.layers[1].alpha = 0.9;  // as in the game room: its seam is over the jungle
    p.world.addRoom(room);
    ASSERT_TRUE(p.world.startRoom("layers"));
    CairoCanvas canvas(p.world.pictures());
    p.world.setCanvas(canvas);

    struct Case {
        double scale;
        double nearOffset, farOffset;  // the junctions fall inside device pixels
    };
    // 5/6 is an 800 x 480 room in a 1000 x 400 window.
    const Case cases[] = {
        {1, -337.5, -57.5}, {1.25, -337, -57}, {1.5, -337, -57},
        {2, -250.3, -41.7}, {2.5, -337, -57},  {5.0 / 6, -337, -57},
    };
    for (const Case& c : cases) {
        canvas.setScreen(800, 480, c.scale);
        p.world.layer(0).xOffset = c.nearOffset;
        p.world.layer(1).xOffset = c.farOffset;
        p.frame();
        const std::string sky = darkColumns(canvas, 50, 140);
        const std::string river = darkColumns(canvas, 440, 476);
        EXPECT_EQ(sky + river, "") << "at scale " << c.scale;
        if (!sky.empty() || !river.empty())
            canvas.writePng((std::filesystem::path(testing::TempDir()) /
                             ("layers_" + std::to_string(c.scale) + ".png"))
                                .string());
    }
}

}  // namespace
}  // namespace tandrel
