#pragma once
// The Canvas drawn by Cairo into an image surface: the headless screenshots and, uploaded to a
// texture each frame, the desktop window. The screen is the room's size in room units and
// `pixelScale` device pixels per unit, so a window larger than the room gets crisp shapes and
// text instead of a stretched image. Surfaces and snapshots take the same scale.
//
// The canvas reads pictures from the bank it is given (which must outlive it) and keeps its
// own copy of each frame it has drawn. It owns every surface and snapshot it made.

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tandrel/desktop/cairo_fonts.h"
#include "tandrel/runtime/canvas.h"

namespace tandrel {

class PictureBank;
struct Picture;

/// The Canvas drawn by Cairo into an image surface, at a chosen number of device pixels per
/// room unit: the headless screenshots and the desktop window's picture.
///
/// Bad arguments (NaN, infinite, a scale of 0) draw nothing, and a Cairo context that refused a
/// call is replaced by a fresh one, so one bad call never leaves the screen black for good.
class CairoCanvas : public Canvas {
  public:
    /// Reads pictures from `pictures`, which must outlive the canvas, and draws text in
    /// `fonts`. The screen starts 800 x 480 at scale 1.
    explicit CairoCanvas(const PictureBank& pictures,
                         std::vector<FontChoice> fonts = defaultFonts());
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    /// (Re)makes the screen, cleared to black; does nothing when the size and scale are as they
    /// are. Sizes below 1 become 1, and a scale that is not above 0, or not finite, becomes 1.
    void setScreen(int width, int height, double pixelScale = 1);
    /// The screen's width in room units.
    int screenWidth() const { return width_; }
    /// The screen's height in room units.
    int screenHeight() const { return height_; }
    /// Device pixels per room unit.
    double pixelScale() const { return scale_; }
    /// The screen in device pixels (ARGB32, premultiplied), flushed and ready to read.
    cairo_surface_t* screenSurface();
    /// Writes the screen to a PNG file; false when it cannot be written.
    bool writePng(const std::string& path);

    // --- Canvas ----------------------------------------------------------------------------
    /// @name Text measuring
    ///@{

    /// Measured with the fonts' unhinted advances, so a text measures the same at every screen
    /// scale; a line is the font's line height.
    double textWidth(int font, std::string_view s) override;
    double textHeight(int font, std::string_view s) override;
    ///@}
    /// @name Drawing state
    ///@{

    /// Kept as given; each call clamps the opacity it draws with to 0..1, NaN drawing nothing.
    void setAlpha(double alpha) override;
    /// The opacity set last, as it was given.
    double alpha() const override { return alpha_; }
    /// Additive blending is Cairo's ADD operator on premultiplied colour, saturating.
    void setBlend(Blend blend) override { blend_ = blend; }
    /// The blending set last.
    Blend blend() const override { return blend_; }
    /// Segments of an ellipse, clamped to 4..256 (default 24); a rounded corner gets a quarter.
    void setCirclePrecision(int segments) override;
    /// Bilinear when on, nearest when off.
    void setTextureFiltering(bool smooth) override { smooth_ = smooth; }
    ///@}

    /// @name Shapes
    ///@{

