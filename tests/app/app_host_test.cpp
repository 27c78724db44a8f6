// The app host every front end builds its world with: the first room, a room by name, and the
// autoplay player run before each frame, on a world host of its own or on one it is lent.

#include "app/app_host.h"

#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "app/world_report.h"
#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

TEST(AppHost, StartsInTheRoomAskedForOrTheFirstRoom) {
    struct Case {
        std::string asked;
        bool started;
        std::string room;
    };
    for (const Case& c :
         {Case{"", true, "splash"}, Case{"gallery", true, "gallery"}, Case{"nowhere", false, ""}}) {
        HeadlessPlatform p;
        AppHost app(p.host);
        EXPECT_EQ(app.start(c.asked), c.started) << c.asked;
        EXPECT_EQ(p.world.roomName(), c.room) << c.asked;
    }
}

// The host's frame is the player's look at the world, then the world's frame: the same run as
// a player wired by hand in that order, game for game.
TEST(AppHost, RunsTheAutoplayPlayerBeforeEachFrame) {
    constexpr int kFrames = 1500;
    NullCanvas quiet;

    HeadlessPlatform byHand;
    byHand.world.setCanvas(quiet);
    AppHost handWorld(byHand.host);
    handWorld.fixSeed(5);
    handWorld.start();
    AutoplayPlayer player(byHand.world);
    player.setStopScore(AutoplayPlayer::kDemoStopScore);
    for (int i = 0; i < kFrames; ++i) {
        player.afterFrame();
        byHand.frame();
    }

    FakeServiceSet fakes;
    AppHost app(fakes.services(), quiet);
    app.fixSeed(5);
    app.setAutoplay(true);
    ASSERT_TRUE(app.start());
    for (int i = 0; i < kFrames; ++i) app.frame();

    EXPECT_GE(player.gamesStarted(), 1);
    EXPECT_EQ(worldReportJson(app.world()), worldReportJson(byHand.world));
}

// Stopping the player, or the app host going, leaves a lent world host without the player.
TEST(AppHost, StoppedOrGoneTheHostLeavesNoPlayerBehind) {
    HeadlessPlatform p;
    {
        AppHost app(p.host);
        app.start("game");
        app.setAutoplay(true);
        EXPECT_TRUE(app.autoplay());
    }
    p.frames(200);  // the player would have pressed Play by now, and would be used after free
    EXPECT_EQ(globals(p.world).inGame, 0);
}

// A player stopped while its finger is down (riding a vine, or in the middle of its tap on
// Play) lifts it: the next press of a real finger is a new press, as the game needs it.
TEST(AppHost, StoppingThePlayerLiftsItsFinger) {
    HeadlessPlatform p;
    AppHost app(p.host);
    app.fixSeed(3);
    app.start("game");
    app.setAutoplay(true);
    bool stoppedMidTap = false, stoppedRiding = false;
    for (int i = 0; i < 600 && !(stoppedMidTap && stoppedRiding); ++i) {
        p.frame();
        if (!p.world.input().pointerHeld()) continue;
        bool& which = globals(p.world).inGame ? stoppedRiding : stoppedMidTap;
        if (which) continue;
        which = true;
        app.setAutoplay(false);
        p.frame();
        EXPECT_FALSE(p.world.input().pointerHeld()) << "in game: " << globals(p.world).inGame;
        p.world.input().pointerDown();
        EXPECT_TRUE(p.world.input().pointerPressed());
        p.world.input().pointerUp();
        p.frame();
        app.setAutoplay(true);
    }
    EXPECT_TRUE(stoppedMidTap);
    EXPECT_TRUE(stoppedRiding);
}

}  // namespace
}  // namespace tandrel
