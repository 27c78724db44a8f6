#pragma once
// Haptic effects through SDL's rumble on the first device that has one (a gamepad with force
// feedback); on a machine without one every call does nothing.

#include <SDL.h>

#include "tandrel/runtime/haptics.h"

namespace tandrel {

/// Haptics through SDL's rumble.
class SdlHaptics : public Haptics {
  public:
    /// Starts SDL's haptic subsystem and opens the first device that can rumble, if any; the
    /// destructor closes it.
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    /// Whether a device that can rumble was opened.
    bool hasDevice() const { return haptic_ != nullptr; }
    /// A rumble: effect 41 (the game's one vibration) at 0.75 strength for 250 ms, any other
    /// at 0.4 for 120 ms. Nothing without a device.
    void play(int effect) override;
    /// Stops the rumble.
    void stopAll() override;

  private:
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace tandrel
