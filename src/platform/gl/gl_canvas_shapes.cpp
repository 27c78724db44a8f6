/*
 * Turns lines, rectangles, rounded rectangles and ellipses into triangles for the GPU canvas. Each
 * drawing call gives up on zero alpha, non-finite numbers or no target, then builds its vertices
 * in vertices_ and hands them to emit with the white texture, so that the vertex colour decides
 * the pixel. Rounded rectangles and ellipses first write their outline into outer_, and into
 * inner_ for a frame, then go through fan when filled or ring when outlined. These vectors are
 * shared and refilled by the next shape, so nothing may rely on them between calls.
 */
#include <algorithm>
#include <cmath>

#include "platform/gl/gl_canvas.h"

namespace tandrel {

namespace {

constexpr double kPi = 3.14159265358979323846;

template <class... T>
bool finite(T... v) {
    // One NaN or infinity among the values is enough for false, and the caller then draws nothing.
    return (std::isfinite(v) && ...);
}

// A colour part of the way between two others.
Color mix(Color a, Color b, double f) {
    // Rounds each channel to the nearest step: halfway from 0 to 255 is 127.5, which becomes 128.
    // With f within 0 to 1 the result stays between the two channels.
    const auto ch = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return makeColor(ch(colorRed(a), colorRed(b)), ch(colorGreen(a), colorGreen(b)),
                     ch(colorBlue(a), colorBlue(b)));
}

}  // namespace

void GlCanvas::clear(Color color, double alpha) {
    if (!target()) return;
    // NaN is tested first because std::clamp would pass it through: its comparisons with NaN are
    // false.
    const float a = std::isnan(alpha) ? 0.0f : static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    // The target holds premultiplied colour, so pure red at alpha 0.5 is sent as 0.5, 0, 0, 0.5.
    device_.clear(colorRed(color) / 255.0f * a, colorGreen(color) / 255.0f * a,
                  colorBlue(color) / 255.0f * a, a);
}

void GlCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2, width) || !target()) return;
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len <= 0) return;  // flat ends: nothing to draw
    // A width of zero or less counts as 1.
    const double half = (width > 0 ? width : 1) / 2;
    // The line's unit normal scaled to half the width. From (0, 0) to (10, 0) with width 2 it is
    // (0, 1), which gives a quad from y = -1 to y = 1.
    const double nx = -dy / len * half, ny = dx / len * half;
    float u = 0;
    const GLuint t = whiteTexture(u);
    const GlVertex p[4] = {
        vertex(x1 + nx, y1 + ny, u, u, color, a), vertex(x2 + nx, y2 + ny, u, u, color, a),
        vertex(x2 - nx, y2 - ny, u, u, color, a), vertex(x1 - nx, y1 - ny, u, u, color, a)};
    vertices_.assign({p[0], p[1], p[2], p[0], p[2], p[3]});
    emit(t, vertices_);
}

// c1 belongs to (x1, y1), c2 to (x2, y1), c3 to (x2, y2) and c4 to (x1, y2). The geometry uses
// sorted bounds but the colours stay with the corners as passed, so swapping x1 and x2 mirrors
// them.
void GlCanvas::rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                    Color c4, bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2)) return;
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l <= 0 || b - t <= 0 || !target()) return;
    float u = 0;
    const GLuint tex = whiteTexture(u);
    // The corner colours mix bilinearly from the corners as given.
    const auto at = [&](double x, double y) {
        // The signed divisor handles swapped corners: with x1 = 10 and x2 = 0, x = 10 gives 0 and
        // x = 0 gives 1. It cannot be zero, as empty rectangles have already returned.
        const double fx = std::clamp((x - x1) / (x2 - x1), 0.0, 1.0);
        const double fy = std::clamp((y - y1) / (y2 - y1), 0.0, 1.0);
        return vertex(x, y, u, u, mix(mix(c1, c2, fx), mix(c4, c3, fx), fy), a);
    };
    // Within a triangle the GPU mixes linearly, which is exact while the colours run along one
    // axis; four colours of their own are mixed on a grid.
    const bool oneAxis = (c1 == c2 && c3 == c4) || (c1 == c4 && c2 == c3);
    // Six by six cells make 216 vertices, against 6 for the single cell.
    const int n = oneAxis ? 1 : 6;
    vertices_.clear();
    const auto cell = [&](double cl, double ct, double cr, double cb) {
        const GlVertex tl = at(cl, ct), tr = at(cr, ct), br = at(cr, cb), bl = at(cl, cb);
        vertices_.insert(vertices_.end(), {tl, tr, br, tl, br, bl});
    };
    const auto area = [&](double al, double at_, double ar, double ab, int cells) {
        // Each edge is computed from the area's bounds and an index, not by adding up steps, so
        // neighbouring cells get identical coordinates and no gap opens between them.
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i)
                cell(al + (ar - al) * i / cells, at_ + (ab - at_) * j / cells,
                     al + (ar - al) * (i + 1) / cells, at_ + (ab - at_) * (j + 1) / cells);
    };
    // At 2 or less in either direction a frame would have no inside, so the rectangle is filled
    // instead.
    if (outline && r - l > 2 && b - t > 2) {
        // The one-pixel frame just inside.
        area(l, t, r, t + 1, 1);
        area(l, b - 1, r, b, 1);
        // The side strips leave out the top and bottom rows; overlapping corners would be blended
        // twice and show in a translucent colour.
        area(l, t + 1, l + 1, b - 1, 1);
        area(r - 1, t + 1, r, b - 1, 1);
    } else {
        area(l, t, r, b, n);
    }
    emit(tex, vertices_);
}

