// Screenshots through the Cairo canvas, checked at chosen pixels against colours worked out
// here from the shapes' geometry. A failing test writes its picture next to the test's temp
// files so it can be looked at.

#include "tandrel/desktop/cairo_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/gl/gated_canvas.h"
#include "tandrel/runtime/picture.h"

namespace tandrel {
namespace {

struct Px {
    int r, g, b;
};

Px mixed(Color from, Color to, double f) {
    auto ch = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return {ch(colorRed(from), colorRed(to)), ch(colorGreen(from), colorGreen(to)),
            ch(colorBlue(from), colorBlue(to))};
}

Px rgb(Color c) {
    return {colorRed(c), colorGreen(c), colorBlue(c)};
}

class CairoCanvasTest : public testing::Test {
  protected:
    void SetUp() override { screen(200, 120); }

    void TearDown() override {
        if (!HasFailure()) return;
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        const std::string path = (std::filesystem::path(testing::TempDir()) /
                                  (std::string("cairo_") + info->name() + ".png"))
                                     .string();
        canvas.writePng(path);
        std::cerr << "screenshot of the failure: " << path << "\n";
    }

    void screen(int w, int h, double scale = 1) {
        canvas.setScreen(w, h, scale);
        canvas.clear(colors::black, 1);
    }

    // The colour of the device pixel under a point given in room units.
    Px at(double x, double y) {
        cairo_surface_t* s = canvas.screenSurface();
        const int px = static_cast<int>(std::floor(x * canvas.pixelScale()));
        const int py = static_cast<int>(std::floor(y * canvas.pixelScale()));
        const int stride = cairo_image_surface_get_stride(s);
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(py) * stride);
        const std::uint32_t p = row[px];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff)};
    }

    void expectPixel(double x, double y, Px want, int tolerance, const char* what) {
        const Px got = at(x, y);
        EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance &&
                    std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance)
            << what << " at (" << x << ", " << y << "): got " << got.r << "," << got.g << ","
            << got.b << " want " << want.r << "," << want.g << "," << want.b;
    }

    // The bounding box of pixels brighter than a threshold, in room units.
    Box ink(int threshold = 80) {
        const int w = canvas.screenWidth(), h = canvas.screenHeight();
        int l = w, t = h, r = -1, b = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Px p = at(x + 0.5, y + 0.5);
                if (std::max({p.r, p.g, p.b}) < threshold) continue;
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
            }
        if (r < 0) return {};
        return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
    }

    ImageId addPicture(const std::string& name, int w, int h, int xo, int yo,
                       std::vector<std::uint32_t> pixels) {
        Picture p;
        p.name = name;
        p.width = w;
        p.height = h;
        p.xorigin = xo;
        p.yorigin = yo;
        p.frames.push_back(std::move(pixels));
        return bank.add(std::move(p));
    }

    PictureBank bank;
    CairoCanvas canvas{bank};
};

constexpr std::uint32_t kWhitePx = 0xffffffff, kGreyPx = 0xff808080, kRedPx = 0xffff0000,
                        kBluePx = 0xff0000ff;

TEST_F(CairoCanvasTest, ShadedRoundRectRunsFromCentreToEdgeAlongEveryRay) {
    // 160 x 80 around (100, 60), corner radius 16.
    canvas.roundRect(20, 20, 180, 100, 16, 16, colors::white, colors::blue, false);
    expectPixel(100.5, 60.5, rgb(colors::white), 3, "centre");
    // Halfway to the right edge and halfway to the bottom edge have the same colour: the
    // shading is scaled from the box, not a circle.
    expectPixel(139.5, 59.5, mixed(colors::white, colors::blue, 39.5 / 80), 4, "right half");
    expectPixel(99.5, 79.5, mixed(colors::white, colors::blue, 19.5 / 40), 4, "bottom half");
    // Off the axes the reach is still the larger of the two box fractions (an elliptical
    // gradient would give 0.78 here).
    expectPixel(159.5, 69.5, mixed(colors::white, colors::blue, 59.5 / 80), 4, "off axis");
    expectPixel(178.5, 60.5, mixed(colors::white, colors::blue, 78.5 / 80), 6, "near the edge");
    expectPixel(21.5, 21.5, rgb(colors::black), 0, "cut-off corner");
    expectPixel(181.5, 60.5, rgb(colors::black), 0, "outside");

    screen(200, 120);
    canvas.roundRect(20, 20, 180, 100, 16, 16, colors::white, colors::blue, true);
    expectPixel(100.5, 20.5, rgb(colors::blue), 3, "outline in the edge colour");
    expectPixel(100.5, 23.5, rgb(colors::black), 0, "inside an outline");
    expectPixel(20.5, 60.5, rgb(colors::blue), 3, "left side of the outline");
}

