/*
 * Plays the game through the pointer alone where it can: in a game it holds the press and lets go
 * once a simulated jump ends well, and between games it pauses, then taps Play. Each decision
 * copies the live vines into snapshots and steps those copies forward with the flight, so looking
 * ahead changes nothing in the world. The press and the wait are remembered from one call to the
 * next, so it needs one call a frame.
 */
#include "app/autoplay.h"

#include <cmath>

#include "app/menu.h"
#include "play/game.h"
#include "play/toy.h"
#include "play/vine.h"
#include "shell/globals.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

VineSnapshot VineSnapshot::of(const vine& v) {
    VineSnapshot s;
    s.x = v.x;
    s.y = v.y;
    s.CurSwing = v.CurSwing;
    s.MaxSwing = v.MaxSwing;
    s.VinePartSize = v.VinePartSize;
    s.curTime = v.curTime;
    s.swingDir = v.swingDir;
    s.SwingDur = v.SwingDur;
    s.EaseTypeSwing = v.EaseTypeSwing;
    s.uiMoveX = v.uiMoveX;
    s.uiAniX = v.uiAniX;
    s.uiAniSpeed = v.uiAniSpeed;
    s.uiAniMove = v.uiAniMove;
    s.vineScored = v.vineScored;
    return s;
}

void VineSnapshot::step() {
    swingStep(curTime, swingDir, CurSwing, SwingDur, MaxSwing, EaseTypeSwing);
    slideStep(x, uiAniX, uiAniMove, uiMoveX, uiAniSpeed);
}

// The first catch ends the search, and in the same frame the lower index wins. A vine of -1 means
// that the toy was lost or that maxFrames ran out.
FlightOutcome predictFlight(std::vector<VineSnapshot> vines, Flight flight, int ridden,
                            int roomWidth, int maxFrames) {
    ChainArray xs, ys;
    for (int frame = 0; frame < maxFrames; ++frame) {
        // The frame's catch test sees the chains built from the previous frame's swing.
        for (std::size_t i = 0; i < vines.size(); ++i) {
            const VineSnapshot& v = vines[i];
            // The flight begins at the vine being left, so that one cannot catch until
            // kRecatchFrames have passed. A ridden of -1 matches no index, and no vine is skipped.
            if (static_cast<int>(i) == ridden && frame < kRecatchFrames) continue;
            if (v.x < kVineGoneX) continue;
            double angle = 0;
            buildVineChain(v.x, v.y, v.CurSwing, v.VinePartSize, -1, xs, ys, angle);
            const int point = firstCatchPoint(xs, ys, flight.x, flight.y);
            if (point >= 0) return {static_cast<int>(i), point, frame};
        }
        if (toyIsLost(flight.x, flight.y, roomWidth)) return {-1, -1, frame};
        flightStep(flight);
        for (VineSnapshot& v : vines) v.step();
    }
    return {-1, -1, maxFrames};
}

bool AutoplayPlayer::predictRelease(FlightOutcome& out) {
    game* g = world_.first<game>();
    toy* t = g ? world_.get<toy>(g->curToy) : nullptr;
    if (!t || t->onVine == 0) return false;
    snapshots_.clear();
    int ridden = -1;
    world_.each<vine>([&](vine& v) {
        // The size before the push is the index this snapshot gets: with two vines already copied,
        // ridden becomes 2.
        if (v.handle() == t->Vine) ridden = static_cast<int>(snapshots_.size());
        snapshots_.push_back(VineSnapshot::of(v));
    });
    if (ridden >= 0 &&
        std::fabs(snapshots_[static_cast<std::size_t>(ridden)].uiAniX) > kMaxSlideForJump)
        return false;
    const Flight start = jumpFlight(t->x, t->y, t->curSpeed, t->curAngle);
    out = predictFlight(snapshots_, start, ridden, world_.roomWidth());
    ridden_ = ridden;
    return true;
}

bool AutoplayPlayer::releaseWouldScore() {
    FlightOutcome out;
    if (!predictRelease(out)) return false;
    const int ridden = ridden_;
    game* g = world_.first<game>();
    // From the stop score on, only a jump that no vine catches is accepted, so that the game ends.
    // A stopScore_ of 0 or less turns this off.
    if (stopScore_ > 0 && g && g->curScore >= stopScore_) return out.vine < 0;
    if (out.vine < 0 || out.vine == ridden) return false;
    // A new vine scores; a vine further right that has scored is a stepping stone to one.
    const VineSnapshot& target = snapshots_[static_cast<std::size_t>(out.vine)];
    const bool ahead = ridden >= 0 && target.x > snapshots_[static_cast<std::size_t>(ridden)].x;
    return target.vineScored == 0 || ahead;
}

void AutoplayPlayer::afterFrame() {
    game* g = world_.first<game>();
    if (!g) return;
    InputState& input = world_.input();
    input.pointerMove(kTouchX, kTouchY);
    if (!globals(world_).inGame) {
        if (holding_) {
            input.pointerUp();
            holding_ = false;
        }
        // The second half of a tap skips the countdown. Otherwise a waitFrames_ of 3 goes to 2, 1,
        // 0 and starts on the third call.
        if (pressingPlay_ || --waitFrames_ <= 0) startGame();
        return;
    }
    if (!holding_) {
        input.pointerDown();
        holding_ = true;
        return;
    }
    if (releaseWouldScore()) {
        input.pointerUp();
        holding_ = false;
    }
}

void AutoplayPlayer::letGo() {
    // With no press of its own it leaves the pointer alone.
    if (!holding_ && !pressingPlay_) return;
    world_.input().pointerUp();
    holding_ = pressingPlay_ = false;
}

void AutoplayPlayer::startGame() {
    InputState& input = world_.input();
    ui_defaults* play = findControl(world_, menu::kPlay);
    if (!play) {
        waitFrames_ = kPauseBetweenGames;
        ++gamesStarted_;
        if (game* g = world_.first<game>()) world_.notify(g->handle(), game::kStartGame, *g);
        return;
    }
    // A tap on Play: down in one frame, up in the next.
    const Box b = play->box();
    input.pointerMove(b.left + b.width / 2, b.top + b.height / 2);
    if (!pressingPlay_) {
        input.pointerDown();
        pressingPlay_ = true;
        return;
    }
    input.pointerUp();
    pressingPlay_ = false;
    waitFrames_ = kPauseBetweenGames;
    ++gamesStarted_;
}

}  // namespace tandrel
