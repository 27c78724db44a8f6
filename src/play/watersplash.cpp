/*
 * Shows a splash that removes itself, using two timers in a chain: the first starts the fade, the
 * second ends the object.
 */
#include "play/watersplash.h"

#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr double kDepth = -19;
}  // namespace

void watersplash::onCreate() {
    ui_image::onCreate();
    uiSprite = world().pictures().idOf("watersplash");
    uiSetWidth = kWidth;
    uiSetHeight = kHeight;
    uiPopUp = 1;
    depth = kDepth;
    setTimer(kFadeTimer, kFadeAfter);
}

void watersplash::onTimer(int index) {
    switch (index) {
        case kFadeTimer:
            uiFadeOut = 1;
            // Started only when the fade begins, so the fade gets its 20 frames before destroy.
            setTimer(kEndTimer, kEndAfterFade);
            return;
        case kEndTimer:
            destroy();
            return;
        default:
            ui_image::onTimer(index);
    }
}

}  // namespace tandrel