TEST_F(CairoCanvasTest, ShadedEllipseRunsFromCentreToEdgeInItsOwnShape) {
    canvas.ellipse(20, 20, 180, 100, colors::yellow, colors::red, false);
    const double nearCentre = std::hypot(0.5 / 80, 0.5 / 40);
    expectPixel(100.5, 60.5, mixed(colors::yellow, colors::red, nearCentre), 2, "centre");
    expectPixel(139.5, 59.5, mixed(colors::yellow, colors::red, 0.4938), 4, "on the long axis");
    expectPixel(99.5, 79.5, mixed(colors::yellow, colors::red, 0.4875), 4, "on the short axis");
    const double diagonal = std::hypot(39.5 / 80, 19.5 / 40);
    expectPixel(139.5, 79.5, mixed(colors::yellow, colors::red, diagonal), 4, "diagonal");
    expectPixel(25.5, 25.5, rgb(colors::black), 0, "outside the ellipse");
    expectPixel(40.5, 35.5, mixed(colors::yellow, colors::red, std::hypot(59.5 / 80, 24.5 / 40)), 6,
                "inside, near the rim");

    // The circle precision shapes the outline: four segments make a diamond.
    screen(200, 120);
    canvas.setCirclePrecision(4);
    canvas.ellipse(20, 20, 180, 100, colors::yellow, colors::red, false);
    expectPixel(40.5, 35.5, rgb(colors::black), 0, "outside the diamond");
    expectPixel(100.5, 60.5, mixed(colors::yellow, colors::red, nearCentre), 2, "diamond centre");
}

TEST_F(CairoCanvasTest, FourCornerRectangleMixesTheCorners) {
    canvas.rect(20, 20, 120, 100, colors::red, colors::yellow, colors::blue, colors::black, false);
    expectPixel(20.5, 20.5, rgb(colors::red), 4, "top left");
    expectPixel(119.5, 20.5, rgb(colors::yellow), 4, "top right");
    expectPixel(119.5, 99.5, rgb(colors::blue), 4, "bottom right");
    expectPixel(20.5, 99.5, rgb(colors::black), 4, "bottom left");
    // The middle is the average of all four: (255+255+0+0)/4, (0+255+0+0)/4, (0+0+255+0)/4.
    expectPixel(70, 60, {128, 64, 64}, 4, "middle");
    expectPixel(121.5, 60, rgb(colors::black), 0, "outside");
}

TEST_F(CairoCanvasTest, RotatedScaledTextBreaksLinesAtHash) {
    screen(300, 200);
    TextStyle s;
    s.font = 1;
    s.color = colors::white;
    s.xscale = 1.5;
    s.angle = 90;  // counterclockwise: the lines run upwards, the second to the right
    const std::string text = "Tandrel#Two";
    const double wLong = canvas.textWidth(1, "Tandrel"), wShort = canvas.textWidth(1, "Two");
    const double lh = canvas.textHeight(1, "X");
    ASSERT_DOUBLE_EQ(canvas.textWidth(1, text), wLong);
    ASSERT_DOUBLE_EQ(canvas.textHeight(1, text), 2 * lh);
    canvas.text(100, 180, text, s);

    const Box all = ink();
    EXPECT_GE(all.left, 99);
    EXPECT_LE(all.right(), 100 + 2 * lh + 1);
    EXPECT_GE(all.top, 180 - 1.5 * wLong - 1);
    EXPECT_LE(all.bottom(), 181);
    EXPECT_GT(all.height, 0.85 * 1.5 * wLong) << "the long line is scaled by 1.5";
    EXPECT_GT(all.width, lh) << "two lines side by side";

    // The second line is the shorter one: its band holds nothing above its own length.
    bool inkAboveShort = false, inkInShort = false;
    for (int y = 0; y < 200; ++y)
        for (double x = 100 + lh + 2; x < 100 + 2 * lh - 2; ++x) {
            const Px p = at(x, y + 0.5);
            if (std::max({p.r, p.g, p.b}) < 80) continue;
            (y < 180 - 1.5 * wShort - 3 ? inkAboveShort : inkInShort) = true;
        }
    EXPECT_TRUE(inkInShort);
    EXPECT_FALSE(inkAboveShort);

    // "\#" is a plain "#" on one line.
    EXPECT_DOUBLE_EQ(canvas.textHeight(0, "a\\#b"), canvas.textHeight(0, "x"));
    EXPECT_GT(canvas.textWidth(0, "a\\#b"), canvas.textWidth(0, "ab"));
}

