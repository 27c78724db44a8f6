/*
 * Shows text in a box beside an anchor point, with a separate ui_label holding the text. A
 * non-empty uiTextValue makes onStep ask for a layout, which sizes the box, places the label,
 * moves the text into last_st and may start the closing timer. Closing only requests a fade or
 * pop-down; onStep destroys the bubble once it is hidden. Drawing places the box on the side given
 * by uiBubblePos and makes the label follow its zoom and fade.
 */
#include "tandrel/kit/ui_bubble.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/utf8.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void ui_bubble::onCreate() {
    ui_defaults::onCreate();
    canfocus = 0;
    const Box b = box();
    // A first estimate, which computeTextArea replaces at layout.
    uiTextWidth = 0.8 * b.width;
    uiTextHeight = 0.8 * b.height;
    uiBubbleWidth = b.width;
    drawX = x;
    drawY = y;
    ui_label& label = world().create<ui_label>(x, y);
    label.uiVisible = 0;
    curLB = label.handle();
}

void ui_bubble::destroyLabel() {
    world().destroy(curLB);
    curLB = noone;
}

void ui_bubble::onDestroy() {
    destroyLabel();
    ui_defaults::onDestroy();
}

// A room change can remove the bubble without its destroy event, so the label is cleared here too.
// Running twice does no harm to curLB, which is noone after the first time.
void ui_bubble::onRoomEnd() {
    destroyLabel();
}

void ui_bubble::onStep() {
    // The layout empties uiTextValue, so each text is laid out once and setting a new one starts
    // another layout.
    if (!uiTextValue.empty()) world().notify(handle(), kLayout, *this);
    // Needs both: a bubble that is hidden without being closed lives on.
    if (uiVisible == 0 && alpha_destroy == 1) destroy();
}

void ui_bubble::onTimer(int index) {
    if (index == 0) world().notify(handle(), kClose, *this);
}

void ui_bubble::onPointerRelease() {
    // Like every control, a hidden, disabled or blocked bubble ignores the pointer.
    if (uiKillPress == 1 && takesPointer()) close();
}

void ui_bubble::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    switch (number) {
        case kLayout:
            layout();
            break;
        case kClose:
            close();
            break;
        case kTextArea:
            computeTextArea();
            break;
        default:
            break;
    }
}

void ui_bubble::close() {
    // Only a mark: destroying the bubble here would cut the fade or pop-down short.
    alpha_destroy = 1;
    if (uiFadeOnKill == 1)
        uiFadeOut = 1;
    else
        uiPopDown = 1;
}

// The layout's size changes are changes of the base size, so zooms come back to them.
void ui_bubble::setScaleForSize(double w, double h) {
    // A negative size leaves its axis alone. A width of 500 on an image 200 wide gives a scale of
    // 2.5.
    if (spriteWidth() > 0 && w >= 0) imageXscale = uiOrigXscale = w / spriteWidth();
    if (spriteHeight() > 0 && h >= 0) imageYscale = uiOrigYscale = h / spriteHeight();
    const Box b = box();
    uiOrigWidth = b.width;
    uiOrigHeight = b.height;
}

void ui_bubble::computeTextArea() {
    const Box b = box();
    const Picture* pic = world().pictures().find(uiBubbleSprite);
    if (pic && pic->width > 0 && pic->height > 0) {
        const double rw = b.width / pic->width, rh = b.height / pic->height;
        // A negative bboxRight means the whole picture is the text area. Otherwise its solid part
        // is scaled: with bounds 16 to 188 and a ratio of 2, the text starts at 32 and is 344
        // wide.
        const double right = pic->bboxRight < 0 ? pic->width - 1 : pic->bboxRight;
        const double bottom = pic->bboxRight < 0 ? pic->height - 1 : pic->bboxBottom;
        const double left = pic->bboxRight < 0 ? 0 : pic->bboxLeft;
        const double top = pic->bboxRight < 0 ? 0 : pic->bboxTop;
        uiTextPosX = left * rw;
        uiTextPosY = top * rh;
        uiTextWidth = right * rw - uiTextPosX;
        uiTextHeight = bottom * rh - uiTextPosY;
        // Added last, because the sizes above are taken from offsets within the box.
        uiTextPosX += drawX;
        uiTextPosY += drawY;
    } else {
        uiTextPosX = drawX + 10;
        uiTextPosY = drawY + 10;
        uiTextWidth = b.width - 20;
        uiTextHeight = b.height - 20;
    }
}

