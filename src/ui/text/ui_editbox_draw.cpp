// The edit box's drawing: scroll, visible part, a pending press's caret, then the background,
// text, caret and label.

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_editbox.h"
#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/world.h"
#include "ui/text/utf8_text.h"

namespace tandrel {

// Settles the first shown character, then the caret of a pending press, then the text in shown_;
// the walk starts from the scrolled position, so the order matters. It reads cells_, which must be
// synced first. Positions count characters, not bytes.
void ui_editbox::layOut(double room) {
    const int n = static_cast<int>(cells_.size());
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    int start = std::clamp(start_pos, 0, n);
    const int caret = hasFocus() ? std::clamp(cursor_pos, 0, n) : 0;
    // With a room of 50, characters 10 wide, start 0 and the caret at 7, the width of 70 sheds two
    // characters and start becomes 2.
    if (hasFocus()) {
        // Scroll until the text from the first shown character to the caret fits.
        double w = cells_.span(at(start), at(caret));
        while (start < caret && w > room) w -= cells_.width(at(start++));
        start_pos = start;
    }

    // Walk the visible part; a pending press puts the caret before the character it reaches.
    double run = 0;
    int i = start, last = start;
    // i may reach n, one past the last character, so that a press beyond a short text puts the
    // caret at its end. The character that crosses the edge of the room is still shown.
    while (run < room && i <= n) {
        last = i;
        if (i < n) run += cells_.width(at(i));
        // With start 0 and characters 10 wide, a press at 25 is reached when run becomes 30, so
        // the caret goes before the third character.
        if (set_mouse_pos != -1 && run >= set_mouse_pos) {
            cursor_pos = i;
            set_mouse_pos = -1;
        }
        ++i;
    }
    if (set_mouse_pos != -1) {
        cursor_pos = last;
        set_mouse_pos = -1;
    }
    const int end = std::min(i, n);
    if (!uiPasswordChar.empty()) {
        shown_.clear();
        for (int k = start; k < end; ++k) shown_ += uiPasswordChar;
    } else {
        const std::size_t from = utf8Offset(uiTextValue, at(start));
        shown_.assign(uiTextValue, from, utf8Offset(uiTextValue, at(end)) - from);
    }
}

void ui_editbox::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    // An unfocused box goes back to the start of its text; the -1 in cursor_pos makes the next
    // press begin with the caret at the end.
    if (!hasFocus()) {
        start_pos = 0;
        cursor_pos = -1;
        set_mouse_pos = -1;
    }
    // Text set from outside is made whole before it is measured or drawn.
    if (needsCleaning(uiTextValue, true)) uiTextValue = cleanUtf8(uiTextValue, true);
    if (needsCleaning(uiPasswordChar, true)) uiPasswordChar = cleanUtf8(uiPasswordChar, true);
    cells_.sync(canvas, uiFont, uiTextValue, uiPasswordChar);

    const Box b = box();
    const double xWidth = canvas.textWidth(uiFont, "X");
    // One X and 5 pixels stay free: a box 200 wide with an X of 10 leaves 185 for the text.
    layOut(b.width - xWidth - 5);

    const bool focus = hasFocus();
    const Color back = focus ? uiFocusColor : uiBackColor;
    canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, back, back, false);

    // The widths in cells_ were measured with the same escaping, so they match the drawn text.
    const std::string drawn = escapeHashes(shown_);
    const TextStyle style = textStyle(focus ? uiFocusTextColor : uiTextColor);
    if (!drawn.empty()) {
        const double margin =
            std::trunc((b.height - canvas.textHeight(uiFont, drawn) * uiYscale) / 2);
        const double tx = uiAlign == 1   ? b.left + std::trunc(b.width / 2)
                          : uiAlign == 2 ? b.left + b.width - 5
                                         : b.left + 5;
        canvas.text(tx, b.top + margin, drawn, style);
    }
    if (focus) drawCaret(canvas, b);
    if (!uiTextLabel.empty()) drawLabel(canvas, b, xWidth);
}

void ui_editbox::drawCaret(Canvas& canvas, const Box& b) {
    const std::size_t from = static_cast<std::size_t>(start_pos);
    double offset = cells_.span(from, static_cast<std::size_t>(std::max(cursor_pos, start_pos)));
    curCursorPulse += curCursorSpeed;
    // The speed turns only once the pulse has passed 0.3 or 1, so the value can overshoot and is
    // clamped before it serves as an opacity.
    if (curCursorPulse > 1 || curCursorPulse < 0.3) curCursorSpeed = -curCursorSpeed;
    if (offset > b.width - 10) offset = b.width - uiCursorWidth;
    const double saved = canvas.alpha();
    canvas.setAlpha(std::clamp(curCursorPulse, 0.0, 1.0));
    canvas.rect(b.left + offset + 5, b.top, b.left + offset + uiCursorWidth, b.bottom(),
                uiCursorColor, false);
    // The label is drawn after the caret and must not inherit its pulse.
    canvas.setAlpha(saved);
}

void ui_editbox::drawLabel(Canvas& canvas, const Box& b, double xWidth) {
    TextStyle style;
    style.font = uiFont;
    style.halign = HAlign::right;
    style.valign = VAlign::top;
    style.color = uiLabelTextColor;
    const double margin =
        std::trunc((b.height - canvas.textHeight(uiFont, uiTextLabel) * uiYscale) / 2);
    // Right-aligned, so the label ends one X width to the left of the box.
    canvas.text(b.left - xWidth, b.top + margin, uiTextLabel, style);
}

}  // namespace tandrel