TEST_F(CairoCanvasTest, TextIsMeasuredFromTheRealFont) {
    EXPECT_LT(canvas.textWidth(0, "iiiiiiii"), canvas.textWidth(0, "WWWWWWWW") / 2);
    EXPECT_GT(canvas.textWidth(1, "Score"), canvas.textWidth(0, "Score"));
    EXPECT_GT(canvas.textHeight(2, "Score"), canvas.textHeight(1, "Score"));
    EXPECT_EQ(canvas.textWidth(0, ""), 0);
    // The same at every screen scale.
    const double w = canvas.textWidth(0, "Play again");
    screen(200, 120, 2.5);
    EXPECT_DOUBLE_EQ(canvas.textWidth(0, "Play again"), w);
}

TEST_F(CairoCanvasTest, TintedStretchedImageMultipliesItsPixels) {
    const ImageId id = addPicture("halves", 2, 2, 1, 1, {kWhitePx, kGreyPx, kWhitePx, kGreyPx});
    canvas.setTextureFiltering(false);
    canvas.imageStretched(id, 0, 20, 20, 100, 50, colors::yellow, 1);
    expectPixel(40, 40, {255, 255, 0}, 1, "white times yellow");
    expectPixel(100, 40, {128, 128, 0}, 1, "grey times yellow");
    expectPixel(121, 40, rgb(colors::black), 0, "right of the stretch");
    expectPixel(40, 71, rgb(colors::black), 0, "below the stretch");
    // Half opacity over black, and the current drawing opacity when none is given.
    canvas.imageStretched(id, 0, 20, 80, 100, 20, colors::white, 0.5);
    expectPixel(40, 90, {128, 128, 128}, 2, "half opacity");
    canvas.setTextureFiltering(true);
    canvas.setAlpha(0.25);
    canvas.imageStretched(id, 0, 130, 20, 60, 60, colors::white, kCurrentAlpha);
    expectPixel(140, 50, {64, 64, 64}, 2, "current opacity");
    // Filtering on blends the two columns where they meet.
    canvas.setAlpha(1);
    canvas.imageStretched(id, 0, 130, 20, 60, 60, colors::white, 1);
    expectPixel(160, 50, {191, 191, 191}, 12, "filtered seam");
}

TEST_F(CairoCanvasTest, ImageTurnsAndScalesAroundItsReferencePoint) {
    // Red on the left half, blue on the right, the reference point at the left middle.
    const ImageId id = addPicture(
        "arrow", 4, 2, 0, 1, {kRedPx, kRedPx, kBluePx, kBluePx, kRedPx, kRedPx, kBluePx, kBluePx});
    canvas.setTextureFiltering(false);
    canvas.image(id, 0, 100, 60, 10, 10, 90, colors::white, 1);
    // Turned counterclockwise, it points up from (100, 60), 40 long and 20 wide.
    expectPixel(100.5, 45.5, rgb(colors::red), 1, "red half");
    expectPixel(100.5, 30.5, rgb(colors::blue), 1, "blue half");
    expectPixel(108.5, 45.5, rgb(colors::red), 1, "right of the middle");
    expectPixel(91.5, 45.5, rgb(colors::red), 1, "left of the middle");
    expectPixel(100.5, 65.5, rgb(colors::black), 0, "below the reference point");
    expectPixel(112.5, 45.5, rgb(colors::black), 0, "beyond its width");
    expectPixel(100.5, 18.5, rgb(colors::black), 0, "beyond its length");
}

