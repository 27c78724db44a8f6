/*
 * Adds a limited number of voices together into an interleaved float buffer, resampling each clip
 * to the output rate on the way. Starting a sound adds a voice or replaces a weaker one, and
 * mixing moves the voices forward and drops those that have ended. Nothing here locks, so callers
 * on different threads must take turns.
 */
#include "tandrel/desktop/mixer.h"

#include <algorithm>
#include <cmath>

namespace tandrel {

void Mixer::play(int sound, const SoundClip& clip, int priority, bool loop) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return;
    // The voice points into the clip's samples, so the clip must outlive it. The step is in clip
    // samples per output frame: a 22050 Hz clip on a 44100 Hz output moves 0.5 at a time.
    Voice v{sound,
            clip.samples.data(),
            clip.samples.size(),
            0.0,
            static_cast<double>(clip.sampleRate) / rate_,
            priority,
            loop,
            nextStart_++};
    if (static_cast<int>(voices_.size()) < kVoices) {
        voices_.push_back(v);
        return;
    }
    // The weakest voice has the lowest priority and, among equals, the earliest start. A new sound
    // of equal priority takes its place; one of lower priority is not played.
    auto weakest =
        std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.started < b.started;
        });
    if (weakest->priority <= priority) *weakest = v;
}

void Mixer::stop(int sound) {
    std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
}

bool Mixer::isPlaying(int sound) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [sound](const Voice& v) { return v.sound == sound; });
}

void Mixer::mix(float* out, int frames, int channels) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
    for (Voice& v : voices_) {
        for (int f = 0; f < frames; ++f) {
            if (v.position >= static_cast<double>(v.length)) {
                if (!v.loop) break;
                // Keeping the remainder holds the loop in time: position 100.5 in a clip of 100
                // samples becomes 0.5, not 0.
                v.position = std::fmod(v.position, static_cast<double>(v.length));
            }
            const auto i = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(i));
            const float a = v.samples[i];
            // Position 2.25 lies a quarter of the way from sample 2 to sample 3. After the last
            // sample, a loop blends towards its first sample and other sounds towards silence.
            const float b = i + 1 < v.length ? v.samples[i + 1] : v.loop ? v.samples[0] : 0.0f;
            const float s = a + (b - a) * frac;
            for (int c = 0; c < channels; ++c) out[f * channels + c] += s;
            v.position += v.step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.length);
    });
    // Clamping waits until the voices are summed, since loud ones may be cancelled by others.
    for (int k = 0; k < frames * channels; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace tandrel
