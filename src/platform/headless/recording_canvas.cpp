/*
 * Logs drawing calls instead of painting them, and measures text with fixed glyph cells. Logged
 * operations go through record, which stamps the current alpha, blend, target and filtering on a
 * new entry; the caller then fills in its own values. Entries share one set of fields, so what x2
 * or xscale holds depends on the operation. Images are only ids with a size in images_: surfaces
 * have a positive size and snapshots 0 by 0, which is how loseSurfaces tells them apart.
 */
#include "tandrel/headless/recording_canvas.h"

#include <algorithm>

#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

double RecordingCanvas::glyphWidth(int font) {
    // Font 1 is 12 wide and fonts from 2 up are 16; 0 and negative numbers get 8.
    return font == 1 ? 12 : font >= 2 ? 16 : 8;
}
double RecordingCanvas::glyphHeight(int font) {
    return font == 1 ? 24 : font >= 2 ? 32 : 16;
}

std::vector<DrawCall> RecordingCanvas::callsOf(DrawOp op) const {
    std::vector<DrawCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [op](const DrawCall& c) { return c.op == op; });
    return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const DrawCall& c : calls_) {
        if (c.op != DrawOp::text) continue;
        std::string joined;
        // Lines are split as for measuring and joined again with a line break, so one text call
        // gives one string however many lines it has.
        for (const auto& line : textLines(c.text)) joined += (joined.empty() ? "" : "\n") + line;
        out.push_back(joined);
    }
    return out;
}

double RecordingCanvas::textWidth(int font, std::string_view s) {
    std::size_t widest = 0;
    for (const auto& line : textLines(s)) widest = std::max(widest, utf8Length(line));
    // The widest line decides, counted by utf8Length rather than in bytes: 4 characters in font 1
    // give 12 * 4 = 48.
    return glyphWidth(font) * static_cast<double>(widest);
}

double RecordingCanvas::textHeight(int font, std::string_view s) {
    return glyphHeight(font) * static_cast<double>(textLines(s).size());
}

DrawCall& RecordingCanvas::record(DrawOp op, double alpha) {
    DrawCall& c = calls_.emplace_back();
    c.op = op;
    // The marker is replaced by the alpha in force now, so the log holds the value in effect and a
    // later change does not alter it.
    c.alpha = alpha == kCurrentAlpha ? alpha_ : alpha;
    c.blend = blend_;
    c.target = target_;
    c.filtering = filtering_;
    return c;
}

void RecordingCanvas::clear(Color color, double alpha) {
    DrawCall& c = record(DrawOp::clear, alpha);
    c.c1 = color;
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
    DrawCall& c = record(DrawOp::line);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.width = width, c.c1 = color;
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                           Color c4, bool outline) {
    DrawCall& c = record(DrawOp::rect);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    c.c1 = c1, c.c2 = c2, c.c3 = c3, c.c4 = c4, c.outline = outline;
}

void RecordingCanvas::roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                                Color centre, Color edge, bool outline) {
    DrawCall& c = record(DrawOp::roundRect);
    // The corner radii travel in xscale and yscale.
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.xscale = rx, c.yscale = ry;
    c.c1 = centre, c.c2 = edge, c.outline = outline;
}

void RecordingCanvas::ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                              bool outline) {
    DrawCall& c = record(DrawOp::ellipse);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.c1 = centre, c.c2 = edge, c.outline = outline;
}

void RecordingCanvas::image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                            double angle, Color tint, double alpha) {
    DrawCall& c = record(DrawOp::image, alpha);
    c.image = id, c.frame = frame, c.x1 = x, c.y1 = y;
    c.xscale = xscale, c.yscale = yscale, c.angle = angle, c.c1 = tint;
}

void RecordingCanvas::imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                                     Color tint, double alpha) {
    DrawCall& c = record(DrawOp::imageStretched, alpha);
    // Here x2 and y2 hold the width and height, not a second corner.
    c.image = id, c.frame = frame, c.x1 = x, c.y1 = y, c.x2 = w, c.y2 = h, c.c1 = tint;
}

void RecordingCanvas::imagePart(ImageId id, int frame, double left, double top, double w, double h,
                                double x, double y, double xscale, double yscale, Color tint,
                                double alpha) {
    DrawCall& c = record(DrawOp::imagePart, alpha);
    c.image = id, c.frame = frame, c.x1 = x, c.y1 = y;
    c.partLeft = left, c.partTop = top, c.partWidth = w, c.partHeight = h;
    c.xscale = xscale, c.yscale = yscale, c.c1 = tint;
}

void RecordingCanvas::text(double x, double y, std::string_view s, const TextStyle& style) {
    DrawCall& c = record(DrawOp::text, style.alpha);
    // The entry owns a copy of the text, since the log outlives the call.
    c.x1 = x, c.y1 = y, c.text = std::string(s), c.style = style, c.c1 = style.color;
    c.xscale = style.xscale, c.yscale = style.yscale, c.angle = style.angle;
}

ImageId RecordingCanvas::createSurface(int width, int height) {
    // A refused size uses up no id and leaves no entry in the log.
    if (width <= 0 || height <= 0 || width > largestSurface || height > largestSurface)
        return noImage;
    // The counter only goes up here, so a new surface does not take over the id of a freed one.
    const ImageId id = nextImage_++;
    images_[id] = {width, height};
    DrawCall& c = record(DrawOp::createSurface);
    c.image = id;
    c.x2 = width;  // the size, as for images
    c.y2 = height;
    return id;
}

void RecordingCanvas::setTarget(ImageId surface) {
    // An unknown id changes neither the target nor the log.
    if (!imageExists(surface)) return;
    // Set before recording, so the entry already carries the new target; resetTarget keeps the
    // same order.
    target_ = surface;
    record(DrawOp::setTarget).image = surface;
}

void RecordingCanvas::resetTarget() {
    target_ = noImage;
    record(DrawOp::resetTarget);
}

ImageId RecordingCanvas::snapshot() {
    const ImageId id = nextImage_++;
    // No size is known for a snapshot, and the zero width also keeps it out of loseSurfaces.
    images_[id] = {0, 0};
    record(DrawOp::snapshot).image = id;
    return id;
}

void RecordingCanvas::loseSurfaces() {
    // Only entries with a positive width go. The loss is not logged, and the target falls back to
    // none because it may have been one of them.
    std::erase_if(images_, [](const auto& entry) { return entry.second.first > 0; });
    target_ = noImage;
}

void RecordingCanvas::freeImage(ImageId id) {
    // Freeing an unknown id, or the same one twice, is not logged.
    if (images_.erase(id) == 0) return;
    // Cleared before recording, so the entry does not name the freed image as its target.
    if (target_ == id) target_ = noImage;
    record(DrawOp::freeImage).image = id;
}

}  // namespace tandrel
