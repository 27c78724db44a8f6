/*
 * Draws shapes and text through Cairo onto an in-memory screen image or, while a target is set,
 * onto an off-screen surface. The drawing methods first settle the opacity and turn away input
 * that is not finite, then take their context from cr() and set blend, colour and path between a
 * save and a restore. Flat colours and two-colour rectangles go straight to Cairo; other shadings
 * are computed pixel by pixel and poured through the path by fillShaded. Coordinates are logical
 * units: the surfaces carry a device scale that turns them into pixels, so code that touches
 * pixels directly must apply that scale itself.
 */
#include "tandrel/desktop/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/text_lines.h"

namespace tandrel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Cairo takes channels from 0 to 1, so 255 becomes 1 and 51 becomes 0.2.
double unit(int channel) {
    return channel / 255.0;
}

// The colour goes in unmultiplied, since Cairo applies the alpha itself; packPixel has to do that
// multiplication by hand.
void setColor(cairo_t* c, Color col, double alpha) {
    cairo_set_source_rgba(c, unit(colorRed(col)), unit(colorGreen(col)), unit(colorBlue(col)),
                          alpha);
}

void addStop(cairo_pattern_t* p, double offset, Color col, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, unit(colorRed(col)), unit(colorGreen(col)),
                                      unit(colorBlue(col)), alpha);
}

// A colour as three channels 0 to 255, for shading.
struct Rgb {
    float r, g, b;
    explicit Rgb(Color c)
        : r(static_cast<float>(colorRed(c))),
          g(static_cast<float>(colorGreen(c))),
          b(static_cast<float>(colorBlue(c))) {}
    Rgb(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {}
    // f = 0 gives this colour and f = 1 gives the other; from 100 to 200 at 0.25 a channel is 125.
    // f is not clamped here, so callers keep it within 0 to 1.
    Rgb mix(const Rgb& o, float f) const {
        return {r + (o.r - r) * f, g + (o.g - g) * f, b + (o.b - b) * f};
    }
};

// A premultiplied ARGB32 pixel of a colour at an opacity.
inline std::uint32_t packPixel(const Rgb& c, float alpha) {
    // Adding a half before the cut rounds to nearest, which holds only for values that are not
    // negative. Red 200 at alpha 0.5 gives alpha 128 and red 100, so the pixel is 0x80640000.
    const auto ch = [](float v) { return static_cast<std::uint32_t>(v + 0.5f); };
    return (ch(alpha * 255) << 24) | (ch(c.r * alpha) << 16) | (ch(c.g * alpha) << 8) |
           ch(c.b * alpha);
}

// The pixels of a centre-to-edge shading by reach 0 to 1 in 256 steps, finer than 8-bit
// channels can show.
struct ShadeTable {
    std::uint32_t px[256];
    ShadeTable(Color centre, Color edge, float alpha) {
        const Rgb from(centre), to(edge);
        // Dividing by 255 rather than 256 makes the last entry exactly the edge colour.
        for (int i = 0; i < 256; ++i) px[i] = packPixel(from.mix(to, i / 255.0f), alpha);
    }
    // Picks the nearest entry: a reach of 0.5 gives 127.5 + 0.5, entry 128. Only the upper end is
    // capped, so reach must not be negative.
    std::uint32_t at(float reach) const {
        const int i = static_cast<int>(reach * 255 + 0.5f);
        return px[i < 255 ? i : 255];
    }
};

// How far points lie from the centre of a rounded rectangle towards its edge: 0 at the centre,
// 1 on the edge, linearly along every ray. u and v are a point's distances from the centre.
struct RoundRectReach {
    // (a, b) is the centre of the corner's ellipse, measured from the middle of the rectangle. The
    // inverses and c, the part of the quadratic that does not depend on the point, are kept
    // because the operator runs once per pixel.
    float ihw, ihh, a, b, irx2, iry2, c;
    bool square;
    RoundRectReach(float hw, float hh, float rx, float ry)
        : ihw(1 / hw),
          ihh(1 / hh),
          a(hw - rx),
          b(hh - ry),
          irx2(0),
          iry2(0),
          c(0),
          square(rx <= 0 || ry <= 0) {
        // With a radius of 0 the inverse squares below would divide by zero; the operator then
        // needs only the box distance.
        if (square) return;
        irx2 = 1 / (rx * rx);
        iry2 = 1 / (ry * ry);
        c = a * a * irx2 + b * b * iry2 - 1;
    }
    // Expects u and v as absolute distances. With half sizes 50 and 30 and radii of 10, (a, b) is
    // (40, 20). The point (48, 28) has box = 0.96, but its ray leaves through the corner: qa =
    // 30.88, qb = 24.8, c = 19, so the result is about 1.025, just outside the rounded edge.
    float operator()(float u, float v) const {
        const float box = std::max(u * ihw, v * ihh);
        // box * a and box * b scale the corner's start down to the point's own distance, so this
        // asks whether the ray leaves through a straight side. If it does, the box distance is
        // already the answer.
        if (square || u <= box * a || v <= box * b) return box;
        // The ray meets a rounded corner: p / reach lies on the corner's ellipse around (a, b),
        // a quadratic in 1 / reach whose larger root is the way out.
        const float qa = u * u * irx2 + v * v * iry2;
        const float qb = u * a * irx2 + v * b * iry2;
        // Rounding can push the discriminant slightly below zero when a ray barely touches the
        // ellipse, and the square root would then be NaN.
        const float d = std::max(qb * qb - qa * c, 0.0f);
        const float s = qb + std::sqrt(d);
        return s > 0 ? qa / s : box;
    }
};

// A scale of 0 or a NaN would put the context into a lasting error state; such calls draw
// nothing instead.
template <class... T>
bool finite(T... v) {
    return (std::isfinite(v) && ...);
}

}  // namespace

