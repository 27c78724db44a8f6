/*
 * Draws a text label, broken into rows when it is too wide for its box. A changed text is measured
 * during drawing and either wrapped into items or kept as a single row; the row count then gives
 * uiCurHeight, which in turn sets the vertical position. A single row goes to the canvas in one
 * decorated call, while several rows are painted in passes, with outlines and shadows below the
 * text.
 */
#include "tandrel/kit/ui_label.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/word_wrap.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

double ui_label::lineHeight(Canvas& canvas) {
    // The height is measured again only when uiFont changes; vertical scale is left out of the
    // cached value and applied by the callers.
    if (lineHeightFont_ != uiFont) {
        lineHeight_ = canvas.textHeight(uiFont, "XgpT");
        lineHeightFont_ = uiFont;
    }
    return lineHeight_;
}

void ui_label::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    // Drawing wraps again only when the text changes, so this notification is the way to rewrap
    // after a change of font, width or scale.
    if (number == kWrap) wrap();
}

void ui_label::wrap() {
    Canvas& canvas = world().canvas();
    wordWrap(canvas, uiFont, uiTextValue, boxWidth(), uiXscale, items);
    numitems = static_cast<int>(items.size());
    multLines = numitems > 1 ? 1 : 0;
    // Three rows of height 20 with spacing 2 and scale 1 give 71. The next visible draw replaces
    // this with its own figure, which lacks the extra 5 and includes the pulse.
    uiCurHeight = numitems * (lineHeight(canvas) * uiYscale + uiLineSpacing) + 5;
}

void ui_label::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;

    TextStyle style = textStyle(vAlignOf(uiAlignV));
    style.angle = uiAngle + uiAniWobble;
    style.xscale = uiXscale + uiAniPulse;
    style.yscale = uiYscale + uiAniPulse;
    // Jello: the text always gets wider and flatter by the size of the pulse.
    if (uiAniPulse != 0 && uiPulseJello == 1) {
        // With both scales at 1, a pulse of 0.1 and one of -0.1 both give 1.1 wide and 0.9 high.
        if (uiAniPulse >= 0)
            style.yscale = uiYscale - uiAniPulse;
        else
            style.xscale = uiXscale - uiAniPulse;
    }

    const Box b = box();
    if (lasttext != uiTextValue) {
        lasttext = uiTextValue;
        std::string probe = uiTextValue;
        // The added character demands some spare room, so a text that exactly fills the box is
        // wrapped too.
        probe += 'X';
        if (canvas.textWidth(uiFont, probe) > b.width) {
            wrap();
        } else {
            multLines = 0;
            items.assign(1, uiTextValue);
            numitems = 1;
        }
    }

    const double lh = lineHeight(canvas) * style.yscale;
    uiCurHeight = numitems * (lh + uiLineSpacing);

    if (uiDrawBackColor == 1)
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor, false);

    // uiCurHeight holds the vertical scale already: applying it again put scaled text above
    // its box.
    const double top =
        uiCenterWrap == 1 || multLines == 0 ? std::trunc((b.height - uiCurHeight) / 2) : 0;
    const double hx = uiAlign == 1   ? b.left + std::trunc(b.width / 2)
                      : uiAlign == 2 ? b.left + b.width - 8
                                     : b.left + 5;
    const double step = lh + uiLineSpacing;
    // Wrapping an empty text leaves no rows, so nothing is drawn. With multLines 0 the single row
    // is uiTextValue itself, not an entry of items.
    const int lines = multLines == 1 ? std::min(numitems, static_cast<int>(items.size()))
                                     : (numitems > 0 ? 1 : 0);
    auto lineText = [&](int i) -> const std::string& {
        return multLines == 1 ? items[static_cast<std::size_t>(i)] : uiTextValue;
    };
    auto drawLines = [&](double dx, double dy) {
        // Empty rows are not drawn but still take up their step, which keeps blank lines visible.
        for (int i = 0; i < lines; ++i) {
            const std::string& s = lineText(i);
            if (!s.empty()) canvas.text(hx + dx, b.top + top + i * step + dy, s, style);
        }
    };

    // One line is drawn with its decoration in one call, which a canvas can keep as an image.
    if (lines == 1 && !lineText(0).empty()) {
        style.color = uiTextColor;
        canvas.decoratedText(
            hx, b.top + top, lineText(0), style,
            {std::max(uiDrawOutlines, 0), std::max(uiDrawShadows, 0), uiBackColor2});
        return;
    }
    if (uiDrawOutlines > 0) {
        style.color = uiBackColor2;
        // Each ring draws all rows in eight directions, so uiDrawOutlines 2 costs 16 passes before
        // the text itself.
        for (int r = 1; r <= uiDrawOutlines; ++r) {
            drawLines(0, -r);
            drawLines(0, r);
            drawLines(r, 0);
            drawLines(-r, 0);
            drawLines(r, r);
            drawLines(-r, -r);
            drawLines(r, -r);
            drawLines(-r, r);
        }
    }
    if (uiDrawShadows > 0) {
        style.color = uiBackColor2;
        for (int r = 1; r <= uiDrawShadows; ++r) drawLines(r, r);
    }
    // The text colour is set last because the passes above share the same style object, and the
    // text has to cover them.
    style.color = uiTextColor;
    drawLines(0, 0);
}

}  // namespace tandrel
