#pragma once

namespace tandrel {

/// Plays the synthesised sounds by asset number.
class Sound {
  public:
    virtual ~Sound() = default;
    /// Higher priority wins a voice when the mixer is full.
    virtual void play(int sound, int priority, bool loop) = 0;
    /// Stops every playing instance of a sound.
    virtual void stop(int sound) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(int sound) const = 0;
};

}  // namespace tandrel
