// A long autoplay soak: the whole app from the splash for a million frames (about nine hours
// of play at 30 frames a second), games ending at 50 points and starting again with Play. It
// reports the most instances alive at once and the resident memory after the first 10% of the
// run and at its end, which must stay flat.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/autoplay.h"
#include "app/rooms.h"
#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void BM_AutoplaySoak(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    for (auto _ : state) {
        HeadlessPlatform p;
        NullCanvas canvas;
        p.world.setCanvas(canvas);
        setUpWorld(p.world);
        p.world.fixSeed(7);
        p.world.startRoom(firstRoomName(p.world));
        AutoplayPlayer player(p.world);
        player.setStopScore(AutoplayPlayer::kDemoStopScore);
        std::size_t most = 0;
        double early = 0;
        for (int f = 0; f < frames; ++f) {
            player.afterFrame();
            p.frame();
            most = std::max(most, p.world.instances().size());
            if (f == frames / 10) early = residentMegabytes();
        }
        state.counters["games"] = player.gamesStarted();
        state.counters["best"] = globals(p.world).highScore;
        state.counters["most_instances"] = static_cast<double>(most);
        state.counters["rss_MB_at_10%"] = early;
        state.counters["rss_MB_at_end"] = residentMegabytes();
    }
}
BENCHMARK(BM_AutoplaySoak)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tandrel
