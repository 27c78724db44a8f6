#include "assets/music.h"

#include <algorithm>
#include <array>

#include "assets/synth.h"

namespace tandrel {

using namespace synth;

namespace {

// ---- The score ----------------------------------------------------------------------------
// Sixteen bars at about 118 beats a minute in C major: a marimba tune over bass, a strummed
// pluck on the off-beats and light hand percussion, then a softer whistled middle part. Every
// note ends before the loop point, so the loop joins without a seam.

constexpr int kStep = 2800;  // samples per sixteenth note
constexpr int kStepsPerBar = 16;
constexpr int kBars = 16;
constexpr int kLength = kStep * kStepsPerBar * kBars;
constexpr float kMusicPeak = 0.5f;  // below the effects, which must stay audible over it

struct Chord {
    int bass;
    std::array<int, 3> voicing;
};

constexpr Chord kC{48, {64, 67, 72}}, kG{43, {62, 67, 71}}, kAm{45, {64, 69, 72}},
    kF{41, {65, 69, 72}}, kEm{40, {64, 67, 71}}, kDm{38, {62, 65, 69}};
constexpr std::array<Chord, kBars> kChords{kC, kG, kAm, kF,  kC,  kG, kF, kG,
                                           kF, kG, kEm, kAm, kDm, kG, kC, kG};

enum class Lead { marimba, whistle };

struct Note {
    int bar, step, length, pitch;
    Lead lead;
};

constexpr Lead M = Lead::marimba, W = Lead::whistle;
// clang-format off
constexpr Note kTune[] = {
    // C G Am F (pitches are note numbers: 72 is C5)
    {0, 0, 3, 84, M}, {0, 3, 3, 79, M}, {0, 6, 2, 76, M}, {0, 8, 4, 79, M},
    {1, 0, 3, 83, M}, {1, 3, 3, 79, M}, {1, 6, 2, 74, M}, {1, 8, 4, 79, M},
        {1, 12, 2, 81, M}, {1, 14, 2, 83, M},
    {2, 0, 3, 84, M}, {2, 3, 3, 81, M}, {2, 6, 2, 76, M}, {2, 8, 4, 81, M},
        {2, 12, 2, 79, M}, {2, 14, 2, 81, M},
    {3, 0, 2, 84, M}, {3, 2, 2, 81, M}, {3, 4, 4, 77, M}, {3, 8, 2, 79, M},
        {3, 10, 2, 81, M}, {3, 12, 4, 79, M},
    // C G F G
    {4, 0, 3, 84, M}, {4, 3, 3, 79, M}, {4, 6, 2, 76, M}, {4, 8, 4, 79, M},
    {5, 0, 3, 86, M}, {5, 3, 3, 83, M}, {5, 6, 2, 79, M}, {5, 8, 2, 83, M},
        {5, 10, 4, 86, M},
    {6, 0, 2, 84, M}, {6, 2, 2, 81, M}, {6, 4, 2, 77, M}, {6, 6, 2, 81, M},
        {6, 8, 4, 84, M}, {6, 12, 2, 81, M}, {6, 14, 2, 84, M},
    {7, 0, 4, 86, M}, {7, 4, 2, 83, M}, {7, 6, 2, 81, M}, {7, 8, 8, 79, M},
    // F G Em Am, whistled
    {8, 0, 6, 81, W}, {8, 6, 2, 84, W}, {8, 8, 4, 81, W}, {8, 12, 4, 79, W},
    {9, 0, 6, 79, W}, {9, 6, 2, 83, W}, {9, 8, 8, 86, W},
    {10, 0, 4, 88, W}, {10, 4, 2, 86, W}, {10, 6, 2, 83, W}, {10, 8, 4, 79, W},
        {10, 12, 4, 83, W},
    {11, 0, 6, 81, W}, {11, 6, 2, 76, W}, {11, 8, 4, 81, W}, {11, 12, 4, 84, W},
    // Dm G C G, the marimba coming back for the turn to the top
    {12, 0, 4, 86, W}, {12, 4, 2, 84, W}, {12, 6, 2, 81, W}, {12, 8, 4, 77, W},
        {12, 12, 4, 81, W},
    {13, 0, 4, 83, W}, {13, 4, 2, 81, W}, {13, 6, 2, 79, W}, {13, 8, 4, 83, W},
        {13, 12, 4, 86, W},
    {14, 0, 4, 84, W}, {14, 4, 2, 79, W}, {14, 6, 2, 76, W}, {14, 8, 2, 79, W},
        {14, 10, 6, 84, W},
    {15, 0, 4, 83, W}, {15, 4, 4, 79, W}, {15, 8, 2, 81, M}, {15, 10, 2, 83, M},
        {15, 12, 2, 86, M}, {15, 14, 2, 83, M},
};
// clang-format on

// Bass per bar: (step, length, semitones above the root).
constexpr std::array<std::array<int, 3>, 5> kBassLine{
    {{0, 5, 0}, {6, 2, 0}, {8, 4, 7}, {12, 2, 12}, {14, 2, 7}}};
// Strums per bar: (step, length, level); the off-beats carry the lilt.
constexpr std::array<std::array<float, 3>, 5> kStrums{
    {{0, 2, 0.6f}, {2, 2, 0.9f}, {6, 2, 0.9f}, {10, 2, 0.9f}, {14, 2, 0.9f}}};
constexpr std::array<float, 4> kShakerAccents{0.5f, 0.25f, 1.0f, 0.3f};

int stepAt(int bar, int step) {
    return (bar * kStepsPerBar + step) * kStep;
}

// ---- Instruments ----------------------------------------------------------------------------
// Each adds one note into the track from `start`, cut short (with a release) at the loop end.

int clampLength(int start, int length) {
    return std::min(length, kLength - start);
}

void marimba(Samples& out, int start, float note, float level) {
    int length = clampLength(start, samplesFor(0.9));
    float hz = noteHz(note);
    // A tuned bar: the fundamental rings, the fourth harmonic is the mallet's brief bite.
    struct Partial {
        float ratio, level, ring;
    };
    for (Partial p : {Partial{1, 1, 0.3f}, Partial{4, 0.3f, 0.04f}}) {
        int n = std::min(length, samplesFor(6 * p.ring));
        Phasor phase;
        Decay env(level * p.level, p.ring);
        for (int i = 0; i < n; ++i)
            out[start + i] += sinCycle(phase.next(hz * p.ratio)) * env.next() *
                              gate(i, n, samplesFor(0.001), samplesFor(0.02));
    }
}

void whistle(Samples& out, int start, int written, float note, float level) {
    int length = clampLength(start, written + samplesFor(0.05));
    float hz = noteHz(note);
    Phasor phase, vibrato;
    int attack = samplesFor(0.03), release = samplesFor(0.07), vibratoStart = samplesFor(0.15);
    for (int i = 0; i < length; ++i) {
        float depth = i < vibratoStart ? 0 : 0.006f;
        float p = phase.next(hz * (1 + depth * sinCycle(vibrato.next(5.5f))));
        float v = sinCycle(p) + 0.12f * sinCycle(2 * p) + 0.04f * sinCycle(3 * p);
        out[start + i] += v * level * gate(i, length, attack, release);
    }
}

void bass(Samples& out, int start, int written, float note, float level) {
    int length = clampLength(start, written);
    float hz = noteHz(note);
    Phasor phase;
    Decay env(level, 0.5f);
    for (int i = 0; i < length; ++i) {
        float p = phase.next(hz);
        // Upper harmonics let the line carry on small speakers that drop the fundamental.
        float v = sinCycle(p) + 0.5f * sinCycle(2 * p) + 0.2f * sinCycle(3 * p);
        out[start + i] += v * env.next() * gate(i, length, samplesFor(0.004), samplesFor(0.025));
    }
}

void strum(Samples& out, int start, int written, const Chord& chord, float level, Noise& noise) {
    for (std::size_t k = 0; k < chord.voicing.size(); ++k) {
        int from = start + samplesFor(0.008) * static_cast<int>(k);  // a down-strum, low to high
        int length = clampLength(from, written);
        PluckedString string(noteHz(chord.voicing[k]), 0.5f, 0.45f, noise);
        for (int i = 0; i < length; ++i)
            out[from + i] +=
                string.next() * level * gate(i, length, samplesFor(0.001), samplesFor(0.03));
    }
}

void kick(Samples& out, int start, float level) {
    int length = clampLength(start, samplesFor(0.25));
    Phasor phase;
    Decay drop(90, 0.03f), env(level, 0.09f);
    for (int i = 0; i < length; ++i)
        out[start + i] += sinCycle(phase.next(50 + drop.next())) * env.next() *
                          gate(i, length, samplesFor(0.001), samplesFor(0.02));
}

void clap(Samples& out, int start, float level, Noise& noise) {
    int length = clampLength(start, samplesFor(0.15));
    Svf band;
    band.set(1800, 1.2f);
    Decay env(level, 0.045f);
    for (int i = 0; i < length; ++i)
        out[start + i] += band.process(noise.next()).band * env.next() *
                          gate(i, length, samplesFor(0.001), samplesFor(0.02));
}

void shaker(Samples& out, int start, float level, Noise& noise) {
    int length = clampLength(start, samplesFor(0.08));
    Svf hiss;
    hiss.set(6500, 0.7f);
    Decay env(level, 0.018f);
    for (int i = 0; i < length; ++i)
        out[start + i] += hiss.process(noise.next()).high * env.next() *
                          gate(i, length, samplesFor(0.004), samplesFor(0.01));
}

void bongo(Samples& out, int start, float hz, float level) {
    int length = clampLength(start, samplesFor(0.2));
    Phasor phase;
    Decay bend(0.4f, 0.012f), env(level, 0.05f);
    for (int i = 0; i < length; ++i)
        out[start + i] += sinCycle(phase.next(hz * (1 + bend.next()))) * env.next() *
                          gate(i, length, samplesFor(0.001), samplesFor(0.02));
}

}  // namespace

SoundClip makeMusic() {
    Samples s(static_cast<std::size_t>(kLength));
    Noise strings(11), drums(23);

    for (const Note& n : kTune) {
        int start = stepAt(n.bar, n.step);
        if (n.lead == Lead::marimba) {
            marimba(s, start, static_cast<float>(n.pitch), 0.42f);
        } else {
            whistle(s, start, n.length * kStep, static_cast<float>(n.pitch), 0.2f);
        }
    }

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar)];
        bool middle = bar >= 8;  // the whistled part is lighter underneath too
        for (const auto& [step, length, interval] : kBassLine)
            bass(s, stepAt(bar, step), length * kStep, static_cast<float>(chord.bass + interval),
                 0.5f);
        for (const auto& [step, length, level] : kStrums)
            strum(s, stepAt(bar, static_cast<int>(step)), static_cast<int>(length) * kStep, chord,
                  level * (middle ? 0.16f : 0.2f), strings);

        kick(s, stepAt(bar, 0), 0.8f);
        kick(s, stepAt(bar, 8), middle ? 0.5f : 0.7f);
        clap(s, stepAt(bar, 4), 0.3f, drums);
        clap(s, stepAt(bar, 12), 0.3f, drums);
        for (int step = 0; step < kStepsPerBar; ++step)
            shaker(s, stepAt(bar, step), 0.14f * kShakerAccents[step % 4], drums);
        if (bar % 8 == 7) {  // a little fill into each half
            bongo(s, stepAt(bar, 12), 380, 0.35f);
            bongo(s, stepAt(bar, 13), 380, 0.25f);
            bongo(s, stepAt(bar, 14), 290, 0.35f);
        }
    }

    // Every note starts and ends at zero already; these fades only guard the loop join.
    fadeIn(s, 0.002);
    fadeOut(s, 0.002);
    removeDc(s);
    normalize(s, kMusicPeak);
    return {"music", kSampleRate, std::move(s)};
}

}  // namespace tandrel
