#pragma once
// The game's web front end: the app host with the web backend's canvas and services
// (src/platform/web), driven frame by frame by the page. The app owns all of it; the page keeps the
// app alive for the whole visit. It draws through the GPU canvas in a WebGL 2 context, or
// through canvas 2D where there is none or the page asks for it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "app/local_game_services.h"
#include "app/local_social.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_gl_screen.h"
#include "platform/web/web_haptics.h"
#include "platform/web/web_settings_store.h"
#include "platform/web/web_sound.h"
#include "platform/web/web_system_info.h"
#include "platform/web/web_text_dialog.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

class WebApp {
  public:
    // Starts in `room`, or in the app's first room when that is empty or does not exist; a
    // seed makes the run repeatable. gpu: draws through WebGL 2 where the page has it.
    WebApp(const std::string& room, std::optional<std::uint64_t> seed, bool gpu = true);
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One frame of logic and drawing; the drawing reaches the page before this returns, or
    // is dropped when `show` is false (a frame the page has no time to draw).
    void frame(bool show = true);

    World& world() { return app_.world(); }
    WebTextDialog& dialog() { return dialog_; }
    // Whether it draws through the GPU canvas.
    bool gpu() const { return gl_ != nullptr; }
    // The page made an image of a picture frame (canvas 2D only: the GPU canvas takes the
    // bank's pixels).
    void pictureOnPage(ImageId id, int frame);
    // Shows the last frame again, after a resize cleared the drawing buffer (GPU only; the page
    // copies a 2D canvas itself).
    void showAgain();
    // The GPU canvas's screen as RGBA bytes and its size, for the page's test hook; empty on
    // canvas 2D or while the context is lost.
    std::vector<std::uint8_t> screenPixels(int& width, int& height);
    // Lets the autoplay player play from the next frame on, or stops it.
    void setAutoplay(bool on) { app_.setAutoplay(on); }
    bool inGame() { return app_.inGame(); }
    // The run report, as the tandrel command writes it.
    std::string reportJson();
    // The report with the page's own members (screen size, frame rate, pause, pointer) for the
    // page's test hook.
    std::string stateJson();

  private:
    WebSound sound_;
    WebHaptics haptics_;
    WebSettingsStore settings_;
    WebTextDialog dialog_;
    WebSystemInfo system_;
    WebBrowser browser_;
    LocalSocial social_;
    WebSettingsStore boardStore_;  // the local leaderboard's own file
    LocalGameServices gameServices_;
    WebClock clock_;
    AppHost app_;
    std::unique_ptr<WebGlScreen> gl_;  // or, without it:
    std::unique_ptr<WebCanvas> canvas_;
    std::size_t lastCommands_ = 0;

    Services services();
};

}  // namespace tandrel
