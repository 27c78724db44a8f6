/*
 * Draws antialiased shapes in software and packs them into 32-bit pixels. Each shape gives fill a
 * bounding box and an inside test; fill measures how much of a pixel is covered and blend lays the
 * paint over what is there, so later shapes cover earlier ones. Paint is a function from a
 * position to a colour. makePicture wraps a drawing function so that it runs only when the picture
 * is painted.
 */
#include "tandrel/runtime/raster.h"

#include <algorithm>
#include <cmath>

namespace tandrel {

Paint solid(Color c, double alpha) {
    return solid(Rgba::of(c, alpha));
}
Paint solid(Rgba c) {
    return [c](double, double) { return c; };
}

// The point is projected onto the line between the ends: from x = 0 to 10, a point at x = 5 gives
// 50 / 100 = 0.5. Beyond the ends the end colours continue. The lower limit on len2 avoids
// dividing by zero when both ends coincide.
Paint linearGradient(double x1, double y1, Rgba from, double x2, double y2, Rgba to) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = std::max(dx * dx + dy * dy, 1e-9);
    return [=](double x, double y) {
        double f = ((x - x1) * dx + (y - y1) * dy) / len2;
        return from.mix(to, std::clamp(f, 0.0, 1.0));
    };
}

Paint radialGradient(double cx, double cy, double radius, Rgba centre, Rgba edge) {
    return [=](double x, double y) {
        double f = std::hypot(x - cx, y - cy) / std::max(radius, 1e-9);
        return centre.mix(edge, std::clamp(f, 0.0, 1.0));
    };
}

Raster::Raster(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      data_(static_cast<std::size_t>(width_) * height_, Rgba{0, 0, 0, 0}) {}

// The incoming colour is straight and the stored one premultiplied, so only c is scaled by its
// alpha. There is no bounds check here: callers clip px and py first.
void Raster::blend(int px, int py, const Rgba& c, double coverage) {
    Rgba& d = data_[static_cast<std::size_t>(py) * width_ + px];
    const double a = c.a * coverage;
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

// Tests a grid of 4 by 4 points in each pixel, so 4 hits of 16 give a coverage of 0.25. The box
// only limits the search and may be generous, but a part of the shape outside it is not drawn. The
// paint is asked once per touched pixel, at its centre.
void Raster::fill(double left, double top, double right, double bottom,
                  const std::function<bool(double, double)>& inside, const Paint& paint) {
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    constexpr int kSamples = 4;
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
            if (hits == 0) continue;
            blend(px, py, paint(px + 0.5, py + 0.5),
                  static_cast<double>(hits) / (kSamples * kSamples));
        }
    }
}

void Raster::fillRect(double x, double y, double w, double h, const Paint& paint) {
    fill(
        x, y, x + w, y + h,
        [=](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; },
        paint);
}

void Raster::fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    if (rx <= 0 || ry <= 0) return;
    fill(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](double px, double py) {
            const double dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1;
        },
        paint);
}

void Raster::fillRoundRect(double x, double y, double w, double h, double r, const Paint& paint) {
    // A radius above half the shorter side would make opposite corners overlap.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    fill(
        x, y, x + w, y + h,
        [=](double px, double py) {
            if (px < x || px >= x + w || py < y || py >= y + h) return false;
            // qx and qy measure how far the point lies outside the inner rectangle, which is r
            // smaller on each side. With x = 0, w = 10 and r = 3, px = 1 gives 2 and px = 5 gives
            // 0. Both are above zero only in the corners, where the circle test rounds them.
            const double qx = std::max({x + r - px, px - (x + w - r), 0.0});
            const double qy = std::max({y + r - py, py - (y + h - r), 0.0});
            return qx * qx + qy * qy <= r * r;
        },
        paint);
}

void Raster::fillPolygon(const std::vector<std::pair<double, double>>& pts, const Paint& paint) {
    if (pts.size() < 3) return;
    double l = pts[0].first, r = l, t = pts[0].second, b = t;
    for (auto [px, py] : pts) {
        l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), b = std::max(b, py);
    }
    // pts can be captured by reference because fill is done with the test before it returns.
    fill(
        l, t, r, b,
        [&pts](double px, double py) {
            bool in = false;  // even-odd rule
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                auto [xi, yi] = pts[i];
                auto [xj, yj] = pts[j];
                // Counts the edges crossed by a ray to the right. The first comparison keeps only
                // edges that span the row, so yj - yi is not zero, and it is strict on one side,
                // so a corner shared by two edges is not counted wrongly.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            return in;
        },
        paint);
}

void Raster::strokeLine(double x1, double y1, double x2, double y2, double width,
                        const Paint& paint) {
    const double hw = width / 2;
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = std::max(dx * dx + dy * dy, 1e-9);
    fill(
        std::min(x1, x2) - hw, std::min(y1, y2) - hw, std::max(x1, x2) + hw, std::max(y1, y2) + hw,
        [=](double px, double py) {
            // f is the nearest place on the segment. Clamping it makes the distance count from the
            // end points beyond them, which gives round caps.
            const double f = std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
            return std::hypot(px - (x1 + f * dx), py - (y1 + f * dy)) <= hw;
        },
        paint);
}

void Raster::strokeEllipse(double cx, double cy, double rx, double ry, double width,
                           const Paint& paint) {
    const double hw = width / 2;
    fill(
        cx - rx - hw, cy - ry - hw, cx + rx + hw, cy + ry + hw,
        [=](double px, double py) {
            auto inside = [&](double ax, double ay) {
                if (ax <= 0 || ay <= 0) return false;
                const double dx = (px - cx) / ax, dy = (py - cy) / ay;
                return dx * dx + dy * dy <= 1;
            };
            // The ring is the larger ellipse without the smaller one. When the stroke is wider
            // than a radius allows, the smaller one is empty and the middle is filled too.
            return inside(rx + hw, ry + hw) && !inside(rx - hw, ry - hw);
        },
        paint);
}

// Applies the paint to whole pixels without antialiasing; right and bottom are exclusive, and the
// rectangle is clipped to the raster.
void Raster::shade(int left, int top, int right, int bottom, const Paint& paint) {
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(width_, right), y1 = std::min(height_, bottom);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const Rgba c = paint(px + 0.5, py + 0.5);
            if (c.a > 0) blend(px, py, c, 1);
        }
}

std::vector<std::uint32_t> Raster::pixels() const {
    std::vector<std::uint32_t> out(data_.size());
    auto byte = [](double v) {
        // Rounds to the nearest step, so 0.5 becomes 128, and clamps first so that no channel
        // spills into its neighbour's bits.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    for (std::size_t i = 0; i < data_.size(); ++i) {
        const Rgba& c = data_[i];
        out[i] = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
    return out;
}

Picture makePicture(std::string name, int width, int height, int frames, int xorigin, int yorigin,
                    const std::function<void(Raster&, int)>& draw) {
    Picture p;
    p.name = std::move(name);
    p.width = width;
    p.height = height;
    p.xorigin = xorigin;
    p.yorigin = yorigin;
    p.frameCount = frames;
    // The sizes and draw are copied, since this runs after makePicture has returned; anything draw
    // itself refers to must live until then. Each frame starts on a fresh transparent raster.
    p.painter = [draw, width, height, frames](Picture& pic) {
        for (int f = 0; f < frames; ++f) {
            Raster r(width, height);
            draw(r, f);
            pic.frames.push_back(r.pixels());
        }
    };
    return p;
}

}  // namespace tandrel