CairoCanvas::CairoCanvas(const PictureBank& pictures, std::vector<FontChoice> fonts)
    : pictures_(pictures), fonts_(std::move(fonts)) {
    // Gives the canvas a screen from the start, so cr() and the destructor can use screen_ without
    // testing for null.
    setScreen(800, 480, 1);
}

CairoCanvas::~CairoCanvas() {
    if (target_) cairo_destroy(target_);
    cairo_destroy(screen_);
    cairo_surface_destroy(screenSurface_);
    // The canvas owns these surfaces. A slot stays null until its frame is first drawn, hence the
    // test.
    for (auto& [id, list] : frames_)
        for (cairo_surface_t* s : list)
            if (s) cairo_surface_destroy(s);
    dropTintCache();
    for (auto& [id, d] : dynamic_) cairo_surface_destroy(d.surface);
}

// ============================================================================ the screen

void CairoCanvas::setScreen(int width, int height, double pixelScale) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Written as a negated comparison so that NaN also falls back to 1.
    if (!(pixelScale > 0) || !std::isfinite(pixelScale)) pixelScale = 1;
    // An unchanged size keeps the picture on the screen; getting past this line replaces it with a
    // black one.
    if (screen_ && width == width_ && height == height_ && pixelScale == scale_) return;
    width_ = width;
    height_ = height;
    scale_ = pixelScale;
    if (screen_) cairo_destroy(screen_);
    if (screenSurface_) cairo_surface_destroy(screenSurface_);
    // newSurface reads scale_, so the new scale has to be stored before this call.
    screenSurface_ = newSurface(width, height);
    screen_ = cairo_create(screenSurface_);
    // A new ARGB surface is fully transparent; painting it black makes the screen opaque.
    cairo_set_source_rgb(screen_, 0, 0, 0);
    cairo_paint(screen_);
}

// mend may replace the surface and setScreen may free it, so fetch the pointer again rather than
// keeping it. The flush finishes pending drawing before a caller reads the pixels.
cairo_surface_t* CairoCanvas::screenSurface() {
    mend(screen_, screenSurface_);
    cairo_surface_flush(screenSurface_);
    return screenSurface_;
}

