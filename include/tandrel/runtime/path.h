#pragma once
/// @file
/// Paths for instances to follow, and the world's bank of them.

#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

/// A point of a path, in room pixels.
struct PathPoint {
    ///@{
    /// The point's position.
    double x = 0, y = 0;
    ///@}
};

/// A curve through points, with a length and a point at any position from 0 to 1. Instances
/// follow one at a speed (Instance::startPath) and hear onPathEnd at the end.
class Path {
  public:
    /// A path without points: length 0.
    Path() = default;
    /// A smooth path passes through its points on a Catmull-Rom spline; otherwise straight
    /// segments join them. A closed path returns to its first point.
    Path(std::string name, std::vector<PathPoint> points, bool smooth = false, bool closed = false);

    /// What PathBank::idOf finds it by.
    const std::string& name() const { return name_; }
    /// The length along the curve in pixels.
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
    /// Adds a path and returns its number, the next one from 0.
    int add(Path path);
    /// The path of this number, or null; valid until the next add.
    const Path* find(int id) const;
    /// The number of the path with this name, or -1.
    int idOf(std::string_view name) const;

  private:
    std::vector<Path> paths_;
};

}  // namespace tandrel
