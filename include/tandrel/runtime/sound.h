#pragma once
/// @file
/// The sound service.

namespace tandrel {

/// Plays the synthesised sounds by asset number (World::sounds()).
class Sound {
  public:
    virtual ~Sound() = default;
    /// Starts a sound, once or looping until stopped. Higher priority wins a voice when the
    /// mixer is full.
    virtual void play(int sound, int priority, bool loop) = 0;
    /// Stops every playing instance of a sound.
    virtual void stop(int sound) = 0;
    /// Stops every sound.
    virtual void stopAll() = 0;
    /// Whether any instance of the sound is playing.
    virtual bool isPlaying(int sound) const = 0;
};

}  // namespace tandrel