TEST_F(CairoCanvasTest, AdditiveBlendingAddsAndSaturates) {
    canvas.clear(makeColor(100, 50, 0), 1);
    canvas.setBlend(Blend::add);
    canvas.rect(10, 10, 60, 60, makeColor(100, 100, 100), false);
    expectPixel(20, 20, {200, 150, 100}, 1, "added once");
    canvas.rect(30, 10, 60, 60, makeColor(100, 100, 100), false);
    expectPixel(40, 20, {255, 250, 200}, 1, "added twice, red saturated");
    canvas.setAlpha(0.5);
    canvas.rect(70, 10, 90, 60, makeColor(100, 100, 100), false);
    expectPixel(80, 20, {150, 100, 50}, 1, "added at half opacity");
    // Normal blending mixes instead.
    canvas.setBlend(Blend::normal);
    canvas.rect(100, 10, 120, 60, makeColor(200, 0, 0), false);
    expectPixel(110, 20, {150, 25, 0}, 1, "mixed at half opacity");
}

TEST_F(CairoCanvasTest, SurfacePartIsCopiedWhereItBelongs) {
    const ImageId s = canvas.createSurface(64, 32);
    ASSERT_NE(s, noImage);
    EXPECT_TRUE(canvas.imageExists(s));
    EXPECT_GE(s, 1000) << "surface ids stay clear of picture numbers";
    canvas.setTarget(s);
    canvas.clear(colors::black, 0);
    canvas.rect(0, 0, 32, 32, colors::red, false);
    canvas.rect(32, 0, 64, 32, colors::blue, false);
    canvas.resetTarget();
    expectPixel(10, 10, rgb(colors::black), 0, "the screen is untouched by surface drawing");

    canvas.setTextureFiltering(false);
    canvas.imagePart(s, 0, 24, 0, 16, 32, 100, 50, 2, 1, colors::white, 1);
    expectPixel(105, 60, rgb(colors::red), 1, "first half of the part");
    expectPixel(125, 60, rgb(colors::blue), 1, "second half of the part");
    expectPixel(99, 60, rgb(colors::black), 0, "left of the part");
    expectPixel(133, 60, rgb(colors::black), 0, "right of the part");
    expectPixel(110, 83, rgb(colors::black), 0, "below the part");
    // A part hanging over the surface's edge draws only what is on the surface, in place.
    canvas.imagePart(s, 0, 56, -8, 16, 48, 150, 20, 1, 1, colors::white, 1);
    expectPixel(152, 35, rgb(colors::blue), 1, "on the surface");
    expectPixel(152, 25, rgb(colors::black), 0, "above the surface");
    expectPixel(160, 35, rgb(colors::black), 0, "beyond the surface");

    // A surface drawn into itself is safe; a freed surface draws nothing.
    canvas.setTarget(s);
    canvas.image(s, 0, 8, 0);
    canvas.resetTarget();
    canvas.freeImage(s);
    EXPECT_FALSE(canvas.imageExists(s));
    canvas.image(s, 0, 0, 100);
    expectPixel(10, 110, rgb(colors::black), 0, "freed surface");
    EXPECT_EQ(canvas.dynamicImageCount(), 0u);
}

TEST_F(CairoCanvasTest, SnapshotKeepsTheScreenAsItWas) {
    canvas.rect(10, 10, 20, 20, makeColor(0, 255, 0), false);
    const ImageId s = canvas.createSurface(16, 16);
    canvas.setTarget(s);  // a snapshot takes the screen, whatever the target
    const ImageId snap = canvas.snapshot();
    ASSERT_NE(snap, noImage);
    canvas.resetTarget();
    canvas.clear(colors::black, 1);
    canvas.image(snap, 0, 100, 0);
    expectPixel(115, 15, {0, 255, 0}, 1, "the snapshot drawn elsewhere");
    expectPixel(15, 15, rgb(colors::black), 0, "the cleared screen");
}

