// The runtime's own costs: a frame of many plain instances, notifying a small type among
// many others, and the handle lookups that every control's references go through.

#include <benchmark/benchmark.h>

#include <vector>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

// Does next to nothing per frame, one increment and one short line, so the measured time is mostly
// the world's own stepping and drawing.
class Plain : public Instance {
    TANDREL_TYPE(Plain, Instance)
  public:
    int steps = 0;

  protected:
    void onStep() override { ++steps; }
    void onDraw(Canvas& c) override { c.line(x, y, x + 1, y, 1, colors::white); }
};

// Overrides only the notification handler, which merely counts, so a benchmark that notifies it
// measures delivery rather than the receiver's work.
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
    // Neighbours in creation order get different depths, so the seven depths are interleaved:
    // instance 1000 lands at x 200, y 40, depth 6.
    for (int i = 0; i < state.range(0); ++i) p.world.create<Plain>(i % 800, i % 480).depth = i % 7;
    for (auto _ : state) p.world.frame();
    // Counts one item per instance per frame, which makes the rates of the four sizes comparable.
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
    // The sender is a Plain, so it is not itself of the notified type; the ten Listeners sit among
    // 10,001 others.
    Instance& sender = p.world.create<Plain>(0, 0);
    for (auto _ : state) p.world.notifyType(Listener::staticType(), 1, sender);
}
BENCHMARK(BM_NotifyTypeAmongOthers)->Unit(benchmark::kNanosecond);

// A thousand lookups a pass, live and stale handles mixed, as anchors and event objects do.
void BM_GetByHandle(benchmark::State& state) {
    HeadlessPlatform p;
    std::vector<Handle> handles;
    for (int i = 0; i < 1000; ++i) handles.push_back(p.world.create<Plain>(0, 0).handle());
    // Destroys indices 0, 3, up to 999, which is 334 of the 1000, but leaves their handles in the
    // vector so that the timed loop looks them up too.
    for (int i = 0; i < 1000; i += 3) p.world.destroy(handles[static_cast<std::size_t>(i)]);
    for (auto _ : state) {
        int found = 0;
        for (Handle h : handles) found += p.world.get(h) != nullptr;
        // Keeps the compiler from dropping the lookups, as nothing else reads the count.
        benchmark::DoNotOptimize(found);
    }
    // The time shown is for a pass of 1000 lookups; the item rate is per lookup.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(handles.size()));
}
BENCHMARK(BM_GetByHandle)->Unit(benchmark::kNanosecond);

void BM_NotifyOneInstance(benchmark::State& state) {
    HeadlessPlatform p;
    Listener& listener = p.world.create<Listener>(0, 0);
    Instance& sender = p.world.create<Plain>(0, 0);
    const Handle target = listener.handle();
    for (auto _ : state) p.world.notify(target, 1, sender);
    benchmark::DoNotOptimize(listener.heard);
}
BENCHMARK(BM_NotifyOneInstance)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tandrel
