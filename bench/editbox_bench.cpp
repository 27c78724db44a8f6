// One frame of typing into a full 999-character edit box, the caret in the middle: a
// character goes in, the last drops off, the box scrolls and draws. With a canvas that
// measures but draws nothing, this is the control's own work; it must follow what is
// visible, not the length of the text (the widths are measured only where the text changed).

#include <benchmark/benchmark.h>

#include <string>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

void typingFrame(benchmark::State& state) {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    addTextPictures(p.world.pictures());
    auto& box = p.world.create<ui_editbox>(100, 100);
    for (int i = 0; i < 999; ++i) box.uiTextValue += i % 7 == 0 ? "é" : "a";
    p.world.notify(box.handle(), ui_editbox::kTakeFocus, box);
    p.frames(2);
    box.cursor_pos = 500;
    const char* keys[] = {"x", "€", "#"};
    int n = 0;
    for (auto _ : state) {
        p.world.input().typeText(keys[n++ % 3]);
        p.world.frame();
    }
    state.SetLabel("999 characters, caret at 500+");
}
BENCHMARK(typingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
