#pragma once
// A world with every platform service faked and a recording canvas: the driver of logic tests,
// and the template of a front end (services and a canvas handed to a WorldHost). Input given
// here reaches the world in the next frame.

#include "tandrel/headless/fake_service_set.h"
#include "tandrel/headless/recording_canvas.h"
#include "tandrel/runtime/world_host.h"

namespace tandrel {

class HeadlessPlatform : public FakeServiceSet {
  public:
    HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    RecordingCanvas canvas;
    WorldHost host;
    World& world;  ///< the host's

    /// Runs frames (the host's feeds, then the world's frame, then one frame's time on the
    /// clock); the canvas log then holds the last frame's drawing.
    void frame();
    void frames(int n);

    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    /// Press in one frame, release in the next.
    void tap(double x, double y);
    void keyDown(int code);
    void keyUp(int code);
    void type(const std::string& text);
    void paste(const std::string& text);
    void wheel(int notches);
};

}  // namespace tandrel
