/*
 * Draws like the animated button, but restores uiButtonSprite from uiSprite before every draw.
 */
#include "tandrel/kit/ui_image.h"

namespace tandrel {

void ui_image::onCreate() {
    ui_button_ani::onCreate();
    uiSprite = uiButtonSprite;
}

void ui_image::onDraw(Canvas& canvas) {
    drawpress = 0;
    uiButtonSprite = uiSprite;
    ui_button_ani::onDraw(canvas);
}

}  // namespace tandrel
