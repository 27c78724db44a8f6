/*
 * Fills a world in layers: the kit's pictures, the game's pictures, sounds and game rooms, with
 * the test and gallery rooms on top for the full set-up.
 */
#include "app/rooms.h"

#include "assets/assets.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void addWorldPictures(PictureBank& bank) {
    addKitPictures(bank);
    addPictures(bank);
}

void setUpGameWorld(World& world) {
    addWorldPictures(world.pictures());
    addSounds(world.sounds());
    addGameRooms(world);
}

void setUpWorld(World& world) {
    setUpGameWorld(world);
    addTestRoom(world);
    addGalleryRoom(world);
}

// Tries the names in order, so a world without the game's own rooms starts in "test".
const char* firstRoomName(const World& world) {
    if (world.hasRoom("splash")) return "splash";
    if (world.hasRoom("game")) return "game";
    return "test";
}

}  // namespace tandrel
