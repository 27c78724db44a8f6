// The kit gallery with 2,000 extra controls: one frame (step and draw on the recording
// canvas), and one frame with a press on empty space, which runs the focus clearing of every
// form control.

#include <benchmark/benchmark.h>

#include <string>

#include "app/rooms.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_label.h"

namespace {

using namespace tandrel;

struct BusyGallery {
    HeadlessPlatform p;
    explicit BusyGallery(int extra) {
        setUpWorld(p.world);
        p.world.startRoom("gallery");
        for (int i = 0; i < extra; ++i) {
            const double x = (i * 37) % 680, y = 40 + (i * 53) % 380;
            switch (i % 3) {
                case 0: {
                    auto& l = p.world.create<ui_label>(x, y);
                    l.uiTextValue = "label " + std::to_string(i);
                    break;
                }
                case 1:
                    p.world.create<ui_button>(x, y).uiTextValue = "button";
                    break;
                default: {
                    auto& b = p.world.create<ui_button_ani>(x, y);
                    b.uiTextValue = "ani";
                    if (i % 10 == 2) {
                        b.uiAnimated = 1;
                        b.uiPulse = 0.1;
                    }
                }
            }
        }
        p.frames(5);
    }
};

void BM_GalleryFrame(benchmark::State& state) {
    BusyGallery g(static_cast<int>(state.range(0)));
    for (auto _ : state) g.p.frame();
    state.counters["instances"] = static_cast<double>(g.p.world.instances().size());
}
BENCHMARK(BM_GalleryFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Press and release on empty space in alternate frames; each iteration is the press frame
// plus the release frame.
void BM_GalleryPressOnEmptySpace(benchmark::State& state) {
    BusyGallery g(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        g.p.press(798, 300);
        g.p.frame();
        g.p.release(798, 300);
        g.p.frame();
    }
}
BENCHMARK(BM_GalleryPressOnEmptySpace)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
