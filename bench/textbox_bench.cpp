// One frame of a textbox holding a 10-character and a 1 MB value, plain and masked, with a
// canvas that measures but draws nothing: the control's own work. It must follow what the
// box shows, not the length of the value.

#include <benchmark/benchmark.h>

#include <string>

#include "assets/assets.h"
#include "platform/headless/headless_platform.h"
#include "runtime/null_canvas.h"
#include "ui/text/ui_textbox.h"

namespace tandrel {
namespace {

void textboxFrame(benchmark::State& state) {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    addUiTextPictures(p.world.pictures());
    auto& box = p.world.create<ui_textbox>(100, 100);
    const auto chars = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < chars; ++i) box.uiTextValue += i % 7 == 0 ? "é" : "a";
    if (state.range(1) != 0) box.uiPasswordChar = "*";
    p.frames(2);
    for (auto _ : state) p.world.frame();
    state.SetLabel(std::to_string(box.uiTextValue.size()) + " bytes" +
                   (state.range(1) != 0 ? ", masked" : ""));
}
BENCHMARK(textboxFrame)
    ->Args({10, 0})
    ->Args({1 << 20, 0})
    ->Args({10, 1})
    ->Args({1 << 20, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
