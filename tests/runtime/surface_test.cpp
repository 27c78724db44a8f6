// Off-screen surfaces: power-of-two sides, what a platform refuses, and a lost surface.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tandrel/headless/recording_canvas.h"
#include "tandrel/runtime/canvas.h"

namespace tandrel {
namespace {

TEST(SurfaceSide, RoundsUpToAWholePixelThenToAPowerOfTwo) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double size;
        int side;
    };
    // 128.5 becomes 129 and then 256, while 128 stays as it is. Zero and negative sizes give the
    // smallest side, 1; a size too large, infinite or NaN gives 0, which is no usable side.
    const Case cases[] = {{0, 1},     {-5, 1},    {1, 1},     {1.2, 2},
                          {2, 2},     {100, 128}, {128, 128}, {128.5, 256},
                          {400, 512}, {1e12, 0},  {inf, 0},   {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(surfaceSide(c.size), c.side) << c.size;
}

TEST(RecordingCanvasSurfaces, RefusesWhatThePlatformCannotMakeAndLosesSurfaces) {
    RecordingCanvas canvas;
    canvas.largestSurface = 256;
    // 512 exceeds the limit of 256 set above, whereas a side of exactly 256 is accepted below.
    EXPECT_EQ(canvas.createSurface(512, 16), noImage);
    EXPECT_EQ(canvas.createSurface(0, 16), noImage);
    const ImageId s = canvas.createSurface(256, 64);
    ASSERT_NE(s, noImage);
    const ImageId shot = canvas.snapshot();
    canvas.setTarget(s);
    // The surface is lost while it is the drawing target, the case in which the canvas has to
    // change its target by itself.
    canvas.loseSurfaces();
    EXPECT_FALSE(canvas.imageExists(s));
    EXPECT_TRUE(canvas.imageExists(shot));  // snapshots are plain images, not lost
    canvas.rect(0, 0, 1, 1, colors::white, false);
    EXPECT_EQ(canvas.calls().back().target, noImage);  // drawing goes back to the screen
    canvas.freeImage(shot);
    // Only the snapshot was freed by hand, so the lost surface must have left the count on its
    // own.
    EXPECT_EQ(canvas.liveImages(), 0u);
}

}  // namespace
}  // namespace tandrel
