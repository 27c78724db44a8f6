// One frame of a textbox holding a 10-character and a 1 MB value, plain and masked, with a
// canvas that measures but draws nothing: the control's own work, which must follow what the
// box shows, not the length of the value. The edited rows change a character of the start
// before every frame, so the box works out its fit again (for the 10 characters it shows of
// the one value and the 24 of the other). On a busy machine compare the pairs with
// --benchmark_enable_random_interleaving=true and a few repetitions.

#include <benchmark/benchmark.h>

#include <string>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_textbox.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

void textboxFrame(benchmark::State& state) {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    addTextPictures(p.world.pictures());
    auto& box = p.world.create<ui_textbox>(100, 100);
    const auto chars = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < chars; ++i) box.uiTextValue += i % 7 == 0 ? "é" : "a";
    const bool masked = state.range(1) != 0, edited = state.range(2) != 0;
    if (masked) box.uiPasswordChar = "*";
    p.frames(2);
    std::size_t n = 0;
    for (auto _ : state) {
        if (edited) box.uiTextValue[2] = n++ % 2 == 0 ? 'x' : 'y';  // an "a" in both
        p.world.frame();
    }
    state.SetLabel(std::to_string(box.uiTextValue.size()) + " bytes" + (masked ? ", masked" : "") +
                   (edited ? ", edited" : ""));
}
BENCHMARK(textboxFrame)
    ->ArgNames({"chars", "masked", "edited"})
    ->Args({10, 0, 0})
    ->Args({1 << 20, 0, 0})
    ->Args({10, 1, 0})
    ->Args({1 << 20, 1, 0})
    ->Args({10, 0, 1})
    ->Args({1 << 20, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
