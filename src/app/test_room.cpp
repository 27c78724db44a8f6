// The "test" room: every Canvas primitive on one screen, in a grid of labelled cells, so a
// front end can be checked by eye and by screenshot. A marker follows the last press, which
// also lets tests check where presses landed in room pixels: the report gives its x and y (the
// last press), firstPressX and firstPressY, and the number of presses.

#include <cmath>
#include <string>

#include "app/rooms.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/instance.h"
#include "tandrel/runtime/raster.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

// Four columns by three rows cover 800 by 480. These sizes move only the labels and inner grid
// lines; the cells' contents are placed in written-out room pixels, so a change here means moving
// those too.
constexpr double kCellW = 200, kCellH = 160;
constexpr Color kInk = 15790320;     // near white
constexpr Color kGrid = 6307872;     // dim blue
constexpr Color kBack = 3152416;     // dark blue
constexpr Color kGreen = 4251856;    // leaf green
constexpr Color kSky = 16760576;     // light blue
constexpr Color kPurple = 12595328;  // violet

void addTestPictures(PictureBank& bank) {
    // The star stands for all three pictures, which are added together, so a bank that already has
    // them is left as it is.
    if (bank.idOf("test_star") != noImage) return;
    bank.add(makePicture("test_star", 48, 48, 2, 24, 24, [](Raster& r, int frame) {
        std::vector<std::pair<double, double>> pts;
        // Ten corners alternate between radius 22 and 9, starting straight up because y grows
        // downwards: i = 0 gives (24, 2), and i = 1 gives about (29.3, 16.7).
        for (int i = 0; i < 10; ++i) {
            const double rad = i % 2 ? 9 : 22;
            const double th = -M_PI / 2 + i * M_PI / 5;
            pts.emplace_back(24 + rad * std::cos(th), 24 + rad * std::sin(th));
        }
        const Color fill = frame == 0 ? colors::yellow : colors::orange;
        r.fillPolygon(pts, radialGradient(24, 24, 22, Rgba::of(colors::white), Rgba::of(fill)));
    }));
    bank.add(makePicture("test_checker", 8, 8, 1, 0, 0, [](Raster& r, int) {
        // Tiles of 2 by 2 single pixels put a different colour beside each pixel, so any smoothing
        // shows at once when the picture is enlarged.
        for (int y = 0; y < 8; y += 2)
            for (int x = 0; x < 8; x += 2) {
                r.fillRect(x, y, 1, 1, solid(colors::white));
                r.fillRect(x + 1, y + 1, 1, 1, solid(colors::white));
                r.fillRect(x + 1, y, 1, 1, solid(colors::red));
                r.fillRect(x, y + 1, 1, 1, solid(colors::blue));
            }
    }));
    bank.add(makePicture("test_badge", 64, 32, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 64, 32, 10,
                        linearGradient(0, 0, Rgba::of(colors::white), 0, 32, Rgba::of(kSky)));
        // The disc on the left and the bar on the right make the two halves differ, so a wrong
        // part or a mirrored copy can be seen.
        r.fillEllipse(16, 16, 9, 9, solid(colors::navy));
        r.fillRect(30, 12, 26, 8, solid(colors::navy));
    }));
}

TextStyle style(int font, Color color, HAlign h = HAlign::left, VAlign v = VAlign::top) {
    TextStyle s;
    s.font = font;
    s.color = color;
    s.halign = h;
    s.valign = v;
    return s;
}

// ============================================================================ the primitives

class test_primitives : public Instance {
    // Draws all twelve cells except for the spinner and the effects. It owns two canvas images,
    // the surface and the snapshot, and must give both back when it goes or the room ends.
    TANDREL_TYPE(test_primitives, Instance)

