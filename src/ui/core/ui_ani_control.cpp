/*
 * Animates one control by stepping a value along a curve and writing it into that control's
 * fields. onStep looks the control up, runs setUp once, then lets apply write the current value
 * before curveStep works out the next. At the end the object destroys itself or starts over,
 * depending on KillEase. Only the glow is drawn here; the other kinds show through the control's
 * own drawing or through effects.
 */
#include "tandrel/kit/ui_ani_control.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/easing.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

double ui_ani_control::curveValue(int curve, double t, double b, double c, double d) {
    if (curve == 40) {
        // The value is s minus a shrinking power of s. With s 100 and d 10, time 0 gives 0, time 5
        // gives 90 and time 10 gives 99.
        const double s = c - b;
        if (d <= 0) return s - 1;
        // Sign-preserving, so a negative span mirrors the curve instead of giving no number.
        const double p = std::pow(std::abs(s), (d - t) / d);
        return s >= 0 ? s - p : s + p;
    }
    // Without a duration the curve jumps straight to its end.
    if (d <= 0) return b + c;
    return ease(curve, t, b, c, d);
}

double ui_ani_control::moveAim(int curve, double duration, double from, double to) {
    const double span = std::abs(to - from);
    if (span == 0) return to;
    // Curve 40 falls short by one unit whatever its span, so the aimed move lands on `to`.
    const double shortfall = span - curveValue(curve, duration, 0, span, duration);
    // From 0 to 100 on curve 40 the shortfall is 1, so the aim is 101; from 100 to 0 it is -1.
    return to > from ? to + shortfall : to - shortfall;
}

void ui_ani_control::curveStep() {
    // The end time is included: counting from 0, a duration of 10 yields eleven values, and the
    // call after them sets EaseDone.
    if (EaseCurTime <= EaseDur) {
        EaseCurValue = curveValue(EaseType, EaseCurTime, EaseStart, EaseEnd, EaseDur);
        EaseCurTime += 1;
    } else {
        EaseDone = 1;
    }
}

void ui_ani_control::onStep() {
    if (StartEase == 0) return;
    ui_defaults* c = world().get<ui_defaults>(EaseControl);
    if (!c) {
        destroy();
        return;
    }
    // Waits for the first running step, so setUp measures from where the control is then.
    if (initvars == 1) {
        setUp(*c);
        initvars = 0;
    }
    if (!apply(*c)) {
        destroy();
        return;
    }
    // Must follow apply: the last value is written in the same step that sets EaseDone, before the
    // object can be destroyed below.
    curveStep();
    if (EaseDone == 1) {
        if (EaseKind == ease_kind::popUp) {
            c->uiAniPulse = 0;
        } else if (EaseKind == ease_kind::popDown) {
            // Undone in the step that hides the control, so it has its normal size and opacity
            // when shown again.
            c->uiAniPulse = 0;
            c->uiAniFading = 0;
            c->uiVisible = 0;
        }
        if (KillEase == 1) {
            destroy();
        } else {
            // setUp gives EaseStart the value 0 for every kind it handles, so it also serves as
            // the restart time.
            EaseCurTime = EaseStart;
            EaseDone = 0;
        }
    }
}

void ui_ani_control::setUp(ui_defaults& c) {
    switch (EaseKind) {
        case ease_kind::move:
            c.uiAniX = c.uiMoveX - c.x;
            c.uiAniY = c.uiMoveY - c.y;
            EaseStart = 0;
            // A move runs along one axis: with offsets 30 and 40 only x changes.
            if (c.uiAniX != 0) {
                // EaseEnd holds the distance; the sign stays in uiAniX, where apply reads the
                // direction.
                EaseEnd = std::abs(c.uiAniX);
                c.uiAniY = 0;
            } else {
                EaseEnd = std::abs(c.uiAniY);
                c.uiAniX = 0;
            }
            break;
        case ease_kind::pulse:
        case ease_kind::wobble:
        case ease_kind::fading:
        case ease_kind::glowing:
            EaseStart = 0;
            // A full turn brings the sine back to 0, so the repeat joins without a jump.
            EaseEnd = kTwoPi;
            KillEase = 0;
            break;
        case ease_kind::sparkle:
            EaseStart = 0;
            EaseEnd = 100;
            EaseType = 1;
            KillEase = 0;
            break;
        case ease_kind::popUp:
        case ease_kind::popDown:
        case ease_kind::hoverZoomIn:
        case ease_kind::hoverZoomOut:
            EaseStart = 0;
            EaseEnd = 100;
            break;
        default:
            break;
    }
}

