#include "tandrel/desktop/desktop_window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/desktop/cairo_text_raster.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/server_window_size.h"
#include "platform/gl/gated_canvas.h"
#include "platform/gl/gl_canvas.h"
#include "tandrel/runtime/input_state.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

DesktopWindow::DesktopWindow(DesktopServices& services, WorldHost& host)
    : services_(services),
      host_(host),
      world_(host.world()),
      canvas_(world_.pictures()),
      gate_(std::make_unique<GatedCanvas>(canvas_)) {
    services_.sound.attach(world_.sounds());
    world_.setCanvas(*gate_);
}

DesktopWindow::~DesktopWindow() {
    services_.sound.detach();  // before the world and its sound bank go
    dropGl();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string DesktopWindow::open(const char* title, WindowRenderer renderer) {
    const int rw = world_.roomWidth(), rh = world_.roomHeight();
    // The largest whole multiple of the room that fits the screen comfortably.
    int k = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        k = std::max(1, std::min(usable.w * 9 / 10 / rw, usable.h * 9 / 10 / rh));
    if (renderer == WindowRenderer::automatic && !hasGpuDevice()) {
        // Loading the GL driver only to find it draws in software would cost the first frame
        // a hundred milliseconds and the process its memory.
        renderer = WindowRenderer::cairo;
        if (onCairo) onCairo("OpenGL ES 3 is drawn in software here (no GPU device)");
    }
    if (renderer != WindowRenderer::cairo) {
        const std::string why =
            openGl(title, rw * k, rh * k, renderer == WindowRenderer::automatic);
        if (why.empty()) {
            gate_->setCanvas(*gl_);
        } else if (onCairo) {
            onCairo(why);
        }
    }
    if (!window_) {
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rw * k,
                                   rh * k, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
        if (const std::string failed = openCairo(); !failed.empty()) return failed;
    }
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    if (const auto real = serverWindowSize(window_)) {
        windowW_ = real->width;
        windowH_ = real->height;
    }
    fitScreen();
    return "";
}

// Whether the system shows a GPU at all. Only Linux is asked (its render and card nodes); any
// other system is taken to have one, and the driver's renderer name decides.
bool DesktopWindow::hasGpuDevice() {
#ifdef __linux__
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = node.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// Opens the window hidden with an OpenGL ES 3.0 context and shows it once the GPU canvas can
// draw in it; otherwise closes it again, so a window for Cairo never shows a GL one first.
std::string DesktopWindow::openGl(const char* title, int w, int h, bool automatic) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn in 2D into the canvas's own framebuffers: the window's needs neither.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return SDL_GetError();
    std::string why = makeContext();
    if (why.empty()) {
        text_ = std::make_unique<CairoTextRaster>();
        gl_ = std::make_unique<GlCanvas>(world_.pictures(), *text_);
        why = gl_->start();
    }
    if (!why.empty()) why = "no OpenGL ES 3 (" + why + ")";
    // Rasterising on the CPU, the GPU canvas costs several times what Cairo does (all cores
    // busy at 3200 x 1920, three times the memory): the player is better served by Cairo.
    if (why.empty() && automatic && gl_->drawsInSoftware())
        why = "OpenGL ES 3 is drawn in software here (" + gl_->rendererName() + ")";
    if (!why.empty()) {
        dropGl();
        gl_.reset();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return why;
    }
    SDL_ShowWindow(window_);
    return "";
}

// A new context for the window, made current, presenting in step with the display where the
// driver can (logic never waits for it: it is paced by the clock).
std::string DesktopWindow::makeContext() {
    // Asked to report a reset rather than carry on in a context that no longer draws; a driver
    // that cannot is asked again without.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION,
                            SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
        context_ = SDL_GL_CreateContext(window_);
    }
    if (!context_) return SDL_GetError();
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    resetStatus_ = nullptr;
    if (SDL_GL_ExtensionSupported("GL_KHR_robustness"))
        resetStatus_ = SDL_GL_GetProcAddress("glGetGraphicsResetStatusKHR");
    else if (SDL_GL_ExtensionSupported("GL_EXT_robustness"))
        resetStatus_ = SDL_GL_GetProcAddress("glGetGraphicsResetStatusEXT");
    return "";
}

std::string DesktopWindow::openCairo() {
    // Cairo already draws at the window's own resolution, so the picture is only copied to the
    // window (scaled by whole squares within a pixel budget): the software renderer does that
    // without loading a GPU driver. SDL would otherwise still show the software renderer's
    // picture through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The software renderer copies into the window's own surface, which has no vsync to offer
    // (SDL would only sleep in present to mimic one); a driver's renderer presents in step with
    // the display where it can. Either way logic is paced by the clock, never by presenting.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return std::string("cannot draw into the window: ") + SDL_GetError();
    gate_->setCanvas(canvas_);
    return "";
}

void DesktopWindow::dropGl() {
    if (gl_) gl_->contextLost();  // its objects go with the context
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    resetStatus_ = nullptr;
}

