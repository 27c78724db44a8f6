#pragma once
// The game's sounds by asset number: mono PCM synthesised by code, played by whichever sound
// service runs. A clip may come with a synthesiser that makes its samples when it is first
// looked up, so start-up does not wait for the music. The world owns them for its whole life.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  ///< mono, -1 to 1
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
    /// Replaces the clip at its first lookup in a bank, then is dropped; it must own what it uses.
    std::function<SoundClip()> synth = nullptr;
};

/// A clip named `name` that `make` synthesises when it is first looked up.
SoundClip deferredClip(std::string name, std::function<SoundClip()> make);

class SoundBank {
  public:
    int add(SoundClip clip);
    /// The clip with its samples: the first lookup of a deferred clip synthesises it.
    const SoundClip* find(int id) const;
    /// Synthesises one clip that has not been looked up yet; false when none is left.
    bool synthesiseNext();
    /// Gives a clip that was never looked up the samples synthesised elsewhere (a worker of
    /// the page); false if it has no synthesiser left.
    bool adopt(int id, int sampleRate, std::vector<float> samples);
    int idOf(std::string_view name) const;
    int count() const { return static_cast<int>(clips_.size()); }

  private:
    static void synthesise(SoundClip& clip);

    /// Synthesising on lookup fills in the samples, never changes what a clip is.
    mutable std::vector<SoundClip> clips_;
    std::size_t unsynthesised_ = 0;  ///< clips before this one are synthesised
};

}  // namespace tandrel
