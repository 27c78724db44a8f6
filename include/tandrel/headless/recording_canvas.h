#pragma once
// A canvas that records every call for tests, with fixed text metrics: every glyph of font 0 is
// 8 x 16 pixels, of font 1 12 x 24, of any other font 16 x 32, so wraps and trims are exact.

#include <map>
#include <string>
#include <vector>

#include "tandrel/runtime/canvas.h"

namespace tandrel {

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

struct DrawCall {
    DrawOp op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< points, or position and (for images) size
    double xscale = 1, yscale = 1, angle = 0;
    double width = 0;                                                 ///< line width
    double partLeft = 0, partTop = 0, partWidth = 0, partHeight = 0;  ///< imagePart's source
    double alpha = 1;  ///< the opacity in effect for this call
    Color c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    bool outline = false;
    ImageId image = noImage;
    int frame = 0;
    std::string text;  ///< as given, before the text rule
    TextStyle style;
    Blend blend = Blend::normal;
    ImageId target = noImage;  ///< surface drawn into, or noImage for the screen
    bool filtering = true;     ///< texture filtering in effect for this call
};

class RecordingCanvas : public Canvas {
  public:
    static double glyphWidth(int font);
    static double glyphHeight(int font);

    const std::vector<DrawCall>& calls() const { return calls_; }
    std::vector<DrawCall> callsOf(DrawOp op) const;
    /// The texts drawn, each split into its lines and joined with "\n".
    std::vector<std::string> texts() const;
    void resetLog() { calls_.clear(); }
    int precision() const { return precision_; }
    bool filtering() const { return filtering_; }
    /// Surfaces and snapshots alive now.
    std::size_t liveImages() const { return images_.size(); }
    /// Surfaces wider or higher than this are refused, as a platform that cannot make them does.
    int largestSurface = 16384;
    /// Drops every surface, as a platform that lost them does; their ids no longer exist.
    void loseSurfaces();

    double textWidth(int font, std::string_view s) override;
    double textHeight(int font, std::string_view s) override;
    void setAlpha(double a) override { alpha_ = a; }
    double alpha() const override { return alpha_; }
    void setBlend(Blend b) override { blend_ = b; }
    Blend blend() const override { return blend_; }
    void setCirclePrecision(int segments) override { precision_ = segments; }
    void setTextureFiltering(bool smooth) override { filtering_ = smooth; }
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
    ImageId createSurface(int width, int height) override;
    void setTarget(ImageId surface) override;
    void resetTarget() override;
    ImageId snapshot() override;
    void freeImage(ImageId id) override;
    bool imageExists(ImageId id) const override { return images_.count(id) != 0; }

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
