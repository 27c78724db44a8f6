// One frame of `tandrel --headless --autoplay`: the game room under way, with the Cairo canvas
// behind the on-demand canvas as the command has it, for a frame that is written (drawn) and for
// one that is not (logic and measuring only). A long run with --report costs the second.

#include <benchmark/benchmark.h>

#include "app/app_host.h"
#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/headless/fake_service_set.h"
#include "tandrel/headless/on_demand_canvas.h"

namespace {

using namespace tandrel;

void autoplayFrame(benchmark::State& state, bool drawn) {
    FakeServiceSet fakes;
    AppHost app(fakes.services());
    CairoCanvas cairo(app.world().pictures());
    OnDemandCanvas canvas(cairo);
    app.world().setCanvas(canvas);
    app.fixSeed(1);
    app.setAutoplay(true);
    app.start();
    cairo.setScreen(app.world().roomWidth(), app.world().roomHeight());
    canvas.setDrawing(drawn);
    for (int i = 0; i < 400; ++i) app.frame();  // past the splash, into a game
    for (auto _ : state) {
        app.frame();
        fakes.clock.advance(1000000 / 30);
    }
    state.SetLabel(drawn ? "drawn through Cairo" : "not drawn");
}

void frameDrawn(benchmark::State& s) {
    autoplayFrame(s, true);
}
void frameNotDrawn(benchmark::State& s) {
    autoplayFrame(s, false);
}
BENCHMARK(frameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameNotDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
