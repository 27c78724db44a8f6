// The whole app as a player meets it: splash, welcome menu, a game, game over, the sound toggle
// and the pause, driven by pointer input on a headless world.

#include <gtest/gtest.h>

#include "app/menu.h"
#include "app/rooms.h"
#include "play/game.h"
#include "play/toy.h"
#include "shell/globals.h"
#include "shell/pause.h"
#include "shell/settings_file.h"
#include "shell/sound_control.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/push_button.h"
#include "tandrel/kit/ui_bubble.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/ui_image.h"
#include "tandrel/runtime/keys.h"
#include "tandrel/runtime/world_host.h"

namespace tandrel {
namespace {

struct AppFlow : ::testing::Test {
    HeadlessPlatform p;
    Globals& g = globals(p.world);

    void launch() {
        setUpWorld(p.world);
        p.world.startRoom(firstRoomName(p.world));
    }
    // Launches and waits for the welcome menu to settle.
    void toWelcome() {
        launch();
        p.frames(120);
        ASSERT_EQ(p.world.roomName(), "game");
    }
    ui_defaults& control(const char* name) {
        ui_defaults* c = findControl(p.world, name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // A tap in the middle of a control: the press, the release, and the frame after the
    // release in which the press completes.
    void tapControl(const char* name) {
        const Box b = control(name).box();
        p.tap(b.left + b.width / 2, b.top + b.height / 2);
        p.frames(2);
    }
    toy* theToy() { return p.world.first<toy>(); }
    pause& thePause() { return *p.world.get<pause>(g.game_pause_object); }
    void pausedByThePlayer(bool byKey);
};

TEST_F(AppFlow, SplashLeadsToTheWelcomeMenuWithStartUpValues) {
    launch();
    EXPECT_EQ(p.world.roomName(), "splash");
    const Handle pauseObject = g.game_pause_object;
    ASSERT_NE(p.world.get<pause>(pauseObject), nullptr);
    ui_image* picture = p.world.first<ui_image>();
    ASSERT_NE(picture, nullptr);
    const double placedY = picture->yStart;
    // Frame by frame: the rise from the bottom edge and the two fades of 25 frames each.
    int opaqueAt = -1, goneAt = -1;
    double lowest = placedY;
    for (int f = 0; f < 69; ++f) {
        p.frame();
        if (f == 10) {
            EXPECT_GT(picture->y, placedY + 100);  // just left the bottom edge
        }
        lowest = std::max(lowest, picture->y);
        if (opaqueAt < 0 && picture->uiAlpha == 1) opaqueAt = f;
        if (goneAt < 0 && f > 40 && picture->uiVisible == 0) goneAt = f;
    }
    EXPECT_EQ(lowest, p.world.roomHeight());
    EXPECT_NEAR(picture->y, placedY, 1);  // the move ends one unit short, as moves do
    EXPECT_EQ(opaqueAt - 9 + 1, 25);      // fading in from the 10th frame
    EXPECT_EQ(goneAt - 39 + 1, 25);       // fading out from the 40th
    EXPECT_EQ(p.world.roomName(), "splash");
    p.frame();  // the 70th frame moves on
    EXPECT_EQ(p.world.roomName(), "game");
    EXPECT_EQ(g.game_pause_object, pauseObject);  // the same object survived the room change
    EXPECT_FALSE(thePause().visible);
    EXPECT_EQ(g.highScore, 1);
    EXPECT_EQ(g.game_music_on, 1);
    EXPECT_EQ(control(menu::kTitle).uiTextValue, "Welcome!");
    p.frame();
    ASSERT_FALSE(p.sound.calls.empty());
    const auto& music = p.sound.calls.back();
    EXPECT_EQ(music.sound, sounds::music);
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.priority, 1);
}

// The menu's controls set what the layout asks of each and keep the kit's defaults otherwise:
// Play names no font (so font 0), and only the leaderboard icon sets the second colour and
// the text colour.
TEST_F(AppFlow, MenuControlsKeepTheDefaultsTheLayoutDoesNotSet) {
    toWelcome();
    EXPECT_EQ(control(menu::kPlay).uiFont, 0);
    const ui_button_ani& plain = p.world.create<ui_button_ani>(0, 0);
    auto icon = [&](const char* name) -> ui_button_ani& {
        return static_cast<ui_button_ani&>(control(name));
    };
    for (const char* name : {menu::kFacebook, menu::kTwitter}) {
        EXPECT_EQ(icon(name).uiBackColor2, plain.uiBackColor2) << name;
        EXPECT_EQ(icon(name).uiTextColor, plain.uiTextColor) << name;
    }
    EXPECT_EQ(icon(menu::kLeaderboard).uiBackColor2, colors::white);
    EXPECT_EQ(icon(menu::kLeaderboard).uiTextColor, colors::yellow);
}

TEST_F(AppFlow, PlayStartsAGameOneFrameAfterTheReleaseWithoutAJump) {
    toWelcome();
    const Box b = control(menu::kPlay).box();
    p.press(b.left + 10, b.top + 10);
    p.frame();
    p.release(b.left + 10, b.top + 10);
    p.frame();  // the release: the press completes in the next frame
    EXPECT_EQ(g.inGame, 0);
    p.frame();
    EXPECT_EQ(g.inGame, 1);
    ASSERT_NE(theToy(), nullptr);
    EXPECT_EQ(theToy()->onVine, 1);
    EXPECT_TRUE(thePause().visible);
    EXPECT_EQ(control(menu::kTapHint).uiVisible, 1);
    EXPECT_EQ(control(menu::kTitle).uiVisible, 0);
}

// The keyboard's Play: Space or Enter let go on the menu starts a game, without a jump.
TEST_F(AppFlow, SpaceOrEnterOnTheMenuPressesPlay) {
    for (const int key : {keys::space, keys::enter}) {
        SCOPED_TRACE(key);
        HeadlessPlatform fresh;
        setUpWorld(fresh.world);
        fresh.world.startRoom(firstRoomName(fresh.world));
        Globals& fg = globals(fresh.world);
        fresh.frames(120);
        fresh.keyDown(key);
        fresh.frame();
        EXPECT_EQ(fg.inGame, 0);  // the press alone does nothing
        fresh.keyUp(key);
        fresh.frame();
        fresh.frame();
        EXPECT_EQ(fg.inGame, 1);
        toy* t = fresh.world.first<toy>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->onVine, 1);
    }
}

// Where nothing written is kept, the menu says so once, in a bubble; elsewhere it says nothing.
TEST_F(AppFlow, ABubbleTellsOnceThatTheBestScoreWillNotBeKept) {
    auto bubbles = [](World& w) {
        int n = 0;
        w.each<ui_bubble>([&](ui_bubble& b) { n += b.last_st == menu::kNotKeptText; });  // laid out
        return n;
    };
    toWelcome();
    EXPECT_EQ(bubbles(p.world), 0);

    HeadlessPlatform refused;
    refused.settings.keepsWritten = false;
    setUpWorld(refused.world);
    refused.world.startRoom(firstRoomName(refused.world));
    refused.frames(72);
    EXPECT_EQ(bubbles(refused.world), 1);
    refused.world.gotoRoom("game");  // the menu made again
    refused.frames(2);
    EXPECT_EQ(bubbles(refused.world), 0);
}

TEST_F(AppFlow, AGameEndsInTheGameOverMenuWithTheNewBestSaved) {
    toWelcome();
    tapControl(menu::kPlay);
    ASSERT_EQ(g.inGame, 1);
    game* controller = p.world.first<game>();
    controller->curScore = 7;  // as if seven vines had been caught
    p.frames(10);              // a game that ends while the menu is still leaving
    theToy()->onVine = 0;      // let go over the water, below every vine
    theToy()->y = 440;
    p.frame();
    EXPECT_EQ(g.inGame, 0);
    EXPECT_EQ(g.highScore, 7);
    EXPECT_EQ(control(menu::kHighScore).uiTextValue, "High Score: 7");
    EXPECT_EQ(control(menu::kTitle).uiTextValue, "Game Over!");
    EXPECT_EQ(control(menu::kTitle).uiVisible, 1);
    EXPECT_FALSE(thePause().visible);
    EXPECT_EQ(control(menu::kTapHint).uiVisible, 0);
    p.frames(60);  // the menu pops up again and stays; Play starts the next game
    EXPECT_EQ(control(menu::kPanel).uiVisible, 1);
    EXPECT_EQ(control(menu::kPanel).uiAlpha, 1);
    tapControl(menu::kPlay);
    EXPECT_EQ(g.inGame, 1);
    EXPECT_EQ(p.world.first<game>()->curScore, 0);
    // The best survives into a second launch.
    HeadlessPlatform second;
    second.settings.files = p.settings.files;
    setUpWorld(second.world);
    second.world.startRoom("splash");
    EXPECT_EQ(globals(second.world).highScore, 7);
}

TEST_F(AppFlow, SoundToggleStartsInTheStoredStateAndSwitches) {
    p.settings.files[kSettingsFileName] = "[settings]\ngame_music_on=0\n";
    launch();
    p.frames(120);
    auto& toggle = static_cast<PushButtonBase&>(control(menu::kSoundToggle));
    EXPECT_EQ(toggle.uiButtonState, 1);
    EXPECT_TRUE(p.sound.played().empty());  // the room started silent
    tapControl(menu::kSoundToggle);
    EXPECT_EQ(g.game_music_on, 1);
    EXPECT_EQ(toggle.uiButtonState, 0);
    EXPECT_TRUE(p.sound.isPlaying(sounds::music));
    EXPECT_NE(p.settings.files[kSettingsFileName].find("game_music_on=1"), std::string::npos);
    // A restart keeps the sound on.
    HeadlessPlatform again;
    again.settings.files = p.settings.files;
    setUpWorld(again.world);
    again.world.startRoom("splash");
    again.frames(75);
    EXPECT_EQ(
        static_cast<PushButtonBase*>(findControl(again.world, menu::kSoundToggle))->uiButtonState,
        0);
    EXPECT_TRUE(again.sound.isPlaying(sounds::music));
    tapControl(menu::kSoundToggle);
    EXPECT_EQ(g.game_music_on, 0);
    EXPECT_FALSE(p.sound.isPlaying(sounds::music));
    // With the sound off a game end neither sounds nor vibrates.
    p.frames(30);
    tapControl(menu::kPlay);
    p.sound.clearCalls();
    theToy()->onVine = 0;
    theToy()->y = 440;
    p.frames(40);
    EXPECT_EQ(g.inGame, 0);
    EXPECT_TRUE(p.sound.played().empty());
    EXPECT_TRUE(p.haptics.played.empty());
}

TEST_F(AppFlow, ShareButtonsOpenTheirPages) {
    toWelcome();
    tapControl(menu::kTwitter);
    ASSERT_EQ(p.browser.opened.size(), 1u);
    EXPECT_NE(p.browser.opened[0].find("/intent/tweet?original_referer="), std::string::npos);
    tapControl(menu::kFacebook);
    p.frames(30);
    EXPECT_EQ(p.social.dialogs.size(), 1u);  // the fake signs in at once
}

// A press that has to sign in first asked for the leaderboards all the same: they open once
// that sign-in succeeds, once, and never after Play.
TEST_F(AppFlow, LeaderboardOpensOnceTheSignInItsPressStartedSucceeds) {
    toWelcome();
    p.gameServices.signInSucceeds = false;  // the sign-in takes a while
    tapControl(menu::kLeaderboard);
    EXPECT_EQ(p.gameServices.signIns, 1);
    p.frames(30);
    EXPECT_EQ(p.gameServices.shows, 0);
    p.gameServices.isSignedIn = true;
    p.frames(menu::kSignInPoll);
    EXPECT_EQ(p.gameServices.shows, 1);
    p.frames(60);
    EXPECT_EQ(p.gameServices.shows, 1);
    tapControl(menu::kLeaderboard);  // signed in: at once
    p.frames(60);
    EXPECT_EQ(p.gameServices.shows, 2);
    EXPECT_EQ(p.gameServices.signIns, 1);

    // A sign-in that succeeds at once, as the local stand-in's does: the next frame.
    p.gameServices.isSignedIn = false;
    p.gameServices.signInSucceeds = true;
    tapControl(menu::kLeaderboard);
    EXPECT_EQ(p.gameServices.shows, 3);

    // Play drops the wish: a sign-in that succeeds during the game opens nothing.
    p.gameServices.isSignedIn = false;
    p.gameServices.signInSucceeds = false;
    tapControl(menu::kLeaderboard);
    tapControl(menu::kPlay);
    ASSERT_EQ(g.inGame, 1);
    p.gameServices.isSignedIn = true;
    p.frames(60);
    EXPECT_EQ(p.gameServices.shows, 3);
}

// A front end without social or game services: sharing and the leaderboard do nothing, a new
// best above the leaderboard's minimum posts nowhere, and the rest of the menu still works.
TEST(AppAlone, PlaysWithoutSocialOrGameServices) {
    FakeServiceSet fakes;
    Services services = fakes.services();
    services.social = nullptr;
    services.gameServices = nullptr;
    WorldHost host(services);
    World& w = host.world();
    setUpWorld(w);
    ASSERT_TRUE(w.startRoom(firstRoomName(w)));
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) host.frame();
    };
    const auto tap = [&](const char* name) {
        ui_defaults* c = findControl(w, name);
        ASSERT_NE(c, nullptr) << name;
        const Box b = c->box();
        w.input().pointerMove(b.left + b.width / 2, b.top + b.height / 2);
        w.input().pointerDown();
        frames(1);
        w.input().pointerUp();
        frames(30);
    };
    frames(120);
    ASSERT_EQ(w.roomName(), "game");
    tap(menu::kFacebook);
    tap(menu::kLeaderboard);
    tap(menu::kTwitter);
    EXPECT_EQ(fakes.browser.opened.size(), 1u);
    tap(menu::kPlay);
    ASSERT_EQ(globals(w).inGame, 1);
    w.first<game>()->curScore = 12;
    w.first<toy>()->onVine = 0;
    w.first<toy>()->y = 440;
    frames(40);
    EXPECT_EQ(globals(w).inGame, 0);
    EXPECT_EQ(globals(w).highScore, 12);
}

