/*
 * Runs the play from the first ride to the fall into the water. Notifications start a game, end it
 * and, after a catch, slide the vines and spawn the next one. While a game is on, each step tests
 * a flying toy for a catch, scrolls the background and checks whether the toy is lost; a release
 * or the space key launches it. The toy, vines and labels are held as handles and looked up again
 * at use, because any of them may be gone. Globals' inGame, the toy's onVine and checkVines decide
 * which of these steps apply.
 */
#include "play/game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "play/flight.h"
#include "play/toy.h"
#include "play/vine.h"
#include "play/watersplash.h"
#include "shell/game_over.h"
#include "shell/globals.h"
#include "shell/pause.h"
#include "shell/settings_file.h"
#include "shell/share_settings.h"
#include "shell/sound_control.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/game_services.h"
#include "tandrel/runtime/haptics.h"
#include "tandrel/runtime/keys.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/system_info.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr double kVineTop = 20;
constexpr double kFirstVines[] = {100, 300, 500, 700};
constexpr int kStartPoint = 12;
constexpr double kSpawnGap = 275;
constexpr int kMaxSpawnBonus = 50;
constexpr double kScrollDamping = 0.85;
constexpr int kFarLayerDivisor = 6;
constexpr int kEndHaptic = 41;
constexpr int kHapticFrames = 30;
// The score must exceed this to be posted, so 11 is the first that counts.
constexpr int kLeaderboardMinimum = 10;
}  // namespace

Instance* game::pauseObject() const {
    return world().get(globals(world()).game_pause_object);
}

// ============================================================================ creation

void game::onCreate() {
    scoreLabel = findControlHandle(world(), kScoreLabel);
    tapHint = findControlHandle(world(), kTapHint);
    Globals& g = globals(world());
    g.curVine = noone;
    curToy = noone;
    checkVines = 0;
    bg_move = 0;
    curScore = 0;
    play_sound(world(), sounds::music, 1, 1);
}

// ============================================================================ notifications

void game::onNotify(int number, Instance& /*sender*/) {
    switch (number) {
        case kStartGame:
            startGame();
            break;
        case kEndGame:
            endGame();
            break;
        case kSlideAndSpawn:
            slideAndSpawn();
            break;
        default:
            break;
    }
}

// Also serves a restart: vines left from the last game are destroyed first, and a toy is created
// only if curToy no longer names a live one.
void game::startGame() {
    World& w = world();
    Globals& g = globals(w);
    w.each<vine>([](vine& v) { v.destroy(); });
    if (!w.get<toy>(curToy)) curToy = w.create<toy>(0, 0).handle();
    for (double vx : kFirstVines) {
        vine& v = w.create<vine>(vx, kVineTop);
        if (vx == kFirstVines[0]) g.curVine = v.handle();
    }
    g.inGame = 1;
    if (toy* t = w.get<toy>(curToy)) {
        t->Vine = g.curVine;
        t->VinePos = kStartPoint;
        t->onVine = 1;
        // A riding toy is placed by its own step from the chain, so gravity and speed must be zero
        // or the runtime would move it as well.
        t->gravity = 0;
        t->setSpeed(0);
        t->depth = toy::kDepth;
    }
    curScore = 0;
    gotHighScore = 0;
    if (auto* label = w.get<ui_label>(scoreLabel)) {
        label->uiBackColor2 = colors::white;
        label->uiAnimated = 0;
    }
    if (auto* hint = w.get<ui_label>(tapHint)) {
        hint->uiVisible = 1;
        hint->uiAnimated = 1;
    }
    w.haptics().stopAll();
}

