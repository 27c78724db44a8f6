// The image half of the Cairo canvas: picture frames, tints, surfaces and snapshots.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/runtime/picture.h"

namespace tandrel {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Tinted copies of picture frames are kept for reuse; a game that tints with ever new colours
// would grow this without end, so it is emptied when it gets this large.
constexpr std::size_t kTintCacheLimit = 256;
constexpr int kLargestSurface = 16384;

template <class... T>
bool finite(T... v) {
    return (std::isfinite(v) && ...);
}

// Multiplies every pixel of src by the tint into a new surface of the same kind.
cairo_surface_t* tintCopy(cairo_surface_t* src, Color tint) {
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    cairo_surface_t* dst = cairo_image_surface_create(cairo_image_surface_get_format(src), w, h);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(src, &sx, &sy);
    cairo_surface_set_device_scale(dst, sx, sy);
    const unsigned tr = static_cast<unsigned>(colorRed(tint));
    const unsigned tg = static_cast<unsigned>(colorGreen(tint));
    const unsigned tb = static_cast<unsigned>(colorBlue(tint));
    const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(dst);
    const unsigned char* sd = cairo_image_surface_get_data(src);
    unsigned char* dd = cairo_image_surface_get_data(dst);
    if (!sd || !dd) return dst;
    auto mul = [](std::uint32_t ch, unsigned t) { return (ch * t + 127) / 255; };
    for (int y = 0; y < h; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(sd + static_cast<std::ptrdiff_t>(y) * ss);
        auto* out = reinterpret_cast<std::uint32_t*>(dd + static_cast<std::ptrdiff_t>(y) * ds);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            out[x] = (p & 0xff000000u) | (mul((p >> 16) & 0xff, tr) << 16) |
                     (mul((p >> 8) & 0xff, tg) << 8) | mul(p & 0xff, tb);
        }
    }
    cairo_surface_mark_dirty(dst);
    return dst;
}

cairo_surface_t* plainCopy(cairo_surface_t* src) {
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    cairo_surface_t* dst = cairo_image_surface_create(cairo_image_surface_get_format(src), w, h);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(src, &sx, &sy);
    cairo_surface_set_device_scale(dst, sx, sy);
    const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(dst);
    const unsigned char* sd = cairo_image_surface_get_data(src);
    unsigned char* dd = cairo_image_surface_get_data(dst);
    if (!sd || !dd) return dst;
    for (int y = 0; y < h; ++y)
        std::memcpy(dd + static_cast<std::ptrdiff_t>(y) * ds,
                    sd + static_cast<std::ptrdiff_t>(y) * ss, static_cast<std::size_t>(w) * 4);
    cairo_surface_mark_dirty(dst);
    return dst;
}

}  // namespace

// ============================================================================ sources

cairo_surface_t* CairoCanvas::pictureFrame(const Picture& p, ImageId id, int frame) {
    const int n = static_cast<int>(p.frames.size());
    if (n == 0) return nullptr;
    frame = ((frame % n) + n) % n;
    std::vector<cairo_surface_t*>& list = frames_[id];
    if (list.size() != static_cast<std::size_t>(n)) list.resize(static_cast<std::size_t>(n));
    cairo_surface_t*& slot = list[static_cast<std::size_t>(frame)];
    if (slot) return slot;
    const std::vector<std::uint32_t>& pixels = p.frames[static_cast<std::size_t>(frame)];
    if (pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
        return nullptr;
    // Opaque pictures (backgrounds) are marked so, which lets them be copied instead of blended.
    const bool opaque = std::all_of(pixels.begin(), pixels.end(),
                                    [](std::uint32_t px) { return (px >> 24) == 0xff; });
    slot = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, p.width,
                                      p.height);
    const int stride = cairo_image_surface_get_stride(slot);
    unsigned char* data = cairo_image_surface_get_data(slot);
    for (int y = 0; y < p.height; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    pixels.data() + static_cast<std::ptrdiff_t>(y) * p.width,
                    static_cast<std::size_t>(p.width) * 4);
    cairo_surface_mark_dirty(slot);
    return slot;
}

