/*
 * Draws a column of captioned rows with tick squares and lets a press choose among them. onDraw
 * divides the box height by the row count and stores the result in lineheight; a press uses that
 * value to find its row, so it relies on an earlier draw. With uiMultiSelect at 1 the ticks live
 * in itemschecked, otherwise itemindex alone is the choice, and isTicked hides the difference from
 * the drawing.
 */
#include "tandrel/kit/ui_checkgroup.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

bool ui_checkgroup::isTicked(int row) const {
    // Row -1 would read as ticked in single-choice mode whenever nothing is chosen.
    TANDREL_MISUSE_CHECK(row >= 0, "a row number below zero");
    if (row < 0) return false;
    // The press handler grows itemschecked only as far as the pressed row, so a row beyond its end
    // counts as not ticked.
    if (uiMultiSelect == 1)
        return row < static_cast<int>(itemschecked.size()) && itemschecked[row] != 0;
    return itemindex == row;
}

// ============================================================================ press

void ui_checkgroup::onPointerPress() {
    ui_defaults::onPointerPress();
    if (!takesPointer()) return;
    const int last = rowCount() - 1;
    const double dy = world().input().pointerY() - box().top;
    // A group lower than its row count has rows of no height: every press is the last row.
    int row = last;
    // With a box 103 high and 4 rows, lineheight is 25. A press 60 down gives row 2; one at 101,
    // in the 3 left over by rounding, would give row 4 and is held to the last row, 3.
    if (lineheight > 0) row = static_cast<int>(std::min<double>(last, std::trunc(dy / lineheight)));
    itemindex = std::max(row, 0);
    if (uiMultiSelect == 1) {
        // Pressing row 4 with two entries present grows the vector to five, the new ones 0, and
        // the flip then ticks row 4.
        if (static_cast<int>(itemschecked.size()) <= itemindex)
            itemschecked.resize(itemindex + 1, 0);
        itemschecked[itemindex] = itemschecked[itemindex] == 0 ? 1 : 0;
    }
    reportEvent(Reach::typeOnly);
}

// ============================================================================ drawing

void ui_checkgroup::drawTitle(Canvas& canvas, const Box& b) {
    // The title's band lies above the box, outside its height, so the rows and the press
    // arithmetic are not shifted by it.
    const double band = canvas.textHeight(uiFont, uiTextLabel) + 5;
    canvas.roundRect(b.left, b.top - band, b.right(), b.top, uiRadiusX, uiRadiusY,
                     uiBorderBackColor, uiBorderBackColor, false);
    TextStyle style = textStyle();
    style.halign = HAlign::center;
    style.color = uiBorderColor;
    canvas.text(b.left + std::trunc(b.width / 2), b.top - band + 2, uiTextLabel, style);
}

void ui_checkgroup::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    const Box b = box();
    const int rows = rowCount();
    // Set before the early return, so that presses have a current row height even when the group
    // draws nothing.
    lineheight = std::trunc(b.height / rows);
    if (drawsNothing()) return;

    if (!uiTextLabel.empty()) drawTitle(canvas, b);
    if (uiDrawBackColor == 1) {
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor, false);
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY,
                         uiBorderBackColor, uiBorderBackColor, true);
    }

    const TextStyle style = textStyle();
    const double anchor = checkCaptionAnchor(uiAlign, b.left, b.width);
    const double tickTop = std::trunc((lineheight - spriteHeight()) / 2);
    captions_.resize(items.size(), TrimmedText(2));
    for (int row = 0; row < rows; ++row) {
        const double c = row * lineheight;
        // rowCount may exceed the number of items; such rows still get a tick square but have no
        // caption to read.
        if (row < static_cast<int>(items.size())) {
            TrimmedText& t = captions_[row];
            const std::string& caption = t.get(canvas, uiFont, items[row], b.width - 40, uiXscale);
            if (!caption.empty())
                canvas.text(anchor, b.top + c + std::trunc((lineheight - t.height()) / 2), caption,
                            style);
        }
        // The last row has no line, as the box ends there.
        if (row < rows - 1)
            canvas.line(b.left, b.top + c + lineheight, b.right(), b.top + c + lineheight, 1,
                        uiBorderBackColor);
        canvas.image(sprite, isTicked(row) ? tick_frame::ticked : tick_frame::empty,
                     b.left + b.width - 40, b.top + c + tickTop);
    }
}

void ui_checkgroup::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("itemindex", static_cast<double>(itemindex));
}

}  // namespace tandrel
