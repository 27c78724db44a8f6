/*
 * Paints a rounded face as a gradient laid over a solid shape in the rim colour, and wraps it as a
 * picture.
 */
#include "ui/core/picture_face.h"

#include "tandrel/runtime/raster.h"

namespace tandrel {

void drawFace(Raster& r, double inset, double radius, Color top, Color bottom, Color rim) {
    const double w = r.width() - 2 * inset, h = r.height() - 2 * inset;
    r.fillRoundRect(inset, inset, w, h, radius, solid(rim));
    // Two pixels less each way leave the rim showing: 100 by 32 gets a 98 by 30 fill.
    r.fillRoundRect(inset + 1, inset + 1, w - 2, h - 2, radius - 1,
                    linearGradient(0, inset, Rgba::of(top), 0, inset + h, Rgba::of(bottom)));
}

Picture basePicture(const char* name, int w, int h, double radius, Color top, Color bottom,
                    Color rim) {
    return makePicture(name, w, h, 1, 0, 0,
                       [=](Raster& r, int) { drawFace(r, 0, radius, top, bottom, rim); });
}

}  // namespace tandrel
