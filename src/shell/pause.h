#pragma once
// The pause object: the pause button shown during a game and the keeper of the paused state.
// One exists for the whole run (start-up creates it; it is persistent). A pause freezes every
// other instance, shows a snapshot of the screen and a message, and ends with a press.

#include "tandrel/runtime/input_state.h"
#include "tandrel/runtime/instance.h"

namespace tandrel {

class pause : public Instance {
    TANDREL_TYPE(pause, Instance)
  public:
    static constexpr const char* kMessage = "Game Paused!  Press screen to continue...";
    // The button as drawn: a square from its position, room pixels.
    static constexpr double kButtonSize = 20;
    // Frame timer: set to 1 to start a pause in the next frame.
    static constexpr int kStartTimer = 0;

    ImageId pauseImage = noImage;  // owned: freed when the pause ends
    Handle msg_instance;
    // The pause is the player's own (the pause button or the control key): it lasts until a
    // press, whatever the system reports.
    int user_paused = 0;
    int just_unpaused = 0;

    // Whether a press (or its release) at (px, py) is on the button at (bx, by): the square
    // drawn for the mouse; for a finger that square grown about its centre to the least touch
    // target, since a finger that misses the small square would make the toy jump instead.
    static bool onButton(double bx, double by, const InputState& input, double px, double py);
    bool containsPoint(double px, double py) const override;

  protected:
    void onCreate() override;
    void onPointerPress() override;
    void onTimer(int index) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

  private:
    void start();
    void end();
};

}  // namespace tandrel
