/*
 * Supplies the gallery's page table, pairing page titles with the functions that build the pages,
 * and registers the 800 by 480 room with its one gallery_controller. The kit's pictures go into
 * the world's bank before the room is added.
 */
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

const std::vector<GalleryPage>& galleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"labels, buttons, images", buildCoreControlsPage},
        {"animation, panel, bubbles", buildCoreEffectsPage},
        {"lists", buildListsPage},
        {"edit boxes, keyboard, textboxes", buildTextPage},
        {"choices, dialog, values, swipe", buildChoicesPage},
    };
    return pages;
}

void addGalleryRoom(World& world) {
    addKitPictures(world.pictures());
    RoomDef room;
    room.name = "gallery";
    room.width = 800;
    room.height = 480;
    room.fps = 30;
    constexpr Color kSlate = 4535323;
    room.backgroundColor = kSlate;
    room.place<gallery_controller>(0, 0);
    world.addRoom(std::move(room));
}

}  // namespace tandrel
