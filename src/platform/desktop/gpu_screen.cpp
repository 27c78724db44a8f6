/*
 * Runs a GlCanvas in the context of a hidden SDL window and saves its screen as a PNG. open() must
 * succeed first, since renew() reuses its window and the canvas draws in its context. When open()
 * fails midway, what it had made stays in the members until the destructor releases it.
 */
#include "platform/desktop/gpu_screen.h"

#include <cairo.h>

#include <cstdlib>
#include <vector>

namespace tandrel {

GpuScreen::GpuScreen(const PictureBank& pictures) : canvas_(pictures, text_) {}

GpuScreen::~GpuScreen() {
    if (context_) {
        canvas_.contextLost();  // its objects go with the context
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // Set only once the subsystem has started, so a failed start is not paired with a quit.
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GpuScreen::open() {
    // No display: the headless command runs where there is none.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no video: ") + SDL_GetError();
    video_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("tandrel", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return std::string("no GL window: ") + SDL_GetError();
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return std::string("no OpenGL ES 3 context: ") + SDL_GetError();
    return canvas_.start();
}

std::string GpuScreen::renew() {
    if (!window_) return "not open";
    if (context_) SDL_GL_DeleteContext(context_);
    // The canvas must forget the old context's objects before start() makes new ones.
    canvas_.contextLost();
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return std::string("no OpenGL ES 3 context: ") + SDL_GetError();
    return canvas_.start();
}

bool GpuScreen::writePng(const std::string& path) {
    std::vector<std::uint32_t> pixels = canvas_.readScreen();
    const int w = canvas_.screenPixelsWide(), h = canvas_.screenPixelsHigh();
    // Cairo will read w * h pixels straight from this vector, so a readback of another size is
    // refused.
    if (pixels.size() != static_cast<std::size_t>(w) * h) return false;
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // The surface only borrows the vector's memory, so it goes first.
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace tandrel
