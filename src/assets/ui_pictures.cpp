// The kit's pictures. Each control type's base image gives its box (the image's size times the
// control's scale, left-top corner at the position, so every origin is 0, 0); the controls draw
// their own shapes, so a base image is seen only where a control asks for it (uiDrawSelf). The
// icons and the speech bubble are for the controls' options and the gallery.

#include <cmath>

#include "assets/assets.h"
#include "runtime/raster.h"

namespace tandrel {

namespace {

constexpr Color kInk = 4210752;          // dark grey
constexpr Color kPaper = 15790320;       // near white
constexpr Color kAccent = 16744448;      // sky blue (red in the low byte)
constexpr Color kGold = 3381759;         // orange-gold
constexpr Color kLeaf = 5287936;         // green
constexpr Color kPaperShade = 13158600;  // light grey
constexpr Color kMist = 15132390;        // very light grey
constexpr Color kSky = 16767152;         // pale sky blue
constexpr Color kButtonTop = 16744576;   // light blue
constexpr Color kButtonRim = 4194304;    // dark navy
constexpr Color kPanelTop = 12615680;    // steel blue
constexpr Color kHeart = 2631880;        // red

// A rounded face with a one-pixel rim, lighter at the top.
void face(Raster& r, double inset, double radius, Color top, Color bottom, Color rim) {
    const double w = r.width() - 2 * inset, h = r.height() - 2 * inset;
    r.fillRoundRect(inset, inset, w, h, radius, solid(rim));
    r.fillRoundRect(inset + 1, inset + 1, w - 2, h - 2, radius - 1,
                    linearGradient(0, inset, Rgba::of(top), 0, inset + h, Rgba::of(bottom)));
}

Picture basePicture(const char* name, int w, int h, double radius, Color top, Color bottom,
                    Color rim) {
    return makePicture(name, w, h, 1, 0, 0,
                       [=](Raster& r, int) { face(r, 0, radius, top, bottom, rim); });
}

std::vector<std::pair<double, double>> star(double cx, double cy, double outer, double inner) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + rad * std::cos(a), cy - rad * std::sin(a));
    }
    return pts;
}

void heart(Raster& r, double s, const Paint& paint) {
    r.fillEllipse(s * 0.32, s * 0.36, s * 0.22, s * 0.22, paint);
    r.fillEllipse(s * 0.68, s * 0.36, s * 0.22, s * 0.22, paint);
    r.fillPolygon({{s * 0.12, s * 0.44}, {s * 0.88, s * 0.44}, {s * 0.5, s * 0.9}}, paint);
}

// A tick square, side x side, at the left-top corner: empty or ticked.
void tickSquare(Raster& r, double side, bool ticked) {
    r.fillRoundRect(1, 1, side - 2, side - 2, 4, solid(kInk));
    r.fillRoundRect(2, 2, side - 4, side - 4, 3, solid(colors::white));
    if (!ticked) return;
    const double s = side / 24;
    r.strokeLine(6 * s, 12 * s, 10 * s, 17 * s, 3 * s, solid(kLeaf));
    r.strokeLine(10 * s, 17 * s, 18 * s, 6 * s, 3 * s, solid(kLeaf));
}

// A drop-down arrow, side x side, at the left-top corner, pointing down or up.
void dropArrow(Raster& r, double side, bool up) {
    const double a = side * 0.25, b = side * 0.75, m = side / 2;
    if (up)
        r.fillPolygon({{a, b - 3}, {b, b - 3}, {m, a}}, solid(kInk));
    else
        r.fillPolygon({{a, a + 3}, {b, a + 3}, {m, b}}, solid(kInk));
}

// A list's base image: frames 0 to 2 a plain face; the lists draw the others unscaled as small
// pictures in their top-left 32 x 32 corner: 3 the row arrow (pointing right), 4 the indicator
// of more rows below, 5 of more rows above. The indicators are white, for the list's tint.
Picture listPicture(const char* name, int w, int h) {
    return makePicture(name, w, h, 6, 0, 0, [](Raster& r, int frame) {
        switch (frame) {
            case 3:
                r.fillPolygon({{10, 6}, {24, 16}, {10, 26}}, solid(kInk));
                r.fillPolygon({{12, 10}, {20, 16}, {12, 22}}, solid(12632256));
                break;
            case 4:
                r.fillPolygon({{4, 10}, {28, 10}, {16, 24}}, solid(colors::white));
                break;
            case 5:
                r.fillPolygon({{4, 22}, {28, 22}, {16, 8}}, solid(colors::white));
                break;
            default:
                face(r, 0, 6, kPaper, 13158600, kInk);
        }
    });
}

}  // namespace

