/*
 * Checks the game's synthesized sounds as raw samples, without playing them. The tests read one
 * shared bank, built on first use, and find each sound by its id, which is also its row in the
 * table of expected names and lengths. Two helpers measure the peak and the loudness of a stretch
 * of samples, and the tests use them to look for clicks, silence and wrong levels. The last test
 * builds a second bank to compare with the shared one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "tandrel/runtime/sound_bank.h"

namespace tandrel {
namespace {

const SoundBank& sounds() {
    static const SoundBank bank = [] {
        SoundBank b;
        addSounds(b);
        return b;
    }();
    return bank;
}

struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
};

// The order matters: a row's index is the sound's id, so music is 3, the id the loop test asks
// for.
constexpr Expected kExpected[] = {
    {"catch", 0.15, 0.3},  {"new_best", 0.6, 1.0},  {"splash", 0.6, 1.0},
    {"music", 20.0, 60.0}, {"game_over", 0.8, 1.3},
};

float maxAbs(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(s[i]));
    return m;
}

// The range is half open and must not be empty, as the sum is divided by its length.
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

TEST(Sounds, AllFiveInAssetOrderWithTheirLengths) {
    ASSERT_EQ(sounds().count(), 5);
    for (int id = 0; id < 5; ++id) {
        const Expected& e = kExpected[id];
        const SoundClip* clip = sounds().find(id);
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(clip->name, e.name);
        EXPECT_EQ(sounds().idOf(e.name), id);
        EXPECT_GT(clip->sampleRate, 0);
        EXPECT_GE(clip->seconds(), e.minSeconds);
        EXPECT_LE(clip->seconds(), e.maxSeconds);
    }
}

TEST(Sounds, LevelsInBoundsWithoutDcOrClicksAtTheEnds) {
    for (int id = 0; id < sounds().count(); ++id) {
        const SoundClip& clip = *sounds().find(id);
        SCOPED_TRACE(clip.name);
        const std::vector<float>& s = clip.samples;
        ASSERT_GT(s.size(), 100u);
        ASSERT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));

        float peak = maxAbs(s, 0, s.size());
        EXPECT_LE(peak, 0.9f);
        EXPECT_GE(peak, 0.3f) << "too quiet to hear";
        double mean = 0;
        for (float v : s) mean += v;
        EXPECT_LT(std::abs(mean / double(s.size())), 1e-3) << "DC offset";

        // A sound that starts or stops away from zero clicks.
        std::size_t edge = std::size_t(clip.sampleRate) / 2000;  // half a millisecond
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        EXPECT_LT(maxAbs(s, 0, edge), 0.25f);
        // The subtraction is unsigned. With more than 100 samples, as asserted above, it cannot
        // wrap at rates up to 200000, where edge is 100.
        EXPECT_LT(maxAbs(s, s.size() - edge, s.size()), 0.25f);
    }
}

TEST(Sounds, MusicLoopsWithoutASeamOrAGapAtAModerateLevel) {
    const SoundClip& music = *sounds().find(3);
    const std::vector<float>& s = music.samples;
    // In a loop the last sample is followed by the first, so a jump between them would be heard as
    // a click.
    EXPECT_LT(std::abs(s.front() - s.back()), 0.01f);
    EXPECT_LE(maxAbs(s, 0, s.size()), 0.6f) << "music should sit under the effects";

    // No dead air anywhere, the loop join included.
    std::size_t second = std::size_t(music.sampleRate);
    // Only whole seconds are measured. In 30.5 seconds of music the last half second is left over,
    // which is why the final quarter second is checked separately below.
    for (std::size_t from = 0; from + second <= s.size(); from += second)
        EXPECT_GT(rms(s, from, from + second), 0.03) << "quiet second at " << from / second;
    std::size_t quarter = second / 4;
    EXPECT_GT(rms(s, 0, quarter), 0.03);
    EXPECT_GT(rms(s, s.size() - quarter, s.size()), 0.03);
}

TEST(Sounds, SynthesisIsDeterministic) {
    SoundBank again;
    addSounds(again);
    ASSERT_EQ(again.count(), sounds().count());
    for (int id = 0; id < again.count(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(again.find(id)->sampleRate, sounds().find(id)->sampleRate);
        // The samples must be equal exactly, with no tolerance.
        EXPECT_TRUE(again.find(id)->samples == sounds().find(id)->samples);
    }
}

}  // namespace
}  // namespace tandrel
