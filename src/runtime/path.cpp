/*
 * Turns a list of control points into a polyline with running lengths, so a place along the path
 * can be found by distance. The constructor fills samples_ and cumulative_ side by side, one entry
 * each per sample. pointAt searches the lengths and interpolates between two samples. PathBank
 * hands out each path's index as its id.
 */
#include "tandrel/runtime/path.h"

#include <algorithm>
#include <cmath>

namespace tandrel {

namespace {
constexpr int kStepsPerSegment = 16;

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents there.
PathPoint catmullRom(PathPoint p0, PathPoint p1, PathPoint p2, PathPoint p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}
}  // namespace

Path::Path(std::string name, std::vector<PathPoint> points, bool smooth, bool closed)
    : name_(std::move(name)) {
    if (points.empty()) return;
    // Repeating the first point adds the closing segment: three points make n = 4 and three
    // segments.
    if (closed) points.push_back(points.front());
    const int n = static_cast<int>(points.size());
    // A closed path wraps modulo n - 1 to skip the repeated point, so with n = 4 at(-1) is point
    // 2. An open path reuses its end points as the missing neighbours.
    auto at = [&](int i) {
        if (closed) return points[static_cast<std::size_t>(((i % (n - 1)) + (n - 1)) % (n - 1))];
        return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    samples_.push_back(points.front());
    for (int i = 0; i + 1 < n; ++i) {
        if (!smooth) {
            samples_.push_back(points[static_cast<std::size_t>(i + 1)]);
            continue;
        }
        for (int s = 1; s <= kStepsPerSegment; ++s)
            samples_.push_back(catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2),
                                          static_cast<double>(s) / kStepsPerSegment));
    }
    cumulative_.push_back(0);
    for (std::size_t i = 1; i < samples_.size(); ++i)
        cumulative_.push_back(cumulative_.back() + std::hypot(samples_[i].x - samples_[i - 1].x,
                                                              samples_[i].y - samples_[i - 1].y));
}

PathPoint Path::pointAt(double position) const {
    if (samples_.empty()) return {};
    const double len = length();
    if (len <= 0) return samples_.front();
    const double d = std::clamp(position, 0.0, 1.0) * len;
    // The first length above d ends the segment. With lengths 0, 10, 30 and d = 15, i is 2 and f
    // is 0.25. Position 1 finds none and returns the last sample.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    if (it == cumulative_.end()) return samples_.back();
    const std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
    const double seg = cumulative_[i] - cumulative_[i - 1];
    const double f = seg > 0 ? (d - cumulative_[i - 1]) / seg : 0;
    return {samples_[i - 1].x + (samples_[i].x - samples_[i - 1].x) * f,
            samples_[i - 1].y + (samples_[i].y - samples_[i - 1].y) * f};
}

int PathBank::add(Path path) {
    paths_.push_back(std::move(path));
    return static_cast<int>(paths_.size()) - 1;
}

const Path* PathBank::find(int id) const {
    if (id < 0 || id >= static_cast<int>(paths_.size())) return nullptr;
    return &paths_[static_cast<std::size_t>(id)];
}

int PathBank::idOf(std::string_view name) const {
    for (std::size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i].name() == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tandrel
