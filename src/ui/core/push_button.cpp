/*
 * Turns pointer events into a completed button press. Pressing and holding set the down look and
 * the focus mark, leaving clears both, and a release starts timer 0, which ends in completePress.
 * That step changes the toggle or group state, clears the press marks and only then reports the
 * event.
 */
#include "tandrel/kit/push_button.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/world.h"

namespace tandrel {

void PushButtonBase::onPointerPress() {
    if (!takesPointer()) return;
    // Runs before the lock test, so a locked button still gets the base handling.
    ui_defaults::onPointerPress();
    if (uiButtonLocked == 1) return;
    drawpress = 1;
    hasfocus = 1;
}

void PushButtonBase::onPointerHeld() {
    if (!takesPointer() || uiButtonLocked == 1) return;
    drawpress = 1;
    // Sliding back on restores the mark that leaving cleared, provided the button still has the
    // focus.
    if (uiFocusID == handle()) hasfocus = 1;
}

void PushButtonBase::onPointerLeave() {
    if (!takesPointer() || uiButtonLocked == 1) return;
    drawpress = 0;
    hasfocus = 0;
}

void PushButtonBase::onPointerRelease() {
    if (!takesPointer()) return;
    // Without the focus mark, a release only lifts the down look.
    if (uiEnforceFocus == 1 && hasfocus == 0) {
        drawpress = 0;
        return;
    }
    if (uiButtonLocked == 1) return;
    if (uiPressFlash == 1) {
        // At 60 frames per second the flash lasts 20 frames.
        uiFlashButton = 1;
        // At least one frame, so a very low frame rate still completes the press.
        setTimer(0, std::max(1, world().fps() / 3));
    } else {
        setTimer(0, 1);
    }
}

void PushButtonBase::onTimer(int index) {
    if (index == 0) completePress();
}

void PushButtonBase::completePress() {
    if (uiIsToggle == 1) uiButtonState = uiButtonState == 1 ? 0 : 1;
    if (uiButtonGroup > 0) {
        // Releasing comes first, as releaseGroupOf clears this button's state too; a grouped
        // button thus ends at 1 even if it is a toggle.
        releaseGroup();
        uiButtonState = 1;
    }
    drawpress = 0;
    hasfocus = 0;
    uiFlashButton = 0;
    reportEvent(reach());
}

void PushButtonBase::releaseGroupOf(const TypeInfo& buttons) {
    const int group = uiButtonGroup;
    world().each(buttons, [group](Instance& i) {
        auto& b = static_cast<PushButtonBase&>(i);
        if (b.uiButtonState == 1 && b.uiButtonGroup == group) b.uiButtonState = 0;
    });
}

void PushButtonBase::drawBody(Canvas& canvas, double left, double top, double w, double h) {
    const bool down = isDown();
    const double off = down ? 3 : 0;
    if (uiDrawBackColor == 1 && uiButtonState == 0 && uiDrawOutline == 0)
        canvas.roundRect(left + 3, top + 3, left + 3 + w, top + 3 + h, uiRadiusX, uiRadiusY,
                         uiShadowColor, uiShadowColor, false);
    if (uiDrawBackColor == 1) {
        // 0 means no second colour, so the fill becomes flat.
        if (uiBackColor2 == 0) uiBackColor2 = uiBackColor;
        const Color centre = down ? uiDownColor : uiBackColor;
        const Color edge = down ? uiDownColor : uiBackColor2;
        canvas.roundRect(left + off, top + off, left + off + w, top + off + h, uiRadiusX, uiRadiusY,
                         centre, edge, uiDrawOutline == 1);
    }
    if (uiFlashButton == 1) {
        ++uiFlashCounter;
        // Three thirtieths of a second in the down colour out of every five.
        const double f = world().fps() / 30.0;
        // At 60 frames per second f is 2, so 6 frames of every 10 show the down colour.
        if (std::fmod(uiFlashCounter, 5 * f) < 3 * f)
            canvas.roundRect(left + off, top + off, left + off + w, top + off + h, uiRadiusX,
                             uiRadiusY, uiDownColor, uiDownColor, false);
    }
}

}  // namespace tandrel