Canvas& DesktopWindow::drawing() {
    return gate_->canvas();
}

// ============================================================================ lost contexts

// Whether the driver says the context was lost. Without the robustness extension it cannot say,
// and a lost context simply draws nothing until the driver recovers.
bool DesktopWindow::contextReset() {
    if (!context_ || !resetStatus_) return false;
    using ResetStatus = GLenum(GL_APIENTRY*)();
    return reinterpret_cast<ResetStatus>(resetStatus_)() != GL_NO_ERROR;
}

// A lost context keeps nothing: it goes, a new one is made in the same window, and the canvas
// makes its objects again (pictures and texts come back from their sources as they are drawn,
// surfaces are made again by their owners). Where no new context can be had, the window draws
// with Cairo from now on.
void DesktopWindow::remakeContext() {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    std::string why = makeContext();
    gl_->contextLost();
    if (why.empty()) why = gl_->start();
    if (why.empty()) {
        gate_->setCanvas(*gl_);
        return;
    }
    why = "no OpenGL ES 3 (" + why + ")";
    dropGl();
    if (const std::string failed = openCairo(); !failed.empty()) {
        why += "; " + failed;
        running_ = false;
    }
    if (onCairo) onCairo(why);
}

// ============================================================================ the loop

void DesktopWindow::run(std::optional<std::int64_t> maxFrames) {
    FramePacer pacer;
    std::int64_t last = services_.clock.micros();
    std::int64_t framesRun = 0;
    while (running_) {
        // Asleep until the next frame is due or an event comes: no busy waiting, and logic is
        // paced by the clock alone, never by how long presenting took.
        const auto wait = static_cast<int>(
            std::clamp<std::int64_t>((pacer.untilNextFrame(world_.fps()) + 999) / 1000, 0, 100));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, wait)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        if (!running_) break;

        const std::int64_t now = services_.clock.micros();
        std::int64_t due = pacer.advance(now - last, world_.fps());
        last = now;
        if (maxFrames) due = std::min(due, *maxFrames - framesRun);
        if (context_ && due > 0) {
            const bool forced = loseAt_ && framesRun + due > *loseAt_;
            if (forced) loseAt_.reset();
            if (forced || contextReset()) remakeContext();
            if (!running_) break;
        }
        // Every frame due runs; only the last is drawn, and none while nobody can see it.
        const bool show = shows();
        std::int64_t drawnSince = now;
        for (std::int64_t i = 0; i < due; ++i) {
            const bool draw = show && i == due - 1;
            fitScreen();
            if (draw) drawnSince = services_.clock.micros();
            gate_->setDrawing(draw);
            host_.frame();
            if (draw) services_.prompt.draw(drawing(), world_.roomWidth(), world_.roomHeight());
            ++framesRun;
        }
        gate_->setDrawing(true);
        if (due > 0 && show) present(drawnSince);
        if (maxFrames && framesRun >= *maxFrames) running_ = false;
    }
}

bool DesktopWindow::shows() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

// Keeps the screen at the room's size and the window's pixel density, or below it within the
// pixel budget. The view follows the window's real size, whatever SDL took a full-screen request
// to have done; nothing can be drawn beyond the window's real drawable.
void DesktopWindow::fitScreen() {
    int dw = 0, dh = 0;
    if (context_)
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
    else
        SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    if (const auto real = serverWindowSize(window_)) {
        dw = std::min(dw, real->width);
        dh = std::min(dh, real->height);
    }
    framebufferW_ = dw;
    framebufferH_ = dh;
    const int rw = world_.roomWidth(), rh = world_.roomHeight();
    const Letterbox lb = Letterbox::fit(rw, rh, dw, dh);
    const double scale = lb.scale > 0 ? lb.scale : 1;
    // Within the budget the room is drawn at the window's density divided by a whole number,
    // the smallest that brings it within the pixels, and each drawn pixel is shown as a square
    // of that many window pixels: crisp and even, and cheap for SDL's software renderer, whose
    // bilinear scaling of a 3200 x 1920 window costs more than drawing it at its own density.
    const double pixels = double(rw) * rh * scale * scale;
    upscale_ = 1;
    if (pixelBudget_ > 0 && pixels > double(pixelBudget_))
        upscale_ = static_cast<int>(std::ceil(std::sqrt(pixels / double(pixelBudget_)) - 1e-9));
    if (context_)
        gl_->setScreen(rw, rh, scale / upscale_);
    else
        canvas_.setScreen(rw, rh, scale / upscale_);
    const int pw = std::max(1, static_cast<int>(std::lround(rw * scale)));
    const int ph = std::max(1, static_cast<int>(std::lround(rh * scale)));
    shown_ = {(dw - pw) / 2, (dh - ph) / 2, pw, ph};
}

// Where a picture of w x h drawn pixels lands: at the window's own density as it is, never
// stretched by a pixel; within the budget each pixel a square of upscale_ pixels.
SDL_Rect DesktopWindow::placed(int w, int h) const {
    const int k = upscale_;
    return {shown_.x + (shown_.w - w * k) / 2, shown_.y + (shown_.h - h * k) / 2, w * k, h * k};
}