// The player's own pauses, by the pause button or the control key, freeze the game until a
// press, and the release of that press does not jump.
TEST_F(AppFlow, PauseButtonFreezesTheGameUntilAPressAndTheReleaseDoesNotJump) {
    pausedByThePlayer(false);
}

TEST_F(AppFlow, ControlKeyFreezesTheGameUntilAPressAndTheReleaseDoesNotJump) {
    pausedByThePlayer(true);
}

void AppFlow::pausedByThePlayer(bool byKey) {
    toWelcome();
    tapControl(menu::kPlay);
    p.frames(5);
    if (byKey) {
        p.keyDown(keys::control);
        p.frame();
        p.keyUp(keys::control);
        p.frames(2);
    } else {
        p.tap(thePause().x + 5, thePause().y + 5);  // the release lands in the pause's square
        p.frame();
    }
    ASSERT_EQ(g.game_paused, 1);
    auto* bubble = p.world.get<ui_bubble>(thePause().msg_instance);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->last_st, pause::kMessage);
    EXPECT_FALSE(p.world.first<game>());  // deactivated: found by no query
    p.frames(20);
    EXPECT_EQ(g.game_paused, 1);
    p.press(600, 100);
    p.frame();
    EXPECT_EQ(g.game_paused, 0);
    EXPECT_EQ(p.world.get(thePause().msg_instance), nullptr);
    EXPECT_EQ(thePause().just_unpaused, 1);
    p.release(600, 100);
    p.frame();
    ASSERT_NE(theToy(), nullptr);
    EXPECT_EQ(theToy()->onVine, 1);  // the release that ended the pause was swallowed
    EXPECT_EQ(thePause().just_unpaused, 0);
}

