/*
 * Draws a push button in layers: the shared control stage, the body, an optional picture and the
 * trimmed caption. The shared stage has to run first, because it may move and rescale the control
 * and sets the canvas opacity before the box is read. While the button is held, picture and
 * caption shift by 3 to the right and down, but the body stays put.
 */
#include "tandrel/kit/ui_button.h"

#include <cmath>

#include "tandrel/runtime/world.h"

namespace tandrel {

void ui_button::releaseGroup() {
    releaseGroupOf(staticType());
}

void ui_button::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    const Box b = box();
    const bool down = isDown();
    const double off = down ? 3 : 0;
    drawBody(canvas, b.left, b.top, b.width, b.height);

    if (uiButtonSprite >= 0) {
        if (const Picture* pic = world().pictures().find(uiButtonSprite)) {
            const Color tint = down ? uiBackColor : colors::white;
            if (uiSpriteScale == 0) {
                canvas.imageStretched(uiButtonSprite, uiSpriteIndex, b.left + 2 + off,
                                      b.top + 2 + off, b.width - 2, b.height - 2, tint, uiAlpha);
            } else {
                const double iw = pic->width * uiSpriteScale, ih = pic->height * uiSpriteScale;
                // Works for both axes. With edge 10, room 100 and size 41, align 0 gives 15, align
                // 1 gives 10 + trunc(29.5) = 39, and other values give 64.
                auto place = [](int align, double edge, double room, double size) {
                    return align == 0   ? edge + 5
                           : align == 1 ? edge + std::trunc((room - size) / 2)
                                        : edge + room - size - 5;
                };
                canvas.imageStretched(
                    uiButtonSprite, uiSpriteIndex, place(uiSpriteAlign, b.left, b.width, iw) + off,
                    place(uiSpriteAlignV, b.top, b.height, ih) + off, iw, ih, tint, uiAlpha);
            }
        }
    }

    const std::string& caption = trimmedCaption(canvas, b.width);
    if (caption.empty()) return;
    const double th = trimmedCaptionHeight() * uiYscale;
    const double hx = uiAlign == 1   ? b.left + std::trunc(b.width / 2)
                      : uiAlign == 2 ? b.left + b.width - 5
                                     : b.left + 5;
    // The scaled text height is subtracted here, so ty is the top of the text: top 20, height 40
    // and th 15 centre it at 32.
    const double ty = uiAlignV == 1   ? b.top + std::trunc((b.height - th) / 2)
                      : uiAlignV == 2 ? b.top + b.height - th
                                      : b.top + 5;
    canvas.text(hx + off, ty + off, caption, textStyle());
}

}  // namespace tandrel
