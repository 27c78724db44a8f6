// The GPU canvas in an off-screen context of Mesa's software GL: batching, surfaces and
// snapshots, a lost context, pictures and texts larger than a page or the GPU's textures, an
// atlas that fills, a storm of screen sizes, and the primitives against Cairo's.

#include "platform/gl/gl_canvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gpu/picture_difference.h"
#include "platform/desktop/gpu_screen.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/runtime/picture.h"

namespace tandrel {
namespace {

struct Px {
    int r, g, b, a;
};

// A picture of one colour (opaque), its reference point at its centre.
Picture solid(int w, int h, Color c) {
    Picture p;
    p.width = w;
    p.height = h;
    p.xorigin = w / 2;
    p.yorigin = h / 2;
    const std::uint32_t px = 0xff000000u | (std::uint32_t(colorRed(c)) << 16) |
                             (std::uint32_t(colorGreen(c)) << 8) | std::uint32_t(colorBlue(c));
    p.frames.assign(1, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, px));
    return p;
}

class GlCanvasTest : public testing::Test {
  protected:
    void SetUp() override {
        red = bank.add(solid(20, 10, colors::red));
        wide = bank.add(solid(3000, 40, colors::blue));
        huge = bank.add(solid(40000, 4, colors::yellow));
        gpu = std::make_unique<GpuScreen>(bank);
        const std::string why = gpu->open();
        if (!why.empty()) GTEST_SKIP() << "no GL here: " << why;
        canvas().setScreen(200, 120);
        canvas().clear(colors::black, 1);
    }
    GlCanvas& canvas() { return gpu->canvas(); }
    Px at(int x, int y) {
        const std::vector<std::uint32_t> px = canvas().readScreen();
        const std::uint32_t p =
            px.at(static_cast<std::size_t>(y) * canvas().screenPixelsWide() + x);
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
    }

