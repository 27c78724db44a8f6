/*
 * Draws pictures, surfaces and text as textured quads. Each call resolves its alpha, rejects
 * values that cannot be drawn, has target() bind the destination, and finds a source: sprite() for
 * images, textEntry() for lines of text. quad() then turns four corners in room units and a part
 * of the source into two triangles. Pictures and lines are placed on the atlas the first time they
 * are drawn; when it is full it is emptied along with both caches, so spots and entries fetched
 * before that must not be used afterwards.
 */
#include <algorithm>
#include <cmath>

#include "platform/gl/gl_canvas.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/text_lines.h"

namespace tandrel {

namespace {

constexpr double kPi = 3.14159265358979323846;

template <class... T>
bool finite(T... v) {
    return (std::isfinite(v) && ...);
}

// 0xAARRGGBB pixels as the RGBA bytes GL takes, halved `shrink` times by averaging squares:
// a picture larger than the GPU's textures is drawn from fewer pixels rather than not at all.
void toRgba(const std::uint32_t* px, int w, int h, int shrink, std::vector<std::uint8_t>& out) {
    const int k = 1 << shrink;
    // Sizes round down, so a width of 5 halved once gives 2 and the last column is left out. A
    // side shorter than k still gives one pixel.
    const int ow = std::max(1, w / k), oh = std::max(1, h / k);
    out.assign(static_cast<std::size_t>(ow) * oh * 4, 0);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            // n counts the pixels really read, which is fewer than k * k where the image is
            // narrower than a square. It cannot be 0, because a square's first pixel lies on the
            // image.
            unsigned sum[4] = {0, 0, 0, 0}, n = 0;
            for (int j = 0; j < k && y * k + j < h; ++j)
                for (int i = 0; i < k && x * k + i < w; ++i) {
                    const std::uint32_t p =
                        px[static_cast<std::size_t>(y * k + j) * w + (x * k + i)];
                    sum[0] += (p >> 16) & 255;
                    sum[1] += (p >> 8) & 255;
                    sum[2] += p & 255;
                    sum[3] += p >> 24;
                    ++n;
                }
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * ow + x) * 4];
            // Half of n is added so the division rounds: 10, 10, 11 and 11 sum to 42, and (42 + 2)
            // / 4 gives 11.
            for (int c = 0; c < 4; ++c) o[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
}

}  // namespace

// ============================================================================ sources

bool GlCanvas::sprite(ImageId id, int frame, Sprite& out) {
    const auto it = dynamic_.find(id);
    // Surfaces and snapshots are looked up first; any other id is taken for a picture in the bank.
    if (it == dynamic_.end()) return pictureSprite(id, frame, out);
    const Dynamic& d = it->second;
    if (!d.image.texture) return false;
    out = Sprite{};
    out.texture = d.image.texture;
    // Size in room units, not texture pixels. The rectangle stays at the default 0 to 1, the whole
    // texture, and the reference point at the top-left.
    out.width = d.width;
    out.height = d.height;
    out.texelU = 0.5f / static_cast<float>(d.image.width);
    out.texelV = 0.5f / static_cast<float>(d.image.height);
    return true;
}

