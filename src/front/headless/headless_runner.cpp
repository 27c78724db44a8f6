/*
 * Plays a fixed number of frames in one loop, with the services, canvas, seed and input script
 * attached before the room starts. Each pass decides whether to draw, runs the frame, moves the
 * fake clock and then writes a picture if one is due. The choice to draw comes before the frame
 * and the write after it, so both must agree on the frame's number. The single screenshot and the
 * report follow the loop.
 */
#include "front/headless/headless_runner.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/app_host.h"
#include "app/world_report.h"
#include "front/desktop/command_paths.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/fake_service_set.h"
#include "tandrel/headless/on_demand_canvas.h"
#include "tandrel/headless/script_feed.h"
#include "tandrel/posix/file_settings_store.h"
#include "tandrel/runtime/message_quote.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

constexpr std::uint64_t kDefaultSeed = 1;

std::string framePngName(std::int64_t frame) {
    // Frame 7 becomes frame_000007.png, so names sort in frame order up to 999999; larger numbers
    // just grow longer, and 32 bytes hold any 64-bit value.
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
    return name;
}

}  // namespace

int runHeadless(const CommandOptions& o, std::ostream& out, std::ostream& err) {
    InputScript script;
    if (const int status = prepareCommandPaths(o, script, err)) return status;

    FakeServiceSet fakes;
    // Declared before the app, which is handed a plain pointer to it, so the store is destroyed
    // after the app.
    std::unique_ptr<FileSettingsStore> settingsFolder;
    if (!o.settingsDir.empty()) {
        settingsFolder = std::make_unique<FileSettingsStore>(o.settingsDir);
        settingsFolder->onNoLock = FileSettingsStore::firstLineTo(err);
    }
    AppHost app(fakes.services(settingsFolder.get()));
    World& world = app.world();
    CairoCanvas cairo(world.pictures());
    OnDemandCanvas canvas(cairo);
    world.setCanvas(canvas);
    app.fixSeed(o.seed.value_or(kDefaultSeed));
    ScriptFeed input(world, std::move(script), &fakes.dialog);
    app.worldHost().addFeed(input);
    app.setAutoplay(o.autoplay);

    const std::string room = o.gallery ? "gallery" : o.room;
    if (!app.start(room)) {
        err << "tandrel: there is no room named " << quotedForMessage(room) << "\n";
        return 2;
    }

    const std::int64_t frames = o.frames.value_or(CommandOptions::kDefaultFrames);
    const std::int64_t every = o.every.value_or(CommandOptions::kDefaultEvery);
    const bool series = !o.screenshotsDir.empty();
    for (std::int64_t n = 0; n < frames; ++n) {
        // Only the frames written are drawn; a snapshot still sees the frame before it.
        const std::int64_t count = world.frameCount() + 1;
        // With `every` at 10 and 9 frames counted, `count` is 10 and drawing is switched on; after
        // the frame the world's own count passes the same test below. The last pass is also drawn
        // when a single screenshot is wanted.
        canvas.setDrawing((series && count % every == 0) ||
                          (!o.screenshotFile.empty() && n == frames - 1));
        cairo.setScreen(world.roomWidth(), world.roomHeight());
        app.frame();
        // The step is in microseconds: 50 frames a second gives 20000. A rate of zero or less
        // falls back to 30, which also avoids dividing by zero.
        fakes.clock.advance(1000000 / (world.fps() > 0 ? world.fps() : 30));
        if (series && world.frameCount() % every == 0) {
            const std::string path =
                (std::filesystem::path(o.screenshotsDir) / framePngName(world.frameCount()))
                    .string();
            if (!cairo.writePng(path)) {
                err << "tandrel: cannot write " << path << "\n";
                // A failed picture ends the run here, without the remaining frames or the report.
                return 1;
            }
        }
    }

    canvas.catchUp();
    // With zero frames the loop is skipped, but this write and the report are still attempted.
    if (!o.screenshotFile.empty() && !cairo.writePng(o.screenshotFile)) {
        err << "tandrel: cannot write " << o.screenshotFile << "\n";
        return 1;
    }
    if (o.reportFile.empty()) return 0;
    return writeReport(o, worldReportJson(world), out, err);
}

}  // namespace tandrel
