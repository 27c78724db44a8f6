#pragma once
// Haptic effects through SDL's rumble on the first device that has one (a gamepad with force
// feedback); on a machine without one every call does nothing.

#include <SDL.h>

#include "tandrel/runtime/haptics.h"

namespace tandrel {

class SdlHaptics : public Haptics {
  public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool hasDevice() const { return haptic_ != nullptr; }
    void play(int effect) override;
    void stopAll() override;

  private:
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace tandrel