bool GlCanvas::pictureSprite(ImageId id, int frame, Sprite& out) {
    const Picture* p = pictures_.find(id);
    if (!p || p->frames.empty() || p->width < 1 || p->height < 1) return false;
    const int n = static_cast<int>(p->frames.size());
    // Wraps in both directions: with 4 frames, 5 gives 1 and -1 gives 3.
    const int f = ((frame % n) + n) % n;
    // toRgba() reads width * height pixels, so a frame with fewer is refused before it can run
    // past the end.
    if (p->frames[f].size() < static_cast<std::size_t>(p->width) * p->height) return false;
    out = Sprite{};
    out.width = p->width;
    out.height = p->height;
    out.xorigin = p->xorigin;
    out.yorigin = p->yorigin;

    if (p->width <= atlas_.largest() && p->height <= atlas_.largest()) {
        std::vector<AtlasSpot>& spots = frames_[id];
        // New spots have page -1, which marks a frame not yet on the atlas, so frames are uploaded
        // one by one as they are drawn.
        if (spots.size() < static_cast<std::size_t>(n)) spots.resize(n);
        if (spots[f].page < 0) {
            toRgba(p->frames[f].data(), p->width, p->height, 0, scratch_);
            if (!atlas_.place(p->width, p->height, scratch_.data(), spots[f])) {
                // Every page is full: start again from empty; what is still drawn comes back.
                atlas_.reset();
                dropCaches();
                // dropCaches() destroyed the vector that spots refers to, so the entry is fetched
                // anew. scratch_ still holds the converted pixels.
                std::vector<AtlasSpot>& again = frames_[id];
                again.resize(n);
                if (!atlas_.place(p->width, p->height, scratch_.data(), again[f])) return false;
                // The frame now has a page, so this second pass goes straight to atlasSprite() and
                // recurses no further.
                return pictureSprite(id, frame, out);
            }
        }
        atlasSprite(spots[f], out);
        return out.texture != 0;
    }

    // Larger than a page: a texture of its own, at most as large as the GPU makes.
    GlImage& own = large_[{id, f}];
    // An entry whose texture could not be made stays empty, and the next draw tries again.
    if (!own.texture) {
        int shrink = 0;
        // With a limit of 4096, a 10000 x 3000 picture is halved twice to 2500 x 750. The sprite
        // keeps its full size in room units, so it covers the same area with less detail.
        while ((p->width >> shrink) > device_.maxTextureSize() ||
               (p->height >> shrink) > device_.maxTextureSize())
            ++shrink;
        toRgba(p->frames[f].data(), p->width, p->height, shrink, scratch_);
        own.width = std::max(1, p->width >> shrink);
        own.height = std::max(1, p->height >> shrink);
        own.texture = device_.makeTexture(own.width, own.height, scratch_.data());
        if (!own.texture) return false;
    }
    out.texture = own.texture;
    out.texelU = 0.5f / static_cast<float>(own.width);
    out.texelV = 0.5f / static_cast<float>(own.height);
    return true;
}

void GlCanvas::atlasSprite(const AtlasSpot& s, Sprite& out) const {
    const float side = static_cast<float>(atlas_.side());
    out.texture = atlas_.texture(s.page);
    // The spot is the content without its border: x = 101 and w = 50 on a 2048 page run from
    // 101/2048 to 151/2048.
    out.u0 = s.x / side;
    out.v0 = s.y / side;
    out.u1 = (s.x + s.w) / side;
    out.v1 = (s.y + s.h) / side;
    out.texelU = out.texelV = 0.5f / side;
}

void GlCanvas::quad(const Sprite& s, const Corner (&c)[4], double f0, double g0, double f1,
                    double g1, Color tint, double alpha, float insetU) {
    // f and g are fractions of the sprite's own rectangle, so callers need not know whether it
    // lies on an atlas page or fills a texture.
    const auto u = [&](double f) { return static_cast<float>(s.u0 + (s.u1 - s.u0) * f); };
    const auto v = [&](double g) { return static_cast<float>(s.v0 + (s.v1 - s.v0) * g); };
    const GlVertex tl = vertex(c[0].x, c[0].y, u(f0) + insetU, v(g0), tint, alpha);
    const GlVertex tr = vertex(c[1].x, c[1].y, u(f1) - insetU, v(g0), tint, alpha);
    const GlVertex br = vertex(c[2].x, c[2].y, u(f1) - insetU, v(g1), tint, alpha);
    const GlVertex bl = vertex(c[3].x, c[3].y, u(f0) + insetU, v(g1), tint, alpha);
    // Two triangles that share the diagonal from top-left to bottom-right.
    vertices_.assign({tl, tr, br, tl, br, bl});
    emit(s.texture, vertices_);
}

// ============================================================================ images

void GlCanvas::image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                     double angle, Color tint, double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(x, y, xscale, yscale, angle) || xscale == 0 || yscale == 0) return;
    Sprite s;
    // target() goes first because it sets the scales that vertex() multiplies by.
    if (!target() || !sprite(id, frame, s)) return;
    // Scaled about the reference point, then turned counterclockwise on the screen.
    const double th = -std::fmod(angle, 360.0) * kPi / 180;
    const double cs = std::cos(th), sn = std::sin(th);
    const auto place = [&](double px, double py) {
        const double lx = (px - s.xorigin) * xscale, ly = (py - s.yorigin) * yscale;
        return Corner{x + lx * cs - ly * sn, y + lx * sn + ly * cs};
    };
    const Corner c[4] = {place(0, 0), place(s.width, 0), place(s.width, s.height),
                         place(0, s.height)};
    quad(s, c, 0, 0, 1, 1, tint, a);
}

