/*
 * Keeps sound clips under their index and makes their samples late. A set synth marks a clip as
 * not yet made: find runs it on first use, synthesiseNext makes one per call, and adopt stores
 * samples produced elsewhere instead.
 */
#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

int SoundBank::add(SoundClip clip) {
    clips_.push_back(std::move(clip));
    return count() - 1;
}

SoundClip deferredClip(std::string name, std::function<SoundClip()> make) {
    SoundClip clip;
    clip.name = std::move(name);
    clip.synth = std::move(make);
    return clip;
}

const SoundClip* SoundBank::find(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    SoundClip& clip = clips_[static_cast<std::size_t>(id)];
    if (clip.synth) synthesise(clip);
    return &clip;
}

// Refuses a clip that is already made, so samples arriving late do not replace those in use.
bool SoundBank::adopt(int id, int sampleRate, std::vector<float> samples) {
    if (id < 0 || id >= count()) return false;
    SoundClip& clip = clips_[static_cast<std::size_t>(id)];
    if (!clip.synth) return false;
    clip.synth = nullptr;
    clip.sampleRate = sampleRate;
    clip.samples = std::move(samples);
    return true;
}

// The clip keeps its name, by which the game finds it before it is made.
void SoundBank::synthesise(SoundClip& clip) {
    // Taken out before the call, so a lookup of this clip from inside make does not start it
    // again.
    auto make = std::move(clip.synth);
    clip.synth = nullptr;
    std::string name = std::move(clip.name);
    clip = make();
    // The assignment replaced the whole clip, so a synth that came with the result is dropped too.
    clip.synth = nullptr;
    clip.name = std::move(name);
}

bool SoundBank::synthesiseNext() {
    for (; unsynthesised_ < clips_.size(); ++unsynthesised_) {
        SoundClip& clip = clips_[unsynthesised_];
        if (clip.synth) {
            synthesise(clip);
            ++unsynthesised_;
            return true;
        }
    }
    return false;
}

int SoundBank::idOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (clips_[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

}  // namespace tandrel