bool CairoCanvas::source(ImageId id, int frame, Source& out) {
    if (auto it = dynamic_.find(id); it != dynamic_.end()) {
        out = {it->second.surface,
               static_cast<double>(it->second.width),
               static_cast<double>(it->second.height),
               0,
               0,
               true};
        return true;
    }
    const Picture* p = pictures_.find(id);
    if (!p || p->width <= 0 || p->height <= 0) return false;
    cairo_surface_t* s = pictureFrame(*p, id, frame);
    if (!s) return false;
    out = {s,
           static_cast<double>(p->width),
           static_cast<double>(p->height),
           static_cast<double>(p->xorigin),
           static_cast<double>(p->yorigin),
           false};
    return true;
}

// The surface to draw for a source with a tint: the source itself, a cached tinted copy of a
// picture frame, or a temporary copy (set in `temporary`, freed by the caller) for a surface,
// whose pixels may change, or that is the current target and so cannot be read while drawn.
cairo_surface_t* CairoCanvas::tinted(const Source& src, ImageId id, int frame, Color tint,
                                     cairo_surface_t*& temporary) {
    temporary = nullptr;
    const bool white = (tint & 0xffffff) == colors::white;
    if (src.dynamic) {
        if (white && id != targetId_) return src.surface;
        temporary = white ? plainCopy(src.surface) : tintCopy(src.surface, tint);
        return temporary;
    }
    if (white) return src.surface;
    const TintKey key{id, frame, tint & 0xffffff};
    if (auto it = tints_.find(key); it != tints_.end()) return it->second;
    if (tints_.size() >= kTintCacheLimit) dropTintCache();
    cairo_surface_t* copy = tintCopy(src.surface, tint);
    tints_.emplace(key, copy);
    return copy;
}

void CairoCanvas::dropTintCache() {
    for (auto& [key, s] : tints_) cairo_surface_destroy(s);
    tints_.clear();
}

void CairoCanvas::paintSurface(cairo_surface_t* surface, double dx, double dy, double cx, double cy,
                               double cw, double ch, double alpha) {
    cairo_t* c = cr();
    cairo_set_source_surface(c, surface, dx - cx, dy - cy);
    cairo_pattern_t* p = cairo_get_source(c);
    // Padding instead of transparency beyond the edge keeps scaled images from fading at their
    // borders; the clip below keeps the padding itself from showing.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, smooth_ ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_rectangle(c, dx, dy, cw, ch);
    if (alpha >= 1) {
        cairo_fill(c);
    } else {
        cairo_clip(c);
        cairo_paint_with_alpha(c, alpha);
    }
}

// ============================================================================ drawing images

// The part (cx, cy, cw, ch) of a frame, tinted, painted at (dx, dy) after `place` has set up
// the transform from the frame's pixels to the target.
template <class Place>
void CairoCanvas::paintFrame(const Source& src, ImageId id, int frame, Color tint, double alpha,
                             Place&& place, double dx, double dy, double cx, double cy, double cw,
                             double ch) {
    cairo_surface_t* temporary = nullptr;
    cairo_surface_t* s = tinted(src, id, frame, tint, temporary);
    cairo_t* c = cr();
    cairo_save(c);
    applyBlend(c);
    place(c);
    paintSurface(s, dx, dy, cx, cy, cw, ch, alpha);
    cairo_restore(c);
    if (temporary) cairo_surface_destroy(temporary);
}

void CairoCanvas::image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                        double angle, Color tint, double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(x, y, xscale, yscale, angle) || xscale == 0 || yscale == 0) return;
    Source src;
    if (!source(id, frame, src)) return;
    auto place = [&](cairo_t* c) {
        cairo_translate(c, x, y);
        if (angle != 0) cairo_rotate(c, -std::fmod(angle, 360.0) * kPi / 180);
        cairo_scale(c, xscale, yscale);
    };
    paintFrame(src, id, frame, tint, a, place, -src.xorigin, -src.yorigin, 0, 0, src.width,
               src.height);
}

void CairoCanvas::imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                                 Color tint, double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(x, y, w, h) || w == 0 || h == 0) return;
    Source src;
    if (!source(id, frame, src)) return;
    auto place = [&](cairo_t* c) {
        cairo_translate(c, x, y);
        cairo_scale(c, w / src.width, h / src.height);
    };
    paintFrame(src, id, frame, tint, a, place, 0, 0, 0, 0, src.width, src.height);
}

