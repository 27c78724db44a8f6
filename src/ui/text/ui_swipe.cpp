/*
 * Turns a press and the release after it into at most one swipe direction, measured from the
 * position and time the press stored.
 */
#include "tandrel/kit/ui_swipe.h"

#include <cmath>

#include "tandrel/runtime/world.h"

namespace tandrel {

void ui_swipe::onGlobalPress() {
    ui_defaults::onGlobalPress();
    World& w = world();
    mouse_origx = w.input().pointerX();
    mouse_origy = w.input().pointerY();
    mouse_time = w.clock().micros();
}

void ui_swipe::onGlobalRelease() {
    ui_defaults::onGlobalRelease();
    // Cleared before the early returns, so a slow or short stroke leaves no earlier direction set.
    SwipedLeft = SwipedRight = SwipedUp = SwipedDown = 0;
    World& w = world();
    const double dx = w.input().pointerX() - mouse_origx;
    const double dy = w.input().pointerY() - mouse_origy;
    const double elapsed = static_cast<double>(w.clock().micros() - mouse_time) / 1000;
    if (elapsed > kMaxMillis) return;
    // The room's width scales vertical strokes too: 0.25 in a room 800 wide asks for 200 either
    // way.
    const double length = uiSwipeLength * w.roomWidth();
    if (std::fabs(dx) < length && std::fabs(dy) < length) return;
    // With a length of 0 or less a stroke that did not move would count as "up".
    if (dx == 0 && dy == 0) return;
    // A tie counts as vertical: dx 200, dy 200 sets SwipedDown.
    if (std::fabs(dx) > std::fabs(dy))
        (dx > 0 ? SwipedRight : SwipedLeft) = 1;
    else
        (dy > 0 ? SwipedDown : SwipedUp) = 1;
    notifyEventObject(Reach::typeOnly);
}

}  // namespace tandrel
