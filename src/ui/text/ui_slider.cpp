#include "tandrel/kit/ui_slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

std::string ui_slider::valueText(double value) {
    char buf[32];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    else
        std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

void ui_slider::onCreate() {
    ui_defaults::onCreate();
    uiSelectSize = std::trunc(boxHeight() / 2);
}

// ============================================================================ pointer

// No focus taking: a press on the slider leaves the focus where it was, even once a combobox
// has turned focus tracking on for every control.
void ui_slider::onPointerPress() {
    if (!takesPointer() || mouse_move == 1) return;
    const double px = world().input().pointerX();
    if (std::fabs(px - select_xpos) < uiSelectSize) {
        mouse_move = 1;
        grab_x = px;
        grab_value = uiValue;
    }
}

void ui_slider::onPointerHeld() {
    if (mouse_move == 1) world().notify(handle(), kUpdate, *this);
}

// A release off the slider leaves the drag on: the next hold over it takes the value again.
void ui_slider::onPointerRelease() {
    world().notify(handle(), kUpdate, *this);
    mouse_move = 0;
}

void ui_slider::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    if (number == kUpdate) update();
}

void ui_slider::update() {
    if (!takesPointer() || mouse_move == 0) return;
    // The draw stepped the value: the click follows a change of the stepped value.
    if (uiValue != last_per) {
        last_per = uiValue;
        clickSound();
    }
    const Box b = box();
    const double px = world().input().pointerX();
    if (!(px > b.left)) return;
    const double span = b.width - 2 * uiSelectSize;
    // The knob is drawn at a whole pixel, which maps back to a value a little off the one it
    // shows (50 drawn at x 199 reads 49.91, which steps to 45): the value moves by the
    // pointer's movement from the grab instead, so a press that does not move changes nothing.
    // A slider no wider than its knob has no track to slide along: either end, by side.
    const double value = span > 0 ? grab_value + (uiMax - uiMin) * (px - grab_x) / span
                                  : (px > b.left + b.width / 2 ? uiMax : uiMin);
    const double lo = std::min(uiMin, uiMax), hi = std::max(uiMin, uiMax);
    uiValue = std::clamp(value, lo, hi);
    notifyEventObject(Reach::typeOnly);
}

// ============================================================================ drawing

void ui_slider::step() {
    if (!(uiInterval > 0)) return;
    const double q = uiValue / uiInterval;
    // A multiple of a fractional interval divides a rounding error short of a whole number
    // (0.7 / 0.1): it is a multiple all the same, not one to step down.
    if (std::fabs(q - std::round(q)) <= 1e-9 * std::max(1.0, std::fabs(q))) return;
    uiValue = std::trunc(q) * uiInterval;
}

double ui_slider::knobX(const Box& b) const {
    const double fraction = uiMax == uiMin ? 0 : (uiValue - uiMin) / (uiMax - uiMin);
    return b.left + uiSelectSize + std::round((b.width - 2 * uiSelectSize) * fraction);
}

void ui_slider::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    const Box b = box();

    const double m = std::trunc((b.height - uiLineWidth) / 2);
    const double x2 = b.left + b.width - 2, y1 = b.top + m, y2 = b.top + m + uiLineWidth;
    if (uiDrawBackColor == 1) {
        if (uiBackColor2 == 0) uiBackColor2 = uiBackColor;
        canvas.rect(b.left, y1, x2, y2, uiBackColor, uiBackColor, uiBackColor2, uiBackColor2,
                    uiDrawOutline == 1);
    }
    if (uiBorderColor != 0) canvas.rect(b.left, y1, x2, y2, uiBorderColor, true);

    step();
    select_xpos = knobX(b);
    select_ypos = b.top + std::trunc(b.height / 2);
    const double r = uiSelectSize;
    if (uiSlideSprite >= 0) {
        canvas.image(uiSlideSprite, 0, select_xpos, select_ypos);
    } else {
        canvas.ellipse(select_xpos - r, select_ypos - r, select_xpos + r, select_ypos + r,
                       uiHiliteColor, uiHiliteColor2, false);
        if (uiBorderColor != 0)
            canvas.ellipse(select_xpos - r, select_ypos - r, select_xpos + r, select_ypos + r,
                           uiBorderColor, uiBorderColor, true);
    }

    if (auto* label = world().get<ui_defaults>(uiUpdateLabel))
        label->uiTextValue = valueText(uiValue);
}

void ui_slider::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("uiValue", uiValue);
    out.add("select_xpos", select_xpos);
    out.add("select_ypos", select_ypos);
}

}  // namespace tandrel
