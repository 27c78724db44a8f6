#pragma once
// The Canvas drawn on the GPU through OpenGL ES 3.0, the subset that WebGL 2 is: the desktop
// window's through an SDL GL context, the web page's through a WebGL 2 context, the same code.
//
// Everything is drawn from atlas pages of RGBA textures that hold the picture frames and the
// texts (each line drawn once by the platform's TextRaster, in white, and tinted when drawn),
// with a white corner for the shapes, so a frame is a few draw calls: a batch ends only where
// the texture, the blending or the filtering changes. Shapes are triangles with a colour at
// each vertex; the lists' surfaces are framebuffer objects. The screen is one too, the room's
// size times the pixel scale, shown by present(); a snapshot is a copy of it.
//
// A context can be lost (a driver reset, a display change, a tab in the background): call
// contextLost() then, and start() again once a new context is current. Pictures and texts come
// back from their sources as they are drawn; surfaces and snapshots stop existing, so their
// owners make them again (Canvas::imageExists).
//
// Every call must be made with the canvas's context current. The picture bank and the text
// raster must outlive the canvas.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl/text_raster.h"
#include "tandrel/runtime/canvas.h"

namespace tandrel {

class PictureBank;
class GlDevice;

class GlCanvas : public Canvas {
  public:
    GlCanvas(const PictureBank& pictures, TextRaster& text);
    ~GlCanvas() override;
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    // Makes the GPU objects in the context current now. "" when it can draw, or one line on
    // what the context lacks (the canvas then draws nothing and the caller falls back).
    std::string start();
    // Whether start() succeeded and no loss came since.
    bool started() const;
    // The context is gone with everything in it: forgets its objects without deleting them,
    // and drops the surfaces and snapshots. Drawing does nothing until start() again.
    void contextLost();

    // (Re)makes the screen, cleared to black: the room's size in room units at `pixelScale`
    // device pixels per unit, as CairoCanvas::setScreen. Does nothing when they are as they are.
    void setScreen(int width, int height, double pixelScale = 1);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    double pixelScale() const { return scale_; }
    // The screen's size in device pixels.
    int screenPixelsWide() const;
    int screenPixelsHigh() const;

    // Shows the screen in the default framebuffer of `framebufferW` x `framebufferH` pixels,
    // its top-left at (x, y) from the framebuffer's top-left and `w` x `h` pixels large,
    // black around it; scaled by whole squares with sharp pixels, smooth otherwise.
    void present(int framebufferW, int framebufferH, int x, int y, int w, int h);
    // The screen as it is now, 0xAARRGGBB premultiplied, rows top down, as Cairo keeps its
    // surfaces: for screenshots and their tests. Empty when the canvas is not started.
    std::vector<std::uint32_t> readScreen();

    // Draw calls sent to the GPU since the last call (for the benchmarks and their tests).
    int takeDrawCalls();

    // --- Canvas ----------------------------------------------------------------------------
    double textWidth(int font, std::string_view s) override;
    double textHeight(int font, std::string_view s) override;

    void setAlpha(double alpha) override { alpha_ = alpha; }
    double alpha() const override { return alpha_; }
    void setBlend(Blend blend) override { blend_ = blend; }
    Blend blend() const override { return blend_; }
    void setCirclePrecision(int segments) override;
    void setTextureFiltering(bool smooth) override { smooth_ = smooth; }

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

    ImageId createSurface(int width, int height) override;
    void setTarget(ImageId surface) override;
    void resetTarget() override;
    ImageId snapshot() override;
    void freeImage(ImageId id) override;
    bool imageExists(ImageId id) const override;

  private:
    double effectiveAlpha(double alpha) const;

    const PictureBank& pictures_;
    TextRaster& text_;
    std::unique_ptr<GlDevice> device_;
    int width_ = 800, height_ = 480;
    double scale_ = 1;
    double alpha_ = 1;
    Blend blend_ = Blend::normal;
    int precision_ = 24;
    bool smooth_ = true;
};

}  // namespace tandrel
