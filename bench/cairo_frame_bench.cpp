// One rendered 800 x 480 frame of the test room through Cairo: the frame's logic and its drawing,
// as the headless runner and the desktop window run it. Run with
// --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include "app/rooms.h"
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
