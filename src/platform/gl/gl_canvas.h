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
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gl/gl_atlas.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/text_raster.h"
#include "tandrel/runtime/canvas.h"

namespace tandrel {

class PictureBank;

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
    // The driver's name for the renderer, as the context last started gives it.
    const std::string& rendererName() const { return rendererName_; }
    // Whether that renderer draws on the CPU (Mesa's llvmpipe or softpipe, SwiftShader): the
    // GPU canvas then costs more than Cairo.
    bool drawsInSoftware() const;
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
    // What the canvas holds on the GPU, in bytes: atlas pages, the screen, surfaces, large
    // pictures (for the benchmarks).
    std::size_t gpuBytes() const;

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
    // What an image draws from: a texture, the frame's rectangle on it, and its size and
    // reference point in room units.
    struct Sprite {
        GLuint texture = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        double width = 0, height = 0, xorigin = 0, yorigin = 0;
        float texelU = 0, texelV = 0;  ///< half a texel, for tiles that must not bleed
    };
    struct Dynamic {
        GlImage image;
        int width = 0, height = 0;  ///< in room units
    };
    struct TextEntry {
        AtlasSpot spot;
        double originX = 0, originY = 0, scale = 1;
        double width = 0;  ///< the line's advance in room pixels, measured once
    };
    struct Corner {
        double x, y;
    };

    double effectiveAlpha(double alpha) const;
    // The image drawn into now, bound for drawing, its scale noted; null when nothing can be
    // drawn. Every drawing call asks for it first.
    const GlImage* target();
    double targetScaleX() const { return targetScaleX_; }
    double targetScaleY() const { return targetScaleY_; }
    GlVertex vertex(double x, double y, float u, float v, Color c, double alpha) const;
    void emit(GLuint texture, const std::vector<GlVertex>& v);
    // The texture and coordinates shapes draw from.
    GLuint whiteTexture(float& u);
    void makeScreen();
    void dropImages();
    void dropCaches();

    // Shapes (room units), in the current colour state.
    void fan(double cx, double cy, const std::vector<Corner>& rim, Color centre, Color edge,
             double alpha);
    void ring(const std::vector<Corner>& outer, const std::vector<Corner>& inner, Color c,
              double alpha);
    void roundRectPoints(double l, double t, double r, double b, double rx, double ry,
                         std::vector<Corner>& out) const;

    bool sprite(ImageId id, int frame, Sprite& out);
    bool pictureSprite(ImageId id, int frame, Sprite& out);
    void atlasSprite(const AtlasSpot& spot, Sprite& out) const;
    // A quad of a sprite: its corners in room units (top-left, top-right, bottom-right,
    // bottom-left) and the part of the sprite's rectangle as fractions.
    void quad(const Sprite& s, const Corner (&corners)[4], double f0, double g0, double f1,
              double g1, Color tint, double alpha, float insetU = 0);
    const TextEntry* textEntry(int font, const std::string& line, double scale);

    const PictureBank& pictures_;
    TextRaster& text_;
    GlDevice device_;
    GlAtlas atlas_{device_};
    bool started_ = false;
    std::string rendererName_;
    GlImage screen_;
    int width_ = 800, height_ = 480;
    double scale_ = 1;
    double alpha_ = 1;
    Blend blend_ = Blend::normal;
    int precision_ = 24;
    bool smooth_ = true;

    ImageId targetId_ = noImage;
    double targetScaleX_ = 1, targetScaleY_ = 1;  ///< device pixels per room unit of the target
    std::map<ImageId, Dynamic> dynamic_;
    ImageId nextDynamic_ = kFirstDynamicImage;
    // Above the Cairo canvas's numbers (from 1000000): a window that changes canvases never
    // finds a surface of the one before under a number it kept.
    static constexpr ImageId kFirstDynamicImage = 500000000;
    std::map<ImageId, std::vector<AtlasSpot>> frames_;  ///< picture frames on the atlas
    std::map<std::pair<ImageId, int>, GlImage> large_;  ///< frames too large for a page
    std::unordered_map<std::string, TextEntry> texts_;
    std::string textKey_;
    std::vector<std::uint8_t> scratch_;
    std::vector<GlVertex> vertices_;
    std::vector<Corner> outer_, inner_;
};

}  // namespace tandrel
