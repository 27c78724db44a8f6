#pragma once
// The game's sounds by asset number: mono PCM synthesised at start-up, played by whichever
// sound service runs. The world owns them for its whole life.

#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1 to 1
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

class SoundBank {
  public:
    int add(SoundClip clip);
    const SoundClip* find(int id) const;
    int idOf(std::string_view name) const;
    int count() const { return static_cast<int>(clips_.size()); }

  private:
    std::vector<SoundClip> clips_;
};

}  // namespace tandrel
