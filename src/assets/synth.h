#pragma once
// A small synthesis toolkit for the game's sounds: oscillators, envelopes, filters and buffer
// helpers over mono float PCM. Everything is deterministic: noise comes from a generator the
// caller seeds and owns.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tandrel::synth {

using Samples = std::vector<float>;

constexpr int kSampleRate = 22050;
constexpr float kPi = 3.14159265358979f;

// Whole samples nearest to a duration (>= 0); constant-folded where the duration is.
constexpr int samplesFor(double seconds) {
    return static_cast<int>(seconds * kSampleRate + 0.5);
}
float noteHz(float midiNote);

// sin(2 pi cycles), within 1e-5 of std::sin and several times cheaper; inline because the
// inner loops call it for nearly every sample.
inline float sinCycle(float cycles) {
    // Truncation rather than std::floor, which is a library call on baseline x86-64.
    float x = cycles - static_cast<float>(static_cast<long long>(cycles));
    if (x < 0) x += 1;
    // Fold to [-1/4, 1/4] cycles, where an odd polynomial is accurate.
    if (x > 0.75f) {
        x -= 1.0f;
    } else if (x > 0.25f) {
        x = 0.5f - x;
    }
    float r = x * (2 * kPi);
    float r2 = r * r;
    return r * (1 + r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040 + r2 / 362880))));
}

// A phase accumulator in cycles, kept in [0, 1) so float precision holds over long notes.
struct Phasor {
    float phase = 0;
    float next(float hz) {
        float p = phase;
        phase += hz / kSampleRate;
        if (phase >= 1) phase -= 1;
        return p;
    }
};

// White noise from a local xorshift generator.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float uniform();  // [0, 1)
    float next() { return uniform() * 2 - 1; }

  private:
    std::uint32_t state_;
};

// An exponential decay: starts at `start` and falls by 1/e every `seconds`.
class Decay {
  public:
    Decay(float start, float seconds);
    float next() {
        float v = value_;
        value_ *= factor_;
        return v;
    }

  private:
    float value_;
    float factor_;
};

// Linear ramps at both ends of a note of `length` samples, so nothing starts or stops with a
// click.
inline float gate(int i, int length, int attack, int release) {
    float g = 1;
    if (i < attack) g = static_cast<float>(i) / attack;
    int left = length - 1 - i;
    if (left < release) g = std::min(g, static_cast<float>(std::max(left, 0)) / release);
    return g;
}

struct OnePoleLowpass {
    float coeff = 1;
    float state = 0;
    void set(float hz);
    float process(float x) { return state += coeff * (x - state); }
};

// State-variable filter (trapezoidal): stable while its cutoff moves, all three outputs at once.
class Svf {
  public:
    struct Out {
        float low, band, high;
    };
    void set(float hz, float q);
    Out process(float x);

  private:
    float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    float ic1_ = 0, ic2_ = 0;
};

// A plucked string (Karplus-Strong) with allpass fine tuning; `ring` is the time its
// fundamental takes to fall by 1/e, `brightness` (0 to 1) shapes the pluck.
class PluckedString {
  public:
    PluckedString(float hz, float ring, float brightness, Noise& noise);
    float next();

  private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float loss_, apCoeff_;
    float last_ = 0, apIn_ = 0, apOut_ = 0;
};

// Buffer helpers.
void fadeIn(Samples& s, double seconds);
void fadeOut(Samples& s, double seconds);
void removeDc(Samples& s);  // keeps the end samples as they are
float peakOf(const Samples& s);
void normalize(Samples& s, float peak);

}  // namespace tandrel::synth
