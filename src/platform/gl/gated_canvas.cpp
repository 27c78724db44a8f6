/*
 * Hands canvas calls on to another canvas, with each drawing call first asking passes whether it
 * may go through. The target methods keep target_ in step with the underlying canvas, because the
 * gate stands open whenever target_ names a surface. Making, choosing and freeing surfaces is not
 * gated, so surfaces can be prepared during frames that are not shown.
 */
#include "platform/gl/gated_canvas.h"

namespace tandrel {

void GatedCanvas::clear(Color color, double alpha) {
    // With drawing off, a clear of the screen is dropped, while a clear of the current surface
    // still goes through. The other drawing calls follow the same rule.
    if (passes()) canvas_->clear(color, alpha);
}

void GatedCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
    if (passes()) canvas_->line(x1, y1, x2, y2, width, color);
}

void GatedCanvas::rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                       Color c4, bool outline) {
    if (passes()) canvas_->rect(x1, y1, x2, y2, c1, c2, c3, c4, outline);
}

void GatedCanvas::roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                            Color centre, Color edge, bool outline) {
    if (passes()) canvas_->roundRect(x1, y1, x2, y2, rx, ry, centre, edge, outline);
}

void GatedCanvas::ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                          bool outline) {
    if (passes()) canvas_->ellipse(x1, y1, x2, y2, centre, edge, outline);
}

void GatedCanvas::image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                        double angle, Color tint, double alpha) {
    if (passes()) canvas_->image(id, frame, x, y, xscale, yscale, angle, tint, alpha);
}

void GatedCanvas::imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                                 Color tint, double alpha) {
    if (passes()) canvas_->imageStretched(id, frame, x, y, w, h, tint, alpha);
}

void GatedCanvas::tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                             double alpha) {
    if (passes()) canvas_->tiledImage(id, frame, x, y, step, right, alpha);
}

void GatedCanvas::imagePart(ImageId id, int frame, double left, double top, double w, double h,
                            double x, double y, double xscale, double yscale, Color tint,
                            double alpha) {
    if (passes()) canvas_->imagePart(id, frame, left, top, w, h, x, y, xscale, yscale, tint, alpha);
}

void GatedCanvas::text(double x, double y, std::string_view s, const TextStyle& style) {
    if (passes()) canvas_->text(x, y, s, style);
}

void GatedCanvas::decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                                const TextDecoration& decoration) {
    if (passes()) canvas_->decoratedText(x, y, s, style, decoration);
}

ImageId GatedCanvas::createSurface(int width, int height) {
    // Made even while drawing is off, since the caller may keep the id and draw with it in a later
    // frame.
    return canvas_->createSurface(width, height);
}

// The canvases ignore an id they did not make, drawing staying where it was.
void GatedCanvas::setTarget(ImageId surface) {
    // Recording an id that the canvas ignored would open the gate while drawing still went to the
    // screen.
    if (!canvas_->imageExists(surface)) return;
    canvas_->setTarget(surface);
    target_ = surface;
}

// From here on drawing is meant for the screen again, so it is dropped if drawing is off.
void GatedCanvas::resetTarget() {
    canvas_->resetTarget();
    target_ = noImage;
}

void GatedCanvas::freeImage(ImageId id) {
    canvas_->freeImage(id);
    // Freeing the surface being drawn into counts as a return to the screen; otherwise the gate
    // would stay open for an id that is gone. Freeing another image leaves the target alone.
    if (id == target_) target_ = noImage;
}

}  // namespace tandrel
