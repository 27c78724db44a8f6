#include "front/desktop/desktop_app.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/app_host.h"
#include "app/local_game_services.h"
#include "app/local_social.h"
#include "app/world_report.h"
#include "front/desktop/command_paths.h"
#include "shell/share_settings.h"
#include "tandrel/desktop/desktop_services.h"
#include "tandrel/desktop/desktop_video.h"
#include "tandrel/desktop/desktop_window.h"
#include "tandrel/posix/file_settings_store.h"
#include "tandrel/runtime/message_quote.h"

namespace tandrel {

namespace {

// The folder of the settings file: the one asked for, or the user's data folder.
std::string settingsFolder(const CommandOptions& o) {
    return o.settingsDir.empty() ? userDataFolder("tandrel") : o.settingsDir;
}

// The game on the desktop's services, with its settings and local leaderboards in one folder.
class DesktopApp {
  public:
    DesktopApp(const CommandOptions& options, const std::string& folder, std::ostream& err)
        : settings_(folder),
          leaderboardStore_(folder),
          social_(desktop_.browser),
          gameServices_(leaderboardStore_, share::leaderboardId),
          app_(desktop_.services(settings_, &social_, &gameServices_)),
          window_(desktop_, app_.worldHost()) {
        // The game says nothing of a save without the lock; the terminal hears it once.
        settings_.onNoLock = leaderboardStore_.onNoLock = FileSettingsStore::firstLineTo(err);
        app_.showLeaderboardsIn(gameServices_);
        if (options.seed) app_.fixSeed(*options.seed);
        app_.setAutoplay(options.autoplay);
    }

    bool start(const std::string& room) { return app_.start(room); }
    DesktopWindow& window() { return window_; }
    World& world() { return app_.world(); }

  private:
    DesktopServices desktop_;
    FileSettingsStore settings_;
    FileSettingsStore leaderboardStore_;
    LocalSocial social_;
    LocalGameServices gameServices_;
    AppHost app_;
    DesktopWindow window_;
};

// The test hooks' whole numbers in the environment: none when `name` is not set, -1 when it is
// set to anything but a whole number from 0 to `most`.
std::optional<std::int64_t> wholeFromEnvironment(const char* name, std::int64_t most) {
    const char* set = std::getenv(name);
    if (!set || !*set) return std::nullopt;
    const std::string_view s(set);
    std::int64_t n = -1;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || end != s.data() + s.size() || n < 0 || n > most) return -1;
    return n;
}

}  // namespace

int runDesktop(const CommandOptions& options, std::ostream& out, std::ostream& err) {
    InputScript noScript;
    if (const int status = prepareCommandPaths(options, noScript, err)) return status;
    // A test of the pacing makes every drawn frame slow, as a slow driver would; a test of lost
    // contexts takes the GL context away before a given frame, as a driver reset would.
    const std::optional<std::int64_t> drawDelayMs =
        wholeFromEnvironment("TANDREL_DRAW_DELAY_MS", 10000);
    if (drawDelayMs == -1) {
        err << "tandrel: TANDREL_DRAW_DELAY_MS needs a whole number of milliseconds from 0 to "
               "10000\n";
        return 2;
    }
    const std::optional<std::int64_t> loseAt =
        wholeFromEnvironment("TANDREL_LOSE_CONTEXT_AT_FRAME", std::int64_t{1} << 40);
    if (loseAt == -1) {
        err << "tandrel: TANDREL_LOSE_CONTEXT_AT_FRAME needs a frame number, a whole number of 0 "
               "or more\n";
        return 2;
    }
    if (!openVideo()) {
        err << "tandrel: there is no display to open a window on; 'tandrel --headless' runs "
               "without one\n";
        return 1;
    }
    int status = 0;
    {
        DesktopApp app(options, settingsFolder(options), err);
        const std::string room = options.gallery ? "gallery" : options.room;
        app.window().onCairo = [&err](const std::string& why) {
            err << "tandrel: " << why << ": drawing with Cairo\n";
        };
        if (!app.start(room)) {
            err << "tandrel: there is no room named " << quotedForMessage(room) << "\n";
            status = 2;
        } else if (const std::string failed = app.window().open("Tandrel", options.renderer);
                   !failed.empty()) {
            err << "tandrel: " << failed << "\n";
            status = 1;
        } else {
            app.window().setPixelBudget(options.pixels.value_or(0));
            app.window().setDrawDelay(drawDelayMs.value_or(0) * 1000);
            app.window().loseContextAt(loseAt);
            app.window().run(options.frames);
            if (!options.reportFile.empty())
                status = writeReport(options, worldReportJson(app.world()), out, err);
        }
    }
    closeVideo();
    return status;
}

}  // namespace tandrel
