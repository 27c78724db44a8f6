#include "play/game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/rooms.h"
#include "play/toy.h"
#include "play/vine.h"
#include "shell/globals.h"
#include "shell/settings_file.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/keys.h"

namespace tandrel {
namespace {

// The game room without its pictures: logic needs none, and drawing them costs time.
class GameTest : public testing::Test {
  protected:
    HeadlessPlatform p;
    Globals& gl = globals(p.world);
    game* g = nullptr;

    void SetUp() override {
        addGameRooms(p.world);
        p.world.startRoom("game");
        g = p.world.first<game>();
        ASSERT_NE(g, nullptr);
    }
    void start() { p.world.notify(g->handle(), game::kStartGame, *g); }
    toy& theToy() { return *p.world.get<toy>(g->curToy); }
    std::vector<vine*> vines() {
        std::vector<vine*> out;
        p.world.each<vine>([&](vine& v) { out.push_back(&v); });
        return out;
    }
    ui_label& scoreLabel() { return *p.world.get<ui_label>(g->scoreLabel); }
    ui_label& tapHint() { return *p.world.get<ui_label>(g->tapHint); }
    // Holds every chain straight in the next frame.
    void straighten() {
        for (vine* v : vines()) v->CurSwing = 0;
    }
    // Puts the toy in flight, standing still at (x, y).
    void hover(double x, double y) {
        toy& t = theToy();
        t.onVine = 0;
        t.x = x;
        t.y = y;
        t.setSpeed(0);
        t.gravity = 0;
    }
    void releaseAt(double x, double y) {
        p.press(x, y);
        p.frame();
        p.release(x, y);
        p.frame();
    }
};

TEST_F(GameTest, RoomStartPlaysTheMusicAndStartSetsUpFourVinesWithTheToyOnTheFirst) {
    ASSERT_EQ(p.sound.calls.size(), 1u);
    EXPECT_EQ(p.sound.calls[0].sound, 3);
    EXPECT_EQ(p.sound.calls[0].priority, 1);
    EXPECT_TRUE(p.sound.calls[0].loop);
    EXPECT_EQ(gl.inGame, 0);
    EXPECT_EQ(tapHint().uiVisible, 0);

    start();
    const auto vs = vines();
    ASSERT_EQ(vs.size(), 4u);
    for (std::size_t i = 0; i < vs.size(); ++i) {
        EXPECT_EQ(vs[i]->x, 100 + 200.0 * i);
        EXPECT_EQ(vs[i]->y, 20);
        EXPECT_EQ(vs[i]->curPos, 14);
    }
    EXPECT_EQ(gl.curVine, vs[0]->handle());
    EXPECT_EQ(gl.inGame, 1);
    toy& t = theToy();
    EXPECT_EQ(t.Vine, vs[0]->handle());
    EXPECT_EQ(t.VinePos, 12);
    EXPECT_EQ(t.depth, -10);
    EXPECT_EQ(tapHint().uiVisible, 1);
    EXPECT_EQ(tapHint().uiAnimated, 1);
    EXPECT_EQ(scoreLabel().uiBackColor2, colors::white);
    EXPECT_EQ(p.haptics.stops, 1);
    p.frame();
    EXPECT_EQ(t.curSpeed, 20);  // measured from (0, 0) in the toy's very first step
    EXPECT_EQ(t.x, vs[0]->vineXpos[12]);

    // A second start replaces the vines and keeps the toy.
    const Handle toyBefore = g->curToy;
    start();
    EXPECT_EQ(vines().size(), 4u);
    EXPECT_EQ(g->curToy, toyBefore);
}

TEST_F(GameTest, MusicStaysSilentWhileTheSoundIsOff) {
    HeadlessPlatform q;
    globals(q.world).game_music_on = 0;
    addGameRooms(q.world);
    q.world.startRoom("game");
    EXPECT_TRUE(q.sound.calls.empty());
}

TEST_F(GameTest, JumpLeavesAtTheCappedSpeedAndLimitedAngle) {
    struct Case {
        double speed, angle, expectSpeed, expectAngle;
    };
    for (const Case c : {Case{25, 66.6, 20, 45}, Case{14, -66.6, 14, -45}, Case{12, 20, 12, 20}}) {
        start();
        p.frame();
        toy& t = theToy();
        p.press(400, 240);
        p.frame();
        t.curSpeed = c.speed;  // as if measured in the toy's last step
        t.curAngle = c.angle;
        const double x0 = t.x, y0 = t.y;
        p.release(400, 240);
        p.frame();
        EXPECT_EQ(t.onVine, 0);
        EXPECT_EQ(t.gravity, 0.6);
        const double rad = c.expectAngle * M_PI / 180;
        EXPECT_NEAR(t.x - x0, c.expectSpeed * std::cos(rad), 1e-9) << c.angle;
        EXPECT_NEAR(t.y - y0, -c.expectSpeed * std::sin(rad) + 0.6, 1e-9) << c.angle;
        EXPECT_EQ(g->checkVines, 0);
        EXPECT_EQ(g->timer(game::kRecatchTimer), 15);
        EXPECT_EQ(tapHint().uiVisible, 0);
        p.frame();
        EXPECT_EQ(t.imageIndex, 1);
        EXPECT_EQ(p.world.effects().count(), 2u);  // the flare trail
        p.world.notify(g->handle(), game::kEndGame, *g);
        p.world.effects().clear();
    }
}

TEST_F(GameTest, NoJumpWhileMoreThanFiftyPixelsOfSlideRemainButTheHintHides) {
    start();
    p.frame();
    vine& ridden = *vines()[0];
    const auto releaseWithSlideLeft = [&](double left) {
        p.press(10, 10);
        p.frame();
        ridden.uiMoveX = ridden.x - left;  // read by the jump before this frame's slide step
        ridden.uiAniX = -left;
        p.release(10, 10);
        p.frame();
    };
    releaseWithSlideLeft(51);
    EXPECT_EQ(theToy().onVine, 1);
    EXPECT_EQ(tapHint().uiVisible, 0);
    EXPECT_EQ(tapHint().uiAnimated, 0);
    releaseWithSlideLeft(50);
    EXPECT_EQ(theToy().onVine, 0);
}

TEST_F(GameTest, NoJumpBetweenGamesOrFromThePauseButtonsSquare) {
    Instance& pause = p.world.create<Instance>(32, 448);
    gl.game_pause_object = pause.handle();
    releaseAt(400, 240);  // no game yet
    start();
    p.frame();
    for (auto [x, y] : {std::pair{32.0, 448.0}, std::pair{52.0, 468.0}, std::pair{40.0, 460.0}}) {
        releaseAt(x, y);
        EXPECT_EQ(theToy().onVine, 1) << x << "," << y;
        EXPECT_EQ(tapHint().uiVisible, 1);
    }
    releaseAt(52.5, 460);
    EXPECT_EQ(theToy().onVine, 0);
}

TEST_F(GameTest, ControlKeyAndTheSystemArmThePause) {
    Instance& pause = p.world.create<Instance>(32, 448);
    gl.game_pause_object = pause.handle();
    p.keyDown(keys::control);
    p.frame();
    EXPECT_EQ(pause.timer(0), -1);
    p.keyUp(keys::control);
    p.frame();
    EXPECT_EQ(pause.timer(0), 1);
    p.frame();  // fires and is off again
    p.system.paused = true;
    p.frame();
    EXPECT_EQ(pause.timer(0), 1);
}

// A catch set up by hand: the chains are held straight and the toy hovers on a point.
struct CatchCase {
    double vineX;  // the vine caught: 100, 300, 500 or 700
    int scoreBefore;
    double spawnX;  // where the new vine hangs, or 0 for none
    double slide;
};

TEST_F(GameTest, CatchSlidesSpawnsThenAttachesAndScores) {
    const CatchCase cases[] = {
        {500, 0, 700 - 200 + 275, -200},   // the first catch of a game: 275 past the rightmost
        {500, 20, 700 - 200 + 295, -200},  // the score before the catch counts
        {500, 50, 700 - 200 + 325, -200},
        {500, 70, 700 - 200 + 325, -200},
        {300, 3, 700 + 275 + 3, 0},  // slide exactly 0: no scroll, but a new vine
        {100, 4, 0, 200},            // left of W div 2 - 100: no slide, no vine
    };
    gl.highScore = 1000;  // no new-best sound in between
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "vine " << c.vineX << " score " << c.scoreBefore);
        start();
        p.frame();
        g->checkVines = 1;  // so the first vine may catch too
        g->curScore = c.scoreBefore;
        g->bg_move = 0;
        vine* caught = nullptr;
        for (vine* v : vines())
            if (v->x == c.vineX) caught = v;
        ASSERT_NE(caught, nullptr);
        straighten();
        hover(c.vineX, 150);  // points 5 (y 140) and 6 (y 160) are both 10 pixels away
        p.sound.clearCalls();
        p.frame();
        toy& t = theToy();
        EXPECT_EQ(t.onVine, 1);
        EXPECT_EQ(t.Vine, caught->handle());
        EXPECT_EQ(t.VinePos, 5);
        EXPECT_EQ(caught->curPos, 5);
        EXPECT_EQ(t.lastX, caught->vineXpos[5]);  // the toy's step took up the catch at once
        EXPECT_EQ(g->curScore, c.scoreBefore + 1);
        EXPECT_EQ(caught->vineScored, 1);
        EXPECT_EQ(p.sound.played(), std::vector<int>{0});
        const auto vs = vines();
        if (c.spawnX == 0) {
            EXPECT_EQ(vs.size(), 4u);
        } else {
            ASSERT_EQ(vs.size(), 5u);
            EXPECT_DOUBLE_EQ(vs.back()->x, c.spawnX);
            EXPECT_EQ(vs.back()->y, 20);
            EXPECT_EQ(vs[0]->uiMoveX, 100 + c.slide);
        }
        // The scroll of |slide| took its first step in the same frame.
        EXPECT_EQ(g->bg_move, c.slide < 0 ? std::floor(-c.slide * 0.85) : 0);
        EXPECT_DOUBLE_EQ(t.y, caught->vineYpos[5]);
        EXPECT_DOUBLE_EQ(t.curSpeed, 10);  // just caught: no move, and a straight vine
        p.world.notify(g->handle(), game::kEndGame, *g);
    }
}

