#include "shell/pause.h"

#include <algorithm>
#include <cmath>

#include "shell/globals.h"
#include "tandrel/kit/show_msg.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void pause::onCreate() {
    sprite = world().pictures().idOf("pause_button");
    persistent = true;
    depth = -1000;  // in front of the game; its message bubble goes in front of it
}

bool pause::onButton(double bx, double by, const InputState& input, double px, double py) {
    const double half = std::max(kButtonSize, input.touchTarget()) / 2;
    const double cx = bx + kButtonSize / 2, cy = by + kButtonSize / 2;
    return std::fabs(px - cx) <= half && std::fabs(py - cy) <= half;
}

bool pause::containsPoint(double px, double py) const {
    return onButton(x, y, world().input(), px, py);
}

void pause::onPointerPress() {
    // A hidden button (the menu is showing) does not pause; a press on it during a pause ends
    // the pause (in the step) like any press, rather than start the next one.
    if (!visible || globals(world()).game_paused == 1) return;
    user_paused = 1;
    setTimer(kStartTimer, 1);
}

void pause::onTimer(int index) {
    if (index == kStartTimer && globals(world()).game_paused == 0) start();
}

void pause::start() {
    Globals& g = globals(world());
    pauseImage = world().canvas().snapshot();
    g.game_paused = 1;
    world().deactivateAllExcept(handle());
    msg_instance = show_msg(world(), 0, kMessage, colors::white, 0, 1, colors::navy, 0, 150, 400);
    if (Instance* msg = world().get(msg_instance)) msg->depth = depth - 10;
    just_unpaused = 0;
}

void pause::onStep() {
    if (globals(world()).game_paused != 1) return;
    const bool osPaused = world().system().osPaused();
    if ((user_paused == 0 && !osPaused) || world().input().pointerPressed()) end();
}

void pause::end() {
    globals(world()).game_paused = 0;
    world().activateAll();
    if (pauseImage != noImage) {
        world().canvas().freeImage(pauseImage);
        pauseImage = noImage;
    }
    world().destroy(msg_instance);
    msg_instance = noone;
    just_unpaused = 1;
    user_paused = 0;
}

void pause::onDraw(Canvas& canvas) {
    if (globals(world()).game_paused == 1 && pauseImage != noImage)
        canvas.image(pauseImage, 0, 0, 0);
    else
        drawSelf(canvas);
}

}  // namespace tandrel
