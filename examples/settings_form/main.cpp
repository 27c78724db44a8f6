// settings_form: the settings form in a window, on the desktop backend.
// Usage: settings_form [--frames N]   (N: close the window after N frames)

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "form_controller.h"
#include "tandrel/desktop/desktop_services.h"
#include "tandrel/desktop/desktop_video.h"
#include "tandrel/desktop/desktop_window.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/posix/file_settings_store.h"
#include "tandrel/runtime/world_host.h"

namespace {

constexpr const char* kUsage = "usage: settings_form [--frames N]\n";

// A whole number of frames above 0, or nothing.
std::optional<std::int64_t> frameCount(const char* text) {
    std::int64_t n = 0;
    const char* end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, n);
    if (error != std::errc() || at != end || n < 1) return std::nullopt;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::int64_t> frames;
    for (int i = 1; i < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") != 0) {
            std::fprintf(stderr, "settings_form: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
        if (i + 1 == argc || !(frames = frameCount(argv[i + 1]))) {
            std::fprintf(stderr, "settings_form: --frames takes a whole number above 0\n%s",
                         kUsage);
            return 2;
        }
    }

    if (!tandrel::openVideo()) {
        std::fprintf(stderr, "settings_form: there is no display to open a window on\n");
        return 1;
    }
    int status = 0;
    {
        tandrel::DesktopServices desktop;
        // The saved form lives in the user's data folder, from one run to the next.
        tandrel::FileSettingsStore store(tandrel::userDataFolder("settings_form"));
        tandrel::WorldHost host(desktop.services(store));
        tandrel::DesktopWindow window(desktop, host);
        tandrel::World& world = host.world();
        tandrel::addKitPictures(world.pictures());
        settings::addSettingsRoom(world);
        world.startRoom(settings::kRoom);
        if (const std::string failed = window.open("Settings"); !failed.empty()) {
            std::fprintf(stderr, "settings_form: %s\n", failed.c_str());
            status = 1;
        } else {
            window.run(frames);
        }
    }
    tandrel::closeVideo();
    return status;
}
