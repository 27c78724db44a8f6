/*
 * Draws a scrolling column whose rows may differ in height, because a custom routine can draw each
 * row and return the height it took. Rows go onto a surface taller than the box, and only the
 * box's part of it reaches the screen, which cuts off rows at both edges. The layout pass also
 * renews the scroll limits.
 */
#include "tandrel/kit/ui_listbox_ext.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

constexpr double kLargestMargin = 4096;

}  // namespace

ui_listbox_ext::ui_listbox_ext() : WindowedList(Axis{.wrapSetsRowHeight = false}) {
    items.assign(1, std::string());
    uiDrawSquare = 1;
}

int ui_listbox_ext::tappedRow() {
    // Rows can differ in height, so the press is looked up by its distance into the content and
    // not divided by a row height.
    return rowAt(mouse_origy - y - drawy);
}

void ui_listbox_ext::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    const double th = rowHeight();
    lineheight = th;
    if (drawsNothing()) return;
    const Box b = box();
    // A margin that is negative, NaN or beyond any surface would leave nothing drawable.
    const double margin =
        std::isnan(maxLineHeight) ? 0 : std::clamp(maxLineHeight, 0.0, kLargestMargin);
    if (uiDrawSquare == 1) uiRadiusX = uiRadiusY = 0;
    // The margin is added above and below: a box 100 high with a margin of 30 gets a surface of
    // 160, of which 30 to 130 is shown. Once paint is true, endSurface must be reached.
    const bool paint =
        b.width >= 1 && b.height >= 1 && beginSurface(canvas, b.width, b.height + 2 * margin);
    if (paint && uiDrawBackColor == 1)
        drawBack(canvas, 0, 0, b.width, surfaceSide(b.height + 2 * margin), true);
    // This runs even when nothing can be painted, so that the scroll limits still follow the rows.
    layOutRows(canvas, th, margin, paint);
    if (!paint) return;
    endSurface(canvas, 0, margin, b.width, b.height, b.left, b.top);

    if (uiDrawHeader == 1)
        canvas.rect(b.left, b.top - th, b.right(), b.top, uiBorderBackColor, false);
    if (uiDrawBackColor == 1) drawBack(canvas, b.left, b.top, b.right(), b.bottom(), false);
    drawTitle(canvas, b, b.top - th + 2);
    drawIndicators(canvas, b);
}

void ui_listbox_ext::layOutRows(Canvas& canvas, double th, double margin, bool paint) {
    const Box b = box();
    const ListWindow w{-drawy, b.height, margin, th};
    const bool routine = static_cast<bool>(uiCustomDrawScript);
    auto text = [this](std::size_t i) -> const std::string& { return items[i]; };
    auto draw = [&](std::size_t i, double s) -> double {
        const int index = static_cast<int>(i);
        if (!routine) {
            if (paint) drawTextRow(canvas, index, 0, s, b.width, th);
            return th;
        }
        // Without a surface the routine still has to run, since its result is the only source of
        // the row's height.
        if (!paint)
            return measureInvisibly(canvas, [&] {
                return uiCustomDrawScript(*this, index, 0, 0, th, b.width - 2, text(i),
                                          index == itemindex ? 1 : 0);
            });
        return cleanRowSize(uiCustomDrawScript(*this, index, 0, s, th, b.width - 2, text(i),
                                               index == itemindex ? 1 : 0));
    };
    auto measure = [&](std::size_t i) -> double {
        const int index = static_cast<int>(i);
        return measureInvisibly(canvas, [&] {
            return uiCustomDrawScript(*this, index, 0, 0, th, b.width - 2, text(i),
                                      index == itemindex ? 1 : 0);
        });
    };
    const double total = window_.layOut(
        items.size(), w, routine, itemspos, [](std::size_t, double) {}, draw, measure);
    noscroll = reaches(total, b.height) ? 0 : 1;
    // Rows of 300 in a box of 100 may scroll to -200.
    bottomline = -(total - b.height);
    if (noscroll == 0) bottomline = std::min(bottomline, 0.0);  // rows a rounding step short
}

}  // namespace tandrel
