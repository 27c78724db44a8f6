// One rendered 800 x 480 frame of the test room through Cairo: the frame's logic and its drawing,
// as the headless runner and the desktop window run it; the welcome menu at the window sizes
// and pixel budgets the desktop draws at. Run with
// --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include "app/rooms.h"
#include "platform/gl/gated_canvas.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/picture.h"

namespace {

void testRoomFrame(benchmark::State& state) {
    tandrel::HeadlessPlatform p;
    tandrel::setUpWorld(p.world);
    tandrel::CairoCanvas canvas(p.world.pictures());
    p.world.setCanvas(canvas);
    p.world.startRoom("test");
    canvas.setScreen(p.world.roomWidth(), p.world.roomHeight());
    for (int i = 0; i < 60; ++i) p.world.frame();  // past the first snapshot and effects
    for (auto _ : state) {
        p.world.frame();
        benchmark::DoNotOptimize(canvas.screenSurface());
    }
    state.SetLabel("800x480 test room");
}
BENCHMARK(testRoomFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly();

// A frame of the welcome menu as the desktop window runs it, at a number of device pixels per
// room pixel (thousandths): 1000 is an 800 x 480 window, 4000 a 3200 x 1920 one, 1614 that
// window within a budget of a million pixels. With drawing off it is a frame the window runs
// but does not show (it draws only the last frame due): the logic alone.
void menuFrame(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 1000;
    const bool shown = state.range(1) != 0;
    tandrel::HeadlessPlatform p;
    tandrel::setUpWorld(p.world);
    tandrel::CairoCanvas canvas(p.world.pictures());
    tandrel::GatedCanvas gate(canvas);
    p.world.setCanvas(gate);
    p.world.fixSeed(1);
    p.world.startRoom(tandrel::firstRoomName(p.world));
    canvas.setScreen(p.world.roomWidth(), p.world.roomHeight(), scale);
    for (int i = 0; i < 140; ++i) p.world.frame();  // past the splash, the menu settled
    gate.setDrawing(shown);
    for (auto _ : state) {
        p.world.frame();
        benchmark::DoNotOptimize(canvas.screenSurface());
    }
    state.SetLabel(std::to_string(canvas.pixelScale() * p.world.roomWidth()).substr(0, 6) +
                   (shown ? " px wide, drawn" : " px wide, not shown"));
}
BENCHMARK(menuFrame)
    ->ArgsProduct({{1000, 1614, 2500, 4000}, {1}})
    ->Args({4000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly();

}  // namespace

namespace {

// The primitives one at a time, to find what a slow frame spends its time on.
template <class Draw>
void primitive(benchmark::State& state, Draw draw) {
    tandrel::PictureBank bank;
    tandrel::CairoCanvas canvas(bank);
    canvas.setScreen(800, 480);
    for (auto _ : state) draw(canvas);
}

using tandrel::CairoCanvas;
namespace colors = tandrel::colors;

void clearScreen(benchmark::State& s) {
    primitive(s, [](CairoCanvas& c) { c.clear(colors::navy, 1); });
}
void shadedRoundRect(benchmark::State& s) {
    primitive(s, [](CairoCanvas& c) {
        c.roundRect(414, 30, 560, 104, 16, 16, colors::white, colors::blue, false);
    });
}
void plainRoundRect(benchmark::State& s) {
    primitive(s, [](CairoCanvas& c) {
        c.roundRect(414, 30, 560, 104, 16, 16, colors::blue, colors::blue, false);
    });
}
void fourColourRect(benchmark::State& s) {
    primitive(s, [](CairoCanvas& c) {
        c.rect(214, 30, 330, 146, colors::red, colors::yellow, colors::blue, colors::white, false);
    });
}
void shadedEllipse(benchmark::State& s) {
    primitive(s, [](CairoCanvas& c) {
        c.ellipse(614, 28, 740, 100, colors::yellow, colors::red, false);
    });
}
void textLine(benchmark::State& s) {
    tandrel::TextStyle st;
    st.color = colors::white;
    primitive(s, [&](CairoCanvas& c) { c.text(10, 10, "Font 0 regular", st); });
}
void rotatedText(benchmark::State& s) {
    tandrel::TextStyle st;
    st.color = colors::white;
    st.angle = 17;
    st.xscale = 1.3;
    primitive(s, [&](CairoCanvas& c) { c.text(10, 10, "Rotated and#scaled", st); });
}
BENCHMARK(clearScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(shadedRoundRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainRoundRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(fourColourRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(shadedEllipse)->Unit(benchmark::kMicrosecond);
BENCHMARK(textLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(rotatedText)->Unit(benchmark::kMicrosecond);

}  // namespace
