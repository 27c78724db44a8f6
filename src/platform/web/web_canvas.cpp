/*
 * Records drawing calls as a flat list of doubles plus a text buffer, and hands both to the page
 * on flush. Drawing methods check their arguments, resolve the alpha and append a command through
 * emit. Picture pixels bypass the list: source() uploads a frame the first time it is needed.
 * Surfaces and snapshots are ids in dynamic_, and their creation and freeing travel as commands.
 * The page keeps its state between flushes, so the canvas remembers the blend and smoothing last
 * flushed, which discard() uses after dropping a frame's commands.
 */
#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/web/web_bridge.h"
#include "platform/web/web_commands.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

using namespace web;

namespace {

// Browsers refuse canvases beyond about this many pixels a side.
constexpr int kLargestSurface = 16384;

// A single NaN or infinite argument makes the result false, so callers can drop the command before
// it reaches the page.
template <class... T>
bool finite(T... v) {
    return (std::isfinite(v) && ...);
}

int fontIndex(int font) {
    return WebFonts::index(font);
}

// 0xAARRGGBB premultiplied to the RGBA bytes with straight alpha that ImageData takes; true
// when every pixel is opaque.
bool toStraightRgba(const std::vector<std::uint32_t>& pixels, std::vector<std::uint8_t>& out) {
    out.resize(pixels.size() * 4);
    std::uint8_t* o = out.data();
    bool opaque = true;
    for (std::uint32_t p : pixels) {
        const unsigned a = p >> 24;
        opaque = opaque && a == 255;
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // Divides the alpha back out, adding a / 2 to round to nearest: r 64 at a 128 gives (16320
        // + 64) / 128 = 128. The min catches a colour larger than its alpha, which would pass 255.
        // Alpha 0 is left out because it would divide by zero, and 255 needs no change.
        if (a != 0 && a != 255) {
            r = std::min(255u, (r * 255 + a / 2) / a);
            g = std::min(255u, (g * 255 + a / 2) / a);
            b = std::min(255u, (b * 255 + a / 2) / a);
        }
        o[0] = static_cast<std::uint8_t>(r);
        o[1] = static_cast<std::uint8_t>(g);
        o[2] = static_cast<std::uint8_t>(b);
        o[3] = static_cast<std::uint8_t>(a);
        o += 4;
    }
    return opaque;
}

}  // namespace

WebCanvas::WebCanvas(const PictureBank& pictures) : pictures_(pictures) {
    buffer_.reserve(4096);
    text_.reserve(1024);
}

// Appends one command, its code first and its operands after it. No length is written, so the
// reader must know the operand count from the code; changing a command's operands means changing
// the page's side too. commands_ counts calls, not doubles.
void WebCanvas::emit(std::initializer_list<double> values) {
    buffer_.insert(buffer_.end(), values);
    ++commands_;
}

// The page may use the buffers only during the call, so they can be emptied right after it. Lost
// surfaces then leave dynamic_, which makes imageExists false for them and setTarget ignore them.
void WebCanvas::flush() {
    tandrel_js_flush(buffer_.data(), static_cast<int>(buffer_.size()), text_.data(),
                     static_cast<int>(text_.size()), screenWidth_, screenHeight_);
    buffer_.clear();
    text_.clear();
    commands_ = 0;
    // Surfaces whose canvas the browser dropped (its context was lost) exist no more, so
    // their owners make them again.
    while (const int lost = tandrel_js_lost_surface()) dynamic_.erase(lost);
    flushedBlend_ = sentBlend_;
    flushedSmooth_ = smooth_;
    touchedSurfaces_ = false;
}

void WebCanvas::discard() {
    // A frame that created, targeted, snapshotted or freed a surface is flushed even so: its ids
    // are already entered in or removed from dynamic_, and without these commands the page would
    // hold a different set of surfaces.
    if (touchedSurfaces_) {
        flush();
        return;
    }
    buffer_.clear();
    text_.clear();
    commands_ = 0;
    // Dropped blend commands never reached the page, so the next setBlend must compare with the
    // mode the page really has.
    sentBlend_ = flushedBlend_;
    // setTextureFiltering sends nothing when the value is unchanged, so a dropped change has to be
    // queued again here.
    if (smooth_ != flushedSmooth_) emit({cmdSmooth, smooth_ ? 1.0 : 0.0});
}

