/*
 * Builds outlined or shadowed text and rows of tiles from the canvas's plain text and image calls.
 */
#include "tandrel/runtime/canvas.h"

namespace tandrel {

void Canvas::decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                           const TextDecoration& decoration) {
    TextStyle copy = style;
    copy.color = decoration.color;
    // Drawn from back to front: outlines, shadows, then the text itself on top. Two outlines cost
    // 16 extra text draws.
    for (int r = 1; r <= decoration.outlines; ++r) {
        const double d = r;
        const double offsets[8][2] = {{0, -d}, {0, d},   {d, 0},  {-d, 0},
                                      {d, d},  {-d, -d}, {d, -d}, {-d, d}};
        for (const auto& o : offsets) text(x + o[0], y + o[1], s, copy);
    }
    for (int r = 1; r <= decoration.shadows; ++r) text(x + r, y + r, s, copy);
    text(x, y, s, style);
}

void Canvas::tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                        double alpha) {
    // A step of zero or less would never reach right; written this way, the test refuses NaN too.
    if (!(step > 0)) return;
    for (double bx = x; bx < right; bx += step)
        image(id, frame, bx, y, 1, 1, 0, colors::white, alpha);
}

}  // namespace tandrel