void game::endGame() {
    World& w = world();
    Globals& g = globals(w);
    // A repeated end notification stops here, so the sounds, the splash and the score posting
    // happen once per game.
    if (!g.inGame) return;
    play_sound(w, sounds::gameOver, 1, 0);
    if (g.game_music_on) {
        w.haptics().play(kEndHaptic);
        setTimer(kHapticTimer, kHapticFrames);
    }
    play_sound(w, sounds::toyLost, 1, 0);
    // The splash takes its place from the toy, so it must be created before the toy is destroyed.
    if (const toy* t = w.get<toy>(curToy)) w.create<watersplash>(t->x - 50, t->y - 10);
    g.inGame = 0;
    w.destroy(curToy);
    curToy = noone;
    if (curScore > g.highScore) {
        g.highScore = curScore;
        saveini(w, 1);
        GameServices* services = w.gameServices();
        if (g.highScore > kLeaderboardMinimum && services && services->available())
            services->postScore(share::leaderboardId, g.highScore);
    }
    tellGameOver(w, *this);
}

void game::slideAndSpawn() {
    World& w = world();
    toy* t = w.get<toy>(curToy);
    if (!t) return;
    // The distance that brings the toy to 100 pixels left of the room's middle. In a room 800
    // wide, a toy at x 500 gives 400 - 600 = -200, so the vines go 200 left. A toy left of x 300
    // gives a positive slide, and then nothing moves or spawns.
    const double slide = (w.roomWidth() / 2) - (t->x + 100);
    if (slide > 0) return;
    double maxv = 0;
    w.each<vine>([&](vine& v) {
        v.uiMoveX = v.x + slide;
        v.uiAniMove = 1;
        maxv = std::max(maxv, v.x);
    });
    if (slide != 0) bg_move = std::fabs(slide);
    // Placed where it belongs after the slide, and outside the loop so that it is not slid itself.
    // With the rightmost vine at 700, a slide of -200 and a score of 10, it appears at 700 - 200 +
    // 275 + 10 = 785. The gap grows with the score up to 50 extra pixels.
    w.create<vine>(maxv + slide + kSpawnGap + std::min(curScore, kMaxSpawnBonus), kVineTop);
}

// ============================================================================ the step

void game::onStep() {
    World& w = world();
    Globals& g = globals(w);
    // Comes before the inGame test, so a system pause also starts the pause object's timer when no
    // game is running.
    if (w.system().osPaused())
        if (Instance* pz = pauseObject()) pz->setTimer(pause::kStartTimer, 1);
    updateScoreLabel();
    // gotHighScore limits the fanfare to once a game; highScore itself is raised only in endGame,
    // so the score stays above it until then.
    if (curScore > g.highScore && gotHighScore == 0) {
        play_sound(w, sounds::newBest, 1, 0);
        if (auto* label = w.get<ui_label>(scoreLabel)) {
            label->uiBackColor2 = colors::yellow;
            label->uiPulse = 0.06;
            label->uiAnimated = 1;
        }
        gotHighScore = 1;
    }
    if (!g.inGame) return;
    toy* t = w.get<toy>(curToy);
    if (t && t->onVine == 0) catchTest(*t);
    scrollBackground();
    t = w.get<toy>(curToy);
    if (t && toyIsLost(t->x, t->y, w.roomWidth())) w.notify(handle(), kEndGame, *this);
}

void game::updateScoreLabel() {
    auto* label = world().get<ui_label>(scoreLabel);
    if (!label) return;
    // The text is rebuilt only when the score changes, not every frame.
    if (curScore != shownScore_) {
        shownScore_ = curScore;
        shownText_ = curScore > 0 ? "Score :" + std::to_string(curScore) : std::string();
    }
    // Compared with the label's own text, so a label that shows something else is put right even
    // when the score has not changed.
    if (label->uiTextValue != shownText_) label->uiTextValue = shownText_;
}

