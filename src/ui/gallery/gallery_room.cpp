#include "runtime/world.h"
#include "ui/gallery/gallery.h"

namespace tandrel {

const std::vector<GalleryPage>& galleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"labels, buttons, images", buildCoreControlsPage},
        {"animation, panel, bubbles", buildCoreEffectsPage},
        {"edit boxes, keyboard, textboxes", buildTextPage},
        {"choices, dialog, values, swipe", buildChoicesPage},
    };
    return pages;
}

void addGalleryRoom(World& world) {
    RoomDef room;
    room.name = "gallery";
    room.width = 800;
    room.height = 480;
    room.fps = 30;
    room.backgroundColor = 4535323;  // slate
    room.place<gallery_controller>(0, 0);
    world.addRoom(std::move(room));
}

}  // namespace tandrel
