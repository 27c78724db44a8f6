#pragma once
// A small anti-aliased software rasteriser: every layer draws its pictures with it at start-up
// (the kit its base pictures, the game its art), so every front end gets the same pixels and
// the repository holds no binary art.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

/// A colour with opacity, straight (not premultiplied) alpha.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;  ///< 0 to 1

    static Rgba of(Color c, double alpha = 1) {
        return {colorRed(c) / 255.0, colorGreen(c) / 255.0, colorBlue(c) / 255.0, alpha};
    }
    Rgba mix(const Rgba& o, double f) const {
        return {r + (o.r - r) * f, g + (o.g - g) * f, b + (o.b - b) * f, a + (o.a - a) * f};
    }
};

/// The colour at a point of a shape: solid, or any gradient.
using Paint = std::function<Rgba(double x, double y)>;
Paint solid(Color c, double alpha = 1);
Paint solid(Rgba c);
Paint linearGradient(double x1, double y1, Rgba from, double x2, double y2, Rgba to);
Paint radialGradient(double cx, double cy, double radius, Rgba centre, Rgba edge);

class Raster {
  public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Fills where inside(x, y) holds within the given bounds, 4 x 4 samples a pixel.
    void fill(double left, double top, double right, double bottom,
              const std::function<bool(double, double)>& inside, const Paint& paint);
    void fillRect(double x, double y, double w, double h, const Paint& paint);
    void fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint);
    void fillRoundRect(double x, double y, double w, double h, double r, const Paint& paint);
    void fillPolygon(const std::vector<std::pair<double, double>>& points, const Paint& paint);
    void strokeLine(double x1, double y1, double x2, double y2, double width, const Paint& paint);
    void strokeEllipse(double cx, double cy, double rx, double ry, double width,
                       const Paint& paint);
    /// Blends the paint once per pixel centre over a rectangle, without supersampling: for
    /// large smooth fields (skies, soft shapes whose paint fades its own edges) where sampling
    /// 16 times a pixel would only cost time.
    void shade(int left, int top, int right, int bottom, const Paint& paint);

    /// Pixels as a picture frame: 0xAARRGGBB, premultiplied.
    std::vector<std::uint32_t> pixels() const;

  private:
    void blend(int px, int py, const Rgba& c, double coverage);

    int width_, height_;
    std::vector<Rgba> data_;  ///< premultiplied
};

/// Builds a picture whose frames `draw(raster, frameIndex)` paints at its first lookup in a
/// bank (see Picture::painter): `draw` is kept until then, so it must capture by value.
Picture makePicture(std::string name, int width, int height, int frames, int xorigin, int yorigin,
                    const std::function<void(Raster&, int)>& draw);

}  // namespace tandrel
