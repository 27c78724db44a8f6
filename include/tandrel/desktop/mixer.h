#pragma once
// The desktop's small software mixer: a fixed number of voices over the world's synthesised
// clips, resampled to the output rate. Plain C++, driven from the audio callback by SdlSound,
// which serialises every call. A clip's samples must stay alive and unchanged while it plays
// (the world's sound bank keeps them for the world's life).

#include <cstdint>
#include <vector>

#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

/// A software mixer of up to kVoices clips at once, mixed into float samples. Not thread-safe:
/// its user serialises every call. A clip's samples must stay alive and unchanged while it plays.
class Mixer {
  public:
    static constexpr int kVoices = 16;  ///< clips that play at once

    /// A mixer for output at `outputRate` samples a second (44100 for a rate below 1).
    explicit Mixer(int outputRate = 44100) : rate_(outputRate > 0 ? outputRate : 44100) {}

    /// Starts a clip. With every voice busy, it takes the voice of the lowest priority (the
    /// oldest of those) if that is not above its own; otherwise it is not played.
    void play(int sound, const SoundClip& clip, int priority, bool loop);
    /// Stops every playing instance of a sound.
    void stop(int sound);
    /// Stops every voice.
    void stopAll() { voices_.clear(); }
    /// Whether a voice plays the sound; a one-shot clip stops at its end, a looped one never.
    bool isPlaying(int sound) const;
    /// The voices busy now, 0 to kVoices.
    int voices() const { return static_cast<int>(voices_.size()); }

    /// Writes the voices' mix over `out`: `frames` frames of `channels` interleaved samples,
    /// each clamped to -1..1. One-shot voices that reach their clip's end are freed.
    void mix(float* out, int frames, int channels);

  private:
    struct Voice {
        int sound;
        const float* samples;
        std::size_t length;
        double position;
        double step;
        int priority;
        bool loop;
        std::uint64_t started;
    };
    std::vector<Voice> voices_;
    int rate_;
    std::uint64_t nextStart_ = 0;
};

}  // namespace tandrel