TEST_F(CairoCanvasTest, BadArgumentsDrawNothingAndTheCanvasGoesOn) {
    const ImageId id = addPicture("dot", 1, 1, 0, 0, {kWhitePx});
    Picture sized;
    sized.name = "sized";
    sized.width = sized.height = 10;
    const ImageId sizeOnly = bank.add(sized);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    canvas.image(id, 0, 10, 10, 0, 1, 0, colors::white, 1);
    canvas.image(id, 0, nan, 10, 1, 1, 0, colors::white, 1);
    canvas.image(sizeOnly, 0, 10, 10);
    canvas.image(12345, 0, 10, 10);
    canvas.imageStretched(id, 0, 10, 10, 0, 5, colors::white, 1);
    canvas.ellipse(nan, 0, 10, 10, colors::white, colors::white, false);
    canvas.roundRect(0, 0, inf, 10, 4, 4, colors::white, colors::red, false);
    TextStyle flat;
    flat.yscale = 0;
    canvas.text(10, 10, "flat", flat);
    TextStyle plain;
    plain.color = colors::white;
    canvas.text(10, 10, "bad \xff\xfe utf-8 \xc0\xaf", plain);
    EXPECT_GT(canvas.textWidth(0, "\xe2\x82"), 0);
    EXPECT_TRUE(std::isfinite(canvas.textWidth(0, "ok")));
    canvas.createSurface(0, 10);
    canvas.createSurface(-5, -5);
    canvas.setTarget(id);  // a picture is not a surface

    canvas.rect(100, 50, 140, 90, colors::red, false);
    expectPixel(120, 70, rgb(colors::red), 0, "drawing still works");
    EXPECT_GT(canvas.textWidth(0, "still measures"), 0);
}

// Cairo puts a context or a font into a lasting error state on what it refuses; before these
// were sanitised, one such text left every later frame black and every text 0 wide.
TEST_F(CairoCanvasTest, NoTextLeavesTheCanvasUnableToDrawOrMeasure) {
    struct Case {
        const char* what;
        std::string text;
        double xscale = 1, yscale = 1, angle = 0;
    };
    const Case cases[] = {
        {"U+FFFF",
         "a\xEF\xBF\xBF"
         "b"},
        {"U+FDD0", "\xEF\xB7\x90"},
        {"U+FDEF", "x\xEF\xB7\xAF"},
        {"U+10FFFE", "\xF4\x8F\xBF\xBE"},
        {"scale 5000", "big", 5000, 5000},
        {"scale 1e9 by 1", "wide", 1e9, 1},
        {"scale 1e-101", "tiny", 1e-101, 1e-101},
        {"scale 1e-300 by 1e300", "odd", 1e-300, 1e300},
        {"angle 1.7e308", "turned", 1, 1, 1.7e308},
        {"angle -1e300", "turned", 2, 2, -1e300},
        // The font engine fails on this glyph this wide, leaving the screen surface itself in
        // an error state.
        {"U+FFFD at 210 by 1", "\xEF\xBF\xBD", 210, 1},
    };
    const double wide = canvas.textWidth(0, "still measures");
    for (const Case& c : cases) {
        // A canvas of its own, so that each case shows its own fault.
        CairoCanvas fresh{bank};
        fresh.setScreen(200, 120);
        TextStyle style;
        style.color = colors::white;
        style.xscale = c.xscale;
        style.yscale = c.yscale;
        style.angle = c.angle;
        fresh.text(100, 60, c.text, style);
        EXPECT_GT(fresh.textWidth(0, c.text), 0) << c.what;
        // The next frame draws and measures as ever.
        fresh.clear(colors::black, 1);
        fresh.rect(100, 50, 140, 90, colors::red, false);
        EXPECT_EQ(fresh.textWidth(0, "still measures"), wide) << c.what;
        cairo_surface_t* s = fresh.screenSurface();
        const auto* red = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(s) + 70 * cairo_image_surface_get_stride(s));
        EXPECT_EQ(red[120], 0xffff0000u) << c.what;
    }
}

// A call that Cairo refuses (here a matrix too close to singular for it to invert) leaves
// its context refusing everything; the canvas draws the next call on a fresh one.
TEST_F(CairoCanvasTest, ACallCairoRefusesDoesNotStopTheNextOnes) {
    const ImageId dot = addPicture("dot", 1, 1, 0, 0, {kWhitePx});
    canvas.image(dot, 0, 10, 10, 1e-300, 1e-300, 0, colors::white, 1);
    canvas.rect(100, 50, 140, 90, colors::red, false);
    expectPixel(120, 70, rgb(colors::red), 0, "the screen after a refused call");

    const ImageId surface = canvas.createSurface(20, 20);
    canvas.setTarget(surface);
    canvas.clear(colors::black, 1);
    canvas.image(dot, 0, 10, 10, 1e-300, 1e-300, 0, colors::white, 1);
    canvas.rect(0, 0, 20, 20, colors::blue, false);
    canvas.resetTarget();
    canvas.image(surface, 0, 10, 10);
    expectPixel(20, 20, rgb(colors::blue), 0, "a surface after a refused call");
}

