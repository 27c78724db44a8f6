/*
 * Puts off drawing to the main target until something needs the result. Each call is kept as a
 * closure with a copy of the drawing state, and catchUp replays them in order on the inner canvas.
 * Setters and target changes reach the inner canvas at once, so a replay has to put both state and
 * target back afterwards. Drawing to a surface is never put off.
 */
#include "tandrel/headless/on_demand_canvas.h"

#include <string>

namespace tandrel {

void OnDemandCanvas::call(std::function<void(Canvas&)> f, bool covers) {
    if (target_ != noImage) {
        f(inner_);
        return;
    }
    // What was kept would be hidden by this call, so it is dropped without being drawn.
    if (covers) kept_.clear();
    if (draw_) {
        // Earlier kept calls must land first, or they would be painted over this one.
        catchUp();
        f(inner_);
        ++drawnCalls_;
        return;
    }
    // The state is copied now because a setter may change it before the replay.
    kept_.push_back({state_, std::move(f)});
    ++keptCalls_;
    // Keeps the list from growing without end when nobody asks for the picture.
    if (kept_.size() > kMostKept) catchUp();
}

void OnDemandCanvas::apply(const State& s) {
    inner_.setAlpha(s.alpha);
    inner_.setBlend(s.blend);
    inner_.setCirclePrecision(s.precision);
    inner_.setTextureFiltering(s.smooth);
}

void OnDemandCanvas::catchUp() {
    if (kept_.empty()) return;
    // Kept calls were all made for the main target, so a surface set since then is left for the
    // replay and set again at the end.
    if (target_ != noImage) inner_.resetTarget();
    for (const Kept& k : kept_) {
        apply(k.state);
        k.call(inner_);
    }
    kept_.clear();
    // The replay leaves the inner canvas in the state of the last kept call; this brings back the
    // current one.
    apply(state_);
    if (target_ != noImage) inner_.setTarget(target_);
}

// ============================================================================ state

void OnDemandCanvas::setAlpha(double alpha) {
    inner_.setAlpha(alpha);
    // Read back, so that a replay uses the value the inner canvas settled on.
    state_.alpha = inner_.alpha();
}

void OnDemandCanvas::setBlend(Blend blend) {
    inner_.setBlend(blend);
    state_.blend = inner_.blend();
}

void OnDemandCanvas::setCirclePrecision(int segments) {
    inner_.setCirclePrecision(segments);
    state_.precision = segments;
}

void OnDemandCanvas::setTextureFiltering(bool smooth) {
    inner_.setTextureFiltering(smooth);
    state_.smooth = smooth;
}

// ============================================================================ drawing

void OnDemandCanvas::clear(Color color, double alpha) {
    // Only a clear of full alpha covers: at 0.5 the earlier drawing still shows through, so it
    // must stay kept.
    call([=](Canvas& c) { c.clear(color, alpha); }, alpha >= 1);
}

void OnDemandCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
    call([=](Canvas& c) { c.line(x1, y1, x2, y2, width, color); });
}

void OnDemandCanvas::rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                          Color c4, bool outline) {
    call([=](Canvas& c) { c.rect(x1, y1, x2, y2, c1, c2, c3, c4, outline); });
}

void OnDemandCanvas::roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                               Color centre, Color edge, bool outline) {
    call([=](Canvas& c) { c.roundRect(x1, y1, x2, y2, rx, ry, centre, edge, outline); });
}

void OnDemandCanvas::ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                             bool outline) {
    call([=](Canvas& c) { c.ellipse(x1, y1, x2, y2, centre, edge, outline); });
}

void OnDemandCanvas::image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                           double angle, Color tint, double alpha) {
    call([=](Canvas& c) { c.image(id, frame, x, y, xscale, yscale, angle, tint, alpha); });
}

void OnDemandCanvas::imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                                    Color tint, double alpha) {
    call([=](Canvas& c) { c.imageStretched(id, frame, x, y, w, h, tint, alpha); });
}

void OnDemandCanvas::imagePart(ImageId id, int frame, double left, double top, double w, double h,
                               double x, double y, double xscale, double yscale, Color tint,
                               double alpha) {
    call([=](Canvas& c) {
        c.imagePart(id, frame, left, top, w, h, x, y, xscale, yscale, tint, alpha);
    });
}

void OnDemandCanvas::text(double x, double y, std::string_view s, const TextStyle& style) {
    // The text is copied, as the caller's characters may be gone by the time of the replay.
    call([=, s = std::string(s)](Canvas& c) { c.text(x, y, s, style); });
}

// ============================================================================ images

void OnDemandCanvas::setTarget(ImageId surface) {
    inner_.setTarget(surface);
    // An id the inner canvas does not know leaves target_ as it was; otherwise later calls would
    // bypass the kept list for a surface that is not there.
    if (inner_.imageExists(surface)) target_ = surface;
}

void OnDemandCanvas::resetTarget() {
    inner_.resetTarget();
    target_ = noImage;
}

ImageId OnDemandCanvas::snapshot() {
    // The picture taken must include the drawing put off so far.
    catchUp();
    return inner_.snapshot();
}

void OnDemandCanvas::freeImage(ImageId id) {
    // A kept call may still draw the image.
    if (!kept_.empty()) catchUp();
    inner_.freeImage(id);
    // With its surface gone, drawing belongs to the main target again and can be kept.
    if (target_ == id) target_ = noImage;
}

}  // namespace tandrel