void WebCanvas::setScreenSize(int width, int height) {
    // A size of 0 or less becomes 1, so snapshot() never registers an empty image.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

// ============================================================================ state

double WebCanvas::textWidth(int font, std::string_view s) {
    double widest = 0;
    for (const std::string& line : textLines(s))
        widest = std::max(widest, fonts_.lineWidth(font, line));
    return widest;
}

double WebCanvas::textHeight(int font, std::string_view s) {
    return fonts_.lineHeight(font) * static_cast<double>(textLines(s).size());
}

void WebCanvas::setBlend(Blend blend) {
    blend_ = blend;
    // sentBlend_ is the mode last written to the buffer, so a repeated mode costs no command;
    // blend_ is the caller's choice, which decoratedText reads.
    if (blend != sentBlend_) {
        emit({cmdBlend, blend == Blend::add ? 1.0 : 0.0});
        sentBlend_ = blend;
    }
}

void WebCanvas::setCirclePrecision(int segments) {
    // Read when a round rectangle or ellipse is recorded, so a later change leaves those already
    // recorded alone.
    precision_ = std::clamp(segments, 4, 256);
}

void WebCanvas::setTextureFiltering(bool smooth) {
    if (smooth == smooth_) return;
    smooth_ = smooth;
    emit({cmdSmooth, smooth ? 1.0 : 0.0});
}

double WebCanvas::effectiveAlpha(double alpha) const {
    // kCurrentAlpha is a marker meaning the canvas's own alpha_. NaN is turned into 0 because
    // clamp would let it through, and the drawing methods skip an alpha of 0.
    const double a = alpha == kCurrentAlpha ? alpha_ : alpha;
    return std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0);
}

// ============================================================================ shapes

void WebCanvas::clear(Color color, double alpha) {
    // Does not go through effectiveAlpha, so alpha_ plays no part, and a clear at alpha 0 is still
    // sent.
    emit({cmdClear, double(color), std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0)});
}

void WebCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2, width)) return;
    // A width of 0 or less is drawn as 1.
    emit({cmdLine, x1, y1, x2, y2, width > 0 ? width : 1, double(color), a});
}

// Corners go top-left, top-right, bottom-right, bottom-left of the rectangle as given; a
// rectangle given right to left or bottom to top keeps its colours at the points named.
void WebCanvas::rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                     Color c4, bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2)) return;
    // Swapping the x ends also swaps the colours along both horizontal edges. With x1 10 and x2 0,
    // c1 belongs to x 10 and so becomes the top-right colour. The y swap does the same along the
    // vertical edges.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(c1, c2);
        std::swap(c3, c4);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
        std::swap(c1, c4);
        std::swap(c2, c3);
    }
    emit({cmdRect, x1, y1, x2, y2, double(c1), double(c2), double(c3), double(c4),
          outline ? 1.0 : 0.0, a});
}

void WebCanvas::roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                          Color centre, Color edge, bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2, rx, ry)) return;
    // The colours belong to centre and edge, not to corners, so the corners can be sorted without
    // moving any colour.
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l <= 0 || b - t <= 0) return;
    // Radii are cut to half the sides so that opposite corners cannot overlap: on a 20 by 10 box,
    // radii of 15 and 15 become 10 and 5. Their sign is ignored.
    rx = std::min(std::fabs(rx), (r - l) / 2);
    ry = std::min(std::fabs(ry), (b - t) / 2);
    emit({cmdRoundRect, l, t, r, b, rx, ry, double(centre), double(edge), outline ? 1.0 : 0.0, a,
          double(precision_)});
}

void WebCanvas::ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                        bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2)) return;
    // A filled ellipse needs some extent both ways, an outline more than 1. The corners are sent
    // unsorted.
    if (std::fabs(x2 - x1) <= (outline ? 1 : 0) || std::fabs(y2 - y1) <= (outline ? 1 : 0)) return;
    emit({cmdEllipse, x1, y1, x2, y2, double(centre), double(edge), outline ? 1.0 : 0.0, a,
          double(precision_)});
}

// ============================================================================ images

void WebCanvas::markUploaded(ImageId id, int frame) {
    // uploaded_ is indexed by picture id and frame, so dynamic ids and negative numbers are
    // ignored. The frame is taken as given, while source() looks it up after wrapping it into the
    // picture's range.
    if (id < 0 || id >= kFirstDynamicImage || frame < 0) return;
    if (uploaded_.size() <= static_cast<std::size_t>(id))
        uploaded_.resize(static_cast<std::size_t>(id) + 1);
    auto& done = uploaded_[static_cast<std::size_t>(id)];
    if (done.size() <= static_cast<std::size_t>(frame))
        done.resize(static_cast<std::size_t>(frame) + 1);
    done[static_cast<std::size_t>(frame)] = true;
}

