/*
 * Drives a world by hand: the input methods write to the world's input state, and frame() runs the
 * host once on a fresh canvas log, then moves the fake clock on.
 */
#include "tandrel/headless/headless_platform.h"

namespace tandrel {

HeadlessPlatform::HeadlessPlatform() : host(services(), canvas), world(host.world()) {}

void HeadlessPlatform::frame() {
    canvas.resetLog();
    host.frame();
    // A rate of zero or less counts as 30, so the division never meets a zero; it drops the
    // fraction, giving 1000000 / 30 = 33333.
    const int fps = world.fps() > 0 ? world.fps() : 30;
    clock.advance(1000000 / fps);
}

void HeadlessPlatform::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void HeadlessPlatform::move(double x, double y) {
    world.input().pointerMove(x, y);
}

void HeadlessPlatform::press(double x, double y) {
    move(x, y);
    world.input().pointerDown();
}

void HeadlessPlatform::release(double x, double y) {
    move(x, y);
    world.input().pointerUp();
}

void HeadlessPlatform::tap(double x, double y) {
    press(x, y);
    // Only the press gets its frame here; the release waits for the caller's next one.
    frame();
    release(x, y);
}

void HeadlessPlatform::keyDown(int code) {
    world.input().keyDown(code);
}
void HeadlessPlatform::keyUp(int code) {
    world.input().keyUp(code);
}
void HeadlessPlatform::type(const std::string& text) {
    world.input().typeText(text);
}

void HeadlessPlatform::paste(const std::string& text) {
    world.input().pasteText(text);
}
void HeadlessPlatform::wheel(int notches) {
    world.input().wheel(notches);
}

}  // namespace tandrel
