#include "tandrel/kit/ui_textbox.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/text_dialog.h"
#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/world.h"
#include "ui/text/dialog_answer.h"
#include "ui/text/utf8_text.h"

namespace tandrel {

namespace {

// Characters of the value a fit looks at first: more than a box shows in any usual font, and
// never fewer than the three below which the fit stops cutting.
constexpr std::size_t kFirstLook = 64;

}  // namespace

// A value no longer in bytes than the limit has no more characters than it either, so the
// common case costs nothing; otherwise only the characters kept are looked at.
void ui_textbox::applyLimit() {
    const auto limit = static_cast<std::size_t>(uiTextLimit);
    if (uiTextLimit > 0 && uiTextValue.size() > limit)
        uiTextValue.resize(mendStart(uiTextValue, true, limit).bytes);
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

bool ui_textbox::fitHolds(const Box& b) const {
    const std::size_t n = fitStart_.size();
    return uiFont == fitFont_ && uiXscale == fitXscale_ && b.width == fitWidth_ &&
           uiPasswordChar == fitMask_ &&
           (fitWhole_ ? uiTextValue.size() == n : uiTextValue.size() >= n) &&
           uiTextValue.compare(0, n, fitStart_) == 0;
}

// Cut at the right, keeping room for one more "X"; never below three characters. The fit
// needs the characters up to the first that does not fit and one more, which tells whether
// the text goes on: it looks at a start of the value and looks further only when all of that
// start fits. The characters' widths give where the cut lies, and the measure of the text
// itself then only confirms it, so a long value does not cost a measure per character cut.
void ui_textbox::fit(Canvas& canvas, const Box& b) {
    const std::string mask = cleanUtf8(uiPasswordChar, true);
    const double room = b.width / (uiXscale > 0 ? uiXscale : 1) - canvas.textWidth(uiFont, "X");
    for (std::size_t look = kFirstLook;; look *= 2) {
        const MendedStart start = mendStart(uiTextValue, true, look);
        const bool whole = start.chars < look;
        if (mask.empty()) {
            shown_.assign(uiTextValue, 0, start.bytes);
        } else {
            shown_.clear();
            const std::size_t signs =
                whole ? std::max<std::size_t>(start.chars, kMaskMinimum) : start.chars;
            for (std::size_t i = 0; i < signs; ++i) shown_ += mask;
        }
        cells_.sync(canvas, uiFont, shown_, {});
        std::size_t chars = cells_.size(), fits = 0;
        for (double w = 0; fits < chars && w + cells_.width(fits) <= room; ++fits)
            w += cells_.width(fits);
        // Not yet the character after the first that does not fit: look further.
        if (!whole && fits + 2 > chars) continue;

        if (fits + 1 < chars && chars >= 3) {
            chars = std::max<std::size_t>(fits + 1, 2);
            utf8Cut(shown_, chars);
        }
        drawn_ = escapeHashes(shown_);
        while (chars >= 3 && canvas.textWidth(uiFont, drawn_ + "X") * uiXscale > b.width) {
            utf8Cut(shown_, --chars);
            drawn_ = escapeHashes(shown_);
        }
        drawnHeight_ = drawn_.empty() ? 0 : canvas.textHeight(uiFont, drawn_);
        fitStart_.assign(uiTextValue, 0, start.bytes);
        fitWhole_ = whole;
        fitMask_ = uiPasswordChar;
        fitFont_ = uiFont;
        fitXscale_ = uiXscale;
        fitWidth_ = b.width;
        return;
    }
}

void ui_textbox::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    applyLimit();
    const Box b = box();
    if (!fitHolds(b)) fit(canvas, b);

    canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                     uiBackColor, false);
    if (drawn_.empty()) return;

    const TextStyle style = textStyle();
    const double margin = std::trunc((b.height - drawnHeight_ * uiYscale) / 2);
    const double tx = uiAlign == 1   ? b.left + std::trunc(b.width / 2)
                      : uiAlign == 2 ? b.left + b.width - 5
                                     : b.left + 5;
    canvas.text(tx, b.top + margin, drawn_, style);
}

}  // namespace tandrel
