#pragma once
/// @file
/// A small anti-aliased software rasteriser. Every layer draws its pictures with it at start-up
/// (the kit its base pictures, the game its art), so every front end gets the same pixels and
/// the repository holds no binary art.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

/// A colour with opacity, straight (not premultiplied) alpha.
struct Rgba {
    ///@{
    /// Red, green, blue and opacity, each 0 to 1.
    double r = 0, g = 0, b = 0, a = 1;
    ///@}

    /// A Color at an opacity.
    static Rgba of(Color c, double alpha = 1) {
        return {colorRed(c) / 255.0, colorGreen(c) / 255.0, colorBlue(c) / 255.0, alpha};
    }
    /// This colour moved toward o by f (0 gives this, 1 gives o), opacity included.
    Rgba mix(const Rgba& o, double f) const {
        return {r + (o.r - r) * f, g + (o.g - g) * f, b + (o.b - b) * f, a + (o.a - a) * f};
    }
};

/// The colour at a point of a shape: solid, or any gradient.
using Paint = std::function<Rgba(double x, double y)>;
/// One colour everywhere, at an opacity.
Paint solid(Color c, double alpha = 1);
/// One colour everywhere.
Paint solid(Rgba c);
/// `from` at (x1, y1) to `to` at (x2, y2) along the line between them, constant beyond its
/// ends.
Paint linearGradient(double x1, double y1, Rgba from, double x2, double y2, Rgba to);
/// `centre` at (cx, cy) to `edge` at `radius` from it, and `edge` beyond.
Paint radialGradient(double cx, double cy, double radius, Rgba centre, Rgba edge);

/// A frame being painted: width x height pixels, transparent at first. Coordinates are pixels
/// from the top-left corner; pixel (px, py) covers px to px + 1. Shapes outside are clipped.
class Raster {
  public:
    /// A transparent raster; sizes below 1 become 1.
    Raster(int width, int height);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }

    /// Fills where inside(x, y) holds within the bounds (left, top, right, bottom), 4 x 4
    /// samples a pixel: the shape for any outline the others do not draw.
    void fill(double left, double top, double right, double bottom,
              const std::function<bool(double, double)>& inside, const Paint& paint);
    /// Fills the rectangle with its top-left corner at (x, y).
    void fillRect(double x, double y, double w, double h, const Paint& paint);
    /// Fills the ellipse of radii rx and ry around (cx, cy); nothing when a radius is 0 or less.
    void fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint);
    /// Fills the rectangle with corners rounded at radius r (at most half its shorter side).
    void fillRoundRect(double x, double y, double w, double h, double r, const Paint& paint);
    /// Fills the polygon through the points (x, y) by the even-odd rule; fewer than three
    /// points fill nothing.
    void fillPolygon(const std::vector<std::pair<double, double>>& points, const Paint& paint);
    /// Draws a line `width` pixels wide with round ends.
    void strokeLine(double x1, double y1, double x2, double y2, double width, const Paint& paint);
    /// Draws the ellipse's outline, `width` pixels wide, centred on the ellipse.
    void strokeEllipse(double cx, double cy, double rx, double ry, double width,
                       const Paint& paint);
    /// Blends the paint once per pixel centre over the pixels from (left, top) to before
    /// (right, bottom), without supersampling: for large smooth fields (skies, soft shapes
    /// whose paint fades its own edges) where sampling 16 times a pixel would only cost time.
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