  protected:
    void onCreate() override {
        depth = 10;
        // The names are looked up once, here, so the pictures must be in the bank before the room
        // is created.
        star_ = world().pictures().idOf("test_star");
        checker_ = world().pictures().idOf("test_checker");
        badge_ = world().pictures().idOf("test_badge");
    }
    // Both hooks may run for one instance; the second call finds the ids already reset and frees
    // nothing.
    void onDestroy() override { freeImages(); }
    void onRoomEnd() override { freeImages(); }

    void onStep() override {
        // The screen still holds the last finished frame here, which is what a snapshot takes.
        const std::int64_t f = world().frameCount();
        // Taken at frames 1, 31, 61 and so on. The old snapshot is freed first, so at most one is
        // held.
        if (f % 30 == 1) {
            Canvas& c = world().canvas();
            if (snapshot_ != noImage) c.freeImage(snapshot_);
            snapshot_ = c.snapshot();
        }
        // A new pair of effects every 20 frames, placed in the last cell, below and beside the
        // snapshot's label.
        if (f % 20 == 0) {
            world().effects().create(EffectKind::flare, 700, 440, EffectSize::large, colors::yellow,
                                     EffectLayer::above);
            world().effects().create(EffectKind::spark, 750, 410, EffectSize::medium, kSky,
                                     EffectLayer::above);
        }
    }

    void onDraw(Canvas& c) override {
        // Angles and scrolling come from the frame count and not from a clock, so the same frame
        // number gives the same positions in a screenshot.
        const double t = static_cast<double>(world().frameCount());
        drawGrid(c);
        drawShapes(c);
        drawImages(c, t);
        drawTexts(c, t);
        drawBlending(c);
        drawSurface(c, t);
        drawSnapshot(c);
    }

    void report(ReportWriter& out) const override {
        Instance::report(out);
        // Reported as 0 or 1, since whether an image is held matters to a test and its id does
        // not.
        out.add("surface", surface_ == noImage ? 0.0 : 1.0);
        out.add("snapshot", snapshot_ == noImage ? 0.0 : 1.0);
    }

  private:
    static void label(Canvas& c, int cell, const char* text) {
        // Cells are numbered row by row from 0: cell 6 is column 2, row 1, so its label goes to
        // (406, 164).
        const double x = (cell % 4) * kCellW + 6, y = (cell / 4) * kCellH + 4;
        c.text(x, y, text, style(0, kInk));
    }

    void drawGrid(Canvas& c) {
        for (int i = 1; i < 4; ++i) c.line(i * kCellW, 0, i * kCellW, 480, 1, kGrid);
        for (int i = 1; i < 3; ++i) c.line(0, i * kCellH, 800, i * kCellH, 1, kGrid);
        // The order must follow the cell numbers, as each name is written into the cell of its
        // index.
        static const char* names[] = {
            "lines", "rect: 4 colours", "round rect", "ellipse", "image",   "stretched, part",
            "text",  "alignment",       "additive",   "opacity", "surface", "snapshot, effects"};
        for (int i = 0; i < 12; ++i) label(c, i, names[i]);
    }

    void drawShapes(Canvas& c) {
        // Lines of four widths, one diagonal.
        const Color lineColors[] = {colors::white, colors::yellow, kGreen, colors::red};
        for (int i = 0; i < 4; ++i) {
            // The shift gives widths of 1, 2, 4 and 8, at y = 40, 66, 92 and 118.
            const double w = 1 << i, y = 40 + i * 26;
            c.line(16, y, 120, y, w, lineColors[i]);
        }
        c.line(136, 36, 186, 146, 3, kSky);

        // Four corner colours, filled and outlined.
        c.rect(214, 30, 330, 146, colors::red, colors::yellow, colors::blue, kGreen, false);
        c.rect(342, 30, 390, 146, colors::white, colors::white, kPurple, kPurple, true);

        // Rounded rectangles shaded from the centre, filled and outlined.
        c.roundRect(414, 30, 560, 104, 16, 16, colors::white, colors::blue, false);
        c.roundRect(414, 112, 560, 148, 10, 10, colors::white, colors::yellow, true);

        // Ellipses: shaded, outlined, and a coarse one at a circle precision of 8.
        c.ellipse(614, 28, 740, 100, colors::yellow, colors::red, false);
        c.ellipse(614, 106, 676, 150, colors::white, kSky, true);
        c.setCirclePrecision(8);
        c.ellipse(700, 106, 744, 150, kGreen, kGreen, false);
        // The precision stays set on the canvas, so it is put to 24 again before other circles,
        // such as the press marker's, are drawn.
        c.setCirclePrecision(24);
    }

