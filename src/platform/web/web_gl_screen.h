#pragma once
// The page's canvas drawn through the GPU canvas in a WebGL 2 context: the context, its text
// raster and the canvas, made together. A lost context (a driver reset, a tab long in the
// background) draws nothing until the browser restores it; then the canvas starts again in it
// and the next frame draws the whole picture.
//
// The picture bank must outlive the screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/gated_canvas.h"
#include "platform/gl/gl_canvas.h"
#include "platform/web/web_text_raster.h"

namespace tandrel {

class PictureBank;

class WebGlScreen {
  public:
    explicit WebGlScreen(const PictureBank& pictures);
    ~WebGlScreen();
    WebGlScreen(const WebGlScreen&) = delete;
    WebGlScreen& operator=(const WebGlScreen&) = delete;

    // Makes the context on the module's canvas and starts the canvas in it: "" when it draws,
    // or one line on why not. Then the context is gone again and the page's canvas is a new
    // element, free for a canvas 2D context.
    std::string start();
    GlCanvas& canvas() { return *canvas_; }
    // What the world draws into: the canvas, with the screen's drawing dropped in frames that
    // are not shown.
    Canvas& drawing() { return *gate_; }
    void setDrawing(bool on) { gate_->setDrawing(on); }
    // Whether the context is there to draw in: false from a loss until its restoring.
    bool live() const { return live_; }

    // Before a frame: the screen at the drawing buffer's size, for a room of this size.
    void beginFrame(int roomWidth, int roomHeight);
    // Shows the screen in the whole drawing buffer (after a drawn frame, or after a resize,
    // which clears the buffer).
    void present();
    // The screen as RGBA bytes, rows top down, and its size (for the page's test hook);
    // empty while the context is lost.
    std::vector<std::uint8_t> pixels(int& width, int& height);

    // The browser's events on the context.
    void lost();
    void restored();

  private:
    WebTextRaster text_;
    std::unique_ptr<GlCanvas> canvas_;
    std::unique_ptr<GatedCanvas> gate_;
    std::intptr_t context_ = 0;  // Emscripten's handle
    bool live_ = false;
};

}  // namespace tandrel
