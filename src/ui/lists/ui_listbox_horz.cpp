/*
 * Draws a row of items side by side that scrolls sideways, each with a picture and a caption or
 * drawn by a custom routine that returns its width. The scroll state shared with the vertical
 * lists is used along x here, so drawy is a horizontal offset and bottomline its leftmost value.
 * Items are painted on a surface one item wider than the box on both sides, and the box's part is
 * then shown.
 */
#include "tandrel/kit/ui_listbox_horz.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/word_wrap.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

ui_listbox_horz::ui_listbox_horz()
    : WindowedList(Axis{.horizontal = true,
                        .flingPerPixel = 2,
                        .flingShare = 0.15,
                        .flingEnd = 2,
                        .exactFlingEnd = true}) {
    items.assign(1, std::string());
    uiAlign = 1;
    uiAlignV = 2;
    uiDrawSquare = 1;
}

double ui_listbox_horz::itemWidth() const {
    // Zero stands for no usable width, and callers test for it; NaN fails both comparisons and
    // ends up there too.
    return uiItemWidth >= 1 && uiItemWidth <= 100000 ? uiItemWidth : 0;
}

double ui_listbox_horz::leftMargin() const {
    return std::isfinite(uiLeftMargin) ? uiLeftMargin : 0;
}

int ui_listbox_horz::tappedRow() {
    // This undoes the shift that layOutItems applies: a press 250 into the box with drawy -150 and
    // a margin of 20 lies 380 into the items.
    return rowAt(mouse_origx - x - drawy - leftMargin());
}

void ui_listbox_horz::afterFling() {
    const double tw = itemWidth();
    // Without a usable width there is nothing to snap to, and the division below would be by zero.
    if (uiSnapLeft != 1 || tw == 0) return;
    const double end = drawy + flicked;
    const double q = std::trunc(end / tw) * tw;
    const double r = end - q;
    // The fling is lengthened or shortened to end on a whole item. With tw 100, an end at -260
    // leaves r = -60, more than half, and goes on to -300; an end at -240 goes back to -200.
    const double snapped = std::abs(r) <= std::trunc(tw / 2) ? q : q + (r < 0 ? -tw : tw);
    flicked = snapped - drawy;
}

void ui_listbox_horz::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    const Box b = box();
    const double tw = itemWidth();
    if (uiDrawSquare == 1) uiRadiusX = uiRadiusY = 0;
    const bool paint =
        b.width >= 1 && b.height >= 1 && beginSurface(canvas, b.width + 2 * tw, b.height);
    if (paint && uiDrawBackColor == 1)
        drawBack(canvas, 0, 0, surfaceSide(b.width + 2 * tw), b.height, true);
    layOutItems(canvas, tw, paint);
    if (!paint) return;
    endSurface(canvas, tw, 0, b.width, b.height, b.left, b.top);

    if (uiDrawBackColor == 1) drawBack(canvas, b.left, b.top, b.right(), b.bottom(), false);
    drawTitle(canvas, b, b.top - canvas.textHeight(uiFont, "Xypg") + 2);
    drawArrows(canvas, b);
}

void ui_listbox_horz::layOutItems(Canvas& canvas, double tw, bool paint) {
    const Box b = box();
    const double lm = leftMargin();
    const ListWindow w{-(drawy + lm), b.width, tw, tw};
    const bool routine = static_cast<bool>(uiCustomDrawScript);
    const bool carousel = uiAutoSelect == 1;
    // The selection is made anew in each drawing, so an itemindex set elsewhere does not last
    // while uiAutoSelect is 1. The first visited item with c beyond w.v takes it, and the test for
    // -1 keeps later ones from replacing it.
    if (carousel) itemindex = -1;
    // The sprites list may be shorter than items; an item past its end has no picture.
    auto picture = [this](std::size_t i) { return i < sprites.size() ? sprites[i] : noImage; };
    auto call = [&](std::size_t i, double left, bool invisible) {
        const int index = static_cast<int>(i);
        auto run = [&] {
            return uiCustomDrawScript(*this, index, left, 0, b.height, tw, items[i],
                                      index == itemindex ? 1 : 0, picture(i));
        };
        return invisible ? measureInvisibly(canvas, run) : cleanRowSize(run());
    };
    auto visit = [&](std::size_t i, double c) {
        if (carousel && itemindex == -1 && c > w.v) itemindex = static_cast<int>(i);
    };
    auto draw = [&](std::size_t i, double s) -> double {
        if (routine) return paint ? call(i, s, false) : call(i, 0, true);
        if (paint) drawItem(canvas, static_cast<int>(i), s, tw, b.height);
        return tw;
    };
    auto measure = [&](std::size_t i) { return call(i, 0, true); };
    double total = 0;
    // Items with neither a routine nor a width take no room, but itemspos still gets one entry for
    // each.
    if (routine || tw > 0)
        total = window_.layOut(items.size(), w, routine, itemspos, visit, draw, measure);
    else
        itemspos.assign(items.size(), 0);
    noscroll = reaches(total, b.width) ? 0 : 1;
    // A left margin pushes the items right, so the list may scroll one item width further to make
    // up for it. Items of 500 in a box of 300 end at -200 without a margin, and at -300 with one
    // when tw is 100.
    bottomline = lm == 0 ? -(total - b.width) : -(total - b.width + tw);
    if (noscroll == 0) bottomline = std::min(bottomline, 0.0);  // items a rounding step short
}

