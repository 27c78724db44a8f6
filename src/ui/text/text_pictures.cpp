// Base images of the kit's text and value controls. As with the core controls, a base image
// gives the box (left-top origin) and is seen only where a control draws itself (uiDrawSelf).

#include "tandrel/kit/kit_pictures.h"
#include "tandrel/runtime/raster.h"
#include "ui/core/picture_face.h"

namespace tandrel {

namespace {

using kit_colors::ink;
using kit_colors::paper;
using kit_colors::paperShade;

constexpr Color kSilver = 12632256;
constexpr Color kIcon = 65535;  // yellow, as the special keys' text

// The keyboard's key icons, frames of one 32 x 32 picture: 4 hide (a lowered board), 6
// backspace (a left arrow with a tail), 7 enter (a hooked arrow), 8 shift (an up arrow).
void keyIcon(Raster& r, int frame) {
    const Paint icon = solid(kIcon);
    switch (frame) {
        case 4:
            r.fillRoundRect(5, 6, 22, 14, 2, icon);
            r.fillPolygon({{10, 23}, {22, 23}, {16, 29}}, icon);
            break;
        case 6:
            r.fillPolygon({{4, 16}, {13, 7}, {13, 12}, {27, 12}, {27, 20}, {13, 20}, {13, 25}},
                          icon);
            break;
        case 7:
            r.strokeLine(25, 6, 25, 19, 3, icon);
            r.strokeLine(25, 19, 12, 19, 3, icon);
            r.fillPolygon({{4, 19}, {12, 12}, {12, 26}}, icon);
            break;
        case 8:
            r.fillPolygon({{16, 4}, {28, 17}, {21, 17}, {21, 27}, {11, 27}, {11, 17}, {4, 17}},
                          icon);
            break;
        default:
            break;
    }
}

}  // namespace

void addTextPictures(PictureBank& bank) {
    // Wide and low: a title or a line of animated text.
    bank.add(makePicture("ui_textani", 200, 40, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 200, 40, 6, solid(kSilver));
        r.fillRoundRect(1, 1, 198, 38, 5, solid(paper));
    }));
    // One line of text: the edit box and the textbox.
    bank.add(makePicture("ui_editbox", 200, 32, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 200, 32, 6, solid(kSilver));
        r.fillRoundRect(1, 1, 198, 30, 5, solid(colors::white));
    }));
    bank.add(makePicture("ui_textbox", 200, 32, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 200, 32, 6, solid(kSilver));
        r.fillRoundRect(1, 1, 198, 30, 5, solid(paper));
    }));
    // The board of the on-screen keyboard at its design size; the layout scales it.
    bank.add(makePicture("ui_keyboard", 800, 270, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(
            0, 0, 800, 270, 15,
            linearGradient(0, 0, Rgba::of(colors::blue), 0, 270, Rgba::of(colors::navy)));
    }));
    bank.add(makePicture("ui_keyboard_icons", 32, 32, 9, 0, 0, keyIcon));

    // The value controls.
    bank.add(basePicture("ui_slider", 200, 32, 6, paper, paperShade, ink));
    bank.add(basePicture("ui_gauge", 200, 24, 6, kSilver, 10526880, ink));
    // A three-piece bar for the gauge's image mode: left cap, middle, right cap, 12 x 24,
    // white so that the gauge's tint gives it its colour.
    bank.add(makePicture("ui_gauge_bar", 12, 24, 3, 0, 0, [](Raster& r, int frame) {
        const Paint shine = linearGradient(0, 0, Rgba::of(colors::white), 0, 24, Rgba::of(kSilver));
        if (frame == 1) r.fillRect(0, 2, 12, 20, shine);
        if (frame == 0) r.fillRoundRect(2, 2, 20, 20, 8, shine);
        if (frame == 2) r.fillRoundRect(-10, 2, 20, 20, 8, shine);
    }));
}

}  // namespace tandrel