// Resolves an id to its size, origin and frame, and makes sure the page has the pixels; false
// means there is nothing to draw. A dynamic image has the single frame 0 and its origin at 0, 0.
bool WebCanvas::source(ImageId id, int frame, Source& out) {
    if (id >= kFirstDynamicImage) {
        auto it = dynamic_.find(id);
        if (it == dynamic_.end()) return false;
        out = {it->second.width, it->second.height, 0, 0, 0};
        return true;
    }
    const Picture* p = pictures_.find(id);
    if (!p || p->width <= 0 || p->height <= 0 || p->frames.empty()) return false;
    const int count = static_cast<int>(p->frames.size());
    // Frames wrap both ways: with 4 frames, 5 becomes 1, while -1 stays -1 after % and becomes 3
    // once count is added.
    frame %= count;
    if (frame < 0) frame += count;
    const auto& pixels = p->frames[static_cast<std::size_t>(frame)];
    // The upload holds as many pixels as the vector, but the page is told width and height, so the
    // two must agree.
    if (pixels.size() != static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height))
        return false;
    if (uploaded_.size() <= static_cast<std::size_t>(id))
        uploaded_.resize(static_cast<std::size_t>(id) + 1);
    auto& done = uploaded_[static_cast<std::size_t>(id)];
    // markUploaded may have sized this list already; it is only ever lengthened, which keeps the
    // marks.
    if (done.size() < static_cast<std::size_t>(count)) done.resize(static_cast<std::size_t>(count));
    // The upload happens at once and is not queued, so the mark stays right even if discard()
    // drops this frame's commands.
    if (!done[static_cast<std::size_t>(frame)]) {
        std::vector<std::uint8_t> rgba;
        const bool opaque = toStraightRgba(pixels, rgba);
        tandrel_js_upload(id, frame, rgba.data(), p->width, p->height, opaque ? 1 : 0);
        done[static_cast<std::size_t>(frame)] = true;
    }
    out = {double(p->width), double(p->height), double(p->xorigin), double(p->yorigin), frame};
    return true;
}

void WebCanvas::image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                      double angle, Color tint, double alpha) {
    const double a = effectiveAlpha(alpha);
    Source s;
    // Tested before source(), so an image that will not show costs no upload. Negative scales
    // pass.
    if (a <= 0 || !finite(x, y, xscale, yscale, angle) || xscale == 0 || yscale == 0) return;
    if (!source(id, frame, s)) return;
    emit({cmdImage, double(id), double(s.frame), x, y, xscale, yscale, angle, double(tint), a,
          s.xorigin, s.yorigin, s.width, s.height});
}

// One strip of two tiles covers a layer whose tiles are its picture's width and at most two
// fit the span; anything else is drawn tile by tile.
void WebCanvas::tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                           double alpha) {
    const double a = effectiveAlpha(alpha);
    Source s;
    if (a <= 0 || !finite(x, y, step, right) || !(step > 0) || x >= right) return;
    if (!source(id, frame, s)) return;
    // Steps needed to reach right, rounded up: x -100, right 700 and step 640 give 1.25, so 2
    // tiles.
    const double tiles = std::ceil((right - x) / step);
    if (id >= kFirstDynamicImage || step != s.width || tiles > 2) {
        Canvas::tiledImage(id, frame, x, y, step, right, alpha);
        return;
    }
    // The origin is already subtracted here, so the command carries none, unlike cmdImage.
    emit({cmdTiledImage, double(id), double(s.frame), x - s.xorigin, y - s.yorigin, tiles, a});
}

void WebCanvas::imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                               Color tint, double alpha) {
    const double a = effectiveAlpha(alpha);
    Source s;
    // Only a size of 0 is dropped; negative sizes go on to the page.
    if (a <= 0 || !finite(x, y, w, h) || w == 0 || h == 0) return;
    if (!source(id, frame, s)) return;
    emit({cmdImageStretched, double(id), double(s.frame), x, y, w, h, double(tint), a});
}

void WebCanvas::imagePart(ImageId id, int frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, Color tint,
                          double alpha) {
    const double a = effectiveAlpha(alpha);
    Source s;
    if (a <= 0 || !finite(left, top, w, h, x, y, xscale, yscale)) return;
    if (!source(id, frame, s)) return;
    // The part is cut to the image; what falls outside draws nothing, as on the other canvases.
    const double l = std::max(left, 0.0), t = std::max(top, 0.0);
    // The far edges count from the uncut left and top, so cutting there shrinks the part. On an
    // image 100 wide, left -10 and w 30 leave 0 to 20, and with xscale 2 the target moves by 20,
    // which keeps the visible pixels where they would have been.
    const double r = std::min(left + w, s.width), b = std::min(top + h, s.height);
    if (r <= l || b <= t || xscale == 0 || yscale == 0) return;
    emit({cmdImagePart, double(id), double(s.frame), l, t, r - l, b - t, x + (l - left) * xscale,
          y + (t - top) * yscale, xscale, yscale, double(tint), a});
}

