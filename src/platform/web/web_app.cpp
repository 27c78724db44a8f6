/*
 * Builds a World on the browser's services and canvas, runs it frame by frame and describes its
 * state as JSON. The constructor's order matters: the world takes the services, the canvas needs
 * the world's pictures, and a room starts only after both are set up. After each world frame the
 * canvas sends or drops the commands recorded during it.
 */
#include "platform/web/web_app.h"

#include "app/globals.h"
#include "app/leaderboard_screen.h"
#include "app/rooms.h"
#include "app/share_settings.h"
#include "runtime/report_writer.h"

namespace tandrel {

WebApp::WebApp(const std::string& room)
    : social_(browser_), gameServices_(boardStore_, share::leaderboardId) {
    // Reads world_ only when called, so it can be set before the world exists.
    gameServices_.onShow = [this](const std::vector<double>& scores) {
        showLeaderboardScreen(*world_, scores);
    };
    Services s;
    s.sound = &sound_;
    s.haptics = &haptics_;
    s.settings = &settings_;
    s.dialog = &dialog_;
    s.system = &system_;
    s.browser = &browser_;
    s.social = &social_;
    s.gameServices = &gameServices_;
    s.clock = &clock_;
    world_ = std::make_unique<World>(s);
    sound_.setBank(world_->sounds());
    canvas_ = std::make_unique<WebCanvas>(world_->pictures());
    world_->setCanvas(*canvas_);
    setUpWorld(*world_);
    // An empty name, or one startRoom refuses, falls back to the first room.
    if (room.empty() || !world_->startRoom(room)) world_->startRoom(firstRoomName(*world_));
}

void WebApp::frame(bool show) {
    canvas_->setScreenSize(world_->roomWidth(), world_->roomHeight());
    world_->frame();
    if (autoplay_) autoplay_->afterFrame();
    // Taken before flush or discard clears the recorded commands.
    lastCommands_ = canvas_->pendingCommands();
    if (show)
        canvas_->flush();
    else
        canvas_->discard();
}

void WebApp::setAutoplay(bool on) {
    // Turning it on twice keeps the running autoplay; turning it off destroys it, so the next
    // start is fresh.
    if (on && !autoplay_) autoplay_.emplace(*world_);
    if (!on) autoplay_.reset();
}

std::string WebApp::stateJson() {
    World& w = *world_;
    std::string out = "{\"room\": " + jsonQuote(w.roomName());
    out += ", \"frame\": " + jsonNumber(static_cast<double>(w.frameCount()));
    out += ", \"width\": " + jsonNumber(w.roomWidth());
    out += ", \"height\": " + jsonNumber(w.roomHeight());
    out += ", \"fps\": " + jsonNumber(w.fps());
    out += ", \"osPaused\": " + std::string(system_.osPaused() ? "true" : "false");
    out += ", \"commands\": " + jsonNumber(static_cast<double>(lastCommands_));
    const InputState& in = w.input();
    out += ", \"pointer\": {\"x\": " + jsonNumber(in.pointerX()) +
           ", \"y\": " + jsonNumber(in.pointerY()) +
           ", \"held\": " + (in.pointerHeld() ? "true" : "false") + "}";
    ReportWriter g;
    globals(w).report(g);
    out += ", \"globals\": {" + g.jsonMembers() + "}";
    out += ", \"instances\": [";
    bool first = true;
    for (const Instance* i : w.instances()) {
        // Skipped before the separator is chosen, so a dead first instance leaves no stray comma.
        if (!i->alive()) continue;
        ReportWriter r;
        i->report(r);
        out += (first ? "{" : ", {") + r.jsonMembers() + "}";
        first = false;
    }
    return out + "]}";
}

}  // namespace tandrel
