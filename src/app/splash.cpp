/*
 * Runs the splash as a chain of timers, 1, then 2, then 0, each set by the one before: 10 + 30 +
 * 30 = 70 frames. The fades and the move are requested through fields of the first ui_image;
 * without one the chain still reaches the game room.
 */
#include "app/splash.h"

#include "shell/init.h"
#include "tandrel/kit/ui_image.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void splash::onCreate() {
    // Frames are drawn straight to the display already: there is no intermediate buffer to
    // switch off.
    world().create<init>(0, 0);
    setTimer(1, 10);
}

void splash::onTimer(int index) {
    ui_image* picture = world().first<ui_image>();
    switch (index) {
        case 1:
            setTimer(2, 30);
            if (picture) {
                picture->uiFadeSpeed = 0.4;
                picture->uiFadeIn = 1;
                // Starts with its top at the room's bottom edge, then moves to where it was
                // placed.
                picture->y = world().roomHeight();
                picture->uiMoveY = picture->yStart;
                picture->uiMoveX = picture->xStart;
                picture->uiAniMove = 1;
            }
            break;
        case 2:
            setTimer(0, 30);
            if (picture) {
                picture->uiFadeSpeed = 0.4;
                picture->uiFadeOut = 1;
            }
            break;
        case 0:
            world().gotoRoom("game");
            break;
    }
}

}  // namespace tandrel
