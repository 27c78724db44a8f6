#pragma once
// A canvas that records every call for tests, with fixed text metrics: every glyph of font 0 is
// 8 x 16 pixels, of font 1 12 x 24, of any other font 16 x 32, so wraps and trims are exact.

#include <map>
#include <string>
#include <vector>

#include "tandrel/runtime/canvas.h"

namespace tandrel {

/// The canvas calls a RecordingCanvas records, one for each call of the same name.
enum class DrawOp {
    clear,
    line,
    rect,
    roundRect,
    ellipse,
    image,
    imageStretched,
    imagePart,
    text,
    createSurface,
    setTarget,
    resetTarget,
    snapshot,
    freeImage
};

/// One recorded canvas call with its arguments and the drawing state it was made in; fields a
/// call does not use keep their defaults.
struct DrawCall {
    DrawOp op;  ///< which call
    /// @name Where the call draws
    ///@{

    /// A shape's corners or a line's ends; an image's or a text's position in x1, y1, and a
    /// stretched image's or a new surface's size in x2, y2.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ///@}
    /// @name Scale and angle
    ///@{

    /// An image's or a text's scale, and its angle in degrees counterclockwise; a rounded
    /// rectangle's corner radii in xscale, yscale.
    double xscale = 1, yscale = 1, angle = 0;
    ///@}
    double width = 0;  ///< line width
    /// @name Source part
    ///@{

    /// The part of the frame imagePart draws.
    double partLeft = 0, partTop = 0, partWidth = 0, partHeight = 0;
    ///@}
    double alpha = 1;  ///< the opacity in effect for this call
    /// @name Colours
    ///@{

    /// A rectangle's corners (top-left, top-right, bottom-right, bottom-left); a shaded shape's
    /// centre and edge in c1, c2; otherwise the one colour or tint in c1.
    Color c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    ///@}
    bool outline = false;         ///< the shape drawn as its outline
    ImageId image = noImage;      ///< the image drawn, or the surface made, targeted or freed
    int frame = 0;                ///< the image's frame
    std::string text;             ///< as given, before the text rule
    TextStyle style;              ///< a text's style, as given
    Blend blend = Blend::normal;  ///< the blending in effect for this call
    ImageId target = noImage;     ///< surface drawn into, or noImage for the screen
    bool filtering = true;        ///< texture filtering in effect for this call
};

/// A Canvas that draws nothing and records every call, for tests of what is drawn. Every
/// glyph of font 0 is 8 x 16 pixels, of font 1 12 x 24, of any other font 16 x 32, so a
/// test can work out wraps and trims exactly.
class RecordingCanvas : public Canvas {
  public:
    /// @name Glyph size
    ///@{

    /// The fixed size of each glyph of a font, in pixels.
    static double glyphWidth(int font);
    static double glyphHeight(int font);
    ///@}

    /// Every call since the last resetLog(), oldest first.
    const std::vector<DrawCall>& calls() const { return calls_; }
    /// The calls of one kind, oldest first.
    std::vector<DrawCall> callsOf(DrawOp op) const;
    /// The texts drawn, each split into its lines and joined with "\n".
    std::vector<std::string> texts() const;
    /// Forgets the calls recorded; the drawing state and the surfaces stay.
    void resetLog() { calls_.clear(); }
    /// The circle precision set last (24 until one is set).
    int precision() const { return precision_; }
    /// The texture filtering set last (on until one is set).
    bool filtering() const { return filtering_; }
    /// Surfaces and snapshots alive now.
    std::size_t liveImages() const { return images_.size(); }
    /// Surfaces wider or higher than this are refused, as a platform that cannot make them does.
    int largestSurface = 16384;
    /// Drops every surface, as a platform that lost them does; their ids no longer exist.
    void loseSurfaces();

    /// @name Text measuring
    ///@{

    /// glyphWidth(font) times the characters (code points) of the longest line.
    double textWidth(int font, std::string_view s) override;
    /// glyphHeight(font) times the lines.
    double textHeight(int font, std::string_view s) override;
    ///@}
    /// @name Drawing state
    ///@{

    /// Kept as given. Every call that follows records the state; nothing is clamped.
    void setAlpha(double a) override { alpha_ = a; }
    double alpha() const override { return alpha_; }
    void setBlend(Blend b) override { blend_ = b; }
    Blend blend() const override { return blend_; }
    void setCirclePrecision(int segments) override { precision_ = segments; }
    void setTextureFiltering(bool smooth) override { filtering_ = smooth; }
    ///@}
    /// @name Drawing
    ///@{

    /// Recorded as a DrawCall. Its fields say where each argument goes; its opacity is the one
    /// given, or the current one for kCurrentAlpha and for calls without one.
    void clear(Color color, double alpha) override;
    void line(double x1, double y1, double x2, double y2, double width, Color color) override;
    void rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3, Color c4,
              bool outline) override;
    using Canvas::rect;
    void roundRect(double x1, double y1, double x2, double y2, double rx, double ry, Color centre,
                   Color edge, bool outline) override;
    void ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                 bool outline) override;
    void image(ImageId id, int frame, double x, double y, double xscale, double yscale,
               double angle, Color tint, double alpha) override;
    using Canvas::image;
    void imageStretched(ImageId id, int frame, double x, double y, double w, double h, Color tint,
                        double alpha) override;
    void imagePart(ImageId id, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Color tint, double alpha) override;
    void text(double x, double y, std::string_view s, const TextStyle& style) override;
    ///@}
    /// @name Off-screen images
    ///@{

    /// A new id from 1000000 up, recorded with its size in x2, y2; noImage, and nothing
    /// recorded, for a side below 1 or above largestSurface.
    ImageId createSurface(int width, int height) override;
    /// Recorded and followed only for a surface or snapshot that exists.
    void setTarget(ImageId surface) override;
    /// Back to the screen; recorded.
    void resetTarget() override;
    /// A new id, recorded; it has no pixels.
    ImageId snapshot() override;
    /// Recorded only for an image that exists; freeing the target returns to the screen.
    void freeImage(ImageId id) override;
    /// True for the surfaces and snapshots alive, never for pictures.
    bool imageExists(ImageId id) const override { return images_.count(id) != 0; }
    ///@}

  private:
    DrawCall& record(DrawOp op, double alpha = kCurrentAlpha);

    static constexpr ImageId kFirstDynamicImage = 1000000;
    std::vector<DrawCall> calls_;
    std::map<ImageId, std::pair<int, int>> images_;  ///< surfaces and snapshots: their sizes
    ImageId nextImage_ = kFirstDynamicImage;
    ImageId target_ = noImage;
    double alpha_ = 1;
    Blend blend_ = Blend::normal;
    int precision_ = 24;
    bool filtering_ = true;
};

}  // namespace tandrel