// Tiles whose picture is as wide as their step meet on a device pixel's edge. Each tile's own
// edge is anti-aliased, so a junction inside a pixel left that pixel part-covered by one tile and
// part by the next: over what was below (the black of the clear) that is a dark seam, at every
// scale that is not whole. The layer's outer edges stay where they are.
void CairoCanvas::tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                             double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(x, y, step, right) || !(step > 0)) return;
    Source src;
    if (!source(id, frame, src)) return;
    if (step != src.width) {
        Canvas::tiledImage(id, frame, x, y, step, right, alpha);
        return;
    }
    // Cairo's user-to-device transform leaves out the surface's device scale.
    cairo_t* c = cr();
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(cairo_get_target(c), &sx, &sy);
    auto onPixelEdge = [c, sx](double ux) {
        double dx = ux, dy = 0;
        cairo_user_to_device(c, &dx, &dy);
        dx = std::round(dx * sx) / sx;
        cairo_device_to_user(c, &dx, &dy);
        return dx;
    };
    const double top = y - src.yorigin;
    double left = x - src.xorigin;
    for (double bx = x; bx < right;) {
        const double next = bx + step;
        const double tileLeft = bx - src.xorigin;
        const double r = next < right ? onPixelEdge(next - src.xorigin) : next - src.xorigin;
        if (r > left) {
            auto place = [](cairo_t*) {};
            paintFrame(src, id, frame, colors::white, a, place, left, top, left - tileLeft, 0,
                       r - left, src.height);
        }
        left = r;
        bx = next;
    }
}

void CairoCanvas::imagePart(ImageId id, int frame, double left, double top, double w, double h,
                            double x, double y, double xscale, double yscale, Color tint,
                            double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(left, top, w, h, x, y, xscale, yscale) || xscale == 0 || yscale == 0)
        return;
    Source src;
    if (!source(id, frame, src)) return;
    // Only the part that lies on the image is drawn, where it would have been.
    const double l = std::max(left, 0.0), t = std::max(top, 0.0);
    const double r = std::min(left + w, src.width), b = std::min(top + h, src.height);
    if (r <= l || b <= t) return;
    auto place = [&](cairo_t* c) {
        cairo_translate(c, x, y);
        cairo_scale(c, xscale, yscale);
    };
    paintFrame(src, id, frame, tint, a, place, l - left, t - top, l, t, r - l, b - t);
}

// ============================================================================ surfaces

cairo_t* CairoCanvas::cr() {
    if (target_) {
        mend(target_, dynamic_.at(targetId_).surface);
        return target_;
    }
    mend(screen_, screenSurface_);
    return screen_;
}

// A failed drawing call can leave the surface in an error state as well as the context (the
// font engine failing on a glyph does): such a surface is replaced by a copy of its pixels.
void CairoCanvas::mend(cairo_t*& context, cairo_surface_t*& surface) {
    if (cairo_status(context) == CAIRO_STATUS_SUCCESS) return;
    cairo_destroy(context);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_t* copy = plainCopy(surface);
        cairo_surface_destroy(surface);
        surface = copy;
    }
    context = cairo_create(surface);
}

ImageId CairoCanvas::createSurface(int width, int height) {
    if (width <= 0 || height <= 0 || width > kLargestSurface || height > kLargestSurface)
        return noImage;
    return keep(newSurface(width, height), width, height);
}

ImageId CairoCanvas::keep(cairo_surface_t* surface, int width, int height) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return noImage;
    }
    const ImageId id = nextDynamic_++;
    dynamic_[id] = {surface, width, height};
    return id;
}

void CairoCanvas::setTarget(ImageId surface) {
    auto it = dynamic_.find(surface);
    if (it == dynamic_.end()) return;
    endTarget();
    target_ = cairo_create(it->second.surface);
    targetId_ = surface;
}

void CairoCanvas::resetTarget() {
    endTarget();
    targetId_ = noImage;
}

void CairoCanvas::endTarget() {
    if (!target_) return;
    // A surface left in an error state would fail every drawing of it as an image.
    mend(target_, dynamic_.at(targetId_).surface);
    cairo_destroy(target_);
    target_ = nullptr;
}

ImageId CairoCanvas::snapshot() {
    return keep(plainCopy(screenSurface()), width_, height_);
}

void CairoCanvas::freeImage(ImageId id) {
    auto it = dynamic_.find(id);
    if (it == dynamic_.end()) return;
    if (targetId_ == id) resetTarget();
    cairo_surface_destroy(it->second.surface);
    dynamic_.erase(it);
}

bool CairoCanvas::imageExists(ImageId id) const {
    return dynamic_.count(id) != 0;
}

}  // namespace tandrel
