/*
 * Starts and stops sounds on a fake that records the calls, to show that the music setting blocks
 * new starts but lets stops through.
 */
#include "shell/sound_control.h"

#include <gtest/gtest.h>

#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

TEST(SoundControl, TheSoundSettingSilencesStartsButNeverStops) {
    HeadlessPlatform p;
    play_sound(p.world, sounds::music, 1, 1);
    play_sound(p.world, sounds::catchVine, 0, 0);
    ASSERT_EQ(p.sound.calls.size(), 2u);
    EXPECT_TRUE(p.sound.calls[0].loop);
    EXPECT_EQ(p.sound.calls[0].priority, 1);
    EXPECT_FALSE(p.sound.calls[1].loop);
    EXPECT_TRUE(p.sound.isPlaying(sounds::music));

    globals(p.world).game_music_on = 0;
    play_sound(p.world, sounds::newBest, 1, 0);
    // Still two calls: a blocked start does not reach the platform at all, not even as a silent
    // one.
    EXPECT_EQ(p.sound.calls.size(), 2u);
    stop_sound(p.world, sounds::music);
    EXPECT_EQ(p.sound.calls.back().op, FakeSound::Call::stop);
    EXPECT_FALSE(p.sound.isPlaying(sounds::music));
}

}  // namespace
}  // namespace tandrel
