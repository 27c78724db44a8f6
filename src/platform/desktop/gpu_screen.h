#pragma once
// The GPU canvas in an off-screen GL ES 3 context of its own (SDL's offscreen video driver, no
// display needed): its pictures compared with Cairo's, the reference, in tests and benchmarks.
// The context and the canvas live as long as this object; the video subsystem is started for
// it and stopped after it.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/desktop/cairo_text_raster.h"
#include "platform/gl/gl_canvas.h"

namespace tandrel {

class PictureBank;

class GpuScreen {
  public:
    explicit GpuScreen(const PictureBank& pictures);
    ~GpuScreen();
    GpuScreen(const GpuScreen&) = delete;
    GpuScreen& operator=(const GpuScreen&) = delete;

    // "" once the context and the canvas are ready, or one line on what failed.
    std::string open();
    GlCanvas& canvas() { return canvas_; }
    // Loses the context, as a driver reset does, and makes a new one: the canvas starts again
    // in it. "" or what failed.
    std::string renew();
    // The screen as a PNG file; false when it cannot be written.
    bool writePng(const std::string& path);

  private:
    CairoTextRaster text_;
    GlCanvas canvas_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool video_ = false;
};

}  // namespace tandrel
