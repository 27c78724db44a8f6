/*
 * Shows a column of rows of one height that scrolls inside the control's box, as a list of its own
 * or as the drop-down a combobox opens. Each drawing first works out from the row count whether
 * the rows fit and how far drawy may go, and drawRows relies on that result. The header and footer
 * bands are painted after the rows, because rows may reach into both strips.
 */
#include "tandrel/kit/ui_listbox.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

ui_listbox::ui_listbox() : ScrollList(Axis{}) {
    items.assign(1, "Items Not Set");
}

void ui_listbox::openAsDropDown(const ui_defaults& combo, const std::vector<std::string>& choices,
                                double height) {
    uiDrawHeader = 0;
    uiDrawSquare = 1;
    depth = -10000;
    uiBackColor = combo.uiBackColor;
    uiDrawBackColor = combo.uiDrawBackColor;
    uiTextColor = combo.uiTextColor;
    uiHiliteColor = combo.uiHiliteColor;
    uiAlign = combo.uiAlign;
    uiFont = combo.uiFont;
    noscroll = 1;
    uiScrollArrows = 0;
    items = choices;
    uiOrigXscale = imageXscale = combo.imageXscale;
    // The height is reached by scaling the picture: 120 wanted from a picture 60 high gives 2. The
    // check keeps a picture of no height from dividing by zero.
    if (spriteHeight() > 0) uiOrigYscale = imageYscale = height / spriteHeight();
    uiOrigWidth = boxWidth();
    uiOrigHeight = uiCurHeight = boxHeight();
    // A combobox of another world could never hear the pick: the list reports to none.
    TANDREL_MISUSE_CHECK(&combo.world() == &world(), "a combobox of another world");
    uiComboID = &combo.world() == &world() ? combo.handle() : noone;
    uiAlpha = 0;
    uiFadeIn = 1;
}

int ui_listbox::tappedRow() {
    const double th = rowHeight();
    const int row = static_cast<int>(std::trunc((mouse_origy - y - drawy) / th));
    // The header stands in the first row's place, so a press on it in an unscrolled list gives -1,
    // which names no row.
    return uiDrawHeader == 1 ? row - 1 : row;
}

void ui_listbox::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    const double th = rowHeight();
    lineheight = th;
    if (drawsNothing()) return;

    const Box b = box();
    const double n = static_cast<double>(items.size());
    const double d = b.height - n * th;
    if (uiDrawHeader == 1) {
        noscroll = reaches(d, th) ? 1 : 0;
        bottomline = noscroll == 1 ? d : d - 2 * th;
    } else {
        noscroll = reaches(d, 0) ? 1 : 0;
        // A list that scrolls loses one row of height to its footer. Eight rows of 20 in a height
        // of 100 give d = -60 and a bottomline of -80, where the last row ends at 80, just above
        // the band.
        bottomline = noscroll == 1 ? d : d - th;
    }
    if (uiDrawSquare == 1) uiRadiusX = uiRadiusY = 0;
    if (b.width <= 0 || b.height <= 0) return;

    if (uiDrawBackColor == 1) drawBack(canvas, b.left, b.top, b.right(), b.bottom(), true);
    drawRows(canvas, b, th);
    if (uiDrawHeader == 1)
        canvas.roundRect(b.left, b.top, b.right(), b.top + th, uiRadiusX, uiRadiusY,
                         uiBorderBackColor, uiBorderBackColor, false);
    drawTitle(canvas, b, b.top + 2);
    if (noscroll == 0)
        canvas.roundRect(b.left, b.bottom() - th, b.right(), b.bottom(), uiRadiusX, uiRadiusY,
                         uiBorderBackColor, uiBorderBackColor, false);
    drawIndicators(canvas, b);
}

void ui_listbox::drawRows(Canvas& canvas, const Box& b, double th) {
    const int n = static_cast<int>(items.size());
    const double first = drawy + (uiDrawHeader == 1 ? th : 0);
    // Rows above the top (c < 0) are never drawn: start at the first one at or below it, so
    // the cost follows the rows on screen, not the row count.
    int i = first >= 0 ? 0 : static_cast<int>(std::min<double>(n, std::ceil(-first / th)));
    while (i > 0 && first + (i - 1) * th >= 0) --i;
    while (i < n && first + i * th < 0) ++i;
    // A row that starts at or above stop still ends inside the box, since the footer is one row
    // high; the loop ends after the row that crosses stop.
    const double stop = noscroll == 1 ? b.height : b.height - th;
    if (i > 0 && first + i * th > stop) return;  // a row above the top already ended it
    for (; i < n; ++i) {
        const double c = first + i * th;
        if (uiCustomDrawScript)
            uiCustomDrawScript(*this, i, b.left, b.top + c, th);
        else
            drawTextRow(canvas, i, b.left, b.top + c, b.width, th);
        if (c + th > stop) break;
    }
}

}  // namespace tandrel
