/*
 * Draws a check box and turns its state over on a press. An accepted press flips checked, notifies
 * the type in uiEventObject and then makes the click sound; drawing picks the tick's frame from
 * checked. The caption's anchor is a free function because the check group places its captions
 * with it too.
 */
#include "tandrel/kit/ui_checkbox.h"

#include <cmath>

#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

// Keeps 40 free on the right for the tick. With left 100 and w 200, centred text is anchored at
// 180, right-aligned at 260 and other text at 105.
double checkCaptionAnchor(int align, double left, double w) {
    return align == 1 ? left + std::trunc((w - 40) / 2) : align == 2 ? left + w - 40 : left + 5;
}

void ui_checkbox::onPointerPress() {
    ui_defaults::onPointerPress();
    if (!takesPointer()) return;
    // Flipped before the notification, so the receiver already sees the new state.
    checked = checked == 0 ? 1 : 0;
    // Always notification 0: the checkbox ignores uiEventNum.
    if (const TypeInfo* t = uiEventObject.type()) world().notifyType(*t, kReport, *this);
    clickSound();
}

void ui_checkbox::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    const Box b = box();
    if (uiDrawBackColor == 1)
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor, false);

    // The margin comes from the whole caption, so trimming never moves it up or down.
    const double margin =
        std::trunc((b.height - canvas.textHeight(uiFont, uiTextValue) * uiYscale) / 2);
    const std::string& caption = caption_.get(canvas, uiFont, uiTextValue, b.width - 40, uiXscale);
    if (!caption.empty()) {
        canvas.text(checkCaptionAnchor(uiAlign, b.left, b.width) + 5, b.top + margin, caption,
                    textStyle());
    }

    const double tickTop = std::trunc((b.height - spriteHeight() * uiYscale) / 2);
    canvas.image(sprite, checked == 1 ? tick_frame::ticked : tick_frame::empty,
                 b.left + b.width - 30, b.top + tickTop);
}

void ui_checkbox::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("checked", static_cast<double>(checked));
}

}  // namespace tandrel
