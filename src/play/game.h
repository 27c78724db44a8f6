#pragma once
// game: the controller of the play. It starts a game, turns a release anywhere into a jump,
// catches the flying toy on a vine, counts the score, slides the world and spawns vines,
// scrolls the background layers and ends the game. One stands in the game room; it owns
// nothing: the vines and the toy it creates belong to the world, the labels to the room.

#include <string>

#include "tandrel/runtime/instance.h"

namespace tandrel {

class toy;
class vine;

class game : public Instance {
    TANDREL_TYPE(game, Instance)

  public:
    // Notifications of the game controller.
    static constexpr int kStartGame = 0;
    static constexpr int kEndGame = 1;
    static constexpr int kSlideAndSpawn = 10;
    // Frame timers.
    static constexpr int kRecatchTimer = 0;
    static constexpr int kHapticTimer = 2;

    Handle curToy = noone;
    int curScore = 0;
    int gotHighScore = 0;
    int checkVines = 0;
    double bg_move = 0;

    // The game room's score label and tap hint (labels), set by the room; either may be
    // missing, and then it is simply not updated.
    // The labels it drives, found by their uiControlName at its creation.
    static constexpr const char* kScoreLabel = "score_label";
    static constexpr const char* kTapHint = "tap_hint";
    Handle scoreLabel = noone;
    Handle tapHint = noone;

    void report(ReportWriter& out) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
    void onGlobalRelease() override;
    void onKeyUp(int code) override;
    void onTimer(int index) override;

  private:
    void startGame();
    void endGame();
    void slideAndSpawn();
    void catchTest(toy& t);
    // A release of the pointer, or of the space key (byPointer false: no pause-button square).
    void jump(bool byPointer);
    void updateScoreLabel();
    void scrollBackground();
    Instance* pauseObject() const;

    int shownScore_ = 0;  // the score shownText_ was built for
    std::string shownText_;
};

}  // namespace tandrel
