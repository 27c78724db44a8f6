/*
 * Owns a WebGL 2 context on the page's canvas and keeps the drawing canvas in step with it.
 * start() makes the context and registers for the browser's loss and restore events, which switch
 * live_ off and on. While live_ is false, beginFrame and present do nothing and pixels returns
 * nothing. A shown frame goes through beginFrame, which sets the scale, then the drawing, then
 * present.
 */
#include "platform/web/web_gl_screen.h"

#include <emscripten/console.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include "platform/web/web_bridge.h"

namespace tandrel {

namespace {
// The module's canvas, as tandrel_js_gl_target names it.
constexpr const char* kTarget = "!canvas";

// True: the browser's default is prevented, which is what lets it restore the context.
EM_BOOL onLost(int, const void*, void* screen) {
    static_cast<WebGlScreen*>(screen)->lost();
    return EM_TRUE;
}

EM_BOOL onRestored(int, const void*, void* screen) {
    static_cast<WebGlScreen*>(screen)->restored();
    return EM_TRUE;
}
}  // namespace

// The header declares text_, canvas_ and gate_ in this order, so each exists before the one built
// from it.
WebGlScreen::WebGlScreen(const PictureBank& pictures)
    : canvas_(std::make_unique<GlCanvas>(pictures, text_)),
      gate_(std::make_unique<GatedCanvas>(*canvas_)) {}

WebGlScreen::~WebGlScreen() {
    if (context_ <= 0) return;
    // The callbacks hold this object's address, so they are removed first; a later event would
    // otherwise reach a destroyed screen.
    emscripten_set_webglcontextlost_callback(kTarget, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kTarget, nullptr, EM_FALSE, nullptr);
    // The canvas frees its objects in its own context.
    emscripten_webgl_make_context_current(context_);
    // The gate goes before the canvas it refers to.
    gate_.reset();
    canvas_.reset();
    emscripten_webgl_make_context_current(0);
    emscripten_webgl_destroy_context(context_);
}

std::string WebGlScreen::start() {
    tandrel_js_gl_target();
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    // The screen is opaque and drawn whole every frame; the canvas does its own smoothing and
    // needs neither depth nor stencil.
    a.alpha = EM_FALSE;
    a.depth = EM_FALSE;
    a.stencil = EM_FALSE;
    a.antialias = EM_FALSE;
    a.premultipliedAlpha = EM_TRUE;
    // The browser may clear the buffer once it has been shown, so present() has to fill all of it
    // each time.
    a.preserveDrawingBuffer = EM_FALSE;
    a.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    a.failIfMajorPerformanceCaveat = EM_FALSE;
    a.majorVersion = 2;
    a.minorVersion = 0;
    a.enableExtensionsByDefault = EM_FALSE;
    context_ = emscripten_webgl_create_context(kTarget, &a);
    if (context_ <= 0) {
        // A failed creation can give a negative code; storing 0 leaves one value for no context,
        // which the destructor tests.
        context_ = 0;
        return "no WebGL 2 context";
    }
    emscripten_webgl_make_context_current(context_);
    const std::string why = canvas_->start();
    if (!why.empty()) {
        canvas_->contextLost();
        emscripten_webgl_make_context_current(0);
        emscripten_webgl_destroy_context(context_);
        context_ = 0;
        // The element has already given a WebGL context, so it would refuse a 2D one from then on.
        tandrel_js_gl_abandon();
        return why;
    }
    live_ = true;
    // Registered only after the canvas has started, so a failed start leaves no callback behind.
    emscripten_set_webglcontextlost_callback(kTarget, this, EM_FALSE, &onLost);
    emscripten_set_webglcontextrestored_callback(kTarget, this, EM_FALSE, &onRestored);
    return "";
}

void WebGlScreen::lost() {
    live_ = false;
    canvas_->contextLost();
}

void WebGlScreen::restored() {
    emscripten_webgl_make_context_current(context_);
    // A restored context comes back without its textures, buffers and programs, so the canvas has
    // to start from the beginning. If that fails, live_ stays false and nothing is drawn.
    const std::string why = canvas_->start();
    live_ = why.empty();
    if (!live_) emscripten_console_warn(("tandrel: the restored WebGL context: " + why).c_str());
}

void WebGlScreen::beginFrame(int roomWidth, int roomHeight) {
    if (!live_ || roomWidth < 1 || roomHeight < 1) return;
    int w = 0, h = 0;
    emscripten_webgl_get_drawing_buffer_size(context_, &w, &h);
    if (w < 1 || h < 1) return;
    // The scale comes from the width alone: a buffer 1600 pixels wide and a room 800 wide give 2
    // pixels per room unit.
    canvas_->setScreen(roomWidth, roomHeight, static_cast<double>(w) / roomWidth);
}

void WebGlScreen::present() {
    if (!live_) return;
    int w = 0, h = 0;
    emscripten_webgl_get_drawing_buffer_size(context_, &w, &h);
    if (w > 0 && h > 0) canvas_->present(w, h, 0, 0, w, h);
}

std::vector<std::uint8_t> WebGlScreen::pixels(int& width, int& height) {
    width = height = 0;
    if (!live_) return {};
    const std::vector<std::uint32_t> screen = canvas_->readScreen();
    const int w = canvas_->screenPixelsWide(), h = canvas_->screenPixelsHigh();
    // A read without exactly one value per pixel returns empty, with both sizes still 0.
    if (screen.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return {};
    // The screen is opaque, so premultiplied and straight are the same.
    std::vector<std::uint8_t> out(screen.size() * 4);
    for (std::size_t i = 0; i < screen.size(); ++i) {
        // Each value holds alpha, red, green and blue from the top byte down, so 0xFF102030
        // becomes the bytes 10 20 30 FF.
        out[i * 4] = static_cast<std::uint8_t>(screen[i] >> 16);
        out[i * 4 + 1] = static_cast<std::uint8_t>(screen[i] >> 8);
        out[i * 4 + 2] = static_cast<std::uint8_t>(screen[i]);
        out[i * 4 + 3] = static_cast<std::uint8_t>(screen[i] >> 24);
    }
    width = w;
    height = h;
    return out;
}

}  // namespace tandrel
