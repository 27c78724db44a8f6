#include "front/desktop/desktop_app.h"

#include <charconv>
#include <cstdlib>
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

// A test of the pacing makes every drawn frame slow, as a slow driver would: the environment's
// TANDREL_DRAW_DELAY_MS, a whole number of milliseconds up to 10000. -1 when it is set to
// anything else.
std::int64_t drawDelayMicros() {
    const char* set = std::getenv("TANDREL_DRAW_DELAY_MS");
    if (!set || !*set) return 0;
    const std::string_view s(set);
    std::int64_t ms = -1;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), ms);
    if (ec != std::errc{} || end != s.data() + s.size() || ms < 0 || ms > 10000) return -1;
    return ms * 1000;
}

}  // namespace

int runDesktop(const CommandOptions& options, std::ostream& out, std::ostream& err) {
    InputScript noScript;
    if (const int status = prepareCommandPaths(options, noScript, err)) return status;
    const std::int64_t drawDelay = drawDelayMicros();
    if (drawDelay < 0) {
        err << "tandrel: TANDREL_DRAW_DELAY_MS needs a whole number of milliseconds from 0 to "
               "10000\n";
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
        if (!app.start(room)) {
            err << "tandrel: there is no room named " << quotedForMessage(room) << "\n";
            status = 2;
        } else if (const std::string failed = app.window().open("Tandrel"); !failed.empty()) {
            err << "tandrel: " << failed << "\n";
            status = 1;
        } else {
            app.window().setPixelBudget(options.pixels.value_or(0));
            app.window().setDrawDelay(drawDelay);
            app.window().run(options.frames);
            if (!options.reportFile.empty())
                status = writeReport(options, worldReportJson(app.world()), out, err);
        }
    }
    closeVideo();
    return status;
}

}  // namespace tandrel