    /// Fills the target, ignoring blending, at the opacity given clamped to 0..1.
    void clear(Color color, double alpha) override;
    /// Flat ends; a width of 0 or less draws 1 pixel wide.
    void line(double x1, double y1, double x2, double y2, double width, Color color) override;
    /// Covers (x1, y1) to (x2, y2); an outline is the one-pixel frame just inside. Four corner
    /// colours mix bilinearly.
    void rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3, Color c4,
              bool outline) override;
    /// Covers (x1, y1) to (x2, y2); an outline is the one-pixel frame just inside.
    using Canvas::rect;
    /// Shaded linearly from the centre colour to the edge colour along every ray from the
    /// centre, in bands of the rounded rectangle's own shape; an outline is one pixel wide in
    /// the edge colour.
    void roundRect(double x1, double y1, double x2, double y2, double rx, double ry, Color centre,
                   Color edge, bool outline) override;
    /// Shaded linearly from the centre colour to the edge colour along every ray from the
    /// centre; an outline is one pixel wide in the edge colour.
    void ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                 bool outline) override;
    ///@}

    /// @name Images
    ///@{

    /// Frame numbers wrap around the picture's frames; the tint multiplies each pixel, and
    /// kCurrentAlpha is the current opacity. A picture with a size but no pixels draws nothing.
    void image(ImageId id, int frame, double x, double y, double xscale, double yscale,
               double angle, Color tint, double alpha) override;
    /// Frame numbers wrap around the picture's frames; kCurrentAlpha is the current opacity.
    using Canvas::image;
    /// Frames wrap and the tint multiplies as for image().
    void imageStretched(ImageId id, int frame, double x, double y, double w, double h, Color tint,
                        double alpha) override;
    /// Tiles as wide as their step meet on a device pixel's edge, so no seam shows between
    /// them at any scale; the layer's outer edges stay where they are.
    void tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                    double alpha) override;
    /// Frames wrap and the tint multiplies as for image().
    void imagePart(ImageId id, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Color tint, double alpha) override;
    ///@}

    /// @name Text
    ///@{

    /// Each line aligned on its own; middle and bottom alignment place the whole block. Drawn
    /// only while its em, in device pixels, is between 1/1000 and 8192 on both axes; what
    /// Cairo refuses (validUtf8) shows as U+FFFD.
    void text(double x, double y, std::string_view s, const TextStyle& style) override;
    ///@}

    /// @name Off-screen images
    ///@{

    /// A surface of that size in room units at the screen's scale now, its id from 1000000
    /// up; noImage for a side below 1 or above 16384, or when Cairo cannot make it.
    ImageId createSurface(int width, int height) override;
    /// Only a surface or snapshot this canvas made; any other id is ignored.
    void setTarget(ImageId surface) override;
    /// Back to the screen.
    void resetTarget() override;
    /// A copy of the screen whatever the target is; noImage when Cairo cannot make one.
    ImageId snapshot() override;
    /// Frees a surface or snapshot, drawing going back to the screen if it was the target;
    /// any other id is ignored.
    void freeImage(ImageId id) override;
    /// True for the surfaces and snapshots alive, never for pictures.
    bool imageExists(ImageId id) const override;

    /// Surfaces and snapshots alive now (for tests of freeing).
    std::size_t dynamicImageCount() const { return dynamic_.size(); }
    ///@}

  private:
    /// One drawable frame: a Cairo surface with its size and reference point in room units.
    struct Source {
        cairo_surface_t* surface = nullptr;
        double width = 0, height = 0;
        double xorigin = 0, yorigin = 0;
        bool dynamic = false;  ///< a surface or snapshot, whose pixels can change
    };
    struct Dynamic {
        cairo_surface_t* surface;
        int width, height;
    };
    using TintKey = std::tuple<ImageId, int, Color>;

    /// The context of the current target. Cairo keeps a context that refused one call refusing
    /// every later one: a context found in that state is replaced by a fresh one on its surface.
    cairo_t* cr();
    void mend(cairo_t*& context, cairo_surface_t*& surface);
    void endTarget();
    double effectiveAlpha(double alpha) const;
    bool drawableTextScale(int font, double xscale, double yscale) const;
    void applyBlend(cairo_t* c) const;
    bool source(ImageId id, int frame, Source& out);
    cairo_surface_t* pictureFrame(const Picture& p, ImageId id, int frame);
    cairo_surface_t* tinted(const Source& src, ImageId id, int frame, Color tint,
                            cairo_surface_t*& temporary);
    /// Paints `surface` with the current transform, its top-left at (dx, dy) in that space,
    /// limited to the rectangle (cx, cy, cw, ch) of it.
    void paintSurface(cairo_surface_t* surface, double dx, double dy, double cx, double cy,
                      double cw, double ch, double alpha);
    template <class Place>
    void paintFrame(const Source& src, ImageId id, int frame, Color tint, double alpha,
                    Place&& place, double dx, double dy, double cx, double cy, double cw,
                    double ch);
    cairo_surface_t* newSurface(int width, int height) const;
    /// Takes a new surface as an image of its own, or destroys it if Cairo failed to make it.
    ImageId keep(cairo_surface_t* surface, int width, int height);
    void polygonRoundRect(double l, double t, double r, double b, double rx, double ry,
                          std::vector<std::pair<double, double>>& points) const;
    void pathPolygon(const std::vector<std::pair<double, double>>& points);
    /// Fills the current path with colours computed per device pixel: shade(y, x0, dx, row, n)
    /// writes n premultiplied pixels of the row at y, whose first pixel centre is at x0 and the
    /// next ones dx apart (room units); (l, t, r, b) bounds the path.
    template <class Shade>
    void fillShaded(double l, double t, double r, double b, const Shade& shade);
    void dropTintCache();

    const PictureBank& pictures_;
    CairoFonts fonts_;
    int width_ = 0, height_ = 0;
    double scale_ = 1;
    cairo_surface_t* screenSurface_ = nullptr;
    cairo_t* screen_ = nullptr;
    cairo_t* target_ = nullptr;  ///< a context on a surface while one is the target
    ImageId targetId_ = noImage;

    double alpha_ = 1;
    Blend blend_ = Blend::normal;
    int precision_ = 24;
    bool smooth_ = true;

    std::map<ImageId, std::vector<cairo_surface_t*>> frames_;  ///< picture frames drawn so far
    std::map<TintKey, cairo_surface_t*> tints_;                ///< tinted picture frames
    std::map<ImageId, Dynamic> dynamic_;
    std::vector<std::uint32_t> scratch_;  ///< shaded fills are computed here
    ImageId nextDynamic_ = kFirstDynamicImage;
    static constexpr ImageId kFirstDynamicImage = 1000000;
};

}  // namespace tandrel