void addUiPictures(PictureBank& bank) {
    // Base images: the sizes every control starts with.
    bank.add(basePicture("ui_defaults", 100, 32, 8, kPaper, kPaperShade, kInk));
    bank.add(basePicture("ui_label", 100, 32, 4, kPaper, kPaper, colors::silver));
    bank.add(basePicture("ui_button", 100, 40, 12, kButtonTop, colors::navy, kButtonRim));
    bank.add(basePicture("ui_button_ani", 100, 40, 12, kButtonTop, colors::navy, kButtonRim));
    bank.add(basePicture("ui_panel", 200, 150, 15, kPanelTop, colors::navy, kButtonRim));
    bank.add(basePicture("ui_bubble", 200, 100, 15, colors::white, kMist, kInk));
    bank.add(listPicture("ui_listbox", 200, 210));
    bank.add(listPicture("ui_listbox_horz", 300, 100));
    bank.add(listPicture("ui_listbox_ext", 200, 210));
    // The image's base image doubles as a placeholder picture: a small landscape.
    bank.add(makePicture("ui_image", 64, 64, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 64, 64, 6,
                        linearGradient(0, 0, Rgba::of(kSky), 0, 64, Rgba::of(colors::white)));
        r.fillEllipse(46, 18, 8, 8, solid(kGold));
        r.fillPolygon({{0, 52}, {20, 26}, {36, 44}, {46, 34}, {64, 52}, {64, 64}, {0, 64}},
                      solid(kLeaf));
    }));

    // Choice controls. Frame 0 is the face; the checkbox and check group draw frames 1 (empty)
    // and 2 (ticked), the combobox frames 4 (opens down) and 5 (opens up), each a square at the
    // frame's left-top corner as high as the picture: the picture's height centres it in a row.
    for (const char* name : {"ui_checkbox", "ui_checkgroup"})
        bank.add(makePicture(name, 160, 24, 3, 0, 0, [](Raster& r, int frame) {
            if (frame == 0) face(r, 0, 6, kPaper, 13158600, kInk);
            if (frame > 0) tickSquare(r, 24, frame == 2);
        }));
    bank.add(makePicture("ui_combobox", 200, 28, 6, 0, 0, [](Raster& r, int frame) {
        if (frame == 0) face(r, 0, 6, kPaper, 13158600, kInk);
        if (frame >= 4) dropArrow(r, 28, frame == 5);
    }));
    bank.add(basePicture("ui_dialog", 400, 220, 15, 16711680, 8388608, 4194304));
    bank.add(basePicture("ui_slider", 200, 32, 6, kPaper, 13158600, kInk));
    bank.add(basePicture("ui_gauge", 200, 24, 6, 12632256, 10526880, kInk));
    // A three-piece bar for the gauge's image mode: left cap, middle, right cap, 12 x 24,
    // white so that the gauge's tint gives it its colour.
    bank.add(makePicture("ui_gauge_bar", 12, 24, 3, 0, 0, [](Raster& r, int frame) {
        const Paint shine =
            linearGradient(0, 0, Rgba::of(colors::white), 0, 24, Rgba::of(12632256));
        if (frame == 1) r.fillRect(0, 2, 12, 20, shine);
        if (frame == 0) r.fillRoundRect(2, 2, 20, 20, 8, shine);
        if (frame == 2) r.fillRoundRect(-10, 2, 20, 20, 8, shine);
    }));

    // A speech bubble whose tail touches its left-bottom corner: side 0 puts that corner on the
    // anchor point. Its solid part (the text area) is the body above the tail.
    Picture speech = makePicture("ui_bubble_speech", 200, 120, 1, 0, 0, [](Raster& r, int) {
        r.fillPolygon({{0, 120}, {26, 86}, {56, 86}}, solid(kInk));
        r.fillRoundRect(4, 0, 196, 92, 18, solid(kInk));
        r.fillPolygon({{3, 116}, {28, 84}, {52, 84}}, solid(colors::white));
        r.fillRoundRect(6, 2, 192, 88, 16, solid(colors::white));
    });
    speech.bboxLeft = 16;
    speech.bboxTop = 8;
    speech.bboxRight = 188;
    speech.bboxBottom = 82;
    bank.add(std::move(speech));

    // Icons, 32 x 32, for buttons and images.
    bank.add(makePicture("ui_icon_star", 32, 32, 1, 0, 0, [](Raster& r, int) {
        r.fillPolygon(star(16, 17, 15, 6.5), solid(kInk));
        r.fillPolygon(star(16, 17, 13, 5.5), solid(kGold));
    }));
    bank.add(makePicture("ui_icon_star_down", 32, 32, 1, 0, 0, [](Raster& r, int) {
        r.fillPolygon(star(16, 17, 15, 6.5), solid(colors::white));
        r.fillPolygon(star(16, 17, 11, 4.5), solid(kAccent));
    }));
    bank.add(makePicture("ui_icon_heart", 32, 32, 1, 0, 0,
                         [](Raster& r, int) { heart(r, 32, solid(kHeart)); }));
    bank.add(makePicture("ui_icon_play", 32, 32, 1, 0, 0, [](Raster& r, int) {
        r.fillEllipse(16, 16, 15, 15, solid(colors::white));
        r.fillEllipse(16, 16, 13, 13, solid(kLeaf));
        r.fillPolygon({{12, 9}, {24, 16}, {12, 23}}, solid(colors::white));
    }));
}

}  // namespace tandrel
