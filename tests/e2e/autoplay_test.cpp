/*
 * Runs the automatic player in the game room on a headless platform and checks the scores it
 * reaches, its flight predictions and its stopping at a set score. In the tests' loops
 * afterFrame() comes before frame(), so the input the player gives is there for the frame that
 * follows. Each run seeds its own world, so a seed that fails can be played again by itself.
 */
#include "app/autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/rooms.h"
#include "play/game.h"
#include "play/toy.h"
#include "play/vine.h"
#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

class AutoplayRun {
  public:
    explicit AutoplayRun(std::uint64_t seed) {
        // The seed goes in before the rooms are set up and started, so whatever they draw at
        // random follows from it.
        p.world.random().setSeed(seed);
        setUpWorld(p.world);
        p.world.startRoom("game");
        g = p.world.first<game>();
    }
    HeadlessPlatform p;
    game* g = nullptr;
    // Built from p.world, so p must stay declared above it.
    AutoplayPlayer player{p.world};
};

TEST(Autoplay, ReachesTwentyFiveInMostSeedsWithinTwelveThousandFrames) {
    int good = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        AutoplayRun run(seed);
        int best = 0;
        for (int i = 0; i < 12000; ++i) {
            run.player.afterFrame();
            run.p.frame();
            best = std::max({best, run.g->curScore, globals(run.p.world).highScore});
        }
        std::printf("seed %llu: best score %d in %d games\n", static_cast<unsigned long long>(seed),
                    best, run.player.gamesStarted());
        good += best >= 25;
    }
    // Two of the ten seeds may fall short of 25.
    EXPECT_GE(good, 8);
}

// Every release the player makes is caught exactly where and when it predicted: the
// prediction is the game's own rule, not an approximation of it.
TEST(Autoplay, EveryPredictedCatchHappensAsPredicted) {
    for (std::uint64_t seed : {3u, 11u}) {
        AutoplayRun run(seed);
        int checked = 0;
        for (int i = 0; i < 3000; ++i) {
            run.player.afterFrame();
            toy* t = run.p.world.get<toy>(run.g->curToy);
            if (!run.p.world.input().pointerReleased() || !t || !t->onVine) {
                run.p.frame();
                continue;
            }
            std::vector<VineSnapshot> vines;
            std::vector<Handle> handles;
            int ridden = -1;
            run.p.world.each<vine>([&](vine& v) {
                // The two lists run in step: ridden and expect.vine are positions in vines, and
                // handles turns such a position back into the vine itself.
                if (v.handle() == t->Vine) ridden = static_cast<int>(vines.size());
                vines.push_back(VineSnapshot::of(v));
                handles.push_back(v.handle());
            });
            const FlightOutcome expect =
                predictFlight(vines, jumpFlight(t->x, t->y, t->curSpeed, t->curAngle), ridden, 800);
            ASSERT_GE(expect.vine, 0);
            // Leaves out the frame that carries out the release, so a catch two frames after that
            // one counts as 2. The player is not called during the flight and cannot disturb it.
            int frames = 0;
            run.p.frame();
            while (t->onVine == 0) {
                ASSERT_LT(frames, 300);
                run.p.frame();
                ++frames;
            }
            EXPECT_EQ(frames, expect.frames);
            EXPECT_EQ(t->Vine, handles[static_cast<std::size_t>(expect.vine)]);
            EXPECT_EQ(t->VinePos, expect.point);
            i += frames + 1;
            ++checked;
        }
        EXPECT_GT(checked, 20) << seed;
    }
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

// Told where to stop, the player lets the toy fall there and starts the next game with Play,
// so the best score is recorded.
TEST(Autoplay, StopsAtItsScoreAndPlaysAgain) {
    AutoplayRun run(4);
    run.player.setStopScore(12);
    for (int i = 0; i < 6000 && run.player.gamesStarted() < 3; ++i) {
        run.player.afterFrame();
        run.p.frame();
    }
    // The loop also gives up after 6000 frames, and then a count below three fails here.
    EXPECT_EQ(run.player.gamesStarted(), 3);
    EXPECT_GE(globals(run.p.world).highScore, 12);
    EXPECT_LE(globals(run.p.world).highScore, 14);
}

}  // namespace
}  // namespace tandrel
