// The dialog's column layout and its drawing.

#include <array>
#include <cmath>

#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
// a div b: the quotient with its fraction dropped.
double intDiv(double a, double b) {
    return std::trunc(a / b);
}
}  // namespace

void ui_dialog::showChild(ui_defaults& child) const {
    child.uiAlpha = uiAlpha;
    child.uiVisible = uiVisible;
}

// ============================================================================ layout

void ui_dialog::layout() {
    World& w = world();
    if (uiDialogPosY != -1) y = uiDialogPosY;
    if (uiDialogPosX != -1) x = uiDialogPosX;
    const double dw = uiDialogWidth;

    std::array<ui_defaults*, kButtons> shown{};
    uiNumButtons = 0;
    for (int i = 0; i < kButtons; ++i) {
        shown[i] = w.get<ui_defaults>(*buttons()[i]);
        if (!shown[i]) continue;
        if (!shown[i]->uiTextValue.empty()) ++uiNumButtons;
        // Fading out, the dialog is answered: a second press must not report again.
        shown[i]->uiEnabled = uiFadeOut == 1 ? 0 : 1;
    }
    if (uiNumButtons == 0) {
        if (shown[0]) shown[0]->uiTextValue = "OK";
        uiNumButtons = 1;
    }
    const int n = uiNumButtons;
    const double gap = intDiv(dw, 14), width = intDiv(dw, n) - gap;

    double r = y + 10;
    // The title and the subtitle alike stand 10 pixels inside both sides, so that their
    // centred texts are centred on the dialog (the title's box as wide as the dialog but 10
    // pixels in put its text 10 pixels right of the middle and ran past the dialog's edge).
    auto heading = [&](Handle h) {
        auto* l = w.get<ui_label>(h);
        if (!l) return;
        l->x = x + 10;
        l->y = r;
        l->uiSetWidth = dw - 20;
        // As high as its lines: a label centres its text in its box, and the base picture's
        // box is taller than one line, which drew the text over what stands below its slot.
        l->uiSetHeight = l->uiCurHeight;
        l->lasttext.clear();
        showChild(*l);
        r += l->uiCurHeight;
    };
    heading(uiTitle);
    heading(uiSubTitle);

    for (Handle h : {uiEditBox1, uiEditBox2}) {
        auto* e = w.get<ui_defaults>(h);
        if (!e) continue;
        e->uiVisible = 0;
        if (e->uiTextLabel.empty()) continue;
        e->x = x + intDiv(dw, 2);  // its label stands left of the box
        e->y = r;
        e->uiSetWidth = intDiv(dw, 2) - 50;
        showChild(*e);
        r += e->uiCurHeight + 5;
    }

    if (auto* c = w.get<ui_defaults>(uiCheckBox)) {
        c->uiVisible = 0;
        if (!c->uiTextValue.empty()) {
            const double tw = w.canvas().textWidth(uiFont, c->uiTextValue);
            c->x = x + intDiv(dw - (tw + 150), 2);
            c->y = r;
            c->uiSetWidth = tw + 100;
            showChild(*c);
            r += c->uiCurHeight + 5;
        }
    }
    r += 20;

    // Buttons 1 to n fill the n slots in order; one without a text leaves its slot empty.
    double bx = x + intDiv(dw - (n * width + (n - 1) * gap), 2);
    for (int i = 0; i < n; ++i) {
        if (ui_defaults* b = shown[i]) {
            if (b->uiTextValue.empty()) {
                b->uiVisible = 0;
            } else {
                b->x = bx;
                b->y = r;
                b->uiSetWidth = width;
                showChild(*b);
            }
        }
        bx += width + gap;
    }

    uiSetHeight = r + uiButtonHeight + 10 - y;
    uiSetWidth = uiDialogWidth;
    if (uiDialogPosX == -1) x = intDiv(w.roomWidth() - uiDialogWidth, 2);
    if (uiDialogPosY == -1) y = intDiv(w.roomHeight() - boxHeight(), 2);
}

// ============================================================================ drawing

void ui_dialog::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    World& w = world();
    if (uiVisible == 0) {
        // The title follows through its anchoring; the others keep their own visibility.
        for (Handle h : {uiSubTitle, uiCheckBox, uiEditBox1, uiEditBox2})
            if (auto* c = w.get<ui_defaults>(h)) c->uiVisible = 0;
        for (Handle* h : buttons())
            if (auto* c = w.get<ui_defaults>(*h)) c->uiVisible = 0;
    }
    if (drawsNothing()) return;
    if (uiDrawRounded == 0) uiRadiusX = uiRadiusY = 0;
    drawBackground(canvas);
    layout();
}

void ui_dialog::drawBackground(Canvas& canvas) {
    const Box b = box();
    double ox = b.left, oy = b.top;
    if (uiDrawBackColor == 1 && !uiCustomDrawBack) {
        canvas.roundRect(b.left + 3, b.top + 3, b.right() + 3, b.bottom() + 3, uiRadiusX, uiRadiusY,
                         uiShadowColor, uiShadowColor, false);
        if (uiBackColor2 == 0) uiBackColor2 = uiBackColor;
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor2, uiDrawOutline == 1);
        ox += 2;
        oy += 2;
    } else if (uiCustomDrawBack) {
        uiCustomDrawBack(canvas, b.left, b.top, b.right(), b.bottom(), uiBackColor, uiBackColor2);
    }

    if (uiDialogSprite < 0) return;
    const Picture* pic = world().pictures().find(uiDialogSprite);
    if (!pic) return;
    if (uiSpriteScale == 0)
        canvas.imageStretched(uiDialogSprite, uiSpriteIndex, ox, oy, b.right() - ox,
                              b.bottom() - oy, colors::white, uiAlpha);
    else
        canvas.imageStretched(uiDialogSprite, uiSpriteIndex, ox, oy, pic->width * uiSpriteScale,
                              pic->height * uiSpriteScale, uiImageBlend, uiAlpha);
}

}  // namespace tandrel
