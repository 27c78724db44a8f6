// Placeholder while the GPU canvas is written: draws nothing.
#include "platform/gl/gl_canvas.h"

#include "platform/gl/gl_device.h"

namespace tandrel {

GlCanvas::GlCanvas(const PictureBank& pictures, TextRaster& text)
    : pictures_(pictures), text_(text) {
    (void)pictures_;  // clang's -Wunused-private-field, until the canvas draws
}
GlCanvas::~GlCanvas() = default;
std::string GlCanvas::start() { return ""; }
bool GlCanvas::started() const { return true; }
void GlCanvas::contextLost() {}
void GlCanvas::setScreen(int width, int height, double pixelScale) {
    width_ = width;
    height_ = height;
    scale_ = pixelScale;
}
int GlCanvas::screenPixelsWide() const { return static_cast<int>(width_ * scale_ + 0.5); }
int GlCanvas::screenPixelsHigh() const { return static_cast<int>(height_ * scale_ + 0.5); }
void GlCanvas::present(int, int, int, int, int, int) {}
std::vector<std::uint32_t> GlCanvas::readScreen() { return {}; }
int GlCanvas::takeDrawCalls() { return 0; }
double GlCanvas::textWidth(int font, std::string_view s) { return text_.lineWidth(font, s); }
double GlCanvas::textHeight(int font, std::string_view) { return text_.lineHeight(font); }
void GlCanvas::setCirclePrecision(int segments) { precision_ = segments; }
void GlCanvas::clear(Color, double) {}
void GlCanvas::line(double, double, double, double, double, Color) {}
void GlCanvas::rect(double, double, double, double, Color, Color, Color, Color, bool) {}
void GlCanvas::roundRect(double, double, double, double, double, double, Color, Color, bool) {}
void GlCanvas::ellipse(double, double, double, double, Color, Color, bool) {}
void GlCanvas::image(ImageId, int, double, double, double, double, double, Color, double) {}
void GlCanvas::imageStretched(ImageId, int, double, double, double, double, Color, double) {}
void GlCanvas::tiledImage(ImageId, int, double, double, double, double, double) {}
void GlCanvas::imagePart(ImageId, int, double, double, double, double, double, double, double,
                         double, Color, double) {}
void GlCanvas::text(double, double, std::string_view, const TextStyle&) {}
ImageId GlCanvas::createSurface(int, int) { return noImage; }
void GlCanvas::setTarget(ImageId) {}
void GlCanvas::resetTarget() {}
ImageId GlCanvas::snapshot() { return noImage; }
void GlCanvas::freeImage(ImageId) {}
bool GlCanvas::imageExists(ImageId) const { return false; }
double GlCanvas::effectiveAlpha(double a) const { return a == kCurrentAlpha ? alpha_ : a; }

}  // namespace tandrel
