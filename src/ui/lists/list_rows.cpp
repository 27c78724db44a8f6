// The drawing that the list boxes share: the highlight, the built-in text row and the scroll
// indicators.

#include <cmath>

#include "tandrel/kit/scroll_list.h"
#include "tandrel/kit/word_wrap.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

// The outline goes on after the fill, which would otherwise cover it; without fill only the
// outline is drawn.
void ScrollList::drawBack(Canvas& canvas, double x1, double y1, double x2, double y2,
                          bool fill) const {
    if (fill)
        canvas.roundRect(x1, y1, x2, y2, uiRadiusX, uiRadiusY, uiBackColor, uiBackColor, false);
    canvas.roundRect(x1, y1, x2, y2, uiRadiusX, uiRadiusY, uiBorderBackColor, uiBorderBackColor,
                     true);
}

void ScrollList::drawTitle(Canvas& canvas, const Box& b, double y) const {
    if (uiTextLabel.empty()) return;
    TextStyle style = textStyle(uiBorderColor);
    style.halign = HAlign::center;
    canvas.text(b.left + std::trunc(b.width / 2), y, uiTextLabel, style);
}

void ScrollList::fillHilite(Canvas& canvas, double x1, double y1, double x2, double y2) const {
    canvas.rect(x1, y1, x2, y2, uiHiliteBackColor, uiHiliteBackColor2, uiHiliteBackColor,
                uiHiliteBackColor2, false);
}

// The index must be a valid row, since items is read without a check. The highlight comes first so
// that text and arrow lie on top of it.
void ScrollList::drawTextRow(Canvas& canvas, int index, double left, double top, double width,
                             double th) const {
    const bool selected = index == itemindex;
    const bool hilite = selected && uiDrawHilite == 1;
    if (hilite) fillHilite(canvas, left, top, left + width - 1, top + th);
    const std::string text =
        trimToWidth(canvas, uiFont, items[static_cast<std::size_t>(index)], width, uiXscale, 2);
    if (!text.empty()) {
        const TextStyle style = textStyle(hilite ? uiHiliteColor : uiTextColor);
        // With a width of 185 the text is anchored at left + 92 when centred, left + 180 for right
        // alignment and left + 5 otherwise.
        const double ax = uiAlign == 1   ? left + std::trunc(width / 2)
                          : uiAlign == 2 ? left + width - 5
                                         : left + 5;
        canvas.text(ax, top + 2, text, style);
    }
    if (uiShowArrows == 1 && sprite != noImage) canvas.image(sprite, 3, left + width - 40, top);
    // The picked row goes without its line even when uiDrawHilite is off.
    if (!selected && uiDrawLines == 1)
        canvas.line(left, top + th, left + width, top + th, 1, uiBorderBackColor);
}

void ScrollList::drawIndicators(Canvas& canvas, const Box& b) {
    if (noscroll == 1 || uiScrollArrows != 1) return;
    // Each call moves the pulse on by a step, which is why this method, unlike the other drawing
    // here, is not const.
    pulseArrows();
    if (sprite == noImage) return;
    // drawy is 0 at the top and falls to bottomline at the end. With bottomline at -200 and drawy
    // at -50, rows are hidden both ways and both indicators show.
    if (drawy < 0)
        canvas.image(sprite, 5, b.left + b.width - 40, b.top + 2, 1, 1, 0, uiScrollColor,
                     curArrowPulse);
    if (drawy > bottomline)
        canvas.image(sprite, 4, b.left + b.width - 40, b.top + b.height - 30, 1, 1, 0,
                     uiScrollColor, curArrowPulse);
}

}  // namespace tandrel
