#pragma once
// The autoplay player: it plays the game as a person would, through the pointer. Between
// frames it looks at the vines (position, swing phase, slide) and the riding toy (curSpeed,
// curAngle), predicts the flight a release would start with the game's own chain, flight and
// catch functions, and lets go when that flight is caught by a new vine ahead. It starts each
// game by pressing Play, or where there is no menu by the game controller's start
// notification. Given a score to stop at, it lets the toy fall once there, so games end and
// the best score is kept. It holds a reference to the world, which must outlive it.

#include <vector>

#include "play/flight.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

class World;
class vine;

// What the player knows of one vine: enough to run its swing and slide forward.
struct VineSnapshot {
    double x = 0, y = 0;
    double CurSwing = 0, MaxSwing = 150, VinePartSize = 10;
    int curTime = 0, swingDir = 1, SwingDur = 30, EaseTypeSwing = 7;
    double uiMoveX = 0, uiAniX = 0, uiAniSpeed = 0.85;
    int uiAniMove = 0;
    int vineScored = 0;

    static VineSnapshot of(const vine& v);
    // The vine one frame later.
    void step();
};

struct FlightOutcome {
    int vine = -1;   // index of the catching vine, or -1 when the toy is lost
    int point = -1;  // the chain point that catches
    int frames = 0;  // frames from the release to the catch or the loss
};

// Follows a flight that starts with a release now. `vines` are the vines as seen after a
// frame, in the game's visiting order; `ridden` is the index of the vine the toy leaves
// (it may catch again only from the 15th frame on), or -1.
FlightOutcome predictFlight(std::vector<VineSnapshot> vines, Flight flight, int ridden,
                            int roomWidth, int maxFrames = 240);

class AutoplayPlayer {
  public:
    explicit AutoplayPlayer(World& world) : world_(world) {}

    // 0 (the default) plays every game for ever.
    void setStopScore(int score) { stopScore_ = score; }
    // Where the demo (tandrel --autoplay) stops each game, so games end and start again.
    static constexpr int kDemoStopScore = 50;

    // Looks at the world after a frame and gives the input for the next one.
    void afterFrame();
    // Lifts its finger if it is down, so that a player stopped mid-press leaves no press
    // held: the next real press is then a new one.
    void letGo();

    int gamesStarted() const { return gamesStarted_; }
    // Where the player keeps its finger: away from the pause button.
    static constexpr double kTouchX = 600, kTouchY = 300;
    // Frames the player waits between games.
    static constexpr int kPauseBetweenGames = 45;

  private:
    // The outcome of a release now, or nothing when the toy cannot jump now.
    bool predictRelease(FlightOutcome& out);
    bool releaseWouldScore();
    void startGame();

    World& world_;
    int waitFrames_ = kPauseBetweenGames;
    int gamesStarted_ = 0;
    bool holding_ = false;
    bool pressingPlay_ = false;
    int stopScore_ = 0;
    std::vector<VineSnapshot> snapshots_;  // reused every frame
    int ridden_ = -1;
};

}  // namespace tandrel
