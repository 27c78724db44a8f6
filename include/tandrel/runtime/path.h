#pragma once
// Paths: curves through points, with a length and a point at any position from 0 to 1.
// Instances follow them at a speed (Instance::startPath) and hear onPathEnd at the end.

#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

struct PathPoint {
    double x = 0, y = 0;
};

class Path {
  public:
    Path() = default;
    /// A smooth path passes through its points on a Catmull-Rom spline; otherwise straight
    /// segments join them. A closed path returns to its first point.
    Path(std::string name, std::vector<PathPoint> points, bool smooth = false, bool closed = false);

    const std::string& name() const { return name_; }
    double length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    /// The point at a position from 0 to 1 (clamped); a path without points gives (0, 0).
    PathPoint pointAt(double position) const;

  private:
    std::string name_;
    std::vector<PathPoint> samples_;  ///< the curve, finely sampled
    std::vector<double> cumulative_;  ///< length up to each sample
};

/// The world's paths by number; -1 is no path.
class PathBank {
  public:
    int add(Path path);
    const Path* find(int id) const;
    int idOf(std::string_view name) const;

  private:
    std::vector<Path> paths_;
};

}  // namespace tandrel