    void drawImages(Canvas& c, double t) {
        // Frames, reference point, scale, rotation, tint and opacity.
        c.image(star_, 0, 40, 220, 1, 1, 0, colors::white, 1);
        // Four degrees a frame make a full turn in 90 frames. The uneven scale shows whether the
        // picture is stretched along its own axes before it is turned.
        c.image(star_, 1, 110, 220, 1.5, 0.75, t * 4, colors::white, 1);
        c.image(star_, 0, 40, 285, 1, 1, 0, kSky, 1);
        c.image(star_, static_cast<int>(t / 15), 110, 285, 1.2, 1.2, -t * 2, colors::white, 0.5);
        c.image(badge_, 0, 150, 270, 0.6, 0.6, 30, colors::white, 1);

        // Stretched with a tint, and parts of a picture.
        c.imageStretched(badge_, 0, 214, 186, 120, 50, colors::white, 1);
        c.imageStretched(badge_, 0, 214, 244, 120, 30, colors::yellow, 0.8);
        // Cuts out the left 32 by 32 pixels, which hold the disc, and draws them 48 pixels square.
        c.imagePart(badge_, 0, 0, 0, 32, 32, 344, 186, 1.5, 1.5, colors::white, 1);
        // Columns 28 to 64 and rows 8 to 24 hold the whole bar (30 to 56, 12 to 20); doubled in
        // height, the part is 36 by 32.
        c.imagePart(badge_, 0, 28, 8, 36, 16, 344, 250, 1, 2, kGreen, 1);
        c.imageStretched(badge_, 0, 214, 282, 180, 30, kPurple, 0.6);
    }

    void drawTexts(Canvas& c, double t) {
        c.text(406, 184, "Font 0 regular", style(0, kInk));
        c.text(406, 202, "Font 1 bold", style(1, colors::yellow));
        c.text(406, 226, "Font 2", style(2, kSky));
        TextStyle s = style(0, colors::white);
        s.xscale = 1.3;
        s.yscale = 0.9;
        // Swings between 5 and 25 degrees, once in about 126 frames.
        s.angle = 15 + 10 * std::sin(t / 20);
        // A "#" starts a new line in drawn text, while one after a backslash is kept as a
        // character.
        c.text(414, 300, "Rotated and#scaled, \\# kept", s);
        TextStyle faded = style(1, kGreen);
        faded.alpha = 0.5;
        c.text(530, 230, "50%", faded);

        // Alignment against a cross at the cell's middle.
        const double ax = 700, ay = 262;
        c.line(ax, 180, ax, 312, 1, kGrid);
        c.line(604, ay, 796, ay, 1, kGrid);
        // The next three texts share one x, so only the alignment decides on which side of the
        // vertical line they fall.
        c.text(ax, 182, "left", style(0, kInk, HAlign::left));
        c.text(ax, 200, "centre", style(0, kInk, HAlign::center));
        c.text(ax, 218, "right", style(0, kInk, HAlign::right));
        c.text(ax, ay, "middle#two lines",
               style(0, colors::yellow, HAlign::center, VAlign::middle));
        c.text(ax, 312, "bottom", style(1, kSky, HAlign::right, VAlign::bottom));
    }

