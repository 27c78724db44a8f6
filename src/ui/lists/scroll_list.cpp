#include "tandrel/kit/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/word_wrap.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

constexpr double kTapDistance = 15;  // a release nearer the press than this is a tap
constexpr double kFlingWindowMs = 160;
constexpr double kLargestRowSize = 100000;
constexpr double kSizeSlack = 1e-6;

}  // namespace

double cleanRowSize(double size) {
    return std::isnan(size) ? 0 : std::clamp(size, 0.0, kLargestRowSize);
}

bool reaches(double length, double size) {
    return length >= size - kSizeSlack;
}

double ScrollList::rowHeight() {
    if (rowHeightFont_ != uiFont) {
        rowHeight_ = world().canvas().textHeight(uiFont, "XgpT");
        rowHeightFont_ = uiFont;
    }
    const double th = rowHeight_ * uiYscale + 5;
    return th >= 1 ? th : 1;  // also NaN
}

double ScrollList::along() const {
    const InputState& in = world().input();
    return axis_.horizontal ? in.pointerX() : in.pointerY();
}

double ScrollList::across() const {
    const InputState& in = world().input();
    return axis_.horizontal ? in.pointerY() : in.pointerX();
}

double ScrollList::extent() const {
    return axis_.horizontal ? boxWidth() : boxHeight();
}

// ============================================================================ memo

void ScrollList::wrapMemo() {
    const std::string text = std::move(uiMemo);
    uiMemo.clear();
    drawy = 0;
    wordWrap(world().canvas(), uiFont, text, boxWidth(), 1, items);
    if (axis_.wrapSetsRowHeight) lineheight = rowHeight();
}

// ============================================================================ input

void ScrollList::onPointerPress() {
    ui_defaults::onPointerPress();
    if (!takesPointer() || mouse_move == 1) return;
    mouse_origy = mouse_pressedy = along();
    mouse_origacross = across();
    mouse_move = 1;
    flicked = 0;
    mouse_time = world().clock().micros();
}

void ScrollList::onPointerHeld() {
    if (!takesPointer() || mouse_move == 0 || noscroll == 1) return;
    const double p = along();
    drawy += p - mouse_pressedy;
    mouse_pressedy = p;
}

void ScrollList::onPointerRelease() {
    if (takesPointer()) world().notify(handle(), kRelease, *this);
}

void ScrollList::onPointerLeave() {
    if (takesPointer() && mouse_move == 1) world().notify(handle(), kRelease, *this);
}

void ScrollList::onWheel(int notches) {
    const InputState& in = world().input();
    if (noscroll == 1 || !containsPoint(in.pointerX(), in.pointerY())) return;
    drawy += notches * std::trunc(extent() / 10);  // notches count positive upward
    if (mouse_move == 1 && overPulled()) world().notify(handle(), kRelease, *this);
}

void ScrollList::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    if (number == kRelease)
        releaseHandling();
    else if (number == kWrap)
        wrapMemo();
}

void ScrollList::releaseHandling() {
    endDrag(true);
}

// A drag whose list stopped taking the pointer (a modal opened over it, it was disabled or
// hidden) would otherwise stay on: no spring-back, no credits roll, and the next press taken
// as part of the old drag, measured from its press point.
void ScrollList::endLostDrag() {
    if (mouse_move == 1 && !takesPointer()) endDrag(false);
}

void ScrollList::endDrag(bool mayPick) {
    mouse_move = 0;
    rubberbanding = 0;
    const double p = along();
    if (std::abs(p - mouse_origy) < kTapDistance) {
        // A tap only when the pointer also stayed near the press across the axis: a stroke
        // sideways off the list runs this on leaving it, and neither picks nor flings.
        if (mayPick && std::abs(across() - mouse_origacross) < kTapDistance) {
            int row = tappedRow();
            row = std::min(row, static_cast<int>(items.size()) - 1);
            itemindex = std::max(row, 0);
            reportPick();
        }
        return;
    }
    if (noscroll == 1) return;
    const double t = static_cast<double>(world().clock().micros() - mouse_time) / 1000;
    const double m = std::abs(p - mouse_origy);
    if (t < kFlingWindowMs) flicked = std::abs(50 - t + axis_.flingPerPixel * m);
    if (p < mouse_origy) flicked = -flicked;
    afterFling();
}

