#pragma once
// Haptic effects as navigator.vibrate patterns; browsers without it ignore them.

#include "tandrel/runtime/haptics.h"

namespace tandrel {

class WebHaptics : public Haptics {
  public:
    void play(int effect) override;
    void stopAll() override;
};

}  // namespace tandrel