// Always four corners of `segments + 1` points each, so that two outlines of any radii pair up
// point by point.
void GlCanvas::roundRectPoints(double l, double t, double r, double b, double rx, double ry,
                               std::vector<Corner>& out) const {
    out.clear();
    // With precision_ at 24 this is 6 segments, so 7 points a corner and 28 in all.
    const int segs = std::max(1, precision_ / 4);
    // The inner outline of a frame comes with its radii cut by 1, which can be negative. At zero
    // for both radii, all points of a corner fall on the corner itself.
    rx = std::max(rx, 0.0);
    ry = std::max(ry, 0.0);
    const double cx[4] = {l + rx, r - rx, r - rx, l + rx};
    const double cy[4] = {t + ry, t + ry, b - ry, b - ry};
    for (int k = 0; k < 4; ++k) {
        // y grows downwards, so rising angles turn clockwise on screen. Corner 0 runs from pi
        // (left) to 3 pi / 2 (up), where corner 1 begins.
        const double start = (k + 2) * kPi / 2;  // the top-left corner starts pointing left
        for (int i = 0; i <= segs; ++i) {
            const double th = start + (kPi / 2) * i / segs;
            out.push_back({cx[k] + rx * std::cos(th), cy[k] + ry * std::sin(th)});
        }
    }
}

// Triangles from the centre to each edge of the rim: the colour runs linearly from the centre
// to the edge along every ray, as the Cairo canvas shades.
void GlCanvas::fan(double cx, double cy, const std::vector<Corner>& rim, Color centre, Color edge,
                   double alpha) {
    float u = 0;
    const GLuint tex = whiteTexture(u);
    const GlVertex middle = vertex(cx, cy, u, u, centre, alpha);
    vertices_.clear();
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Corner& p = rim[i];
        // The modulo joins the last point to the first and closes the shape. Points that coincide,
        // as with zero radii, give triangles without area, which draw nothing.
        const Corner& q = rim[(i + 1) % rim.size()];
        vertices_.insert(vertices_.end(), {middle, vertex(p.x, p.y, u, u, edge, alpha),
                                           vertex(q.x, q.y, u, u, edge, alpha)});
    }
    emit(tex, vertices_);
}

// Joins point i of one outline to point i of the other, so both must start in the same direction
// and run the same way round. The callers ensure this by building both with the same code.
void GlCanvas::ring(const std::vector<Corner>& outer, const std::vector<Corner>& inner, Color c,
                    double alpha) {
    float u = 0;
    const GLuint tex = whiteTexture(u);
    vertices_.clear();
    const std::size_t n = std::min(outer.size(), inner.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const GlVertex o0 = vertex(outer[i].x, outer[i].y, u, u, c, alpha);
        const GlVertex o1 = vertex(outer[j].x, outer[j].y, u, u, c, alpha);
        const GlVertex i0 = vertex(inner[i].x, inner[i].y, u, u, c, alpha);
        const GlVertex i1 = vertex(inner[j].x, inner[j].y, u, u, c, alpha);
        vertices_.insert(vertices_.end(), {o0, o1, i1, o0, i1, i0});
    }
    emit(tex, vertices_);
}

void GlCanvas::roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                         Color centre, Color edge, bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2, rx, ry)) return;
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l <= 0 || b - t <= 0 || !target()) return;
    // Half the side is the limit, so that opposite corners do not overlap: a box 10 wide given rx
    // = 8 uses 5.
    rx = std::min(std::fabs(rx), (r - l) / 2);
    ry = std::min(std::fabs(ry), (b - t) / 2);
    if (outline && r - l > 1 && b - t > 1) {
        // One pixel wide in the edge colour, just inside.
        roundRectPoints(l, t, r, b, rx, ry, outer_);
        // Bounds and radii shrink together, so with radii of at least 1 both outlines keep the
        // same corner centres.
        roundRectPoints(l + 1, t + 1, r - 1, b - 1, rx - 1, ry - 1, inner_);
        ring(outer_, inner_, edge, a);
        return;
    }
    roundRectPoints(l, t, r, b, rx, ry, outer_);
    fan((l + r) / 2, (t + b) / 2, outer_, centre, edge, a);
}

void GlCanvas::ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                       bool outline) {
    const double a = effectiveAlpha(kCurrentAlpha);
    if (a <= 0 || !finite(x1, y1, x2, y2)) return;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double rx = std::fabs(x2 - x1) / 2, ry = std::fabs(y2 - y1) / 2;
    // An outline needs more than 1 across in both directions; a smaller one is not drawn at all.
    if (rx <= (outline ? 0.5 : 0) || ry <= (outline ? 0.5 : 0) || !target()) return;
    const auto points = [&](double px, double py, std::vector<Corner>& out) {
        out.clear();
        for (int i = 0; i < precision_; ++i) {
            // Stops one step short of the full turn, as fan and ring join the last point to the
            // first themselves.
            const double th = 2 * kPi * i / precision_;
            out.push_back({cx + px * std::cos(th), cy + py * std::sin(th)});
        }
    };
    points(rx, ry, outer_);
    if (outline) {
        // Below zero the points would swap sides. With both radii at zero the inner outline is the
        // centre, and ring fills the whole ellipse.
        points(std::max(rx - 1, 0.0), std::max(ry - 1, 0.0), inner_);
        ring(outer_, inner_, edge, a);
        return;
    }
    fan(cx, cy, outer_, centre, edge, a);
}

}  // namespace tandrel
