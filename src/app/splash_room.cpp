/*
 * Registers the splash room: the sequencer and one centred picture, which starts with an alpha of
 * 0 so that it stays unseen until the sequencer fades it in.
 */
#include "app/rooms.h"
#include "app/splash.h"
#include "tandrel/kit/ui_image.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void addSplashRoom(World& world) {
    RoomDef room;
    room.name = "splash";
    room.backgroundColor = makeColor(18, 40, 30);
    room.place<splash>(0, 0);
    const double size = 220;
    // The size is captured by value because the room definition outlives this call.
    room.place<ui_image>((room.width - size) / 2, (room.height - size) / 2, [size](ui_image& p) {
        p.uiSprite = p.world().pictures().idOf("splash_logo");
        p.uiSpriteScale = 1;
        p.uiDrawBackColor = 0;
        p.uiAlpha = 0;
        p.uiSetWidth = size;
        p.uiSetHeight = size;
    });
    world.addRoom(std::move(room));
}

}  // namespace tandrel
