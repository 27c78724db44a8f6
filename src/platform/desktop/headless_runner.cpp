/*
 * Checks the input script and the folders first, then builds a world on fake services and an image
 * canvas, starts one room and steps it a set number of frames. A pass of the loop applies the
 * script events that are due, lets the autoplayer act, sizes the canvas, runs the frame and then
 * moves the clock. Periodic screenshots are written inside the loop, the last picture and the
 * report after it, so a failed write leaves the later outputs unwritten.
 */
#include "platform/desktop/headless_runner.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/autoplay.h"
#include "app/rooms.h"
#include "platform/desktop/cairo_canvas.h"
#include "platform/desktop/world_report.h"
#include "platform/headless/fake_services.h"
#include "platform/headless/file_settings_store.h"
#include "platform/headless/input_script.h"
#include "runtime/world.h"

namespace tandrel {

namespace {

constexpr std::uint64_t kDefaultSeed = 1;

// Pads the number with zeros to six digits, so that names sort in frame order: 42 gives
// frame_000042.png. Longer numbers are not cut, and the buffer holds the longest 64-bit value.
std::string framePngName(std::int64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
    return name;
}

}  // namespace

int runHeadless(const CommandOptions& o, std::ostream& err) {
    namespace fs = std::filesystem;

    InputScript script;
    if (!o.inputFile.empty()) {
        std::string text;
        std::error_code dirEc;
        // On some systems a folder opens like a file, so it is ruled out before reading. The
        // error_code form keeps is_directory from throwing.
        if (fs::is_directory(o.inputFile, dirEc) || !readTextFile(o.inputFile, text)) {
            err << "tandrel: cannot read the input script " << o.inputFile << "\n";
            return 2;
        }
        script = parseInputScript(text);
        if (script.error) {
            err << "tandrel: " << o.inputFile << ":" << script.error->line << ": "
                << script.error->message << "\n";
            return 2;
        }
    }
    std::error_code ec;
    if (!o.settingsDir.empty() && fs::exists(o.settingsDir) && !fs::is_directory(o.settingsDir)) {
        err << "tandrel: the settings folder " << o.settingsDir << " is not a folder\n";
        return 2;
    }
    // create_directories returns false both when it fails and when the folder is already there.
    // Only a set ec tells the two apart, so an existing folder is accepted.
    if (!o.screenshotsDir.empty() && !fs::create_directories(o.screenshotsDir, ec) && ec) {
        err << "tandrel: cannot make the screenshot folder " << o.screenshotsDir << "\n";
        return 2;
    }

    // The services hold plain pointers to these objects, so they are declared before the world and
    // destroyed after it.
    FakeSound sound;
    FakeHaptics haptics;
    MemorySettingsStore memorySettings;
    std::unique_ptr<FileSettingsStore> fileSettings;
    if (!o.settingsDir.empty()) fileSettings = std::make_unique<FileSettingsStore>(o.settingsDir);
    FakeTextDialog dialog;
    FakeSystem system;
    FakeBrowser browser;
    FakeSocial social;
    FakeGameServices gameServices;
    FakeClock clock;
    Services services;
    services.sound = &sound;
    services.haptics = &haptics;
    services.settings = fileSettings ? static_cast<SettingsStore*>(fileSettings.get())
                                     : static_cast<SettingsStore*>(&memorySettings);
    services.dialog = &dialog;
    services.system = &system;
    services.browser = &browser;
    services.social = &social;
    services.gameServices = &gameServices;
    services.clock = &clock;

    World world(services);
    setUpWorld(world);
    CairoCanvas canvas(world.pictures());
    world.setCanvas(canvas);
    // The report gets this same value, so it names the seed even when the options gave none.
    const std::uint64_t seed = o.seed.value_or(kDefaultSeed);
    world.fixSeed(seed);
    std::optional<AutoplayPlayer> player;
    if (o.autoplay) {
        player.emplace(world);
        player->setStopScore(AutoplayPlayer::kDemoStopScore);
    }

    // A room named in the options wins over the gallery flag, and the first room is used when
    // neither is given.
    const std::string room = !o.room.empty() ? o.room
                             : o.gallery     ? "gallery"
                                             : firstRoomName(world);
    if (!world.startRoom(room)) {
        err << "tandrel: there is no room named '" << room << "'\n";
        return 2;
    }

    const std::int64_t frames = o.frames.value_or(CommandOptions::kDefaultFrames);
    const std::int64_t every = o.every.value_or(CommandOptions::kDefaultEvery);
    std::size_t next = 0;
    for (std::int64_t n = 0; n < frames; ++n) {
        // One cursor walks the events in their stored order and stops at the first that is not yet
        // due. Several events for one frame are therefore all applied before that frame runs.
        while (next < script.events.size() && script.events[next].frame <= world.frameCount())
            applyInputEvent(script.events[next++], world.input(), &dialog);
        if (player) player->afterFrame();
        canvas.setScreen(world.roomWidth(), world.roomHeight());
        world.frame();
        // A frame rate of zero or less counts as 30, which avoids a division by zero and moves the
        // clock about 33333 microseconds.
        clock.advance(1000000 / (world.fps() > 0 ? world.fps() : 30));
        // The count is read after the frame has run: with every at 10, pictures are written at
        // counts 10, 20, 30 and so on.
        if (!o.screenshotsDir.empty() && world.frameCount() % every == 0) {
            const std::string path =
                (fs::path(o.screenshotsDir) / framePngName(world.frameCount())).string();
            if (!canvas.writePng(path)) {
                err << "tandrel: cannot write " << path << "\n";
                return 1;
            }
        }
    }

    if (!o.screenshotFile.empty() && !canvas.writePng(o.screenshotFile)) {
        err << "tandrel: cannot write " << o.screenshotFile << "\n";
        return 1;
    }
    if (!o.reportFile.empty() && !writeTextFile(o.reportFile, worldReportJson(world, seed))) {
        err << "tandrel: cannot write " << o.reportFile << "\n";
        return 1;
    }
    return 0;
}

}  // namespace tandrel