bool CairoCanvas::writePng(const std::string& path) {
    return cairo_surface_write_to_png(screenSurface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The pixel size is rounded, and the device scale is then taken from the rounded size so that the
// logical size fills the surface exactly. A width of 801 at scale 1.25 gives 1001 pixels and a
// device scale of 1001 / 801, not 1.25. The caller owns the result and must check its status.
cairo_surface_t* CairoCanvas::newSurface(int width, int height) const {
    const int pw = std::max(1, static_cast<int>(std::lround(width * scale_)));
    const int ph = std::max(1, static_cast<int>(std::lround(height * scale_)));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_surface_set_device_scale(s, static_cast<double>(pw) / width,
                                   static_cast<double>(ph) / height);
    return s;
}

// ============================================================================ state

double CairoCanvas::textWidth(int font, std::string_view s) {
    double widest = 0;
    for (const std::string& line : textLines(s))
        widest = std::max(widest, fonts_.lineWidth(font, line));
    return widest;
}

// Uses the same line height and line splitting as text(), so the measured block matches the drawn
// one.
double CairoCanvas::textHeight(int font, std::string_view s) {
    return fonts_.lineHeight(font) * static_cast<double>(textLines(s).size());
}

// Stored as given; effectiveAlpha deals with NaN and values out of range when something is drawn.
void CairoCanvas::setAlpha(double alpha) {
    alpha_ = alpha;
}

void CairoCanvas::setCirclePrecision(int segments) {
    // The minimum of 4 leaves a rounded rectangle one segment for each corner; 256 gives it 64.
    precision_ = std::clamp(segments, 4, 256);
}

double CairoCanvas::effectiveAlpha(double alpha) const {
    // kCurrentAlpha is a marker for "use the value from setAlpha", so it is compared before any
    // clamping. NaN is caught separately because clamp would pass it through.
    const double a = alpha == kCurrentAlpha ? alpha_ : alpha;
    return std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0);
}

void CairoCanvas::applyBlend(cairo_t* c) const {
    cairo_set_operator(c, blend_ == Blend::add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
}

// ============================================================================ shapes

// Pixman's mesh and radial gradients cost close to a millisecond for a button-sized shape; the
// colours computed here and the path filled with them cost a small fraction of that.
template <class Shade>
void CairoCanvas::fillShaded(double l, double t, double r, double b, const Shade& shade) {
    // The caller must have set the path, blend and save already, with no transform of its own,
    // since pixels are found from the device scale alone. shade gets a row's y, the x of its first
    // pixel, the step between pixels, the row and its length, and must write every pixel
    // premultiplied.
    cairo_t* c = cr();
    cairo_surface_t* target = cairo_get_target(c);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(target, &sx, &sy);
    const int tw = cairo_image_surface_get_width(target);
    const int th = cairo_image_surface_get_height(target);
    // The device pixels the shape touches, within the target.
    const int x0 = std::max(0, static_cast<int>(std::floor(l * sx)));
    // Rounding outwards takes in pixels that are only partly covered. At scale 1.5, a shape from
    // 10.3 to 20.2 spans 15.45 to 30.3, so pixels 15 up to but not including 31.
    const int y0 = std::max(0, static_cast<int>(std::floor(t * sy)));
    const int x1 = std::min(tw, static_cast<int>(std::ceil(r * sx)));
    const int y1 = std::min(th, static_cast<int>(std::ceil(b * sy)));
    if (x1 <= x0 || y1 <= y0) {
        // cairo_restore does not bring back an earlier path, so the unused one is dropped here,
        // lest it join the next shape.
        cairo_new_path(c);
        return;
    }
    const int w = x1 - x0, h = y1 - y0;
    const std::size_t need = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // The buffer only grows and is reused between calls, so it holds old pixels until shade
    // overwrites them.
    if (scratch_.size() < need) scratch_.resize(need);
    for (int j = 0; j < h; ++j)
        shade((y0 + j + 0.5) / sy, (x0 + 0.5) / sx, 1 / sx,
              scratch_.data() + static_cast<std::ptrdiff_t>(j) * w, w);
    // The image borrows the scratch memory without copying it. Sharing the target's device scale
    // and starting on a whole pixel makes its pixels line up one to one with the target's, while
    // the path still gives smooth edges.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(scratch_.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_surface_set_device_scale(img, sx, sy);
    cairo_set_source_surface(c, img, x0 / sx, y0 / sy);
    cairo_fill(c);
    // Let go of the scratch pixels before they are reused.
    cairo_set_source_rgb(c, 0, 0, 0);
    cairo_surface_finish(img);
    cairo_surface_destroy(img);
}

void CairoCanvas::clear(Color color, double alpha) {
    cairo_t* c = cr();
    cairo_save(c);
    // SOURCE replaces what is there instead of blending, so clearing with alpha 0 really leaves
    // the surface transparent. The alpha from setAlpha and the blend mode play no part.
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    setColor(c, color, std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0));
    cairo_paint(c);
    cairo_restore(c);
}

void CairoCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2, width)) return;
    cairo_t* c = cr();
    cairo_save(c);
    applyBlend(c);
    setColor(c, color, a);
    // A width of zero or less is drawn one unit wide.
    cairo_set_line_width(c, width > 0 ? width : 1);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(c, x1, y1);
    cairo_line_to(c, x2, y2);
    cairo_stroke(c);
    cairo_restore(c);
}

