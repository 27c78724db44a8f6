/*
 * Makes and shapes mono sound: generators and filters that carry their state from one sample to
 * the next, and helpers that rework a finished buffer in place. A filter gets its coefficients
 * first, then its input one sample at a time, in order. The plucked string draws on the caller's
 * noise only while it is built.
 */
#include "assets/synth.h"

#include <algorithm>
#include <cmath>

namespace tandrel::synth {

float noteHz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

float Noise::uniform() {
    // A zero state would stay zero through every shift and xor, so the constructor swaps a zero
    // seed for a constant.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result peaks at 16777215 / 16777216 and never
    // rounds up to 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

Decay::Decay(float start, float seconds)
    : value_(start), factor_(std::exp(-1.0f / (seconds * kSampleRate))) {}

void OnePoleLowpass::set(float hz) {
    coeff = 1 - std::exp(-2 * kPi * hz / kSampleRate);
}

void Svf::set(float hz, float q) {
    // The tangent blows up at half the sample rate, so the cutoff is capped below that, at 9922.5
    // Hz.
    float g = std::tan(kPi * std::min(hz, 0.45f * kSampleRate) / kSampleRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

PluckedString::PluckedString(float hz, float ring, float brightness, Noise& noise) {
    // The loop delays by its line, half a sample for the averaging and the allpass's fraction.
    float period = kSampleRate / hz;
    float d = period - 0.5f;
    // The 0.1 keeps frac from falling near zero unless the minimum of 2 applies. At 440 Hz the
    // period is 50.11, d is 49.61, length 49 and frac 0.61.
    int length = std::max(2, static_cast<int>(d - 0.1f));
    float frac = d - length;
    apCoeff_ = (1 - frac) / (1 + frac);
    // One trip round the line is one period, so hz * ring trips multiply up to 1/e.
    loss_ = std::exp(-1.0f / (hz * ring));

    line_.resize(static_cast<std::size_t>(length));
    OnePoleLowpass soften;
    soften.set(hz * (1 + 12 * brightness));
    float mean = 0;
    for (float& v : line_) {
        v = soften.process(noise.next());
        mean += v;
    }
    mean /= length;
    for (float& v : line_) v -= mean;  // a DC offset would ring on for the whole note
}

float PluckedString::next() {
    float out = line_[pos_];
    float avg = 0.5f * (out + last_);
    last_ = out;
    float ap = apCoeff_ * avg + apIn_ - apCoeff_ * apOut_;
    apIn_ = avg;
    apOut_ = ap;
    line_[pos_] = ap * loss_;
    if (++pos_ == line_.size()) pos_ = 0;
    return out;
}

void fadeIn(Samples& s, double seconds) {
    int n = std::min(samplesFor(seconds), static_cast<int>(s.size()));
    for (int i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / n;
}

void fadeOut(Samples& s, double seconds) {
    int size = static_cast<int>(s.size());
    int n = std::min(samplesFor(seconds), size);
    for (int i = 0; i < n; ++i) s[size - 1 - i] *= static_cast<float>(i) / n;
}

void removeDc(Samples& s) {
    // With two samples the bump is zero at both, and sum / weight would divide by zero.
    if (s.size() < 3) return;
    // Subtract the offset as a parabolic bump rather than a constant, so that the ends, already
    // faded to zero, stay there; the bump is far below anything audible.
    const float span = static_cast<float>(s.size() - 1);
    auto bump = [span](std::size_t i) {
        float t = static_cast<float>(i) / span;
        return t * (1 - t);
    };
    double sum = 0, weight = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += s[i];
        weight += bump(i);
    }
    const float offset = static_cast<float>(sum / weight);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] -= offset * bump(i);
}

float peakOf(const Samples& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

void normalize(Samples& s, float peak) {
    float current = peakOf(s);
    if (current <= 0) return;
    float scale = peak / current;
    for (float& v : s) v *= scale;
}

}  // namespace tandrel::synth
