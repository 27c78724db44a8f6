#pragma once
/// @file
/// What the player did since the last frame.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

/// What the player did since the last frame (World::input()). The front end feeds it between
/// frames; the world reads it during the frame and clears the one-frame edges at the end of
/// it. The primary pointer is the left mouse button or the first touch point. Pointer events
/// that come after a release in the same frame wait for the next one, so that a quick second
/// tap is never paired with the first tap's release (a button would see a whole press and
/// release at once).
class InputState {
  public:
    // --- fed by the front end ---------------------------------------------------------------
    /// The primary pointer moved to (x, y), in room pixels.
    void pointerMove(double x, double y);
    /// The primary pointer went down where it is; ignored while it is down.
    void pointerDown();
    /// A press by a finger: press areas sized for fingers are at least `target` room pixels
    /// square until the next press (the front end knows its scale: kTouchTarget points).
    void touchDown(double target);
    /// The least touch target, in screen points (CSS pixels on the web): the larger of the
    /// platforms' minimums (44 and 48).
    static constexpr double kTouchTarget = 48;
    /// The primary pointer went up; ignored while it is up.
    void pointerUp();
    /// The wheel turned by notches: positive up, negative down. A frame's sum saturates at
    /// kWheelLimit either way, so a flood of notches can neither overflow nor come out as an
    /// absurd scroll.
    void wheel(int notches);
    /// The most notches a frame's wheel sum reaches either way.
    static constexpr int kWheelLimit = 1 << 16;
    /// A key went down (keys.h); a repeat while it is held is no new press, and a code
    /// outside 0 to 255 is ignored.
    void keyDown(int code);
    /// A key went up.
    void keyUp(int code);
    /// Sets whether the platform's shift modifier is held (shift() also counts the shift key).
    void setShift(bool held) { shift_ = held; }
    /// Characters typed, as UTF-8: they join the frame's typed text, which keeps its latest
    /// 1024 bytes (whole characters).
    void typeText(std::string_view utf8);
    /// A paste: the clipboard's text joins the typed characters without its line breaks, up
    /// to a limit far above any text control's (a larger paste keeps its start).
    void pasteText(std::string_view utf8);

    // --- read by the game -------------------------------------------------------------------
    /// The primary pointer's x in room pixels: where it last was, also when it is up.
    double pointerX() const { return x_; }
    /// The primary pointer's y in room pixels.
    double pointerY() const { return y_; }
    /// Whether the primary pointer went down in this frame.
    bool pointerPressed() const { return pressed_; }
    /// Whether the primary pointer is down now.
    bool pointerHeld() const { return held_; }
    /// Whether the primary pointer went up in this frame.
    bool pointerReleased() const { return released_; }
    /// The press held or last released was a finger's (see touchTarget()).
    bool pointerTouch() const { return touchTarget_ > 0; }
    /// The least side of a finger's press areas in room pixels; 0 for the mouse, whose press
    /// areas are the shapes drawn.
    double touchTarget() const { return touchTarget_; }
    /// The wheel's notches in this frame: positive up, negative down.
    int wheelNotches() const { return wheel_; }
    /// Whether the key went down in this frame.
    bool keyPressed(int code) const { return valid(code) && pressedKeys_[code]; }
    /// Whether the key is down now.
    bool keyHeld(int code) const { return valid(code) && heldKeys_[code]; }
    /// Whether the key went up in this frame.
    bool keyReleased(int code) const { return valid(code) && releasedKeys_[code]; }
    /// Keys that went down in this frame, in the order they did.
    const std::vector<int>& keysPressed() const { return pressedList_; }
    /// Keys that went up in this frame, in the order they did.
    const std::vector<int>& keysReleased() const { return releasedList_; }
    /// Keys down now, by code.
    std::vector<int> keysHeld() const;
    /// Whether shift is held: the modifier or the shift key.
    bool shift() const { return shift_ || keyHeld(16); }
    /// The characters typed for this frame; text controls read and empty it, and the end of
    /// the frame drops what none took.
    std::string& typedText() { return typed_; }

    /// Clears the one-frame edges; the world calls it at the end of each frame.
    void endFrame();

  private:
    struct PointerEvent {
        enum Kind { Move, Down, Up } kind;
        double x, y;
        double touchTarget = 0;  ///< a press's: 0 for the mouse
    };
    void applyPointer(const PointerEvent& e);

    static bool valid(int code) { return code >= 0 && code < kKeys; }
    static constexpr int kKeys = 256;
    static constexpr std::size_t kDeferredLimit = 256;
    static constexpr std::size_t kTypedLimit = 1024;
    static constexpr std::size_t kPasteLimit = 64 * 1024;

    double x_ = 0, y_ = 0;
    bool pressed_ = false, held_ = false, released_ = false;
    double touchTarget_ = 0;
    std::vector<PointerEvent> deferred_;  ///< after this frame's release, for the next frame
    int wheel_ = 0;
    bool shift_ = false;
    std::array<bool, kKeys> heldKeys_{}, pressedKeys_{}, releasedKeys_{};
    std::vector<int> pressedList_, releasedList_;
    std::string typed_;
};

}  // namespace tandrel
