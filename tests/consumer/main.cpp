// Turns the kit gallery's first page with its ">" button, in a world of faked services: the kit
// and its test doubles work from another project. Exits 0 when the page turned.
#include <cstdio>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_defaults.h"

int main() {
    using namespace tandrel;
    HeadlessPlatform p;
    addKitPictures(p.world.pictures());
    addGalleryRoom(p.world);
    if (!p.world.startRoom("gallery")) return 1;
    p.frames(60);
    ui_defaults* next = findControl(p.world, "gallery next");
    if (!next) return 1;
    const Box b = next->box();
    p.tap(b.left + b.width / 2, b.top + b.height / 2);
    p.frames(5);
    const int page = p.world.first<gallery_controller>()->page;
    std::printf("kit consumer: gallery page %d\n", page + 1);
    return page == 1 ? 0 : 1;
}
