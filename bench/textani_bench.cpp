// One frame of an animated text like the game's title ("Game Over!", words rocking against
// each other), and of a longer text running along a curved path, with a canvas that measures
// but draws nothing: the per-letter work the control does every frame.

#include <benchmark/benchmark.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_textani.h"
#include "tandrel/runtime/null_canvas.h"
#include "tandrel/runtime/path.h"

namespace tandrel {
namespace {

static void BM_TextAniFrame(benchmark::State& state) {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    addTextPictures(p.world.pictures());
    const bool alongPath = state.range(0) == 1;
    const int curve = p.world.paths().add(
        Path("curve", {{0, 400}, {200, 300}, {400, 420}, {600, 300}, {800, 400}}, true));
    auto& t = p.world.create<ui_textani>(100, 100);
    t.uiTextValue = alongPath ? "Along a curved path the letters run and turn" : "Game Over!";
    t.uiTextEffect = 2;
    t.uiWobble = 10;
    if (alongPath) {
        t.uiPath = curve;
        t.uiPathSpeed = 3;
    }
    t.uiAnimated = 1;
    p.frames(2);
    for (auto _ : state) p.world.frame();
}
BENCHMARK(BM_TextAniFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
