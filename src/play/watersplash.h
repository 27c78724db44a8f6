#pragma once
// watersplash: the splash where the toy fell into the water. It pops up on creation, starts
// fading out after 30 frames and destroys itself 50 frames after creation. The game controller
// creates it 50 pixels left of and 10 above the toy's last position.

#include "tandrel/kit/ui_image.h"

namespace tandrel {

class watersplash : public ui_image {
    TANDREL_TYPE(watersplash, ui_image)

  public:
    static constexpr double kWidth = 150, kHeight = 38;
    static constexpr int kFadeTimer = 0, kEndTimer = 1;
    static constexpr int kFadeAfter = 30, kEndAfterFade = 20;

  protected:
    void onCreate() override;
    // Its own timers 0 and 1 take the place of the button's completed press on timer 0.
    void onTimer(int index) override;
};

}  // namespace tandrel