void GlCanvas::imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                              Color tint, double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(x, y, w, h) || w == 0 || h == 0) return;
    Sprite s;
    if (!target() || !sprite(id, frame, s)) return;
    // The reference point plays no part here; (x, y) is the corner itself, and a negative w or h
    // mirrors the image.
    const Corner c[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    quad(s, c, 0, 0, 1, 1, tint, a);
}

// Tiles as wide as their step meet on a device pixel's edge, as on the Cairo canvas, and are
// sampled no nearer their sides than half a texel, so no seam shows at any scale.
void GlCanvas::tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                          double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(x, y, step, right) || !(step > 0)) return;
    Sprite s;
    if (!target() || !sprite(id, frame, s)) return;
    if (step != s.width) {
        // When the step differs from the image's width, tiles overlap or leave gaps and cannot
        // share edges, so the base class's version draws them. It gets alpha as it was passed in,
        // not the resolved value.
        Canvas::tiledImage(id, frame, x, y, step, right, alpha);
        return;
    }
    const double sx = targetScaleX();
    const double top = y - s.yorigin, bottom = top + s.height;
    double left = x - s.xorigin;
    // A tile is drawn whole if it begins before right: from x = 0 with step 10 and right 25, tiles
    // start at 0, 10 and 20 and the last ends at 30.
    for (double bx = x; bx < right;) {
        const double next = bx + step;
        const double tileLeft = bx - s.xorigin;
        // Inner edges move to the nearest device pixel. At 1.25 pixels a unit, an edge at 10 falls
        // on 12.5, goes to pixel 13 and so to 10.4 units, where the next tile starts. The last
        // edge is left unrounded.
        const double r = next < right ? std::round((next - s.xorigin) * sx) / sx : next - s.xorigin;
        if (r > left) {
            const Corner c[4] = {{left, top}, {r, top}, {r, bottom}, {left, bottom}};
            // The fractions follow the moved edges, so the picture does not shift with them. The
            // inset is needed just when smoothing, which would otherwise blend in texels from
            // beyond the sides.
            quad(s, c, (left - tileLeft) / s.width, 0, (r - tileLeft) / s.width, 1, colors::white,
                 a, smooth_ ? s.texelU : 0);
        }
        left = r;
        bx = next;
    }
}

void GlCanvas::imagePart(ImageId id, int frame, double left, double top, double w, double h,
                         double x, double y, double xscale, double yscale, Color tint,
                         double alpha) {
    const double a = effectiveAlpha(alpha);
    if (a <= 0 || !finite(left, top, w, h, x, y, xscale, yscale) || xscale == 0 || yscale == 0)
        return;
    Sprite s;
    if (!target() || !sprite(id, frame, s)) return;
    // Only the part that lies on the image is drawn, where it would have been.
    const double l = std::max(left, 0.0), t = std::max(top, 0.0);
    // For a 16 wide image, left = -5 and w = 20 leave 0 to 15. At x = 100 and xscale 2 that part
    // is drawn from 110 to 140, where it would have been in the full rectangle.
    const double r = std::min(left + w, s.width), b = std::min(top + h, s.height);
    if (r <= l || b <= t) return;
    const double x0 = x + (l - left) * xscale, y0 = y + (t - top) * yscale;
    const double x1 = x0 + (r - l) * xscale, y1 = y0 + (b - t) * yscale;
    const Corner c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    quad(s, c, l / s.width, t / s.height, r / s.width, b / s.height, tint, a);
}

// ============================================================================ text