    PictureBank bank;
    ImageId red = noImage, wide = noImage, huge = noImage;
    std::unique_ptr<GpuScreen> gpu;
};

TEST_F(GlCanvasTest, PicturesShapesAndTextsOfOneFrameGoInOneDrawCall) {
    canvas().takeDrawCalls();
    canvas().rect(0, 0, 200, 120, colors::navy, false);
    canvas().image(red, 0, 50, 50);
    canvas().ellipse(100, 10, 140, 50, colors::white, colors::grey, false);
    canvas().text(10, 80, "Score: 12", TextStyle{});
    canvas().line(0, 0, 200, 120, 2, colors::yellow);
    canvas().readScreen();
    EXPECT_EQ(canvas().takeDrawCalls(), 1);
    // Each change of blending ends a batch.
    canvas().setBlend(Blend::add);
    canvas().image(red, 0, 60, 60);
    canvas().setBlend(Blend::normal);
    canvas().image(red, 0, 70, 70);
    canvas().readScreen();
    EXPECT_EQ(canvas().takeDrawCalls(), 2);
}

TEST_F(GlCanvasTest, SurfacesAndSnapshotsKeepWhatWasDrawnIntoThem) {
    const ImageId s = canvas().createSurface(40, 30);
    ASSERT_NE(s, noImage);
    canvas().setTarget(s);
    canvas().clear(colors::black, 0);
    canvas().rect(0, 0, 20, 30, colors::yellow, false);
    canvas().resetTarget();
    canvas().clear(colors::navy, 1);
    canvas().image(s, 0, 100, 50);
    EXPECT_EQ(at(105, 60).g, 255);  // the surface's yellow half
    EXPECT_EQ(at(130, 60).b, 128);  // its transparent half shows the navy
    const ImageId shot = canvas().snapshot();
    canvas().clear(colors::black, 1);
    canvas().image(shot, 0, 0, 0);
    EXPECT_EQ(at(105, 60).g, 255);  // the snapshot is the screen as it was
    EXPECT_TRUE(canvas().imageExists(shot));
    canvas().freeImage(shot);
    canvas().freeImage(s);
    EXPECT_FALSE(canvas().imageExists(s));
    EXPECT_EQ(canvas().createSurface(0, 10), noImage);
    EXPECT_EQ(canvas().createSurface(20000, 10), noImage);
}

TEST_F(GlCanvasTest, ALostContextDropsTheSurfacesAndDrawsAgainInTheNext) {
    canvas().image(red, 0, 50, 50);
    const ImageId s = canvas().createSurface(40, 30);
    ASSERT_TRUE(canvas().imageExists(s));
    canvas().contextLost();
    // Without a context nothing is drawn and nothing breaks.
    canvas().image(red, 0, 50, 50);
    canvas().text(10, 10, "lost", TextStyle{});
    EXPECT_EQ(canvas().snapshot(), noImage);
    EXPECT_TRUE(canvas().readScreen().empty());
    ASSERT_EQ(gpu->renew(), "");
    EXPECT_FALSE(canvas().imageExists(s));  // its owner makes it again
    canvas().clear(colors::black, 1);
    canvas().image(red, 0, 50, 50);  // uploaded again into the new context
    EXPECT_EQ(at(50, 50).r, 255);
    EXPECT_EQ(at(50, 50).b, 0);
}

TEST_F(GlCanvasTest, PicturesAndTextsLargerThanAPageAreDrawn) {
    canvas().setScreen(200, 120, 1);
    canvas().image(wide, 0, 100, 60);  // 3000 wide: a texture of its own
    EXPECT_EQ(at(5, 60).b, 255);
    EXPECT_EQ(at(195, 60).b, 255);
    // Beyond the GPU's largest texture: drawn from fewer pixels.
    canvas().image(huge, 0, 100, 20, 0.01, 2, 0, colors::white, 1);
    EXPECT_GT(at(100, 20).g, 200);
    // A text far wider than a page is drawn at the largest scale that fits, not dropped.
    canvas().clear(colors::black, 1);
    TextStyle big;
    big.color = colors::white;
    big.xscale = big.yscale = 8;
    canvas().text(0, 0, std::string(40, 'W'), big);
    int lit = 0;
    for (int x = 0; x < 200; x += 4) lit += at(x, 60).r > 128;
    EXPECT_GT(lit, 10);
}

TEST_F(GlCanvasTest, AFullAtlasStartsAgainAndEveryLaterTextAndPictureIsRight) {
    TextStyle style;
    style.color = colors::white;
    style.xscale = style.yscale = 2;
    for (int i = 0; i < 1500; ++i) {
        canvas().clear(colors::black, 1);
        canvas().text(0, 0, "a long line of text that fills the atlas " + std::to_string(i), style);
        canvas().image(red, 0, 150, 60);
    }
    EXPECT_EQ(at(150, 60).r, 255);
    int lit = 0;
    for (int x = 0; x < 200; ++x) lit += at(x, 14).r > 128;
    EXPECT_GT(lit, 5);
}

TEST_F(GlCanvasTest, AStormOfScreenSizesEndsWithTheRightPicture) {
    for (int i = 0; i < 200; ++i) {
        canvas().setScreen(200 + i * 7 % 300, 120 + i * 13 % 200, 1 + (i % 4) * 0.5);
        canvas().clear(colors::black, 1);
        canvas().image(red, 0, 50, 50);
    }
    canvas().setScreen(200, 120, 2);
    canvas().clear(colors::navy, 1);
    canvas().image(red, 0, 50, 50);
    EXPECT_EQ(canvas().screenPixelsWide(), 400);
    EXPECT_EQ(at(100, 100).r, 255);  // the picture's centre, at twice the density
    EXPECT_EQ(at(10, 10).b, 128);
}

// The same calls on both canvases: the GPU's picture within a few levels of Cairo's on
// average, and within 64 on all but the pixels of antialiased edges.
TEST_F(GlCanvasTest, EachPrimitiveLooksAsCairoDrawsIt) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    const ImageId r = red;
    const std::vector<Case> cases = {
        {"four-colour rectangle",
         [](Canvas& c) {
             c.rect(10, 10, 190, 110, colors::red, colors::yellow, colors::blue, colors::white,
                    false);
         }},
        {"two-colour outline",
         [](Canvas& c) {
             c.rect(10, 10, 190, 110, colors::red, colors::red, colors::blue, colors::blue, true);
         }},
        {"shaded ellipse",
         [](Canvas& c) { c.ellipse(20, 10, 180, 110, colors::white, colors::navy, false); }},
        {"rounded outline",
         [](Canvas& c) {
             c.roundRect(20, 10, 180, 110, 20, 20, colors::white, colors::yellow, true);
         }},
        {"shaded rounded rectangle",
         [](Canvas& c) {
             c.roundRect(20, 10, 180, 110, 30, 15, colors::yellow, colors::red, false);
         }},
        {"wide line", [](Canvas& c) { c.line(10, 100, 190, 20, 6, colors::orange); }},
        {"turned tinted picture",
         [r](Canvas& c) { c.image(r, 0, 100, 60, 3, 2, 30, colors::silver, 0.7); }},
        {"added glow",
         [r](Canvas& c) {
             c.rect(0, 0, 200, 120, colors::navy, false);
             c.setBlend(Blend::add);
             c.image(r, 0, 100, 60, 4, 4, 0, colors::white, 0.5);
             c.setBlend(Blend::normal);
         }},
        {"text with outline",
         [](Canvas& c) {
             TextStyle s;
             s.color = colors::yellow;
             c.decoratedText(20, 40, "Game Over!", s, {2, 2, colors::black});
         }},
    };
    for (double scale : {1.0, 1.5}) {
        for (const Case& k : cases) {
            CairoCanvas cairo(bank);
            cairo.setScreen(200, 120, scale);
            cairo.clear(colors::darkGrey, 1);
            k.draw(cairo);
            canvas().setScreen(200, 120, scale);
            canvas().clear(colors::darkGrey, 1);
            k.draw(canvas());
            const std::vector<std::uint32_t> gl = canvas().readScreen();
            cairo_surface_t* s = cairo.screenSurface();
            const auto* ref =
                reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
            const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
            ASSERT_EQ(gl.size(), static_cast<std::size_t>(w) * h);
            const gpu_testing::Difference d = gpu_testing::compare(gl, ref, w, h);
            EXPECT_LT(d.mean, 2.0) << k.name << " at " << scale;
            EXPECT_LT(d.far, 0.02) << k.name << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace tandrel