TEST_F(GameTest, TheVineJustLeftCatchesAgainAfterFifteenFramesWithoutAPoint) {
    start();
    p.frame();
    vine& first = *vines()[0];
    releaseAt(400, 240);  // jumps in this frame
    ASSERT_EQ(theToy().onVine, 0);
    first.vineScored = 1;
    p.sound.clearCalls();
    int frames = 0;
    while (theToy().onVine == 0 && frames < 20) {
        straighten();
        hover(first.x, 20 + 20 * 3);  // on point 2 of the vine left
        p.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 15);  // counted from the frame of the jump
    EXPECT_EQ(theToy().Vine, first.handle());
    EXPECT_EQ(g->curScore, 0);
    EXPECT_EQ(p.sound.played(), std::vector<int>{0});
}

TEST_F(GameTest, FirstVineCaughtAgainScoresItsPoint) {
    start();
    p.frame();
    releaseAt(400, 240);
    for (int i = 0; i < 15; ++i) {
        hover(200, 50);  // clear of every chain
        p.frame();
    }
    ASSERT_EQ(g->checkVines, 1);
    straighten();
    hover(100, 20 + 20 * 3);
    p.frame();
    EXPECT_EQ(theToy().onVine, 1);
    EXPECT_EQ(g->curScore, 1);
}