const GlCanvas::TextEntry* GlCanvas::textEntry(int font, const std::string& line, double scale) {
    // The font and the scale's bits, then the line: built in place, as most texts are found.
    std::string& key = textKey_;
    // Font and scale take a fixed number of bytes, so the line's own characters cannot be mistaken
    // for part of them.
    key.assign(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(reinterpret_cast<const char*>(&scale), sizeof scale);
    key.append(line);
    const auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    TextBitmap bitmap;
    // Passed by reference, so rasterise() may change it. The entry keeps the resulting value,
    // because that is what turns bitmap pixels back into room units.
    double used = scale;
    if (!text_.rasterise(font, line, used, atlas_.largest(), bitmap) || bitmap.width < 1 ||
        bitmap.height < 1 || bitmap.width > atlas_.largest() || bitmap.height > atlas_.largest())
        return nullptr;
    TextEntry e;
    e.originX = bitmap.originX;
    e.originY = bitmap.originY;
    e.scale = used;
    e.width = text_.lineWidth(font, line);
    if (!atlas_.place(bitmap.width, bitmap.height, bitmap.rgba.data(), e.spot)) {
        atlas_.reset();
        // Entries returned for earlier lines are gone after this. text() stays correct because it
        // finishes with one entry before asking for the next.
        dropCaches();
        if (!atlas_.place(bitmap.width, bitmap.height, bitmap.rgba.data(), e.spot)) return nullptr;
    }
    return &texts_.emplace(key, e).first->second;
}

void GlCanvas::text(double x, double y, std::string_view s, const TextStyle& style) {
    const double a = effectiveAlpha(style.alpha);
    if (a <= 0 || s.empty() || !finite(x, y, style.xscale, style.yscale, style.angle)) return;
    if (style.xscale == 0 || style.yscale == 0 || !target()) return;
    // Drawn at the target's density times the text's own scale, in steps of an eighth of an
    // octave so that a text scaled every frame is drawn a few times, not every frame.
    const double base = targetScaleX();
    // The larger of the two scales decides, so neither direction has to be stretched beyond the
    // bitmap's detail by more than the rounding below.
    const double grow = std::max(std::fabs(style.xscale), std::fabs(style.yscale));
    // With base 1, a scale of 1.5 has log2 of about 0.585, which rounds to 5/8 and gives about
    // 1.54. Neighbouring steps are some 9 percent apart, and a scale of 1 gives base exactly.
    const double scale = base * std::exp2(std::round(std::log2(grow) * 8) / 8);
    const std::vector<std::string> lines = textLines(s);
    const double lh = text_.lineHeight(style.font);
    // Texts too small to see or too large to hold are not drawn, as on the Cairo canvas.
    constexpr double kSmallestEm = 1e-3, kLargestEm = 8192;  // device pixels
    // Takes the line height as 1.2 em, so a height of 24 at base 1 gives an em of 20 pixels.
    const double em = lh / 1.2 * base;
    const double ex = std::fabs(style.xscale) * em, ey = std::fabs(style.yscale) * em;
    // Negated as a whole so that NaN also ends here.
    if (!(ex >= kSmallestEm && ey >= kSmallestEm && ex <= kLargestEm && ey <= kLargestEm)) return;

    const double total = lh * static_cast<double>(lines.size());
    double top = 0;
    // Three lines of 20 start at -30 for middle and -60 for bottom, relative to y.
    if (style.valign == VAlign::middle) top = -total / 2;
    if (style.valign == VAlign::bottom) top = -total;
    const double th = -std::fmod(style.angle, 360.0) * kPi / 180;
    const double cs = std::cos(th), sn = std::sin(th);
    // Untransformed text lands on whole device pixels, as hinted glyphs do.
    const bool plain = style.angle == 0 && style.xscale == 1 && style.yscale == 1;
    const double sy = targetScaleY();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line has nothing to draw but still takes up its height, since lineTop is worked
        // out from i.
        if (lines[i].empty()) continue;
        const TextEntry* e = textEntry(style.font, lines[i], scale);
        if (!e) continue;
        const double w = e->width;
        double left = 0;
        if (style.halign == HAlign::center) left = -w / 2;
        if (style.halign == HAlign::right) left = -w;
        const double lineTop = top + lh * static_cast<double>(i);
        // The bitmap's origin is in its own pixels; dividing by the entry's scale brings it to
        // room units before any scaling or turning.
        double bx = left - e->originX / e->scale, by = lineTop - e->originY / e->scale;
        const double bw = e->spot.w / e->scale, bh = e->spot.h / e->scale;
        Corner c[4];
        if (plain) {
            // The bitmap on whole pixels: its baseline lands where hinted glyphs' would.
            const double px = std::round((x + left) * base - e->originX) / base;
            const double py = std::round((y + lineTop) * sy - e->originY) / sy;
            c[0] = {px, py};
            c[1] = {px + bw, py};
            c[2] = {px + bw, py + bh};
            c[3] = {px, py + bh};
        } else {
            // Corners are scaled and turned about (x, y), not about each line, so several aligned
            // lines turn together as one block.
            const auto place = [&](double lx, double ly) {
                lx *= style.xscale;
                ly *= style.yscale;
                return Corner{x + lx * cs - ly * sn, y + lx * sn + ly * cs};
            };
            c[0] = place(bx, by);
            c[1] = place(bx + bw, by);
            c[2] = place(bx + bw, by + bh);
            c[3] = place(bx, by + bh);
        }
        Sprite sp;
        atlasSprite(e->spot, sp);
        quad(sp, c, 0, 0, 1, 1, style.color, a);
    }
}

}  // namespace tandrel
