#pragma once
/// @file
/// The vibration service.

namespace tandrel {

/// Vibrates the device, where it can: a platform without a vibrator does nothing.
class Haptics {
  public:
    virtual ~Haptics() = default;
    /// Plays vibration `effect`; the numbers are the game's, each platform gives them a length
    /// and strength of its own.
    virtual void play(int effect) = 0;
    /// Stops any vibration playing.
    virtual void stopAll() = 0;
};

}  // namespace tandrel