// A filled rectangle covers (x1, y1) to (x2, y2); an outline is the one-pixel frame just inside.
void CairoCanvas::rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                       Color c4, bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2)) return;
    // Corners may come in any order. The colours stay tied to the given points: c1 at (x1, y1), c2
    // at (x2, y1), c3 at (x2, y2) and c4 at (x1, y2), which is why the gradients below use x1 and
    // y1 rather than l and t.
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    if (w <= 0 || h <= 0) return;
    cairo_t* c = cr();
    cairo_save(c);
    applyBlend(c);
    cairo_new_path(c);
    cairo_rectangle(c, l, t, w, h);
    // Under the even-odd rule the inner rectangle becomes a hole; a 10 by 6 frame has an 8 by 4
    // hole. At 2 units or less no hole would remain, so the whole rectangle is filled.
    if (outline && w > 2 && h > 2) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(c, l + 1, t + 1, w - 2, h - 2);
    }
    // Two-colour rectangles are linear gradients, which pixman draws fast.
    cairo_pattern_t* p = nullptr;
    if (c1 == c2 && c2 == c3 && c3 == c4) {
        setColor(c, c1, a);
    } else if (c1 == c2 && c3 == c4) {
        p = cairo_pattern_create_linear(0, y1, 0, y2);
        addStop(p, 0, c1, a);
        addStop(p, 1, c4, a);
    } else if (c1 == c4 && c2 == c3) {
        p = cairo_pattern_create_linear(x1, 0, x2, 0);
        addStop(p, 0, c1, a);
        addStop(p, 1, c2, a);
    } else {
        // Four colours: each pixel mixes the corners by where it lies.
        const float fa = static_cast<float>(a);
        const auto pre = [fa](Color col) {
            const Rgb k(col);
            return Rgb{k.r * fa, k.g * fa, k.b * fa};
        };
        const Rgb k1 = pre(c1), k2 = pre(c2), k3 = pre(c3), k4 = pre(c4);
        // Opacity is the same over the whole rectangle, so its bits are worked out once and only
        // the colours, already multiplied by it, are mixed.
        const std::uint32_t alphaBits = static_cast<std::uint32_t>(fa * 255 + 0.5f) << 24;
        const double dx = x2 - x1, dy = y2 - y1;
        fillShaded(l, t, l + w, t + h,
                   [&](double y, double x0, double step, std::uint32_t* row, int n) {
                       // The centre of a partly covered edge pixel can lie outside the rectangle,
                       // where an unclamped mix would overshoot the corner colours.
                       const auto fy = static_cast<float>(std::clamp((y - y1) / dy, 0.0, 1.0));
                       const Rgb left = k1.mix(k4, fy), right = k2.mix(k3, fy);
                       const auto f0 = static_cast<float>((x0 - x1) / dx);
                       const auto df = static_cast<float>(step / dx);
                       for (int i = 0; i < n; ++i) {
                           const float fx = std::clamp(f0 + df * static_cast<float>(i), 0.0f, 1.0f);
                           const Rgb k = left.mix(right, fx);
                           row[i] = alphaBits | (static_cast<std::uint32_t>(k.r + 0.5f) << 16) |
                                    (static_cast<std::uint32_t>(k.g + 0.5f) << 8) |
                                    static_cast<std::uint32_t>(k.b + 0.5f);
                       }
                   });
        cairo_restore(c);
        return;
    }
    if (p) {
        cairo_set_source(c, p);
        // The context holds its own reference to the pattern, so ours can be released before the
        // fill.
        cairo_pattern_destroy(p);
    }
    cairo_fill(c);
    cairo_restore(c);
}

