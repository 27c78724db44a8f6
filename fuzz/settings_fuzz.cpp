// The settings round trip: any stored file loads; saving the settings and a higher best score
// and loading again gives back what was saved; a lower best saved after it changes nothing; a
// save leaves every key it does not write as the file had it.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/globals.h"
#include "shell/settings_file.h"
#include "tandrel/headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    HeadlessPlatform p;
    Globals& g = globals(p.world);
    const std::string stored(reinterpret_cast<const char*>(data), size);
    p.settings.files[kSettingsFileName] = stored;
    loadini(p.world);
    if (g.highScore < 0 || p.settings.saves != 0) std::abort();
    if (p.settings.files[kSettingsFileName] != stored) std::abort();

    p.settings.open(kSettingsFileName);
    const std::string other = p.settings.readText("Other", "Key", "<none>");
    p.settings.close();

    const int best = g.highScore, music = g.game_music_on;
    // A stored best reads as at most the largest int, which nothing beats.
    const int higher = best < INT_MAX ? best + 1 : best;
    const double firstRun = g.gamestat_first_run;
    g.game_music_on = 1 - music;
    saveini(p.world, 0);
    g.highScore = higher;
    saveini(p.world, 1);
    g.highScore = higher - 1;
    saveini(p.world, 1);
    g.highScore = -1;
    g.game_music_on = 7;
    loadini(p.world);
    if (g.highScore != higher || g.game_music_on != 1 - music) std::abort();
    if (g.gamestat_first_run != firstRun) std::abort();

    p.settings.open(kSettingsFileName);
    if (p.settings.readText("Other", "Key", "<none>") != other) std::abort();
    p.settings.close();
    return 0;
}
