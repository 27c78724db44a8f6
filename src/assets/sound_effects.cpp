#include "assets/sound_effects.h"

#include <algorithm>
#include <array>

#include "assets/synth.h"

namespace tandrel {

using namespace synth;

namespace {

// Every effect ends the same way: faded at both ends (short enough to keep the attack crisp),
// centred, and brought to a peak that balances its loudness against the others; the sustained
// game-over sting sits lowest since the splash plays over it.
SoundClip finish(const char* name, Samples samples, double fadeInSeconds, double fadeOutSeconds,
                 float peak) {
    fadeIn(samples, fadeInSeconds);
    fadeOut(samples, fadeOutSeconds);
    removeDc(samples);
    normalize(samples, peak);
    return {name, kSampleRate, std::move(samples)};
}

// A struck bar with inharmonic partials, added into `out` from `start`.
struct BellPartial {
    float ratio, level, ring;
};

void addBell(Samples& out, int start, float hz, float level,
             const std::array<BellPartial, 3>& partials) {
    int size = static_cast<int>(out.size());
    for (const BellPartial& p : partials) {
        float partialHz = hz * p.ratio;
        if (partialHz > 0.45f * kSampleRate) continue;  // would fold back as a wrong note
        Phasor phase;
        Decay env(level * p.level, p.ring);
        int length = size - start, attack = samplesFor(0.002);
        for (int i = 0; i < length; ++i)
            out[start + i] +=
                sinCycle(phase.next(partialHz)) * env.next() * gate(i, length, attack, 0);
    }
}

}  // namespace

SoundClip makeCatchSound() {
    Samples s(static_cast<std::size_t>(samplesFor(0.2)));
    // A springy tone that leaps up to its pitch and wobbles as it settles...
    Phasor tone, wobble;
    Decay leap(0.45f, 0.02f), wobbleDepth(0.05f, 0.05f), body(1.0f, 0.07f);
    for (float& v : s) {
        float hz = 880 * (1 - leap.next()) * (1 + wobbleDepth.next() * sinCycle(wobble.next(30)));
        float p = tone.next(hz);
        v = (sinCycle(p) + 0.3f * sinCycle(2 * p)) * body.next();
    }
    // ...over a bright pluck a fifth above it for the grab itself.
    Noise noise(7);
    PluckedString pluck(noteHz(88), 0.15f, 0.9f, noise);
    Decay pluckLevel(0.5f, 0.08f);
    for (float& v : s) v += pluck.next() * pluckLevel.next();
    return finish("catch", std::move(s), 0.002, 0.02, 0.8f);
}

SoundClip makeNewBestSound() {
    Samples s(static_cast<std::size_t>(samplesFor(0.8)));
    // Glockenspiel partials: a clear fundamental with a shimmer that dies first.
    constexpr std::array<BellPartial, 3> kGlock{
        {{1, 1, 0.4f}, {2.76f, 0.3f, 0.15f}, {5.40f, 0.12f, 0.06f}}};
    constexpr std::array<float, 4> kArpeggio{79, 84, 88, 91};  // G5 C6 E6 G6
    for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
        float level = i + 1 == kArpeggio.size() ? 1.2f : 1.0f;
        addBell(s, samplesFor(0.075 * i), noteHz(kArpeggio[i]), level, kGlock);
    }
    return finish("new_best", std::move(s), 0.002, 0.1, 0.75f);
}

SoundClip makeSplashSound() {
    const int size = samplesFor(0.8);
    Samples s(static_cast<std::size_t>(size));
    Noise noise(2024);

    // The impact: noise whose cutoff falls as the spray settles, over a short low thump.
    Svf spray;
    Phasor thump;
    Decay sweep(5000, 0.08f), impact(0.6f, 0.05f), tail(0.5f, 0.2f);
    Decay thumpDrop(45, 0.05f), thumpLevel(0.3f, 0.06f);
    for (int i = 0; i < size; ++i) {
        float cutoff = 600 + sweep.next();
        if (i % 16 == 0) spray.set(cutoff, 0.9f);
        float level = (impact.next() + tail.next()) * gate(i, size, samplesFor(0.004), 0);
        float hz = 45 + thumpDrop.next();
        s[i] =
            spray.process(noise.next()).low * level + sinCycle(thump.next(hz)) * thumpLevel.next();
    }

    // The bubbles: short chirps that rise in pitch, thinning out as the water calms.
    constexpr int kBubbles = 16;
    for (int b = 0; b < kBubbles; ++b) {
        float u = noise.uniform();
        float when = 0.05f + 0.65f * u * u;
        float hz = 450 + 900 * noise.uniform();
        float level = 0.35f * (1 - when / 0.8f) * (0.6f + 0.4f * noise.uniform());
        int start = samplesFor(when);
        int length = std::min(samplesFor(0.045), size - start);
        Phasor phase;
        Decay env(level, 0.012f);
        for (int i = 0; i < length; ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            s[start + i] += sinCycle(phase.next(hz * (1 + 30 * t))) * env.next() *
                            gate(i, length, samplesFor(0.001), samplesFor(0.005));
        }
    }
    return finish("splash", std::move(s), 0.002, 0.06, 0.85f);
}

SoundClip makeGameOverSound() {
    const int size = samplesFor(1.0);
    Samples s(static_cast<std::size_t>(size));
    // Three muted-brass steps down by a semitone, then a long last note that wavers and sags.
    struct Step {
        float start, length, note;
    };
    constexpr std::array<Step, 4> kSteps{
        {{0, 0.17f, 67}, {0.18f, 0.17f, 66}, {0.36f, 0.17f, 65}, {0.54f, 0.46f, 64}}};
    constexpr int kHarmonics = 8;
    for (std::size_t n = 0; n < kSteps.size(); ++n) {
        const Step& step = kSteps[n];
        bool last = n + 1 == kSteps.size();
        int start = samplesFor(step.start);
        int length = std::min(samplesFor(step.length), size - start);
        Phasor phase, vibrato;
        for (int i = 0; i < length; ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            float hz = noteHz(step.note);
            if (last) {
                float depth = 0.025f * std::min(1.0f, t / 0.15f);
                hz *= (1 + depth * sinCycle(vibrato.next(6))) * (1 - 0.06f * t);
            }
            // The mute opens and half closes on every note: the "wah".
            float bright =
                0.35f + 0.45f * std::min(1.0f, t / 0.05f) - 0.2f * std::min(1.0f, t / 0.15f);
            float p = phase.next(hz);
            float v = 0, weight = 1;
            for (int h = 1; h <= kHarmonics; ++h) {
                v += sinCycle(p * h) * weight / h;
                weight *= bright;
            }
            s[start + i] += v * gate(i, length, samplesFor(0.015), samplesFor(last ? 0.2 : 0.03));
        }
    }
    return finish("game_over", std::move(s), 0.002, 0.03, 0.5f);
}

}  // namespace tandrel
