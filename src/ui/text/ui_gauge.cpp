/*
 * Draws a percentage as a horizontal bar whose value can jump or glide to a new one. A draw takes
 * a pending uiSetValue, advances the glide by one step, then picks colour and blinking from the
 * value reached, so speed and flashing are counted in drawn frames. curValue is what the bar
 * shows, while uiValue already holds the target.
 */
#include "tandrel/kit/ui_gauge.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr Color kTrackTint = 8421504;  // grey
}

// ============================================================================ value

// A value that is not a finite number is dropped: the gauge keeps what it shows.
void ui_gauge::takeValue() {
    // -1 stands for no request; resetting to it below makes a request count once.
    if (uiSetValue != -1) {
        if (std::isfinite(uiSetValue)) {
            // A glide needs a positive speed to end; without one the value jumps.
            if (uiAniDraw == 1 && shown_ && uiAniSpeed > 0) {
                // The signed distance is taken from the value shown now, so a request during a
                // glide carries on from where the bar is.
                curValueMove = uiSetValue - curValue;
                glideTarget_ = uiSetValue;
            } else {
                curValue = uiSetValue;
                shown_ = true;
                curValueMove = 0;
            }
            uiValue = uiSetValue;
        }
        uiSetValue = -1;
    }
    // Without a request the first draw takes uiValue at once, with no glide from 0.
    if (!shown_) {
        curValue = std::isfinite(uiValue) ? uiValue : 0;
        shown_ = true;
    }
}

// From 20 to 50 at speed 8 the value goes 28, 36, 44, 50: the last step is cut to the 6 that
// remain.
void ui_gauge::glide() {
    if (curValueMove == 0) return;
    if (curValueMove > 0) {
        curValue += std::min(curValueMove, uiAniSpeed);
        curValueMove = std::max(curValueMove - uiAniSpeed, 0.0);
    } else {
        curValue -= std::min(-curValueMove, uiAniSpeed);
        curValueMove = std::min(curValueMove + uiAniSpeed, 0.0);
    }
    // The sum of the steps may miss a fractional target by a rounding error.
    if (curValueMove == 0) curValue = glideTarget_;
}

// ============================================================================ drawing

void ui_gauge::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    const Box b = box();
    if (uiDrawSquare == 1) uiRadiusX = uiRadiusY = 0;
    if (uiDrawBackColor == 1)
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor, false);

    takeValue();
    glide();
    const double barWidth = std::round(curValue / 100 * b.width);
    Color color = uiBarColor;
    bool leftOut = false;
    // Tested first, so uiBarLevel2 wins where both levels apply. With uiBarFlash 4 the bar is left
    // out at counts 1, 5, 9, one frame in four; with 1 the remainder is never 1 and nothing
    // blinks.
    if (curValue < uiBarLevel2) {
        color = uiBarColor3;
        leftOut = uiBarFlash > 0 && curAniCounter % uiBarFlash == 1;
        ++curAniCounter;
    } else if (curValue < uiBarLevel) {
        color = uiBarColor2;
    }

    if (uiBarSprite >= 0 && world().pictures().find(uiBarSprite)) {
        drawBarImage(canvas, b, barWidth, color, leftOut);
    } else if (curValue > 0 && !leftOut) {
        canvas.roundRect(b.left, b.top, b.left + barWidth, b.bottom(), uiRadiusX, uiRadiusY, color,
                         color, false);
    }

    if (uiDrawBackColor == 1)
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBorderColor,
                         uiBorderColor, true);
}

// The caps keep their width; the middle stretches. A bar too short for both caps shows the
// outer halves of the caps side by side.
void ui_gauge::drawBarImage(Canvas& canvas, const Box& b, double barWidth, Color color,
                            bool leftOut) {
    // onDraw has checked that the picture exists; another caller would have to do the same before
    // this dereference.
    const Picture& pic = *world().pictures().find(uiBarSprite);
    const double cw = pic.width, ch = pic.height, h = b.height;
    auto pieces = [&](double w, Color tint, double alpha) {
        canvas.imageStretched(uiBarSprite, 0, b.left, b.top, cw, h, tint, alpha);
        // A bar 200 wide with caps of 12 gets a middle of 176.
        canvas.imageStretched(uiBarSprite, 1, b.left + cw, b.top, w - 2 * cw, h, tint, alpha);
        canvas.imageStretched(uiBarSprite, 2, b.left + w - cw, b.top, cw, h, tint, alpha);
    };
    pieces(b.width, kTrackTint, 0.5);
    // In a blink frame the track stays and only the coloured bar is missing.
    if (leftOut) return;
    if (barWidth > 2 * cw) {
        pieces(barWidth, color, 1);
        return;
    }
    // With caps of 12, a bar of 15 gives t = 7: the left cap shows its first 7 columns and the
    // right cap is read from column 5.
    const double t = std::max(std::trunc(barWidth / 2), 0.0);
    if (!(t > 0)) return;
    const double rows = std::min(h, ch), yscale = ch > 0 ? h / ch : 1;
    canvas.imagePart(uiBarSprite, 0, 0, 0, t, rows, b.left, b.top, 1, yscale, color, 1);
    canvas.imagePart(uiBarSprite, 2, cw - t, 0, t - 1, rows, b.left + t, b.top, 1, yscale, color,
                     1);
}

void ui_gauge::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("curValue", curValue);
}

}  // namespace tandrel