TEST_F(CairoCanvasTest, AMissingFontFallsBackToTheDefaultFace) {
    CairoCanvas fallback(bank, {{"no-such-font-for-tandrel", false, 20}});
    fallback.setScreen(200, 60);
    fallback.clear(colors::black, 1);
    EXPECT_GT(fallback.textWidth(0, "Hello"), 10);
    TextStyle s;
    s.color = colors::white;
    fallback.text(10, 10, "Hello", s);
    cairo_surface_t* surf = fallback.screenSurface();
    const auto* data = cairo_image_surface_get_data(surf);
    bool inked = false;
    for (int i = 0; i < cairo_image_surface_get_stride(surf) * 60; ++i) inked |= data[i] > 128;
    EXPECT_TRUE(inked);
}

TEST_F(CairoCanvasTest, HighDensityScreenDrawsCrispInDevicePixels) {
    screen(100, 60, 2);
    EXPECT_EQ(cairo_image_surface_get_width(canvas.screenSurface()), 200);
    canvas.rect(10, 10, 20, 20, colors::white, false);
    // Room pixels 10 to 20 are device pixels 20 to 39, with hard edges.
    expectPixel(9.75, 15, rgb(colors::black), 0, "left of the edge");
    expectPixel(10.25, 15, rgb(colors::white), 0, "right of the edge");
    expectPixel(19.75, 15, rgb(colors::white), 0, "inside the far edge");
    expectPixel(20.25, 15, rgb(colors::black), 0, "beyond the far edge");
    // Surfaces and snapshots keep the density: a snapshot drawn back lands on the same pixels.
    const ImageId snap = canvas.snapshot();
    canvas.clear(colors::black, 1);
    canvas.image(snap, 0, 30, 0);
    expectPixel(40.25, 15, rgb(colors::white), 0, "snapshot edge");
    expectPixel(39.75, 15, rgb(colors::black), 0, "before the snapshot edge");
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

// A frame the window does not show costs its logic alone: drawing onto the screen is dropped,
// while surfaces, which outlive the frame, are still drawn, and text is still measured.
TEST_F(CairoCanvasTest, AFrameNotShownDrawsOnlyIntoSurfaces) {
    GatedCanvas gate(canvas);
    gate.rect(10, 10, 20, 20, makeColor(0, 255, 0), false);
    gate.setDrawing(false);
    gate.clear(colors::white, 1);
    gate.rect(30, 10, 40, 20, colors::red, false);
    gate.text(60, 10, "ink", TextStyle{});
    EXPECT_GT(gate.textWidth(0, "ink"), 0);
    EXPECT_EQ(gate.textWidth(0, "ink"), canvas.textWidth(0, "ink"));
    expectPixel(15, 15, {0, 255, 0}, 0, "drawn while shown");
    expectPixel(35, 15, rgb(colors::black), 0, "dropped while not shown");
    const Box drawn = ink();
    EXPECT_EQ(drawn.left, 10);
    EXPECT_EQ(drawn.width, 10) << "nothing else reached the screen";

    const ImageId s = gate.createSurface(16, 16);
    ASSERT_NE(s, noImage);
    gate.setTarget(s);
    gate.clear(colors::blue, 1);
    gate.resetTarget();
    gate.image(s, 0, 100, 0);
    expectPixel(105, 5, rgb(colors::black), 0, "the surface drawn onto the screen: dropped");
    gate.setDrawing(true);
    gate.image(s, 0, 100, 0);
    expectPixel(105, 5, rgb(colors::blue), 1, "the surface was drawn while not shown");

    // Freeing the surface drawn into sends drawing back to the screen, and so to the gate.
    gate.setDrawing(false);
    gate.setTarget(s);
    gate.freeImage(s);
    gate.rect(50, 50, 60, 60, colors::red, false);
    expectPixel(55, 55, rgb(colors::black), 0, "after freeing the target");
}

}  // namespace
}  // namespace tandrel
