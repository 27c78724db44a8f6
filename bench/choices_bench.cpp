// The choice and value controls: one frame of the gallery's choices page as it stands, with
// the dialog shown (modal over every control of the page), and a combobox of 10 rows opened
// and closed again (its list created, the covered controls blocked and given back).

#include <benchmark/benchmark.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"

namespace {

using namespace tandrel;

struct ChoicesWorld {
    HeadlessPlatform p;
    ChoicesWorld() {
        addKitPictures(p.world.pictures());
        addGalleryRoom(p.world);
        p.world.startRoom("gallery");
        p.frame();
        const auto& pages = galleryPages();
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (auto* f = pages[i].build.target<void (*)(GalleryKit&)>();
                f && *f == &buildChoicesPage)
                p.world.first<gallery_controller>()->pendingPage = static_cast<int>(i);
        p.frames(3);
    }
};

void BM_ChoicesPageFrame(benchmark::State& state) {
    ChoicesWorld w;
    if (state.range(0) == 1) {
        World::cast<ui_dialog>(findControl(w.p.world, "choices dialog"))->uiShowDialog = 1;
        w.p.frames(20);
    }
    for (auto _ : state) w.p.frame();
}
BENCHMARK(BM_ChoicesPageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ComboboxOpenAndClose(benchmark::State& state) {
    ChoicesWorld w;
    auto* c = World::cast<ui_combobox>(findControl(w.p.world, "choices combobox"));
    c->items.assign(10, "a row of the list");
    const Box b = c->box();
    // Each turn is a tap and a frame: the list opens at one press and closes after the next.
    for (auto _ : state) {
        w.p.tap(b.left + 20, b.top + 10);
        w.p.frame();
    }
}
BENCHMARK(BM_ComboboxOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