void ui_listbox_horz::drawItem(Canvas& canvas, int index, double s, double tw, double height) {
    const auto i = static_cast<std::size_t>(index);
    const bool selected = index == itemindex;
    const bool hilite = selected && uiDrawHilite == 1;
    if (hilite) fillHilite(canvas, s, 0, s + tw, height - 1);

    const Picture* pic = i < sprites.size() ? world().pictures().find(sprites[i]) : nullptr;
    if (pic && pic->width > 0 && pic->height > 0) {
        double k = uiSpriteScale, xs = k, ys = k, ox = 0, oy = 0;
        // A scale of 0 stretches the picture over the whole item. The alignments are reset in the
        // control itself, so they stay 0 after this drawing. The origin is scaled along: a picture
        // 50 wide in an item of 100 gets xs = 2, and an origin of 10 shifts it by 20.
        if (k == 0) {
            uiSpriteAlign = uiSpriteAlignV = 0;
            xs = tw / pic->width;
            ys = height / pic->height;
            ox = pic->xorigin * xs;
            oy = pic->yorigin * ys;
        } else {
            auto place = [](int align, double room, double size) {
                // In a room of 100, a size of 60 is placed at 5, 20 or 40.
                return align == 0 ? 5 : align == 1 ? std::trunc((room - size) / 2) : room - size;
            };
            ox = place(uiSpriteAlign, tw, pic->width * k);
            oy = place(uiSpriteAlignV, height, pic->height * k);
        }
        canvas.image(sprites[i], uiSpriteIndex, s + ox, oy, xs, ys, 0, uiImageBlend, uiAlpha);
    }

    const std::string caption = trimToWidth(canvas, uiFont, items[i], tw, uiXscale, 2);
    if (!caption.empty()) {
        const TextStyle style = textStyle(hilite ? uiHiliteColor : uiTextColor);
        const double ax = uiAlign == 1 ? std::trunc(tw / 2) : uiAlign == 2 ? tw - 5 : 5;
        const double ay = uiAlignV == 1   ? std::trunc(height / 2)
                          : uiAlignV == 2 ? height - canvas.textHeight(uiFont, "Xypg")
                                          : 5;
        canvas.text(s + 2 + ax, ay, caption, style);
    }
    // The dividing line stands at the item's right edge, and the selected item goes without it.
    if (!selected && uiDrawLines == 1) canvas.line(s + tw, 0, s + tw, height, 1, uiBorderBackColor);
}

void ui_listbox_horz::drawArrows(Canvas& canvas, const Box& b) {
    if (noscroll == 1 || uiScrollArrows != 1 || uiEnabled != 1) return;
    // The pulse moves on before the sprite check, so it advances even when there is no picture to
    // draw.
    pulseArrows();
    if (sprite == noImage) return;
    // Below 0, items are hidden on the left; above bottomline, more follow on the right. In
    // between, both arrows show.
    if (drawy < 0)
        canvas.image(sprite, 3, b.left + 30, b.bottom() - 20, 1, 1, 180, uiScrollColor,
                     curArrowPulse);
    if (drawy > bottomline)
        canvas.image(sprite, 3, b.right() - 30, b.bottom() - 52, 1, 1, 0, uiScrollColor,
                     curArrowPulse);
}

}  // namespace tandrel
