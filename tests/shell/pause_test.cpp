// The pause button under a mouse and under a finger: a press on it pauses and its release
// never makes the toy jump; a finger's press area is the least touch target, centred on the
// drawn square, however small the screen shows the button.

#include "shell/pause.h"

#include <gtest/gtest.h>

#include "app/app_host.h"
#include "play/game.h"
#include "play/toy.h"
#include "shell/globals.h"
#include "shell/init.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

// Room pixels per CSS pixel of the page on a phone: 844 x 390 shows the room 390 high,
// 390 x 844 shows it 390 wide.
constexpr double kSideways = 480.0 / 390, kUpright = 800.0 / 390;
constexpr double kButtonLeft = init::kPauseX, kButtonTop = init::kPauseY;
constexpr double kMid = kButtonTop + pause::kButtonSize / 2;

struct Case {
    const char* what;
    double roomPerPoint;  // 0: the mouse
    double pressX, pressY, releaseX, releaseY;
    bool pauses, jumps;
};

// A game under way with the pause button shown at its place; null if the game did not start.
game* startWithPauseButton(HeadlessPlatform& p, AppHost& app) {
    app.start("game");
    World& w = p.world;
    pause& button = w.create<pause>(kButtonLeft, kButtonTop);
    globals(w).game_pause_object = button.handle();
    game* g = w.first<game>();
    if (!g) return nullptr;
    w.notify(g->handle(), game::kStartGame, *g);
    button.visible = true;
    p.frame();
    return g;
}

TEST(Pause, TheButtonTakesAFingerBesideItAndTheMouseOnItOnly) {
    const double sideways = 15 * kSideways, upright = 15 * kUpright;  // 15 CSS px, in the room
    const double sidewaysHalf = InputState::kTouchTarget * kSideways / 2;
    const Case cases[] = {
        {"mouse on it", 0, 42, kMid, 42, kMid, true, false},
        {"mouse 5 px beside it", 0, kButtonLeft - 5, kMid, kButtonLeft - 5, kMid, false, true},
        {"finger sideways 15 CSS px left of it", kSideways, kButtonLeft - sideways, kMid,
         kButtonLeft - sideways, kMid, true, false},
        {"finger sideways 15 CSS px above it", kSideways, 42, kButtonTop - sideways, 42,
         kButtonTop - sideways, true, false},
        {"finger upright 15 CSS px right of it", kUpright,
         kButtonLeft + pause::kButtonSize + upright, kMid,
         kButtonLeft + pause::kButtonSize + upright, kMid, true, false},
        {"finger sideways past its area", kSideways, 42 + sidewaysHalf + 2, kMid,
         42 + sidewaysHalf + 2, kMid, false, true},
        {"finger pressed on the game, released in the area", kSideways, 400, 240,
         kButtonLeft - sideways, kMid, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlatform p;
        AppHost app(p.host);
        game* g = startWithPauseButton(p, app);
        ASSERT_NE(g, nullptr);
        World& w = p.world;

        p.move(c.pressX, c.pressY);
        if (c.roomPerPoint > 0)
            w.input().touchDown(InputState::kTouchTarget * c.roomPerPoint);
        else
            w.input().pointerDown();
        p.frame();
        p.release(c.releaseX, c.releaseY);
        p.frames(2);
        EXPECT_EQ(globals(w).game_paused, c.pauses ? 1 : 0);
        const toy* t = w.get<toy>(g->curToy);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->onVine, c.jumps ? 0 : 1);
    }
}

// During a pause a tap on the button, as anywhere, ends it, and the next release elsewhere
// jumps: the tap neither starts another pause nor leaves its release to swallow that jump.
TEST(Pause, ATapOnTheButtonEndsAPauseAndTheNextReleaseJumps) {
    HeadlessPlatform p;
    AppHost app(p.host);
    game* g = startWithPauseButton(p, app);
    ASSERT_NE(g, nullptr);
    World& w = p.world;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        p.tap(42, kMid);
        p.frames(2);
        ASSERT_EQ(globals(w).game_paused, 1);
        p.move(30, kMid);
        w.input().touchDown(InputState::kTouchTarget * kUpright);  // in the area, off the square
        p.frame();
        p.release(30, kMid);
        p.frames(3);
        EXPECT_EQ(globals(w).game_paused, 0);
    }
    p.tap(400, 240);
    p.frames(2);
    EXPECT_EQ(w.get<toy>(g->curToy)->onVine, 0);
}

}  // namespace
}  // namespace tandrel