TEST_F(AppFlow, SystemPauseEndsByItselfWhenTheSystemLetsGo) {
    toWelcome();
    tapControl(menu::kPlay);
    p.system.paused = true;
    p.frames(2);
    EXPECT_EQ(g.game_paused, 1);
    p.frames(10);
    EXPECT_EQ(g.game_paused, 1);
    p.system.paused = false;
    p.frame();
    EXPECT_EQ(g.game_paused, 0);
    EXPECT_EQ(thePause().just_unpaused, 1);
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

TEST_F(AppFlow, SpaceReleasedJumpsLikeTheFinger) {
    toWelcome();
    tapControl(menu::kPlay);
    p.frames(3);
    p.keyDown(keys::space);
    p.frame();
    EXPECT_EQ(theToy()->onVine, 1);  // holding space is holding on
    p.keyUp(keys::space);
    p.frame();
    EXPECT_EQ(theToy()->onVine, 0);
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

TEST_F(AppFlow, PauseOverTheMenuShowsNoFrozenPictureAndCarriesOverToTheNextGame) {
    toWelcome();
    p.system.paused = true;
    p.frames(2);
    ASSERT_EQ(g.game_paused, 1);
    EXPECT_TRUE(p.canvas.callsOf(DrawOp::image).size() > 0);
    for (const DrawCall& c : p.canvas.callsOf(DrawOp::image))
        EXPECT_NE(c.image, thePause().pauseImage);  // the pause object is hidden
    const Handle bubble = thePause().msg_instance;
    thePause().setTimer(0, 1);  // arming it again while paused changes nothing
    p.frames(2);
    EXPECT_EQ(thePause().msg_instance, bubble);
    p.system.paused = false;
    p.frame();
    ASSERT_EQ(g.game_paused, 0);
    tapControl(menu::kPlay);
    ASSERT_EQ(g.inGame, 1);
    EXPECT_EQ(thePause().just_unpaused, 1);  // still set from the pause over the menu
    p.tap(600, 200);
    p.frame();
    EXPECT_EQ(theToy()->onVine, 1);  // the first release of the game only clears it
    EXPECT_EQ(control(menu::kTapHint).uiVisible, 1);
    p.tap(600, 200);
    p.frame();
    EXPECT_EQ(theToy()->onVine, 0);
}

TEST_F(AppFlow, LaunchesSeededFromTheClockDiffer) {
    auto rhythm = [](std::int64_t micros) {
        HeadlessPlatform run;
        run.clock.microsNow = micros;
        setUpWorld(run.world);
        run.world.startRoom("splash");
        return run.world.random().next();
    };
    EXPECT_NE(rhythm(1000), rhythm(2000));
}

}  // namespace
}  // namespace tandrel