bool ui_ani_control::apply(ui_defaults& c) {
    const double v = EaseCurValue;
    switch (EaseKind) {
        case ease_kind::move:
            // Moving from 20 to 100 makes uiAniX 80, so v 0 gives 20 and v 80 gives 100.
            if (c.uiAniX > 0) c.x = c.uiMoveX - c.uiAniX + v;
            if (c.uiAniX < 0) c.x = c.uiMoveX + std::abs(c.uiAniX) - v;
            if (c.uiAniY > 0) c.y = c.uiMoveY - c.uiAniY + v;
            if (c.uiAniY < 0) c.y = c.uiMoveY + std::abs(c.uiAniY) - v;
            break;
        case ease_kind::pulse:
            c.uiAniPulse = c.uiPulse * std::sin(v);
            break;
        case ease_kind::wobble:
            c.uiAniWobble = c.uiWobble * std::sin(v);
            break;
        case ease_kind::fading:
            c.uiAniFading = c.uiFading * std::sin(v);
            break;
        case ease_kind::glowing:
            c.CurFading = c.uiGlowing * std::sin(v);
            break;
        case ease_kind::sparkle:
            sparkle(c);
            break;
        case ease_kind::popUp:
            // Holds at -0.55 until v passes 45, then rises to 0 at v 100.
            c.uiAniPulse = std::max(v - 100, -55.0) / 100;
            break;
        case ease_kind::popDown:
            // The shrink stops at -0.6 when v is 60, while the fade goes on to 1.
            c.uiAniPulse = -std::min(v, 60.0) / 100;
            c.uiAniFading = v / 100;
            break;
        case ease_kind::hoverZoomIn:
            // The pointer has left, so the zoom is dropped and false makes onStep destroy this
            // object.
            if (c.isHovering != 1) {
                c.uiAniPulse = 0;
                return false;
            }
            // With uiHoverInfo 1.2, v 50 gives a pulse of 0.1.
            c.uiAniPulse = (c.uiHoverInfo - 1) * v / 100;
            break;
        case ease_kind::hoverZoomOut:
            if (c.isHovering != 0) {
                c.uiAniPulse = 0;
                return false;
            }
            // The same zoom run backwards: full at v 0, none at v 100.
            c.uiAniPulse = (c.uiHoverInfo - 1) * (100 - v) / 100;
            break;
        default:
            break;
    }
    return true;
}

void ui_ani_control::sparkle(ui_defaults& c) {
    // 0 means no sparks and must not reach the division below.
    if (c.uiSparkle == 0 || c.uiEnabled != 1) return;
    const double v = EaseCurValue;
    // Sparks come at multiples of this number: 25 allows them at 0, 25, 50, 75 and 100.
    const double s = c.uiSparkle;
    // The curve's whole values come out of real arithmetic: allow for its rounding.
    if (std::abs(v - std::round(v / s) * s) > 1e-6) return;
    World& w = world();
    const Box b = c.box();
    const double px = b.left + w.random().real(b.width);
    const double py = b.top + w.random().real(b.height);
    const auto size = static_cast<EffectSize>(w.random().integer(2));
    const Color color = mixColor(colors::white, colors::yellow, w.random().integer(10) / 10.0);
    w.effects().create(EffectKind::spark, px, py, size, color, EffectLayer::above);
}

void ui_ani_control::onDraw(Canvas& canvas) {
    if (EaseKind != ease_kind::glowing || StartEase == 0) return;
    const ui_defaults* c = world().get<ui_defaults>(EaseControl);
    if (!c) return;
    // The glow belongs to the control's looks: a hidden control shows none of it.
    if (c->CurFading > 0 && !c->drawsNothing()) {
        const Box b = c->box();
        canvas.setAlpha(c->CurFading);
        canvas.setBlend(Blend::add);
        canvas.ellipse(b.left, b.top, b.right(), b.bottom(), colors::white, colors::black, false);
        canvas.setBlend(Blend::normal);
    }
    canvas.setAlpha(c->uiAlpha);
}

}  // namespace tandrel