// The outline of a rounded rectangle as a polygon; each corner takes a quarter of the circle
// precision in segments.
void CairoCanvas::polygonRoundRect(double l, double t, double r, double b, double rx, double ry,
                                   std::vector<std::pair<double, double>>& points) const {
    points.clear();
    if (rx <= 0 || ry <= 0) {
        points = {{l, t}, {r, t}, {r, b}, {l, b}};
        return;
    }
    // A precision of 24 gives 6 segments and so 7 points for each corner, 28 in all; the straight
    // sides are the joins between one corner's last point and the next one's first.
    const int segs = std::max(1, precision_ / 4);
    const double cx[4] = {l + rx, r - rx, r - rx, l + rx};
    const double cy[4] = {t + ry, t + ry, b - ry, b - ry};
    for (int k = 0; k < 4; ++k) {
        // y grows downwards, so the rising angle runs clockwise on the screen, in the same corner
        // order as cx and cy.
        const double start = (k + 2) * kPi / 2;  // top-left corner starts pointing left
        for (int i = 0; i <= segs; ++i) {
            const double th = start + (kPi / 2) * i / segs;
            points.emplace_back(cx[k] + rx * std::cos(th), cy[k] + ry * std::sin(th));
        }
    }
}

void CairoCanvas::pathPolygon(const std::vector<std::pair<double, double>>& points) {
    cairo_t* c = cr();
    cairo_new_path(c);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            cairo_move_to(c, points[i].first, points[i].second);
        else
            cairo_line_to(c, points[i].first, points[i].second);
    }
    cairo_close_path(c);
}

// Shaded like a fan of triangles from the centre: the colour runs linearly from the centre to
// the edge along every ray, so the shading follows the rounded shape. An outline is drawn in
// the edge colour.
void CairoCanvas::roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                            Color centre, Color edge, bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2, rx, ry)) return;
    double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l <= 0 || b - t <= 0) return;
    // Radii stop at half the size so that corners cannot overlap: a 100 by 40 box asked for radii
    // of 30 gets 30 and 20.
    rx = std::min(std::fabs(rx), (r - l) / 2);
    ry = std::min(std::fabs(ry), (b - t) / 2);
    cairo_t* c = cr();
    cairo_save(c);
    applyBlend(c);
    std::vector<std::pair<double, double>> points;
    if (outline && r - l > 1 && b - t > 1) {
        // Moving in by half a unit puts the one-unit stroke wholly inside the box, and shrinking
        // the radii as much keeps the curve parallel to the outer edge.
        polygonRoundRect(l + 0.5, t + 0.5, r - 0.5, b - 0.5, std::max(rx - 0.5, 0.0),
                         std::max(ry - 0.5, 0.0), points);
        pathPolygon(points);
        setColor(c, edge, a);
        cairo_set_line_width(c, 1);
        cairo_stroke(c);
        cairo_restore(c);
        return;
    }
    polygonRoundRect(l, t, r, b, rx, ry, points);
    if (centre == edge) {
        setColor(c, centre, a);
    } else {
        pathPolygon(points);
        const ShadeTable table(centre, edge, static_cast<float>(a));
        const double mx = (l + r) / 2, my = (t + b) / 2;
        const float hw = static_cast<float>((r - l) / 2), hh = static_cast<float>((b - t) / 2);
        const RoundRectReach reach(hw, hh, static_cast<float>(rx), static_cast<float>(ry));
        fillShaded(l, t, r, b, [&](double y, double x0, double step, std::uint32_t* row, int n) {
            const auto v = static_cast<float>(std::fabs(y - my));
            const auto u0 = static_cast<float>(x0 - mx), du = static_cast<float>(step);
            for (int i = 0; i < n; ++i) {
                const float u = std::fabs(u0 + du * static_cast<float>(i));
                // Pixels that the edge only crosses can have a reach above 1; they take the edge
                // colour, and the path's smoothing covers them in part.
                row[i] = table.at(std::min(reach(u, v), 1.0f));
            }
        });
        cairo_restore(c);
        return;
    }
    pathPolygon(points);
    cairo_fill(c);
    cairo_restore(c);
}

