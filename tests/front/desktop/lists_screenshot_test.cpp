// The gallery's lists page drawn through Cairo: the highlight of the picked row, the header
// band, rows of the extended list clipped under its title band, pictures in the strip and the
// carousel's own pick, where the page puts them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/rooms.h"
#include "front/desktop/screen_pixels.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/gallery.h"

namespace tandrel {
namespace {

int listsPage() {
    const auto& pages = galleryPages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].title == "lists") return static_cast<int>(i);
    return -1;
}

TEST(ListsScreenshot, TheListsPageLooksAsLaidOut) {
    HeadlessPlatform p;
    setUpWorld(p.world);
    CairoCanvas canvas(p.world.pictures());
    p.world.setCanvas(canvas);
    ASSERT_TRUE(p.world.startRoom("gallery"));
    p.frame();
    ASSERT_GE(listsPage(), 0);
    p.world.first<gallery_controller>()->pendingPage = listsPage();
    p.frames(20);  // the page is built and the memo wrapped

    auto grey = [](Rgb c) { return c.r > 110 && c.r < 150 && c.g > 110 && c.g < 150; };
    const bool ok = expectSpots(
        canvas,
        {
            {"the picked row's blue highlight", 120, 117,
             [](Rgb c) { return c.b > 100 && c.r < 60 && c.g < 60; }},
            {"a white row", 120, 76, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }},
            {"the header band", 25, 52, grey},
            {"the extended list's title band, over its rows", 420, 52, grey},
            {"the extended list's first card", 560, 90,
             [](Rgb c) { return c.g > c.r + 25 && c.g > c.b + 25; }},
            {"the credits' dark back", 20, 330, [](Rgb c) { return c.r < 60 && c.g < 60; }},
            {"the carousel's pick", 537, 378, [](Rgb c) { return c.b > 150 && c.r < 60; }},
        });
    // The star's gold in the strip's first cell and the heart's red in the second.
    int gold = 0, red = 0;
    for (int x = 400; x < 580; ++x)
        for (int y = 272; y < 330; ++y) {
            const Rgb c = pixelAt(canvas, x, y);
            if (x < 490) gold += c.r > 200 && c.g > 120 && c.b < 90;
            if (x >= 490) red += c.r > 150 && c.g < 80 && c.b < 80;
        }
    EXPECT_GT(gold, 40);
    EXPECT_GT(red, 40);
    if (!ok || gold <= 40 || red <= 40)
        canvas.writePng((std::filesystem::path(testing::TempDir()) / "lists.png").string());
}

}  // namespace
}  // namespace tandrel
