// One whole game on a seeded world, played by releases at fixed frames: the start, five
// catches with their scores, slides and spawns, a last release into the water, and the best
// score saved scrambled and read back by a second world. The release frames were found for
// seed 5; a change to any rule of the play moves them, and then this test says where.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/rooms.h"
#include "play/game.h"
#include "play/toy.h"
#include "play/vine.h"
#include "shell/build_settings.h"
#include "shell/globals.h"
#include "shell/settings_file.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

TEST(WholeGame, ScriptedReleasesScoreFiveThenTheWaterEndsTheGame) {
    HeadlessPlatform p;
    p.world.random().setSeed(5);
    addGameRooms(p.world);
    p.world.startRoom("game");
    loadini(p.world);  // a fresh install: best score 1
    Globals& gl = globals(p.world);
    game& g = *p.world.first<game>();
    p.world.notify(g.handle(), game::kStartGame, g);
    const Handle toyHandle = g.curToy;

    const std::set<std::int64_t> releases{23, 33, 184, 232, 264, 312};
    std::vector<int> scoresAtCatches;
    std::vector<int> played;
    p.press(600, 300);
    while (gl.inGame && p.world.frameCount() < 600) {
        const std::int64_t next = p.world.frameCount() + 1;
        if (releases.count(next)) p.release(600, 300);
        if (releases.count(next - 1)) p.press(600, 300);
        const int scoreBefore = g.curScore;
        const std::size_t vinesBefore = p.world.count<vine>();
        p.sound.clearCalls();
        p.frame();
        const std::vector<int> now = p.sound.played();
        played.insert(played.end(), now.begin(), now.end());
        if (std::find(now.begin(), now.end(), 0) == now.end()) continue;

        // A catch in this frame: each one here is of a new vine.
        scoresAtCatches.push_back(g.curScore);
        EXPECT_EQ(g.curScore, scoreBefore + 1);
        ASSERT_NE(p.world.get<toy>(toyHandle), nullptr);
        EXPECT_EQ(p.world.get<toy>(toyHandle)->onVine, 1);
        if (p.world.count<vine>() > vinesBefore) {
            // The new vine hangs 275 pixels (plus the score before the catch) right of where
            // the rightmost vine comes to rest, and the backgrounds start scrolling.
            vine* spawned = nullptr;
            double maxTarget = 0;
            p.world.each<vine>([&](vine& v) {
                if (spawned) maxTarget = std::max(maxTarget, spawned->uiMoveX);
                spawned = &v;
            });
            EXPECT_DOUBLE_EQ(spawned->x, maxTarget + 275 + std::min(scoreBefore, 50));
            EXPECT_GT(g.bg_move, 0);
        }
    }
    EXPECT_EQ(scoresAtCatches, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gl.inGame, 0) << "the last release ends in the water";
    EXPECT_EQ(p.world.get(toyHandle), nullptr);
    EXPECT_EQ(gl.highScore, 5);
    EXPECT_EQ(std::count(played.begin(), played.end(), 0), 5);  // a catch sound each
    EXPECT_EQ(std::count(played.begin(), played.end(), 1), 1);  // the new best, once
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(std::vector<int>(played.end() - 2, played.end()), (std::vector<int>{4, 2}));

    // The best is stored scrambled and nowhere as plain digits.
    const std::string file = p.settings.files[kSettingsFileName];
    EXPECT_NE(file.find("game_touchfeed=" + rc4_encrypt_b64("5", build::kScoreKey)),
              std::string::npos);
    EXPECT_EQ(file.find("=5\n"), std::string::npos);

    HeadlessPlatform second;
    second.settings.files = p.settings.files;
    loadini(second.world);
    EXPECT_EQ(globals(second.world).highScore, 5);
}

}  // namespace
}  // namespace tandrel
