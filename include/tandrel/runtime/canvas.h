#pragma once
// The one drawing interface. The recording canvas (tests), the Cairo canvas (desktop and
// headless screenshots) and the web canvas implement it; nothing above platform/ knows which.

#include <cmath>
#include <string_view>

#include "tandrel/runtime/text_metrics.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

enum class Blend { normal, add };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

/// Passed as an opacity to mean "the current drawing opacity".
inline constexpr double kCurrentAlpha = -1;

struct TextStyle {
    int font = 0;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;  ///< degrees, counterclockwise
    Color color = colors::black;
    double alpha = kCurrentAlpha;
};

/// An outline and a shadow around a text, both in one colour: the text drawn at every offset
/// of up to `outlines` pixels in the eight directions, then `shadows` pixels down and right,
/// then the text itself on top.
struct TextDecoration {
    int outlines = 0;
    int shadows = 0;
    Color color = colors::black;
};

class Canvas : public TextMetrics {
  public:
    // --- state -----------------------------------------------------------------------------
    /// The current drawing opacity applies to everything drawn without an opacity of its own.
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;
    virtual void setBlend(Blend blend) = 0;
    virtual Blend blend() const = 0;
    /// Segments used for circles and rounded corners.
    virtual void setCirclePrecision(int segments) = 0;
    virtual void setTextureFiltering(bool smooth) = 0;

    // --- shapes ----------------------------------------------------------------------------
    /// Fills the current target with a colour at an opacity, ignoring blending.
    virtual void clear(Color color, double alpha = 1) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, Color color) = 0;
    /// Corner colours go top-left, top-right, bottom-right, bottom-left.
    virtual void rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                      Color c4, bool outline) = 0;
    void rect(double x1, double y1, double x2, double y2, Color c, bool outline) {
        rect(x1, y1, x2, y2, c, c, c, c, outline);
    }
    /// Shaded from the centre colour to the edge colour.
    virtual void roundRect(double x1, double y1, double x2, double y2, double rx, double ry,
                           Color centre, Color edge, bool outline) = 0;
    virtual void ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                         bool outline) = 0;

    // --- images ----------------------------------------------------------------------------
    /// Frame `frame` of an image with its reference point at (x, y).
    virtual void image(ImageId id, int frame, double x, double y, double xscale, double yscale,
                       double angle, Color tint, double alpha) = 0;
    void image(ImageId id, int frame, double x, double y) {
        image(id, frame, x, y, 1, 1, 0, colors::white, kCurrentAlpha);
    }
    /// Stretched so that its full frame covers the rectangle (reference point ignored).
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
    virtual void text(double x, double y, std::string_view s, const TextStyle& style) = 0;
    /// The text with its decoration, drawn as the copies the decoration describes; a canvas
    /// that keeps texts as ready images draws it as one.
    virtual void decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                               const TextDecoration& decoration);

    // --- off-screen images -----------------------------------------------------------------
    /// Surfaces and snapshots are images too: draw them with image() and imagePart(), free
    /// them with freeImage(). Their ids never collide with picture asset numbers.
    virtual ImageId createSurface(int width, int height) = 0;
    /// Directs drawing into a surface; resetTarget() returns to the screen.
    virtual void setTarget(ImageId surface) = 0;
    virtual void resetTarget() = 0;
    /// A copy of the screen as last drawn.
    virtual ImageId snapshot() = 0;
    virtual void freeImage(ImageId id) = 0;
    /// A surface can also stop existing by itself (the platform lost it); its owner asks here
    /// before drawing into it and makes it again.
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
