// The entry points the page calls. The page creates the app once (tandrel_start), then runs
// frames from requestAnimationFrame and feeds input between them.

#include <emscripten.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "front/web/web_app.h"
#include "tandrel/runtime/sound_bank.h"
#include "tandrel/runtime/text_input.h"

using tandrel::WebApp;

namespace {
// The module hosts exactly one app, created by the page and kept for the page's lifetime.
std::unique_ptr<WebApp> app;
}  // namespace

extern "C" {

// room: the room to start in, or null or empty for the app's first room; seed: a whole
// number that makes the run repeatable, or below 0 for none; gpu: 0 draws through canvas 2D
// even where WebGL 2 is there. False if the app was already started or the room does not exist
// (the app then starts in its first room).
EMSCRIPTEN_KEEPALIVE int tandrel_start(const char* room, double seed, int gpu) {
    if (app) return 0;
    std::optional<std::uint64_t> fixed;
    if (seed >= 0 && seed < 18446744073709551616.0) fixed = static_cast<std::uint64_t>(seed);
    app = std::make_unique<WebApp>(room ? room : "", fixed, gpu != 0);
    return room && *room && app->world().roomName() != room ? 0 : 1;
}

// 1 when the app draws through WebGL 2, 0 through canvas 2D.
EMSCRIPTEN_KEEPALIVE int tandrel_gpu() {
    return app && app->gpu() ? 1 : 0;
}

// The page resized the canvas, which cleared it: the last frame again until the next one.
EMSCRIPTEN_KEEPALIVE void tandrel_show_again() {
    if (app) app->showAgain();
}

// The GPU canvas's screen as RGBA bytes, its width and height in size[0] and size[1]; null on
// canvas 2D. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tandrel_screen_pixels(int* size) {
    static std::vector<std::uint8_t> pixels;
    size[0] = size[1] = 0;
    if (!app) return nullptr;
    pixels = app->screenPixels(size[0], size[1]);
    return pixels.empty() ? nullptr : pixels.data();
}

// show: 0 runs the frame's logic only and drops its drawing.
EMSCRIPTEN_KEEPALIVE void tandrel_frame(int show) {
    if (app) app->frame(show != 0);
}

EMSCRIPTEN_KEEPALIVE int tandrel_room_width() {
    return app ? app->world().roomWidth() : 800;
}
EMSCRIPTEN_KEEPALIVE int tandrel_room_height() {
    return app ? app->world().roomHeight() : 480;
}
EMSCRIPTEN_KEEPALIVE int tandrel_fps() {
    return app ? app->world().fps() : 30;
}
// A game under way (the page keeps its own controls out of the way then).
EMSCRIPTEN_KEEPALIVE int tandrel_in_game() {
    return app && app->inGame() ? 1 : 0;
}

// kind: 0 move, 1 press, 2 release; coordinates in room pixels. touch: for a finger's
// press, the room pixels a CSS pixel is (the letterbox's scale), which sizes its press areas;
// 0 for the mouse.
EMSCRIPTEN_KEEPALIVE void tandrel_pointer(int kind, double x, double y, double touch) {
    if (!app) return;
    auto& in = app->world().input();
    in.pointerMove(x, y);
    if (kind == 1 && touch > 0)
        in.touchDown(tandrel::InputState::kTouchTarget * touch);
    else if (kind == 1)
        in.pointerDown();
    if (kind == 2) in.pointerUp();
}

EMSCRIPTEN_KEEPALIVE void tandrel_wheel(int notches) {
    if (app) app->world().input().wheel(notches);
}

EMSCRIPTEN_KEEPALIVE void tandrel_key(int code, int down, int shift) {
    if (!app) return;
    auto& in = app->world().input();
    in.setShift(shift != 0);
    if (down)
        in.keyDown(code);
    else
        in.keyUp(code);
}

EMSCRIPTEN_KEEPALIVE void tandrel_type(const char* utf8) {
    if (app && utf8) app->world().input().typeText(utf8);
}

// The page's paste: line breaks dropped, as every paste.
EMSCRIPTEN_KEEPALIVE void tandrel_paste(const char* utf8) {
    if (app && utf8) app->world().input().pasteText(utf8);
}

// Whether a press at this room point lands on a control that it makes want the device's own
// keyboard (an edit box that types in place without the kit's): the page then brings that
// keyboard up, which it may only do inside the press.
EMSCRIPTEN_KEEPALIVE int tandrel_text_field_at(double x, double y) {
    return app && tandrel::textInput(app->world()).wantedOnPressAt(app->world(), x, y) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tandrel_autoplay(int on) {
    if (app) app->setAutoplay(on != 0);
}

// Paints a picture or synthesises a sound that no frame has needed yet; false when all are
// done. The page calls it in idle time.
EMSCRIPTEN_KEEPALIVE int tandrel_prepare() {
    if (!app) return 0;
    return app->world().pictures().paintNext() || app->world().sounds().synthesiseNext();
}

// The k-th picture any room shows as a background layer, or -1 past the last: the page makes
// their layer strips ahead, in idle time, rather than in the first frame of the room.
EMSCRIPTEN_KEEPALIVE int tandrel_layer_picture(int k) {
    if (!app || k < 0) return -1;
    std::set<int> ids;
    for (const auto& [name, room] : app->world().rooms())
        for (const auto& layer : room.layers)
            if (layer.tileX && layer.picture != tandrel::noImage) ids.insert(layer.picture);
    if (k >= static_cast<int>(ids.size())) return -1;
    return *std::next(ids.begin(), k);
}

// A picture or sound made by the page's worker: `count` values at `data` (pixels of every
// frame one after another, or samples). False when it was already made here.
EMSCRIPTEN_KEEPALIVE int tandrel_adopt_picture(int id, const std::uint32_t* data, int count) {
    return app && count > 0 &&
           app->world().pictures().adopt(id, data, static_cast<std::size_t>(count));
}
// The page made an image of a picture frame from the worker's pixels.
EMSCRIPTEN_KEEPALIVE void tandrel_picture_on_page(int id, int frame) {
    if (app) app->pictureOnPage(id, frame);
}
EMSCRIPTEN_KEEPALIVE int tandrel_adopt_sound(int id, const float* data, int count, int rate) {
    return app && app->world().sounds().adopt(id, rate, std::vector<float>(data, data + count));
}

// text is null when the player cancelled.
EMSCRIPTEN_KEEPALIVE void tandrel_dialog_answer(int id, const char* text) {
    if (app) app->dialog().answer(id, text);
}

// The JSON stays valid until the next call of either.
EMSCRIPTEN_KEEPALIVE const char* tandrel_state() {
    static std::string json;
    json = app ? app->stateJson() : "{}";
    return json.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tandrel_report() {
    static std::string json;
    json = app ? app->reportJson() : "{}";
    return json.c_str();
}

}  // extern "C"

int main() {
    return 0;
}