void game::catchTest(toy& t) {
    World& w = world();
    bool caught = false;
    w.each<vine>([&](vine& v) {
        // The loop cannot be left early, so caught makes the remaining vines do nothing. The vine
        // just left is skipped until the recatch timer sets checkVines; without that the toy,
        // still touching it, would be caught at once.
        if (caught || (v.handle() == t.Vine && checkVines == 0)) return;
        const int point = firstCatchPoint(v.vineXpos, v.vineYpos, t.x, t.y);
        if (point < 0) return;
        caught = true;
        w.notify(handle(), kSlideAndSpawn, *this);
        t.Vine = v.handle();
        t.onVine = 1;
        t.VinePos = point;
        // The vine measures curAngle at curPos, so it must name the caught point for the toy to
        // read the direction there.
        v.curPos = point;
        t.setSpeed(0);
        t.gravity = 0;
        // Tells toy::onStep to restart its measurement, so the flight's distance is not counted as
        // swing speed.
        t.lastX = -1;
        checkVines = 0;
        w.effects().clear();
        // A vine gives its point once, however often the toy returns to it.
        if (v.vineScored == 0) {
            ++curScore;
            v.vineScored = 1;
        }
        play_sound(w, sounds::catchVine, 1, 0);
    });
}

void game::scrollBackground() {
    if (bg_move <= 0) return;
    // Rounding down makes the scroll come to rest: from 6 the steps are 5, 4, 3, 2, 1 and then 0.
    // A bg_move of 200 first shifts the near layer by 170 and the far one by trunc(170 / 6) = 28.
    const double step = std::floor(bg_move * kScrollDamping);
    bg_move = step < 1 ? 0 : step;
    world().layer(0).xOffset -= step;
    world().layer(1).xOffset -= std::trunc(step / kFarLayerDivisor);
}

// ============================================================================ input

void game::onGlobalRelease() {
    if (!globals(world()).inGame) return;
    jump(true);
}

// The checks run in a fixed order: a spent pause, the pause button, then the toy. The tap hint is
// hidden before the toy is checked, so even a refused jump removes it.
void game::jump(bool byPointer) {
    World& w = world();
    if (Instance* p = pauseObject()) {
        // A release that ended a pause is spent first, wherever it lands: left for later, it
        // would swallow the next jump.
        if (auto* pz = World::cast<pause>(p); pz && pz->just_unpaused) {
            pz->just_unpaused = 0;
            return;
        }
        const double px = w.input().pointerX(), py = w.input().pointerY();
        if (byPointer && pause::onButton(p->x, p->y, w.input(), px, py)) return;
    }
    if (auto* hint = w.get<ui_label>(tapHint); hint && hint->uiVisible) {
        hint->uiVisible = 0;
        hint->uiAnimated = 0;
    }
    toy* t = w.get<toy>(curToy);
    if (!t || t->onVine == 0) return;
    const vine* ridden = w.get<vine>(t->Vine);
    // uiAniX is the slide still to go, negative when leftward, hence the absolute value. It
    // shrinks by 0.85 a frame, so a slide of 200 blocks jumps for about nine frames.
    if (ridden && std::fabs(ridden->uiAniX) > kMaxSlideForJump) return;
    const Flight f = jumpFlight(t->x, t->y, t->curSpeed, t->curAngle);
    t->setHspeed(f.hspeed);
    t->setVspeed(f.vspeed);
    t->onVine = 0;
    t->gravity = kToyGravity;
    t->gravityDirection = 270;
    // Cleared again although a catch clears it too: a catch soon after a jump leaves the recatch
    // timer running, and it may set checkVines during the ride.
    checkVines = 0;
    setTimer(kRecatchTimer, kRecatchFrames);
}

void game::onKeyUp(int code) {
    // Space is the keyboard's finger: letting go of it jumps like letting go of the screen.
    if (code == keys::space && globals(world()).inGame) jump(false);
    if (code != keys::control) return;
    // The player's own pause, as the pause button's: a pause that ended as soon as the system
    // said the app runs would end in the frame it starts, and only swallow the next jump.
    Instance* p = pauseObject();
    if (auto* pz = World::cast<pause>(p)) pz->user_paused = 1;
    if (p) p->setTimer(pause::kStartTimer, 1);
}

void game::onTimer(int index) {
    if (index == kRecatchTimer) checkVines = 1;
    if (index == kHapticTimer) world().haptics().stopAll();
}

void game::report(ReportWriter& out) const {
    Instance::report(out);
    out.add("curScore", curScore);
    out.add("gotHighScore", gotHighScore);
    out.add("checkVines", checkVines);
    out.add("bg_move", bg_move);
}

}  // namespace tandrel
