#pragma once
/// @file
/// A canvas that draws nothing.

#include "tandrel/runtime/canvas.h"

namespace tandrel {

/// A canvas that draws nothing: for benchmarks and worlds that are never looked at (a world
/// draws into one until World::setCanvas). Text measures as 8 x 16 pixels a character, and it
/// makes no surfaces.
class NullCanvas : public Canvas {
  public:
    double textWidth(int font, std::string_view s) override;
    double textHeight(int font, std::string_view s) override;
    void setAlpha(double a) override { alpha_ = a; }
    double alpha() const override { return alpha_; }
    void setBlend(Blend b) override { blend_ = b; }
    Blend blend() const override { return blend_; }
    void setCirclePrecision(int) override {}
    void setTextureFiltering(bool) override {}
    void clear(Color, double) override {}
    void line(double, double, double, double, double, Color) override {}
    void rect(double, double, double, double, Color, Color, Color, Color, bool) override {}
    void roundRect(double, double, double, double, double, double, Color, Color, bool) override {}
    void ellipse(double, double, double, double, Color, Color, bool) override {}
    void image(ImageId, int, double, double, double, double, double, Color, double) override {}
    void imageStretched(ImageId, int, double, double, double, double, Color, double) override {}
    void imagePart(ImageId, int, double, double, double, double, double, double, double, double,
                   Color, double) override {}
    void text(double, double, std::string_view, const TextStyle&) override {}
    ImageId createSurface(int, int) override { return noImage; }
    void setTarget(ImageId) override {}
    void resetTarget() override {}
    ImageId snapshot() override { return noImage; }
    void freeImage(ImageId) override {}
    bool imageExists(ImageId) const override { return false; }

  private:
    double alpha_ = 1;
    Blend blend_ = Blend::normal;
};

}  // namespace tandrel