// ============================================================================ text

void WebCanvas::text(double x, double y, std::string_view s, const TextStyle& style) {
    const double a = effectiveAlpha(style.alpha);
    if (a <= 0 || s.empty() || !finite(x, y, style.xscale, style.yscale, style.angle)) return;
    if (style.xscale == 0 || style.yscale == 0) return;
    // The command carries a line count but no offset into text_, so lines must be added in command
    // order. All early returns therefore come before this call: lines added without a command
    // would be left for the next one.
    const int lines = addLines(s);
    emit({cmdText, x, y, double(fontIndex(style.font)), double(static_cast<int>(style.halign)),
          double(static_cast<int>(style.valign)), style.xscale, style.yscale, style.angle,
          double(style.color), a, double(lines)});
}

// Writes each line followed by a NUL and returns the count for the command. The lines ab and c
// become ab, NUL, c, NUL.
int WebCanvas::addLines(std::string_view s) {
    const std::vector<std::string> lines = textLines(s);
    for (const std::string& line : lines) {
        for (char ch : line) {
            if (ch == '\0')
                text_ += kUtf8Replacement;  // NUL ends a line in the buffer
            else
                text_ += ch;
        }
        text_ += '\0';
    }
    return static_cast<int>(lines.size());
}

// The page draws the copies into an image of their own once and keeps it. Source-over is
// associative, so the image drawn once is the copies drawn one by one; rotated, mirrored or
// additive text is drawn copy by copy.
void WebCanvas::decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                              const TextDecoration& decoration) {
    if (style.angle != 0 || style.xscale < 0 || style.yscale < 0 || blend_ != Blend::normal) {
        Canvas::decoratedText(x, y, s, style, decoration);
        return;
    }
    const double a = effectiveAlpha(style.alpha);
    if (a <= 0 || s.empty() || !finite(x, y, style.xscale, style.yscale)) return;
    if (style.xscale == 0 || style.yscale == 0) return;
    const int lines = addLines(s);
    // No angle is sent, since only unrotated text gets this far. Outlines and shadows are held to
    // 0 to 16 each.
    emit({cmdDecoratedText, x, y, double(fontIndex(style.font)),
          double(static_cast<int>(style.halign)), double(static_cast<int>(style.valign)),
          style.xscale, style.yscale, double(style.color), a, double(lines),
          double(decoration.color), double(std::clamp(decoration.outlines, 0, 16)),
          double(std::clamp(decoration.shadows, 0, 16))});
}

// ============================================================================ surfaces

ImageId WebCanvas::createSurface(int width, int height) {
    if (width < 1 || height < 1 || width > kLargestSurface || height > kLargestSurface)
        return noImage;
    // Ids only count up, so a freed surface's id is not given out again and a stale one fails the
    // lookup. The id can be used at once, because the creating command precedes those that name
    // it.
    const ImageId id = nextDynamic_++;
    dynamic_[id] = {double(width), double(height)};
    touchedSurfaces_ = true;
    emit({cmdCreateSurface, double(id), double(width), double(height)});
    return id;
}

void WebCanvas::setTarget(ImageId surface) {
    // A picture's id, or a surface already freed or lost, leaves the target unchanged.
    if (!dynamic_.count(surface)) return;
    touchedSurfaces_ = true;
    emit({cmdSetTarget, double(surface)});
}

void WebCanvas::resetTarget() {
    emit({cmdResetTarget});
}

ImageId WebCanvas::snapshot() {
    const ImageId id = nextDynamic_++;
    // Takes the screen size set at this moment; source() reports it as the image's size from then
    // on.
    dynamic_[id] = {double(screenWidth_), double(screenHeight_)};
    touchedSurfaces_ = true;
    emit({cmdSnapshot, double(id)});
    return id;
}

void WebCanvas::freeImage(ImageId id) {
    // Nothing is erased for a picture or an id already freed or lost, so freeing twice sends no
    // second command.
    if (!dynamic_.erase(id)) return;
    touchedSurfaces_ = true;
    emit({cmdFree, double(id)});
}

bool WebCanvas::imageExists(ImageId id) const {
    if (id >= kFirstDynamicImage) return dynamic_.count(id) != 0;
    // True says only that the bank knows the picture; source() can still refuse it for lacking
    // frames or having a wrong pixel count.
    return pictures_.find(id) != nullptr;
}

}  // namespace tandrel
