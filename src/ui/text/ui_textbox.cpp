#include "ui/text/ui_textbox.h"

#include <algorithm>
#include <cmath>

#include "runtime/text_dialog.h"
#include "runtime/text_lines.h"
#include "runtime/world.h"
#include "ui/text/dialog_answer.h"
#include "ui/text/utf8_text.h"

namespace tandrel {

void ui_textbox::applyLimit() {
    if (uiTextLimit > 0) utf8Cut(uiTextValue, static_cast<std::size_t>(uiTextLimit));
}

void ui_textbox::onPointerPress() {
    if (!takesPointer()) return;
    ui_defaults::onPointerPress();
    World& w = world();
    blockForDialog(*this);
    if (!uiEventObject.none()) {
        // The receiver gives the pointer back: a text-input dialog's result does, or it
        // releases the box's block itself (releaseDialogBlock) when it does something else.
        notifyEventObject(Reach::typeOnly);
        return;
    }
    if (uiGetNumber == 1) {
        uitextboxmsg = w.dialog().requestNumber(uiTextLabel, wholeNumberOf(uiTextValue));
    } else {
        uitextboxmsg = w.dialog().requestText(uiTextLabel, escapeHashes(uiTextValue));
    }
}

void ui_textbox::onDialogResult(const DialogResult& result) {
    releaseDialogBlock(*this);
    if (takeDialogAnswer(result, uitextboxmsg, uiGetNumber == 1, uiTextValue)) {
        modified = 1;
        applyLimit();
        reportAnswered(*this);
    }
}

void ui_textbox::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    if (needsCleaning(uiTextValue, true)) uiTextValue = cleanUtf8(uiTextValue, true);
    applyLimit();

    const std::size_t n = utf8Length(uiTextValue);
    if (!uiPasswordChar.empty()) {
        const std::string mask = cleanUtf8(uiPasswordChar, true);
        shown_.clear();
        for (std::size_t i = 0; i < std::max<std::size_t>(n, kMaskMinimum); ++i) shown_ += mask;
    } else {
        shown_ = uiTextValue;
    }

    const Box b = box();
    canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                     uiBackColor, false);
    // Cut at the right, keeping room for one more "X"; never below three characters. The
    // characters' widths give where the cut lies, and the measure of the text itself then only
    // confirms it, so a long value does not cost a measure per character cut.
    cells_.sync(canvas, uiFont, shown_, {});
    const double room = b.width / (uiXscale > 0 ? uiXscale : 1) - canvas.textWidth(uiFont, "X");
    std::size_t chars = cells_.size(), fits = 0;
    for (double w = 0; fits < chars && w + cells_.width(fits) <= room; ++fits)
        w += cells_.width(fits);
    if (fits + 1 < chars && chars >= 3) {
        chars = std::max<std::size_t>(fits + 1, 2);
        utf8Cut(shown_, chars);
    }
    std::string drawn = escapeHashes(shown_);
    while (chars >= 3 && canvas.textWidth(uiFont, drawn + "X") * uiXscale > b.width) {
        utf8Cut(shown_, --chars);
        drawn = escapeHashes(shown_);
    }
    if (drawn.empty()) return;

    TextStyle style;
    style.font = uiFont;
    style.halign = hAlignOf(uiAlign);
    style.valign = VAlign::top;
    style.xscale = uiXscale;
    style.yscale = uiYscale;
    style.color = uiTextColor;
    const double margin = std::trunc((b.height - canvas.textHeight(uiFont, drawn) * uiYscale) / 2);
    const double tx = uiAlign == 1   ? b.left + std::trunc(b.width / 2)
                      : uiAlign == 2 ? b.left + b.width - 5
                                     : b.left + 5;
    canvas.text(tx, b.top + margin, drawn, style);
}

}  // namespace tandrel
