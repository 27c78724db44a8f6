// The list and choice controls' pictures. As with the core controls, a base image gives the box
// (left-top origin); the frames past the face are the small pieces these controls draw
// unscaled: the row arrow, the scroll indicators, the tick squares and the drop-down arrows.

#include "tandrel/kit/kit_pictures.h"
#include "tandrel/runtime/raster.h"
#include "ui/core/picture_face.h"

namespace tandrel {

namespace {

using kit_colors::ink;
using kit_colors::leaf;
using kit_colors::paper;
using kit_colors::paperShade;

constexpr Color kDialogRim = 4194304;  // dark navy

// A tick square, side x side, at the left-top corner: empty or ticked.
void tickSquare(Raster& r, double side, bool ticked) {
    r.fillRoundRect(1, 1, side - 2, side - 2, 4, solid(ink));
    r.fillRoundRect(2, 2, side - 4, side - 4, 3, solid(colors::white));
    if (!ticked) return;
    const double s = side / 24;
    r.strokeLine(6 * s, 12 * s, 10 * s, 17 * s, 3 * s, solid(leaf));
    r.strokeLine(10 * s, 17 * s, 18 * s, 6 * s, 3 * s, solid(leaf));
}

// A drop-down arrow, side x side, at the left-top corner, pointing down or up.
void dropArrow(Raster& r, double side, bool up) {
    const double a = side * 0.25, b = side * 0.75, m = side / 2;
    if (up)
        r.fillPolygon({{a, b - 3}, {b, b - 3}, {m, a}}, solid(ink));
    else
        r.fillPolygon({{a, a + 3}, {b, a + 3}, {m, b}}, solid(ink));
}

// A list's base image: frames 0 to 2 a plain face; the lists draw the others unscaled as small
// pictures in their top-left 32 x 32 corner: 3 the row arrow (pointing right), 4 the indicator
// of more rows below, 5 of more rows above. The indicators are white, for the list's tint.
Picture listPicture(const char* name, int w, int h) {
    return makePicture(name, w, h, 6, 0, 0, [](Raster& r, int frame) {
        switch (frame) {
            case 3:
                r.fillPolygon({{10, 6}, {24, 16}, {10, 26}}, solid(ink));
                r.fillPolygon({{12, 10}, {20, 16}, {12, 22}}, solid(colors::silver));
                break;
            case 4:
                r.fillPolygon({{4, 10}, {28, 10}, {16, 24}}, solid(colors::white));
                break;
            case 5:
                r.fillPolygon({{4, 22}, {28, 22}, {16, 8}}, solid(colors::white));
                break;
            default:
                drawFace(r, 0, 6, paper, paperShade, ink);
        }
    });
}

}  // namespace

void addListsPictures(PictureBank& bank) {
    bank.add(listPicture("ui_listbox", 200, 210));
    bank.add(listPicture("ui_listbox_horz", 300, 100));
    bank.add(listPicture("ui_listbox_ext", 200, 210));

    // Choice controls. Frame 0 is the face; the checkbox and check group draw frames 1 (empty)
    // and 2 (ticked), the combobox frames 4 (opens down) and 5 (opens up), each a square at the
    // frame's left-top corner as high as the picture: the picture's height centres it in a row.
    for (const char* name : {"ui_checkbox", "ui_checkgroup"})
        bank.add(makePicture(name, 160, 24, 3, 0, 0, [](Raster& r, int frame) {
            if (frame == 0) drawFace(r, 0, 6, paper, paperShade, ink);
            if (frame > 0) tickSquare(r, 24, frame == 2);
        }));
    bank.add(makePicture("ui_combobox", 200, 28, 6, 0, 0, [](Raster& r, int frame) {
        if (frame == 0) drawFace(r, 0, 6, paper, paperShade, ink);
        if (frame >= 4) dropArrow(r, 28, frame == 5);
    }));
    bank.add(basePicture("ui_dialog", 400, 220, 15, colors::blue, colors::navy, kDialogRim));
}

}  // namespace tandrel
