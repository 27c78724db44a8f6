#pragma once
/// @file
/// The drawing interface, its text styles and the size of its surfaces.

#include <cmath>
#include <string_view>

#include "tandrel/runtime/text_metrics.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

/// How drawing combines with what is there: painted over it, or added to it (glows).
enum class Blend { normal, add };
/// Which side of a text the x of Canvas::text is.
enum class HAlign { left, center, right };
/// Which side of a text the y of Canvas::text is.
enum class VAlign { top, middle, bottom };

/// Passed as an opacity to mean "the current drawing opacity".
inline constexpr double kCurrentAlpha = -1;

/// How Canvas::text draws a text.
struct TextStyle {
    int font = 0;                  ///< font number (fonts.h)
    HAlign halign = HAlign::left;  ///< where x lies on the text
    VAlign valign = VAlign::top;   ///< where y lies on the text
    double xscale = 1;             ///< horizontal scale; negative mirrors
    double yscale = 1;             ///< vertical scale; negative mirrors
    double angle = 0;              ///< degrees, counterclockwise
    Color color = colors::black;   ///< text colour
    double alpha = kCurrentAlpha;  ///< opacity 0 to 1, or kCurrentAlpha
};

/// An outline and a shadow around a text, both in one colour: the text drawn at every offset
/// of up to `outlines` pixels in the eight directions, then `shadows` pixels down and right,
/// then the text itself on top.
struct TextDecoration {
    int outlines = 0;             ///< outline width in pixels; 0 for none
    int shadows = 0;              ///< shadow depth in pixels; 0 for none
    Color color = colors::black;  ///< colour of outline and shadow
};

/// The one drawing interface. The recording canvas (tests), the Cairo canvas (desktop and
/// headless screenshots) and the web canvas implement it; nothing above the platform knows
/// which. Coordinates are room pixels, y downwards; opacities run from 0 to 1. The world
/// draws its frames into the canvas set with World::setCanvas, which also measures text.
class Canvas : public TextMetrics {
  public:
    // --- state -----------------------------------------------------------------------------
    /// Sets the current drawing opacity, which applies to everything drawn without an opacity
    /// of its own.
    virtual void setAlpha(double alpha) = 0;
    /// The current drawing opacity.
    virtual double alpha() const = 0;
    /// Sets how what is drawn next combines with what is there.
    virtual void setBlend(Blend blend) = 0;
    /// The current blending.
    virtual Blend blend() const = 0;
    /// Sets the segments used for circles and rounded corners.
    virtual void setCirclePrecision(int segments) = 0;
    /// Whether scaled images are drawn smooth (interpolated) or with sharp pixels.
    virtual void setTextureFiltering(bool smooth) = 0;

    // --- shapes ----------------------------------------------------------------------------
    /// Fills the current target with a colour at an opacity, ignoring blending.
    virtual void clear(Color color, double alpha = 1) = 0;
    /// A line from (x1, y1) to (x2, y2), `width` pixels wide.
    virtual void line(double x1, double y1, double x2, double y2, double width, Color color) = 0;
    /// The rectangle between two corners, filled or (outline) its edge only, shaded between
    /// the corner colours, which go top-left, top-right, bottom-right, bottom-left.
    virtual void rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                      Color c4, bool outline) = 0;
    /// The rectangle in one colour.
    void rect(double x1, double y1, double x2, double y2, Color c, bool outline) {
        rect(x1, y1, x2, y2, c, c, c, c, outline);
    }
    /// The rectangle with corners of radii rx and ry, shaded from the centre colour to the edge
    /// colour.
    virtual void roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                           Color centre, Color edge, bool outline) = 0;
    /// The ellipse inside the rectangle between two corners, shaded from the centre colour to
    /// the edge colour.
    virtual void ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                         bool outline) = 0;

    // --- images ----------------------------------------------------------------------------
    /// Frame `frame` of an image with its reference point at (x, y), scaled (negative mirrors)
    /// and turned `angle` degrees counterclockwise about that point, its colours multiplied by
    /// `tint` (white leaves them), at opacity `alpha` (or kCurrentAlpha).
    virtual void image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                       double angle, Color tint, double alpha) = 0;
    /// The frame at its own size, untinted, at the current opacity.
    void image(ImageId id, int frame, double x, double y) {
        image(id, frame, x, y, 1, 1, 0, colors::white, kCurrentAlpha);
    }
    /// Frame `frame` stretched to cover the rectangle (x, y, w, h); the reference point is
    /// ignored.
    virtual void imageStretched(ImageId id, int frame, double x, double y, double w, double h,
                                Color tint, double alpha) = 0;
    /// Frame `frame` drawn as image() draws it at x, x + step, x + 2 step ... while left of
    /// `right`: a background layer's tiles. A canvas may draw them from one ready strip.
    virtual void tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                            double alpha);
    /// The part (left, top, w, h) of a frame, its top-left corner at (x, y).
    virtual void imagePart(ImageId id, int frame, double left, double top, double w, double h,
                           double x, double y, double xscale, double yscale, Color tint,
                           double alpha) = 0;

    // --- text ------------------------------------------------------------------------------
    /// Text at (x, y) as the style says, its lines split by the text rule (text_lines.h).
    virtual void text(double x, double y, std::string_view s, const TextStyle& style) = 0;
    /// The text with its decoration, drawn as the copies the decoration describes; a canvas
    /// that keeps texts as ready images draws it as one.
    virtual void decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                               const TextDecoration& decoration);

    // --- off-screen images -----------------------------------------------------------------
    /// A new surface of this size in pixels, or noImage for a size below 1 or beyond what the
    /// platform makes (surfaceSide gives a size every platform makes).
    /// Surfaces and snapshots are images too: draw them with image() and imagePart(), free
    /// them with freeImage(). Their ids never collide with picture asset numbers.
    virtual ImageId createSurface(int width, int height) = 0;
    /// Directs drawing into a surface; resetTarget() returns to the screen.
    virtual void setTarget(ImageId surface) = 0;
    /// Directs drawing to the screen again.
    virtual void resetTarget() = 0;
    /// A copy of the screen as last drawn.
    virtual ImageId snapshot() = 0;
    /// Frees a surface or snapshot (the screen becomes the target if it was); any other id is
    /// ignored.
    virtual void freeImage(ImageId id) = 0;
    /// Whether an image exists. A surface can also stop existing by itself (the platform lost
    /// it); its owner asks here before drawing into it and makes it again.
    virtual bool imageExists(ImageId id) const = 0;
};

/// The smallest power of two not below a size in pixels, the size first rounded up to a whole
/// pixel: the side of a surface that every platform makes. At least 1; an unusable size (NaN,
/// or beyond any surface) gives 0, which createSurface refuses.
inline int surfaceSide(double size) {
    if (!(size <= 1)) {
        if (!(size <= 1 << 30)) return 0;
        int side = 1;
        while (side < std::ceil(size)) side *= 2;
        return side;
    }
    return 1;
}

}  // namespace tandrel
