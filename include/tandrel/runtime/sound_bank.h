#pragma once
/// @file
/// Sound clips and the world's bank of them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

/// One of the game's sounds: mono PCM synthesised by code, played by whichever sound service
/// runs. A clip may come with a synthesiser that makes its samples when it is first looked
/// up, so start-up does not wait for the music.
struct SoundClip {
    std::string name;            ///< what SoundBank::idOf finds it by; kept when synthesised
    int sampleRate = 44100;      ///< samples a second
    std::vector<float> samples;  ///< mono, -1 to 1
    /// The length in seconds (0 without a sample rate).
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
    /// Replaces the clip at its first lookup in a bank, then is dropped; it must own what it uses.
    std::function<SoundClip()> synth = nullptr;
};

/// A clip named `name` that `make` synthesises when it is first looked up.
SoundClip deferredClip(std::string name, std::function<SoundClip()> make);

/// The world's sounds by asset number (World::sounds()); it owns them for its whole life.
class SoundBank {
  public:
    /// Adds a clip and returns its asset number, the next one from 0.
    int add(SoundClip clip);
    /// The clip with its samples, or null for a number not in the bank: the first lookup of a
    /// deferred clip synthesises it. The pointer stays valid until the next add.
    const SoundClip* find(int id) const;
    /// Synthesises one clip that has not been looked up yet; false when none is left.
    bool synthesiseNext();
    /// Gives a clip that was never looked up the samples synthesised elsewhere (a worker of
    /// the page); false if it has no synthesiser left.
    bool adopt(int id, int sampleRate, std::vector<float> samples);
    /// The asset number of the clip with this name, or -1.
    int idOf(std::string_view name) const;
    /// The number of clips; asset numbers run from 0 to below it.
    int count() const { return static_cast<int>(clips_.size()); }

  private:
    static void synthesise(SoundClip& clip);

    /// Synthesising on lookup fills in the samples, never changes what a clip is.
    mutable std::vector<SoundClip> clips_;
    std::size_t unsynthesised_ = 0;  ///< clips before this one are synthesised
};

}  // namespace tandrel