void DesktopWindow::present(std::int64_t since) {
    if (context_) {
        const SDL_Rect dst = placed(gl_->screenPixelsWide(), gl_->screenPixelsHigh());
        gl_->present(framebufferW_, framebufferH_, dst.x, dst.y, dst.w, dst.h);
        SDL_GL_SwapWindow(window_);
    } else {
        presentCairo();
    }
    if (drawDelay_ > 0) {
        const std::int64_t left = since + drawDelay_ - services_.clock.micros();
        if (left > 0) std::this_thread::sleep_for(std::chrono::microseconds(left));
    }
}

void DesktopWindow::presentCairo() {
    cairo_surface_t* s = canvas_.screenSurface();
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (!texture_ || w != textureW_ || h != textureH_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // The picture is opaque, so it is copied, never blended; where the window's surface
        // is XRGB8888, which is Cairo's ARGB32 in memory with its alpha unread, the copy is a
        // plain one with no conversion, and a scaled one (the budget) needs no temporary.
        const Uint32 format = SDL_GetWindowPixelFormat(window_) == SDL_PIXELFORMAT_RGB888
                                  ? SDL_PIXELFORMAT_RGB888
                                  : SDL_PIXELFORMAT_ARGB8888;
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        textureW_ = w;
        textureH_ = h;
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        }
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(s),
                      cairo_image_surface_get_stride(s));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst = placed(w, h);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

// ============================================================================ input

void DesktopWindow::pointerAt(double windowX, double windowY) {
    const Letterbox lb =
        Letterbox::fit(world_.roomWidth(), world_.roomHeight(), windowW_, windowH_);
    world_.input().pointerMove(lb.roomX(windowX), lb.roomY(windowY));
}

void DesktopWindow::pointerDown(bool finger) {
    InputState& in = world_.input();
    if (services_.prompt.press(in.pointerX(), in.pointerY(), world_.roomWidth(),
                               world_.roomHeight()))
        return;
    if (!finger) {
        in.pointerDown();
        return;
    }
    // Window units are the screen's points: a finger's press areas are sized in them.
    const Letterbox lb =
        Letterbox::fit(world_.roomWidth(), world_.roomHeight(), windowW_, windowH_);
    in.touchDown(InputState::kTouchTarget / (lb.scale > 0 ? lb.scale : 1));
}

void DesktopWindow::paste() {
    char* clip = SDL_GetClipboardText();
    if (!clip) return;
    // The prompt takes no control characters; the world's paste drops the line breaks.
    if (!services_.prompt.typeText(clip)) world_.input().pasteText(clip);
    SDL_free(clip);
}

void DesktopWindow::updatePaused() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    services_.system.setPaused((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
}

void DesktopWindow::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Taken from the event, in order, so a press queued before a resize maps by the
            // size the window had when it was made; the server's size where SDL's can be wrong.
            windowW_ = e.data1;
            windowH_ = e.data2;
            if (const auto real = serverWindowSize(window_)) {
                windowW_ = real->width;
                windowH_ = real->height;
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            services_.system.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            updatePaused();
            break;
        default:
            break;
    }
}

void DesktopWindow::handle(const SDL_Event& e) {
    InputState& in = world_.input();
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;

        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointerAt(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointerAt(e.button.x, e.button.y);
            pointerDown();
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointerAt(e.button.x, e.button.y);
            in.pointerUp();
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || services_.prompt.showing()) break;
            in.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;

        // The first finger down is the pointer until it lifts; other fingers are ignored.
        case SDL_FINGERDOWN:
            if (finger_) break;
            finger_ = e.tfinger.fingerId;
            pointerAt(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            pointerDown(true);
            break;
        case SDL_FINGERMOTION:
            if (finger_ == e.tfinger.fingerId)
                pointerAt(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            break;
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) break;
            finger_.reset();
            pointerAt(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            in.pointerUp();
            break;

        case SDL_KEYDOWN: {
            in.setShift((SDL_GetModState() & KMOD_SHIFT) != 0);
            if (e.key.keysym.sym == SDLK_F11) {
                if (e.key.repeat) break;
                const bool full =
                    (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                break;
            }
            if (e.key.keysym.sym == SDLK_v && (SDL_GetModState() & KMOD_CTRL) != 0) paste();
            const int code = gameKeyCode(e.key.keysym.sym);
            if (code < 0) break;
            if (!services_.prompt.keyDown(code)) in.keyDown(code);
            break;
        }
        case SDL_KEYUP: {
            in.setShift((SDL_GetModState() & KMOD_SHIFT) != 0);
            const int code = gameKeyCode(e.key.keysym.sym);
            if (code >= 0) in.keyUp(code);  // always, so no key stays held behind the prompt
            break;
        }
        case SDL_TEXTINPUT:
            if (!services_.prompt.typeText(e.text.text)) in.typeText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace tandrel
