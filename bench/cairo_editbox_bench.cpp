// Typing into a full 999-character edit box drawn through Cairo: a character in at the caret,
// the scroll, the real text measuring and the drawing of one frame (the box alone in its
// room). Run with --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include <string>

#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_editbox.h"

namespace {

void cairoTypingFrame(benchmark::State& state) {
    tandrel::HeadlessPlatform p;
    tandrel::addTextPictures(p.world.pictures());
    tandrel::CairoCanvas canvas(p.world.pictures());
    p.world.setCanvas(canvas);
    canvas.setScreen(p.world.roomWidth(), p.world.roomHeight());
    auto& box = p.world.create<tandrel::ui_editbox>(100, 100);
    for (int i = 0; i < 999; ++i) box.uiTextValue += i % 7 == 0 ? "é" : "a";
    p.world.notify(box.handle(), tandrel::ui_editbox::kTakeFocus, box);
    p.frames(2);
    box.cursor_pos = 500;
    const char* keys[] = {"x", "€", "#"};
    int n = 0;
    for (auto _ : state) {
        p.world.input().typeText(keys[n++ % 3]);
        p.world.frame();
        benchmark::DoNotOptimize(canvas.screenSurface());
    }
    state.SetLabel("999 characters, Cairo");
}
BENCHMARK(cairoTypingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

}  // namespace
