#pragma once
// A world with every platform service faked and a recording canvas: the driver of logic tests.
// Input given here reaches the world in the next frame.

#include "platform/headless/fake_services.h"
#include "platform/headless/recording_canvas.h"
#include "runtime/world.h"

namespace tandrel {

class HeadlessPlatform {
  public:
    HeadlessPlatform();

    FakeSound sound;
    FakeHaptics haptics;
    MemorySettingsStore settings;
    FakeTextDialog dialog;
    FakeSystem system;
    FakeBrowser browser;
    FakeSocial social;
    FakeGameServices gameServices;
    FakeClock clock;
    RecordingCanvas canvas;
    World world;

    // Runs frames; the canvas log then holds the last frame's drawing.
    void frame();
    void frames(int n);

    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    // Press in one frame, release in the next.
    void tap(double x, double y);
    void keyDown(int code);
    void keyUp(int code);
    void type(const std::string& text);
    void paste(const std::string& text);
    void wheel(int notches);

  private:
    Services services();
};

}  // namespace tandrel
