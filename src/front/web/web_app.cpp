#include "front/web/web_app.h"

#include <emscripten/console.h>

#include "app/world_report.h"
#include "shell/share_settings.h"
#include "tandrel/runtime/report_writer.h"

namespace tandrel {

namespace {
// The page has two modules built from these same sources (cmake/web.cmake): the game's holds
// the game's rooms alone, so a player downloads no more than the game; the kit's
// (TANDREL_WEB_KIT) adds the kit gallery and the test room, and the page loads it only for
// ?room=gallery and ?room=test. This is the one place the two differ.
#ifdef TANDREL_WEB_KIT
constexpr WorldSetUp rooms = setUpWorld;
#else
constexpr WorldSetUp rooms = setUpGameWorld;
#endif
}  // namespace

WebApp::WebApp(const std::string& room, std::optional<std::uint64_t> seed, bool gpu)
    : social_(browser_), gameServices_(boardStore_, share::leaderboardId), app_(services(), rooms) {
    World& w = app_.world();
    app_.showLeaderboardsIn(gameServices_);
    sound_.setBank(w.sounds());
    if (gpu) {
        gl_ = std::make_unique<WebGlScreen>(w.pictures());
        const std::string why = gl_->start();
        if (!why.empty()) {
            gl_.reset();
            emscripten_console_log(("tandrel: drawing through canvas 2D: " + why).c_str());
        }
    }
    if (gl_) {
        w.setCanvas(gl_->drawing());
    } else {
        canvas_ = std::make_unique<WebCanvas>(w.pictures());
        w.setCanvas(*canvas_);
    }
    if (seed) app_.fixSeed(*seed);
    if (!app_.start(room)) app_.start();
}

Services WebApp::services() {
    return Services{
        .sound = &sound_,
        .haptics = &haptics_,
        .settings = &settings_,
        .dialog = &dialog_,
        .system = &system_,
        .browser = &browser_,
        .social = &social_,
        .gameServices = &gameServices_,
        .clock = &clock_,
    };
}

void WebApp::frame(bool show) {
    World& w = app_.world();
    if (gl_) {
        // A frame not shown draws nothing on the screen, which stays what the last frame shown
        // drew; its surfaces are drawn all the same. While the context is lost nothing is drawn.
        gl_->beginFrame(w.roomWidth(), w.roomHeight());
        gl_->setDrawing(show);
        app_.frame();
        gl_->setDrawing(true);
        // The batch goes to the GPU in present(): what a shown frame cost, the surfaces of the
        // frames not shown since included, and the present's copy of the screen (a frame that
        // only clears has no batch).
        if (show) {
            gl_->present();
            lastCommands_ = static_cast<std::size_t>(gl_->canvas().takeDrawCalls()) + 1;
        }
        return;
    }
    canvas_->setScreenSize(w.roomWidth(), w.roomHeight());
    app_.frame();
    lastCommands_ = canvas_->pendingCommands();
    if (show)
        canvas_->flush();
    else
        canvas_->discard();
}

void WebApp::pictureOnPage(ImageId id, int frame) {
    if (canvas_) canvas_->markUploaded(id, frame);
}

void WebApp::showAgain() {
    if (gl_) gl_->present();
}

std::vector<std::uint8_t> WebApp::screenPixels(int& width, int& height) {
    width = height = 0;
    return gl_ ? gl_->pixels(width, height) : std::vector<std::uint8_t>{};
}

std::string WebApp::stateJson() {
    World& w = app_.world();
    const InputState& in = w.input();
    std::string page = "\"width\": " + jsonNumber(w.roomWidth());
    page += ", \"height\": " + jsonNumber(w.roomHeight());
    page += ", \"fps\": " + jsonNumber(w.fps());
    page += ", \"osPaused\": " + std::string(system_.osPaused() ? "true" : "false");
    page += ", \"commands\": " + jsonNumber(static_cast<double>(lastCommands_));
    page += ", \"renderer\": \"" + std::string(gl_ ? "webgl2" : "2d") + "\"";
    page += ", \"contextLost\": " + std::string(gl_ && !gl_->live() ? "true" : "false");
    page += ", \"pointer\": {\"x\": " + jsonNumber(in.pointerX()) +
            ", \"y\": " + jsonNumber(in.pointerY()) +
            ", \"held\": " + (in.pointerHeld() ? "true" : "false") + "}";
    return worldReportJson(w, page);
}

std::string WebApp::reportJson() {
    return worldReportJson(app_.world());
}

}  // namespace tandrel