// ============================================================================ report

const std::string* ScrollList::pickedItem() const {
    if (itemindex < 0 || itemindex >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(itemindex)];
}

void ScrollList::notifyCombo() {
    if (uiEventNum < 0 || uiComboID.none()) return;
    if (world().get(uiComboID)) world().notify(uiComboID, uiEventNum, *this);
}

void ScrollList::reportPick() {
    notifyEventObject(Reach::typeOnly);
    notifyCombo();
    clickSound();
}

// ============================================================================ step

void ScrollList::onStep() {
    ui_defaults::onStep();
    endLostDrag();
    if (!uiMemo.empty()) world().notify(handle(), kWrap, *this);
    afterMemo();
    mendScrollState();
    fling();
    if (uiCredits == 1 && mouse_move == 0) {
        drawy -= 0.6;
        if (drawy <= bottomline) {
            drawy = 0;
            return;
        }
    }
    springBack();
    if (mouse_move == 1 && overPulled()) world().notify(handle(), kRelease, *this);
}

void ScrollList::fling() {
    if (flicked != 0) {
        if (rubberbanding == 0) {
            drawy += flicked * axis_.flingShare;
            flicked *= 1 - axis_.flingShare;
        } else {
            flicked = 0;
        }
    }
    if (std::abs(flicked) <= axis_.flingEnd) {
        if (axis_.exactFlingEnd) drawy += flicked;
        flicked = 0;
    }
}

void ScrollList::springBack() {
    if (mouse_move == 1) return;
    if (drawy > 0) {
        if (rubberbanding == 0) {
            rubberbanding = 1;
            bandstep = std::trunc(drawy / 6) + 2;
        }
        drawy -= bandstep;
        if (drawy <= 0) {
            drawy = 0;
            rubberbanding = 0;
            flicked = 0;
        }
    }
    // Rows that all fit spring back to the top: a list scrolled down before its rows became
    // fewer would otherwise keep them out of sight, with no drag or wheel to bring them back.
    const double lowest = noscroll == 0 ? bottomline : 0;
    if (drawy < lowest) {
        if (rubberbanding == 0) {
            rubberbanding = 1;
            bandstep = std::abs(std::trunc((drawy - lowest) / 6)) + 2;
        }
        drawy += bandstep;
        if (drawy >= lowest) {
            drawy = lowest;
            rubberbanding = 0;
            flicked = 0;
        }
    }
}

// Only a list that can scroll is over-pulled: when all rows fit, the lowest offset lies above
// 0 and a mere press would count as pulled past it, picking at the press and again at the
// release.
bool ScrollList::overPulled() const {
    if (noscroll == 1) return false;
    const double third = std::trunc(extent() / 3);
    return drawy < bottomline - third || drawy > third;
}

void ScrollList::mendScrollState() {
    if (!std::isfinite(drawy)) drawy = 0;
    if (!std::isfinite(bottomline)) bottomline = 0;
    if (!std::isfinite(flicked)) flicked = 0;
    // A spring-back speed below 2 (a caller's write) would never reach its limit.
    if (rubberbanding == 1 && !(bandstep >= 2)) bandstep = 2;
}

void ScrollList::pulseArrows() {
    curArrowPulse += curArrowSpeed;
    if (curArrowPulse > 1 || curArrowPulse < 0.3) curArrowSpeed = -curArrowSpeed;
}

void ScrollList::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("itemindex", static_cast<double>(itemindex));
    out.add("drawy", drawy);
    out.add("lineheight", lineheight);
}

}  // namespace tandrel