TEST_F(GameTest, GameEndsInTheWaterOrFarRight) {
    struct Case {
        double x, y;
        bool ends;
    };
    for (const Case c : {Case{300, 430, false}, Case{300, 430.5, true}, Case{1100, 200, false},
                         Case{1100.5, 200, true}}) {
        start();
        p.frame();
        hover(c.x, c.y);
        p.sound.clearCalls();
        p.frame();
        EXPECT_EQ(gl.inGame, c.ends ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(g->curToy.none(), c.ends);
        if (c.ends) {
            EXPECT_EQ(p.sound.played(), (std::vector<int>{4, 2}));
        } else {
            p.world.notify(g->handle(), game::kEndGame, *g);
        }
    }
    // The end vibrates for 30 frames; a second end request does nothing.
    EXPECT_EQ(p.haptics.played, (std::vector<int>{41, 41, 41, 41}));
    const int stops = p.haptics.stops;
    p.world.notify(g->handle(), game::kEndGame, *g);
    EXPECT_EQ(p.haptics.played.size(), 4u);
    p.frames(29);
    EXPECT_EQ(p.haptics.stops, stops);
    p.frame();
    EXPECT_EQ(p.haptics.stops, stops + 1);
}

TEST_F(GameTest, WithTheSoundOffTheEndIsSilentAndStill) {
    gl.game_music_on = 0;
    p.sound.clearCalls();  // the music of the room start
    start();
    p.frame();
    hover(300, 500);
    p.frame();
    EXPECT_EQ(gl.inGame, 0);
    EXPECT_TRUE(p.sound.calls.empty());
    EXPECT_TRUE(p.haptics.played.empty());
}

TEST_F(GameTest, NewBestAnnouncedOnceFromTheSecondPointOfAFreshInstall) {
    loadini(p.world);
    ASSERT_EQ(gl.highScore, 1);
    start();
    p.frame();
    p.sound.clearCalls();
    g->curScore = 1;
    p.frame();
    EXPECT_EQ(scoreLabel().uiTextValue, "Score :1");
    EXPECT_TRUE(p.sound.played().empty());
    g->curScore = 2;
    p.frames(3);
    EXPECT_EQ(p.sound.played(), std::vector<int>{1});
    EXPECT_EQ(scoreLabel().uiBackColor2, colors::yellow);
    EXPECT_EQ(scoreLabel().uiPulse, 0.06);
    EXPECT_EQ(scoreLabel().uiAnimated, 1);
    EXPECT_EQ(gl.highScore, 1);  // raised only at the end
    EXPECT_TRUE(p.settings.files.empty());
    // The next start stops the pulse and clears the announcement.
    p.world.notify(g->handle(), game::kEndGame, *g);
    EXPECT_EQ(scoreLabel().uiTextValue, "Score :2");  // the last score stays on screen
    start();
    EXPECT_EQ(scoreLabel().uiBackColor2, colors::white);
    EXPECT_EQ(scoreLabel().uiAnimated, 0);
    p.frame();
    EXPECT_EQ(scoreLabel().uiTextValue, "");
}

TEST_F(GameTest, NewBestIsSavedAndPostedAboveTenWhenTheServiceIsThere) {
    struct Case {
        int score;
        bool available;
        bool posted;
    };
    for (const Case c : {Case{10, true, false}, Case{11, true, true}, Case{12, false, false}}) {
        p.gameServices.posts.clear();
        p.gameServices.isAvailable = c.available;
        start();
        p.frame();
        g->curScore = c.score;
        p.world.notify(g->handle(), game::kEndGame, *g);
        EXPECT_EQ(gl.highScore, c.score);
        EXPECT_EQ(p.gameServices.posts.size(), c.posted ? 1u : 0u) << c.score;
        HeadlessPlatform reader;
        reader.settings.files = p.settings.files;
        loadini(reader.world);
        EXPECT_EQ(globals(reader.world).highScore, c.score);
    }
    // A score that is not a new best is neither saved nor posted.
    const int saves = p.settings.saves;
    start();
    g->curScore = 5;
    p.world.notify(g->handle(), game::kEndGame, *g);
    EXPECT_EQ(p.settings.saves, saves);
    EXPECT_EQ(gl.highScore, 12);
}

TEST_F(GameTest, BackgroundScrollsInShrinkingSteps) {
    start();
    g->bg_move = 200;
    const double x0 = p.world.layer(0).xOffset, x1 = p.world.layer(1).xOffset;
    std::vector<double> steps0, steps1;
    double last0 = x0, last1 = x1;
    for (int i = 0; i < 30; ++i) {
        p.frame();
        steps0.push_back(last0 - p.world.layer(0).xOffset);
        steps1.push_back(last1 - p.world.layer(1).xOffset);
        last0 = p.world.layer(0).xOffset;
        last1 = p.world.layer(1).xOffset;
    }
    EXPECT_EQ(std::vector<double>(steps0.begin(), steps0.begin() + 3),
              (std::vector<double>{170, 144, 122}));
    EXPECT_EQ(std::vector<double>(steps1.begin(), steps1.begin() + 3),
              (std::vector<double>{28, 24, 20}));
    EXPECT_EQ(steps0[22], 2);
    EXPECT_EQ(steps0[23], 1);
    EXPECT_EQ(steps0[24], 0);
    EXPECT_EQ(g->bg_move, 0);
    EXPECT_EQ(steps0[25], 0);
}

}  // namespace
}  // namespace tandrel
