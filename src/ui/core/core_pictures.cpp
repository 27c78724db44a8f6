// The core controls' pictures. Each control type's base image gives its box (the image's size
// times the control's scale, left-top corner at the position, so every origin is 0, 0); the
// controls draw their own shapes, so a base image is seen only where a control asks for it
// (uiDrawSelf). The icons and the speech bubble are for the controls' options and the gallery.

#include <cmath>

#include "tandrel/kit/kit_pictures.h"
#include "tandrel/runtime/raster.h"
#include "ui/core/picture_face.h"

namespace tandrel {

namespace {

using kit_colors::ink;
using kit_colors::leaf;
using kit_colors::paper;
using kit_colors::paperShade;

constexpr Color kAccent = 16744448;     // sky blue (red in the low byte)
constexpr Color kGold = 3381759;        // orange-gold
constexpr Color kMist = 15132390;       // very light grey
constexpr Color kSky = 16767152;        // pale sky blue
constexpr Color kButtonTop = 16744576;  // light blue
constexpr Color kButtonRim = 4194304;   // dark navy
constexpr Color kPanelTop = 12615680;   // steel blue
constexpr Color kHeart = 2631880;       // red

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

}  // namespace

void addCorePictures(PictureBank& bank) {
    // Base images: the sizes every control starts with.
    bank.add(basePicture("ui_defaults", 100, 32, 8, paper, paperShade, ink));
    bank.add(basePicture("ui_label", 100, 32, 4, paper, paper, colors::silver));
    bank.add(basePicture("ui_button", 100, 40, 12, kButtonTop, colors::navy, kButtonRim));
    bank.add(basePicture("ui_button_ani", 100, 40, 12, kButtonTop, colors::navy, kButtonRim));
    bank.add(basePicture("ui_panel", 200, 150, 15, kPanelTop, colors::navy, kButtonRim));
    bank.add(basePicture("ui_bubble", 200, 100, 15, colors::white, kMist, ink));
    // The image's base image doubles as a placeholder picture: a small landscape.
    bank.add(makePicture("ui_image", 64, 64, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 64, 64, 6,
                        linearGradient(0, 0, Rgba::of(kSky), 0, 64, Rgba::of(colors::white)));
        r.fillEllipse(46, 18, 8, 8, solid(kGold));
        r.fillPolygon({{0, 52}, {20, 26}, {36, 44}, {46, 34}, {64, 52}, {64, 64}, {0, 64}},
                      solid(leaf));
    }));

    // A speech bubble whose tail touches its left-bottom corner: side 0 puts that corner on the
    // anchor point. Its solid part (the text area) is the body above the tail.
    Picture speech = makePicture("ui_bubble_speech", 200, 120, 1, 0, 0, [](Raster& r, int) {
        r.fillPolygon({{0, 120}, {26, 86}, {56, 86}}, solid(ink));
        r.fillRoundRect(4, 0, 196, 92, 18, solid(ink));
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
        r.fillPolygon(star(16, 17, 15, 6.5), solid(ink));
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
        r.fillEllipse(16, 16, 13, 13, solid(leaf));
        r.fillPolygon({{12, 9}, {24, 16}, {12, 23}}, solid(colors::white));
    }));
}

}  // namespace tandrel