    void drawBlending(Canvas& c) {
        // Additive: red, green and blue discs add up to white where all three meet.
        c.setBlend(Blend::add);
        // Full green is needed here, as kGreen would not add up to white. The discs have radius
        // 35, and a point such as (80, 395) lies inside all three.
        const Color green = makeColor(0, 255, 0);
        c.ellipse(20, 340, 90, 410, colors::red, colors::red, false);
        c.ellipse(70, 340, 140, 410, green, green, false);
        c.ellipse(45, 385, 115, 455, colors::blue, colors::blue, false);
        // Adding black changes nothing, so shading from white to black makes the disc fade out at
        // its edge without any opacity.
        c.ellipse(130, 400, 190, 460, colors::white, colors::black, false);
        // The blend mode is canvas state too; left on additive, it would brighten everything drawn
        // afterwards.
        c.setBlend(Blend::normal);

        // The current drawing opacity, then filtering on and off.
        c.setAlpha(0.5);
        // These shapes take no opacity of their own, so the overlaps show the current one at work.
        c.rect(214, 336, 290, 390, colors::red, false);
        c.rect(240, 356, 316, 410, colors::blue, false);
        c.roundRect(266, 376, 340, 430, 12, 12, colors::yellow, colors::yellow, false);
        // Back to 1 before the images below, which ask for the current opacity through
        // kCurrentAlpha.
        c.setAlpha(1);
        c.setTextureFiltering(true);
        // Enlarged five times, each picture pixel is 5 wide: neighbours blend into each other here
        // and keep hard edges in the copy below.
        c.image(checker_, 0, 350, 338, 5, 5, 0, colors::white, kCurrentAlpha);
        c.setTextureFiltering(false);
        c.image(checker_, 0, 350, 400, 5, 5, 0, colors::white, kCurrentAlpha);
        c.setTextureFiltering(true);
    }

    // An off-screen surface with a scrolling strip, copied through a window, as lists do.
    void drawSurface(Canvas& c, double t) {
        // Made on first use, and again if the canvas no longer has it. When creation fails the
        // cell stays empty for this frame and the next one tries again.
        if (surface_ == noImage || !c.imageExists(surface_)) surface_ = c.createSurface(256, 64);
        if (surface_ == noImage) return;
        c.setTarget(surface_);
        // An opacity of 0 leaves the gaps between the tiles transparent, so the room shows through
        // them in the copies.
        c.clear(colors::black, 0);
        for (int i = 0; i < 8; ++i) {
            const Color col = i % 2 ? kPurple : kSky;
            // Eight tiles of 32 fill the width of 256, each with a margin of 2: tile 7 runs from
            // 226 to 254.
            c.roundRect(i * 32 + 2, 4, i * 32 + 30, 60, 6, 6, colors::white, col, false);
            c.text(i * 32 + 16, 32, std::to_string(i),
                   style(1, colors::navy, HAlign::center, VAlign::middle));
        }
        // Drawing must return to the screen before the copies; otherwise they would go into the
        // surface they are read from.
        c.resetTarget();
        const double scroll = std::fmod(t * 2, 128);
        // The outline lies one pixel outside the window, which covers 420 to 580 across and 350 to
        // 414 down.
        c.rect(419, 349, 581, 415, kInk, true);
        c.imagePart(surface_, 0, scroll, 0, 160, 64, 420, 350, 1, 1, colors::white, 1);
        // Takes tiles 2, 3 and 4 and draws them 153.6 wide and 32 high.
        c.imagePart(surface_, 0, 64, 0, 96, 64, 420, 420, 1.6, 0.5, colors::white, 0.7);
    }

    void drawSnapshot(Canvas& c) {
        if (snapshot_ == noImage) return;
        // At 0.2 a screen of 800 by 480 becomes 160 by 96, which fits the outline below. As the
        // snapshot holds this cell as well, earlier snapshots appear inside it, ever smaller.
        c.image(snapshot_, 0, 608, 344, 0.2, 0.2, 0, colors::white, 1);
        c.rect(607, 343, 769, 441, kInk, true);
    }

