#pragma once
// The desktop window's or the web page's canvas as the world sees it: every call goes on to the
// canvas under it (the GPU canvas, or the window's Cairo one), except that while drawing is off,
// drawing onto the screen is dropped. Both run every frame due and draw only the last, and a
// frame not shown costs its logic alone. Drawing into a surface always goes through, since a
// surface outlives the frame that drew it (a list's rows drawn once); a snapshot taken while
// drawing is off copies the screen as last drawn, as it says.

#include "tandrel/runtime/canvas.h"

namespace tandrel {

class GatedCanvas : public Canvas {
  public:
    explicit GatedCanvas(Canvas& canvas) : canvas_(&canvas) {}

    // Puts another canvas under the gate (the window changed renderers, or its context was
    // made again): drawing goes back to its screen, since no surface of the old one is there.
    void setCanvas(Canvas& canvas) {
        canvas_ = &canvas;
        target_ = noImage;
    }
    Canvas& canvas() const { return *canvas_; }

    // Whether drawing onto the screen reaches it; on at first.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

    double textWidth(int font, std::string_view s) override { return canvas_->textWidth(font, s); }
    double textHeight(int font, std::string_view s) override {
        return canvas_->textHeight(font, s);
    }

    void setAlpha(double alpha) override { canvas_->setAlpha(alpha); }
    double alpha() const override { return canvas_->alpha(); }
    void setBlend(Blend blend) override { canvas_->setBlend(blend); }
    Blend blend() const override { return canvas_->blend(); }
    void setCirclePrecision(int segments) override { canvas_->setCirclePrecision(segments); }
    void setTextureFiltering(bool smooth) override { canvas_->setTextureFiltering(smooth); }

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
    void tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                    double alpha) override;
    void imagePart(ImageId id, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Color tint, double alpha) override;
    void text(double x, double y, std::string_view s, const TextStyle& style) override;
    void decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                       const TextDecoration& decoration) override;

    ImageId createSurface(int width, int height) override;
    void setTarget(ImageId surface) override;
    void resetTarget() override;
    ImageId snapshot() override { return canvas_->snapshot(); }
    void freeImage(ImageId id) override;
    bool imageExists(ImageId id) const override { return canvas_->imageExists(id); }

  private:
    // Whether a drawing call now reaches its target.
    bool passes() const { return drawing_ || target_ != noImage; }

    Canvas* canvas_;
    bool drawing_ = true;
    ImageId target_ = noImage;  ///< the surface drawn into, or noImage for the screen
};

}  // namespace tandrel
