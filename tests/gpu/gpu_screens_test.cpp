// Every screen of the game and every page of the gallery drawn through the GPU canvas (Mesa's
// software GL, off screen) against the same frames drawn through Cairo, the reference. Two
// worlds run the same seed and the same input, one on each canvas. Edges differ by their
// antialiasing and glyphs by their placement within a pixel, so the picture is compared by its
// mean difference per channel (under 2.5 of 255) and by the share of pixels with a channel off
// by more than 64 (under 1.5 %).

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/rooms.h"
#include "gpu/picture_difference.h"
#include "platform/desktop/gpu_screen.h"
#include "play/game.h"
#include "play/toy.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/runtime/keys.h"

namespace tandrel {
namespace {

using gpu_testing::compare;
using gpu_testing::Difference;

// How a screen is reached: the room, then what the player does.
struct Screen {
    std::string name;
    std::string room;
    std::function<void(HeadlessPlatform&)> reach;
    double scale = 1;  ///< device pixels per room pixel: a larger window
};

std::vector<Screen> screens() {
    std::vector<Screen> list = {
        {"splash", "", [](HeadlessPlatform& p) { p.frames(40); }},
        {"menu", "", [](HeadlessPlatform& p) { p.frames(140); }},
        {"play", "",
         [](HeadlessPlatform& p) {
             p.frames(140);
             p.tap(470, 365);  // Play
             p.frames(60);
         }},
        {"pause", "",
         [](HeadlessPlatform& p) {
             p.frames(140);
             p.tap(470, 365);
             p.frames(40);
             p.keyDown(keys::control);
             p.frame();
             p.keyUp(keys::control);
             p.frames(30);
         }},
        {"game over", "",
         [](HeadlessPlatform& p) {
             p.frames(140);
             p.tap(470, 365);
             p.frames(40);
             p.world.first<game>()->curScore = 7;
             p.world.first<toy>()->onVine = 0;  // let go over the water
             p.world.first<toy>()->y = 440;
             p.frames(80);
         }},
    };
    // At a window's higher densities the texts are drawn at that density, not scaled up.
    list.push_back({"menu at 2x", "", [](HeadlessPlatform& p) { p.frames(140); }, 2});
    list.push_back({"lists at 1.5x", "gallery",
                    [](HeadlessPlatform& p) {
                        p.frame();
                        p.world.first<gallery_controller>()->pendingPage = 2;
                        p.frames(30);
                    },
                    1.5});
    for (int page = 0; page < static_cast<int>(galleryPages().size()); ++page)
        list.push_back(
            {"gallery page " + std::to_string(page + 1), "gallery", [page](HeadlessPlatform& p) {
                 p.frame();
                 p.world.first<gallery_controller>()->pendingPage = page;
                 p.frames(30);
             }});
    return list;
}

void reach(HeadlessPlatform& p, const Screen& s) {
    setUpWorld(p.world);
    p.world.fixSeed(1);
    p.world.startRoom(s.room.empty() ? firstRoomName(p.world) : s.room);
    s.reach(p);
}

TEST(GpuScreens, EveryScreenMatchesCairos) {
    for (const Screen& s : screens()) {
        HeadlessPlatform cairoWorld;
        CairoCanvas cairo(cairoWorld.world.pictures());
        cairo.setScreen(800, 480, s.scale);
        cairoWorld.world.setCanvas(cairo);
        reach(cairoWorld, s);

        HeadlessPlatform gpuWorld;
        GpuScreen gpu(gpuWorld.world.pictures());
        const std::string why = gpu.open();
        if (!why.empty()) GTEST_SKIP() << "no GL here: " << why;
        gpu.canvas().setScreen(800, 480, s.scale);
        gpuWorld.world.setCanvas(gpu.canvas());
        reach(gpuWorld, s);

        cairo_surface_t* ref = cairo.screenSurface();
        const int w = cairo_image_surface_get_width(ref), h = cairo_image_surface_get_height(ref);
        ASSERT_EQ(gpu.canvas().screenPixelsWide(), w);
        ASSERT_EQ(gpu.canvas().screenPixelsHigh(), h);
        const Difference d = compare(
            gpu.canvas().readScreen(),
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(ref)), w, h);
        std::printf("  %-16s mean %.2f, far %.3f %%\n", s.name.c_str(), d.mean, d.far * 100);
        // The GPU fills a pixel or leaves it where Cairo covers part of it: at a density of 1.5
        // every other edge of a control falls on half a pixel, most of the pixels far off.
        const bool ok = d.mean < 2.5 && d.far < 0.015;
        EXPECT_TRUE(ok) << s.name << ": mean difference " << d.mean << ", " << d.far * 100
                        << " % of pixels far off, the first at " << d.farX << "," << d.farY;
        if (!ok || std::getenv("TANDREL_KEEP_SCREENS")) {
            const std::filesystem::path dir = testing::TempDir();
            std::string file = s.name;
            for (char& c : file)
                if (c == ' ') c = '_';
            cairo.writePng((dir / (file + "_cairo.png")).string());
            gpu.writePng((dir / (file + "_gl.png")).string());
        }
    }
}

}  // namespace
}  // namespace tandrel
