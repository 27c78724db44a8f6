#pragma once
// The Canvas of the web build. Drawing calls become commands in a buffer in linear memory
// (web_commands.h) that the page's canvas 2D executor runs in one go at the end of each frame,
// so a frame costs one crossing into JavaScript instead of one per primitive. Text measuring
// and picture uploads are the only synchronous calls, and both are cached.
//
// The canvas reads pictures from the bank it is given, which must outlive it. The images of
// surfaces and snapshots live on the JavaScript side; the canvas keeps their sizes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/web/web_fonts.h"
#include "tandrel/runtime/canvas.h"

namespace tandrel {

class PictureBank;

class WebCanvas : public Canvas {
  public:
    explicit WebCanvas(const PictureBank& pictures);
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Hands the frame's commands to the page and starts a new buffer.
    void flush();
    // Drops the frame's commands instead, for a frame the page does not show: the next frame
    // draws the whole screen again. A frame that changed a surface is run all the same, since
    // its surfaces outlive it.
    void discard();
    // Commands written since the last flush (for the page's statistics).
    std::size_t pendingCommands() const { return commands_; }

    // --- Canvas ----------------------------------------------------------------------------
    double textWidth(int font, std::string_view s) override;
    double textHeight(int font, std::string_view s) override;
    void setAlpha(double alpha) override { alpha_ = alpha; }
    double alpha() const override { return alpha_; }
    void setBlend(Blend blend) override;
    Blend blend() const override { return blend_; }
    void setCirclePrecision(int segments) override;
    void setTextureFiltering(bool smooth) override;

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
    void tiledImage(ImageId id, int frame, double x, double y, double step, double right,
                    double alpha) override;
    void imageStretched(ImageId id, int frame, double x, double y, double w, double h, Color tint,
                        double alpha) override;
    void imagePart(ImageId id, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Color tint, double alpha) override;

    void text(double x, double y, std::string_view s, const TextStyle& style) override;
    void decoratedText(double x, double y, std::string_view s, const TextStyle& style,
                       const TextDecoration& decoration) override;

    ImageId createSurface(int width, int height) override;
    void setTarget(ImageId surface) override;
    void resetTarget() override;
    ImageId snapshot() override;
    void freeImage(ImageId id) override;
    bool imageExists(ImageId id) const override;

    // The page already has this picture frame (made from a worker's pixels), so drawing it
    // uploads nothing.
    void markUploaded(ImageId id, int frame);

    // The screen's size in room units, which snapshots take.
    void setScreenSize(int width, int height);

  private:
    struct Size {
        double width = 0, height = 0;
    };
    struct Source {
        double width = 0, height = 0, xorigin = 0, yorigin = 0;
        int frame = 0;
    };

    double effectiveAlpha(double alpha) const;
    // Finds a drawable image, uploading a picture frame to the page the first time it is drawn.
    bool source(ImageId id, int frame, Source& out);
    void emit(std::initializer_list<double> values);
    // Appends the text's lines to the frame's text buffer; how many.
    int addLines(std::string_view s);

    const PictureBank& pictures_;
    std::vector<double> buffer_;
    std::string text_;  // the lines of the frame's texts, each ended by a NUL
    std::size_t commands_ = 0;

    double alpha_ = 1;
    Blend blend_ = Blend::normal;
    Blend sentBlend_ = Blend::normal;
    int precision_ = 24;
    bool smooth_ = true;
    // What the page's context was left with by the last frame it ran.
    Blend flushedBlend_ = Blend::normal;
    bool flushedSmooth_ = true;
    bool touchedSurfaces_ = false;

    int screenWidth_ = 800, screenHeight_ = 480;
    std::vector<std::vector<bool>> uploaded_;  // per picture, per frame
    std::unordered_map<ImageId, Size> dynamic_;
    ImageId nextDynamic_ = kFirstDynamicImage;
    static constexpr ImageId kFirstDynamicImage = 1000000;

    WebFonts fonts_;
};

}  // namespace tandrel
