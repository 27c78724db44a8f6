// The runtime's own costs: a frame of many plain instances, and notifying a small type among
// many others.

#include <benchmark/benchmark.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

class Plain : public Instance {
    TANDREL_TYPE(Plain, Instance)
  public:
    int steps = 0;

  protected:
    void onStep() override { ++steps; }
    void onDraw(Canvas& c) override { c.line(x, y, x + 1, y, 1, colors::white); }
};

class Listener : public Instance {
    TANDREL_TYPE(Listener, Instance)
  public:
    int heard = 0;

  protected:
    void onNotify(int, Instance&) override { ++heard; }
};

void BM_FrameOfPlainInstances(benchmark::State& state) {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    for (int i = 0; i < state.range(0); ++i) p.world.create<Plain>(i % 800, i % 480).depth = i % 7;
    for (auto _ : state) p.world.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfPlainInstances)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_NotifyTypeAmongOthers(benchmark::State& state) {
    HeadlessPlatform p;
    for (int i = 0; i < 10000; ++i) p.world.create<Plain>(0, 0);
    for (int i = 0; i < 10; ++i) p.world.create<Listener>(0, 0);
    Instance& sender = p.world.create<Plain>(0, 0);
    for (auto _ : state) p.world.notifyType(Listener::staticType(), 1, sender);
}
BENCHMARK(BM_NotifyTypeAmongOthers)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tandrel
