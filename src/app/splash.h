#pragma once
// The splash sequencer: creates the start-up object, raises and fades the splash picture in and
// out, and moves on to the game room 70 frames after launch.

#include "tandrel/runtime/instance.h"

namespace tandrel {

class splash : public Instance {
    TANDREL_TYPE(splash, Instance)

  protected:
    void onCreate() override;
    void onTimer(int index) override;
};

}  // namespace tandrel
