// Frames through the GPU canvas in an off-screen GL ES 3 context (here Mesa's software GL, so
// the GPU's work is on the CPU too and counted): the welcome menu and a game under way at the
// window sizes the desktop draws at, each frame finished by the GL before the next, with the
// draw calls it took. Run with --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include "app/rooms.h"
#include "platform/desktop/gpu_screen.h"
#include "tandrel/headless/headless_platform.h"

namespace {

// range(0): device pixels per room pixel in thousandths (1000: an 800 x 480 window, 4000 a
// 3200 x 1920 one); range(1): 0 the menu, 1 a game under way.
void gpuFrame(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 1000;
    const bool playing = state.range(1) != 0;
    tandrel::HeadlessPlatform p;
    tandrel::setUpWorld(p.world);
    tandrel::GpuScreen gpu(p.world.pictures());
    if (const std::string why = gpu.open(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    tandrel::GlCanvas& canvas = gpu.canvas();
    p.world.setCanvas(canvas);
    p.world.fixSeed(1);
    p.world.startRoom(tandrel::firstRoomName(p.world));
    canvas.setScreen(p.world.roomWidth(), p.world.roomHeight(), scale);
    p.frames(140);  // past the splash, the menu settled
    if (playing) {
        p.tap(470, 365);  // Play
        p.frames(40);
    }
    glFinish();
    canvas.takeDrawCalls();
    std::int64_t frames = 0, calls = 0;
    for (auto _ : state) {
        p.world.frame();
        glFinish();
        calls += canvas.takeDrawCalls();
        ++frames;
    }
    state.counters["draw_calls"] = frames ? static_cast<double>(calls) / frames : 0;
    state.counters["gpu_MB"] = static_cast<double>(canvas.gpuBytes()) / (1 << 20);
    state.SetLabel(std::to_string(canvas.screenPixelsWide()) + " px wide, " +
                   (playing ? "playing" : "menu"));
}
BENCHMARK(gpuFrame)
    ->ArgsProduct({{1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly();

}  // namespace