void ui_bubble::layout() {
    World& w = world();
    if (uiAutoSize == 1 && boxWidth() != uiBubbleWidth) setScaleForSize(uiBubbleWidth, -1);
    // Taken from the anchor and not from x and y, which onDraw shifts for boxes above or to the
    // left.
    drawX = xStart;
    drawY = yStart;
    applySizeRequests();
    // Measured from the box, so the size changes must come first.
    computeTextArea();

    ui_label* label = w.get<ui_label>(curLB);
    if (!label) {  // its owner destroyed it: make a new one
        label = &w.create<ui_label>(x, y);
        curLB = label->handle();
    }
    label->uiAlign = uiAlign;
    label->uiFont = uiFont;
    label->uiTextColor = uiTextColor;
    label->uiBackColor = uiBackColor;
    label->uiTextValue = uiTextValue;
    label->uiDrawBackColor = 0;
    label->depth = depth - 1;
    label->uiCenterWrap = 0;
    label->uiAnchor = handle();
    label->uiAnchorPos = 0;
    label->x = uiTextPosX;
    label->y = uiTextPosY;
    if (label->spriteWidth() > 0) {
        label->imageXscale = label->uiOrigXscale = uiTextWidth / label->spriteWidth();
        label->uiOrigWidth = uiTextWidth;
    }
    // The wrap depends on the text, font and width set above, and the height read next depends on
    // the wrap.
    w.notify(label->handle(), ui_label::kWrap, *this);

    double m;
    const double labelHeight = label->uiCurHeight;
    if (labelHeight <= uiTextHeight) {
        // Half the spare height centres the text: an area of 80 and a label of 50 give 15.
        m = std::trunc((uiTextHeight - labelHeight) / 2);
        label->y += m;
    } else {
        // A box of 20 or less leaves no text area (or one below 0): it then grows by what the
        // text area gains, where the ratio would be infinite or turn the growth into a shrink.
        const double r = uiTextHeight > 0 ? boxHeight() / uiTextHeight : 1;
        // If the area is 80 of a box height of 100, r is 1.25; a label of 120 then needs 40 more,
        // and the box grows by 50 to 150.
        double g = labelHeight - uiTextHeight;
        if (uiTextHeight + g < uiBubbleMin) g = uiBubbleMin - uiTextHeight;
        uiTextHeight += g;
        setScaleForSize(-1, boxHeight() + g * r);
        // Replaces the estimated text height with the one the grown box really has.
        computeTextArea();
        m = std::trunc((uiTextHeight - labelHeight) / 2);
    }

    const double h = boxHeight();
    const double insetY = uiTextPosY - drawY, insetX = uiTextPosX - drawX;
    // The image is mirrored to keep its tail on the anchor, so the insets swap sides with it. At
    // position 1, a height of 120, an inset of 8 and a text height of 74 put the text area 38
    // below the anchor.
    switch (uiBubblePos) {
        case 0:
            label->y = drawY - h + insetY + m;
            break;
        case 1:
            label->y = drawY + h - insetY - uiTextHeight + m;
            break;
        case 2:
            label->x = drawX - insetX - uiTextWidth;
            label->y = drawY + h - insetY - uiTextHeight + m;
            break;
        case 3:
            label->x = drawX - insetX - uiTextWidth;
            label->y = drawY - h + insetY + m;
            break;
        default:
            break;
    }

    last_st = uiTextValue;
    // Without this, onStep would lay the same text out again at every step.
    uiTextValue.clear();
    label->xStart = label->x;
    label->yStart = label->y;
    if (uiAutoDestroy == 1) {
        const double chars = static_cast<double>(utf8Length(last_st));
        // Longer texts stay longer, with a floor of 30: at a factor of 3, 50 characters give 150
        // and 5 give 30.
        setTimer(0, static_cast<int>(std::ceil(std::max(30.0, chars * uiCloseFactor))));
    }
}

void ui_bubble::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    const double z = uiZoomFactor + uiAniPulse;
    const double alpha = uiAlpha - uiAniFading;
    ui_label* label = world().get<ui_label>(curLB);
    if (label) {
        label->uiAniPulse = uiAniPulse;
        label->uiAniFading = uiAniFading;
    }
    const Box b = box();
    const double w = b.width, h = b.height;
    double zx = 0, zy = 0;
    if (z != 1) {
        // Keeps the zoomed box centred: a width of 200 at zoom 0.5 is drawn 100 wide, 50 further
        // in.
        zx = std::trunc((w - w * z) / 2);
        zy = std::trunc((h - h * z) / 2);
    }
    // Starts from yStart each time, so the offsets of successive frames do not add up.
    if (label) label->y = label->yStart + zy;

    // The box lies on its side of the anchor point, which is also its hit area there.
    x = uiBubblePos == 2 || uiBubblePos == 3 ? xStart - w : xStart;
    y = uiBubblePos == 0 || uiBubblePos == 3 ? yStart - h : yStart;
    const double left = x + zx, top = y + zy, zw = w * z, zh = h * z;
    // A disabled or blocked bubble keeps the alpha the canvas already has.
    if (uiEnabled == 1 && !blocked()) canvas.setAlpha(alpha);

    if (uiBubbleSprite >= 0 && world().pictures().find(uiBubbleSprite)) {
        const Picture* pic = world().pictures().find(uiBubbleSprite);
        // Mirrored so that the image's tail corner always touches the anchor point.
        const bool flipY = uiBubblePos == 1 || uiBubblePos == 2;
        const bool flipX = uiBubblePos == 2 || uiBubblePos == 3;
        const double sx = zw / pic->width, sy = zh / pic->height;
        // A negative scale draws back from the starting point, so a flipped axis starts at the far
        // edge.
        canvas.image(uiBubbleSprite, uiSpriteIndex, flipX ? left + zw : left,
                     flipY ? top + zh : top, flipX ? -sx : sx, flipY ? -sy : sy, 0, colors::white,
                     kCurrentAlpha);
    } else if (uiDrawBackColor == 1) {
        if (uiCustomDrawBack) {
            uiCustomDrawBack(canvas, left, top, left + zw, top + zh, uiBackColor, uiBackColor2);
        } else {
            canvas.roundRect(left + 3, top + 3, left + 3 + zw, top + 3 + zh, uiRadiusX, uiRadiusY,
                             uiBackColor2, uiBackColor2, false);
            canvas.roundRect(left, top, left + zw, top + zh, uiRadiusX, uiRadiusY, uiBackColor,
                             uiBackColor, false);
        }
    }
}

}  // namespace tandrel