    void freeImages() {
        Canvas& c = world().canvas();
        if (surface_ != noImage) c.freeImage(surface_);
        if (snapshot_ != noImage) c.freeImage(snapshot_);
        // Resetting the ids makes a repeated call harmless and lets drawSurface create a new
        // surface if drawing goes on.
        surface_ = snapshot_ = noImage;
    }

    // These three ids belong to the picture bank and are not freed here, unlike the two below.
    ImageId star_ = noImage, checker_ = noImage, badge_ = noImage;
    ImageId surface_ = noImage, snapshot_ = noImage;
};

// ============================================================================ a moving image

// An instance drawn by its own base image: its frame, scale, rotation, tint and opacity.
class test_spinner : public Instance {
    TANDREL_TYPE(test_spinner, Instance)

  protected:
    void onCreate() override {
        sprite = world().pictures().idOf("test_star");
        depth = 5;
        imageBlend = kSky;
        imageAlpha = 0.9;
    }
    void onStep() override {
        const double t = static_cast<double>(world().frameCount());
        // Three degrees a frame give a turn in 120 frames; the remainder keeps the angle below 360
        // however long the room runs.
        imageAngle = std::fmod(imageAngle + 3, 360);
        // Shows each of the star's two frames for 15 frames: at 20 the index is 1.33, at 30 it is
        // 0 again.
        imageIndex = std::fmod(t / 15, 2);
        // The size swings between 0.75 and 1.25, the same in both directions.
        imageXscale = imageYscale = 1 + 0.25 * std::sin(t / 10);
    }
    void onDraw(Canvas& c) override { drawSelf(c); }
};

// ============================================================================ the press marker

class test_pointer_marker : public Instance {
    TANDREL_TYPE(test_pointer_marker, Instance)

  protected:
    void onCreate() override {
        depth = -10;
        // Hidden until the first press, so that no cross stands at (0, 0) as if something had been
        // pressed there.
        visible = false;
    }
    void onGlobalPress() override {
        // Moving the instance itself is what puts the last press into the report as x and y.
        x = world().input().pointerX();
        y = world().input().pointerY();
        visible = true;
        // The test sees the count before it goes up, so only the first press is stored.
        if (presses_++ == 0) {
            firstX_ = x;
            firstY_ = y;
        }
    }
    void onDraw(Canvas& c) override {
        c.line(x - 12, y, x + 12, y, 2, colors::red);
        c.line(x, y - 12, x, y + 12, 2, colors::red);
        c.ellipse(x - 8, y - 8, x + 8, y + 8, colors::red, colors::red, true);
        // Rounded to the nearest pixel and not cut off, so 99.6 reads as 100.
        const std::string where = std::to_string(static_cast<int>(std::lround(x))) + ", " +
                                  std::to_string(static_cast<int>(std::lround(y)));
        c.text(x + 12, y + 6, where, style(0, colors::red));
    }
    void report(ReportWriter& out) const override {
        Instance::report(out);
        // With a count of 0 the first position below is just its starting value, so read the count
        // first.
        out.add("presses", static_cast<double>(presses_));
        out.add("firstPressX", firstX_);
        out.add("firstPressY", firstY_);
    }

  private:
    int presses_ = 0;
    double firstX_ = 0, firstY_ = 0;
};

}  // namespace

void addTestRoom(World& world) {
    // Comes first because the instances look the pictures up by name when they are created.
    addTestPictures(world.pictures());
    RoomDef room;
    room.name = "test";
    room.backgroundColor = kBack;
    room.place<test_primitives>(0, 0);
    // In the "image" cell, right of the still and turning stars: at its largest the star reaches
    // 27.5 from its centre, to about 192 of 200.
    room.place<test_spinner>(165, 205);
    room.place<test_pointer_marker>(0, 0);
    world.addRoom(std::move(room));
}

}  // namespace tandrel
