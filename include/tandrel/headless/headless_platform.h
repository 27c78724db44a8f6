#pragma once
// A world with every platform service faked and a recording canvas: the driver of logic tests,
// and the template of a front end (services and a canvas handed to a WorldHost). Input given
// here reaches the world in the next frame.

#include "tandrel/headless/fake_service_set.h"
#include "tandrel/headless/recording_canvas.h"
#include "tandrel/runtime/world_host.h"

namespace tandrel {

/// A world on faked services and a recording canvas, run frame by frame from a test; input
/// given here reaches the world in the next frame().
class HeadlessPlatform : public FakeServiceSet {
  public:
    /// A fresh world on this platform's fakes and canvas, before its first frame; not copyable,
    /// as the world holds this platform's addresses.
    HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    RecordingCanvas canvas;  ///< every frame draws here; frame() empties its log first
    WorldHost host;          ///< owns the world; add input feeds here
    World& world;            ///< the host's

    /// @name Frames
    ///@{

    /// Runs one frame, or `n`: the host's feeds, then the world's frame, then one frame's time
    /// on the clock (1/fps seconds; 30 fps when the world has no rate). The canvas log then
    /// holds the last frame's drawing.
    void frame();
    void frames(int n);
    ///@}

    /// @name Input
    ///@{

    /// The pointer moved to, or pressed or released at, a point in room pixels.
    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    /// A press, one frame run, then a release: press in one frame, release in the next.
    void tap(double x, double y);
    /// A key pressed, by the game's key code (tandrel/runtime/keys.h).
    void keyDown(int code);
    /// A key released, by the game's key code.
    void keyUp(int code);
    /// Characters typed (UTF-8), as a keyboard's text input gives them.
    void type(const std::string& text);
    /// A paste of `text` (UTF-8): it joins the typed characters without its line breaks.
    void paste(const std::string& text);
    /// The mouse wheel turned by `notches`: positive up, negative down.
    void wheel(int notches);
    ///@}
};

}  // namespace tandrel