void CairoCanvas::ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                          bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2)) return;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    double rx = std::fabs(x2 - x1) / 2, ry = std::fabs(y2 - y1) / 2;
    if (outline) {
        // Keeps the stroke inside the bounds. An outline one unit wide or high is left with no
        // radius and is not drawn.
        rx -= 0.5;
        ry -= 0.5;
    }
    if (rx <= 0 || ry <= 0) return;
    cairo_t* c = cr();
    cairo_save(c);
    applyBlend(c);
    cairo_new_path(c);
    for (int i = 0; i < precision_; ++i) {
        const double th = 2 * kPi * i / precision_;
        // With no current point, the first cairo_line_to acts as a move, so the loop needs no
        // special case.
        cairo_line_to(c, cx + rx * std::cos(th), cy + ry * std::sin(th));
    }
    cairo_close_path(c);
    if (outline) {
        setColor(c, edge, a);
        cairo_set_line_width(c, 1);
        cairo_stroke(c);
    } else {
        if (centre == edge) {
            setColor(c, centre, a);
        } else {
            const ShadeTable table(centre, edge, static_cast<float>(a));
            fillShaded(cx - rx, cy - ry, cx + rx, cy + ry,
                       [&](double y, double x0, double step, std::uint32_t* row, int n) {
                           // Dividing by the radii turns the ellipse into a unit circle, where
                           // reach is plain distance. With radii 50 and 20, a point 15 across and
                           // 8 down is at (0.3, 0.4), so its reach is 0.5.
                           const auto v = static_cast<float>((y - cy) / ry);
                           const auto u0 = static_cast<float>((x0 - cx) / rx);
                           const auto du = static_cast<float>(step / rx);
                           for (int i = 0; i < n; ++i) {
                               const float u = u0 + du * static_cast<float>(i);
                               row[i] = table.at(std::min(std::sqrt(u * u + v * v), 1.0f));
                           }
                       });
            cairo_restore(c);
            return;
        }
        cairo_fill(c);
    }
    cairo_restore(c);
}

// ============================================================================ text

// Glyphs are made at their size in device pixels. The font engine refuses sizes past what it
// can hold, and Cairo a matrix too close to singular; a text that large or that small could
// not be seen anyway, and is not drawn.
bool CairoCanvas::drawableTextScale(int font, double xscale, double yscale) const {
    constexpr double kSmallestEm = 1e-3, kLargestEm = 8192;  // device pixels
    const double em = fonts_.emSize(font) * scale_;
    // Absolute values let mirrored text through, while a scale of 0 fails the lower limit. An em
    // of 16 at screen scale 2 is 32 pixels, so a text scale of 300 makes 9600 and is refused.
    const double ex = std::fabs(xscale) * em, ey = std::fabs(yscale) * em;
    return ex >= kSmallestEm && ey >= kSmallestEm && ex <= kLargestEm && ey <= kLargestEm;
}

void CairoCanvas::text(double x, double y, std::string_view s, const TextStyle& style) {
    const double a = effectiveAlpha(style.alpha);
    if (a <= 0 || s.empty() || !finite(x, y, style.xscale, style.yscale, style.angle)) return;
    if (!drawableTextScale(style.font, style.xscale, style.yscale)) return;
    const std::vector<std::string> lines = textLines(s);
    const double lh = fonts_.lineHeight(style.font);
    const double total = lh * static_cast<double>(lines.size());
    // y marks the top of the block unless the style says otherwise; three lines of 20 start at -30
    // for middle and -60 for bottom.
    double top = 0;
    if (style.valign == VAlign::middle) top = -total / 2;
    if (style.valign == VAlign::bottom) top = -total;

    cairo_t* c = cr();
    cairo_save(c);
    applyBlend(c);
    // Moving the origin to (x, y) first makes the text turn and scale about its anchor. The angle
    // is negated because Cairo turns clockwise when y points down, so positive angles run
    // counter-clockwise.
    cairo_translate(c, x, y);
    // The angle is brought within a turn first: in radians a huge one becomes infinite.
    if (style.angle != 0) cairo_rotate(c, -std::fmod(style.angle, 360.0) * kPi / 180);
    cairo_scale(c, style.xscale, style.yscale);
    fonts_.select(c, style.font, style.angle != 0 || style.xscale != 1 || style.yscale != 1);
    setColor(c, style.color, a);
    const double ascent = fonts_.ascent(style.font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but still takes its height, since positions come from i.
        if (lines[i].empty()) continue;
        // Invalid UTF-8 would put the context into an error state. The width is measured on the
        // repaired string, so alignment fits what is drawn.
        const std::string line = validUtf8(lines[i]);
        const double w = fonts_.lineWidth(style.font, line);
        double left = 0;
        if (style.halign == HAlign::center) left = -w / 2;
        if (style.halign == HAlign::right) left = -w;
        // Cairo places text by its baseline, so the ascent is added to get there from the top of
        // the line.
        cairo_move_to(c, left, top + lh * static_cast<double>(i) + ascent);
        cairo_show_text(c, line.c_str());
    }
    cairo_restore(c);
}

}  // namespace tandrel
