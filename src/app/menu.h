#pragma once
// The menu controller: receives the menu's control events, hides the menu when a game starts
// and brings it back as the game-over screen. Placed after the controls it drives, which it
// finds by their uiControlName when it is created.

#include "play/game.h"
#include "tandrel/runtime/instance.h"

namespace tandrel {

class menu : public Instance {
    TANDREL_TYPE(menu, Instance)

  public:
    // Notifications of the menu controller.
    static constexpr int kControlEvent = 0;  // the sender is the control
    static constexpr int kHideMenu = 1;
    static constexpr int kGameOver = 2;
    // Frame timer: polls a sign-in that the leaderboard button started, every kSignInPoll
    // frames, the first time in the frame after the press.
    static constexpr int kSignInTimer = 0;
    static constexpr int kSignInPoll = 10;

    // Names of the menu's controls: the ones whose events it tells apart, and the ones it
    // drives.
    static constexpr const char* kPlay = "playgame";
    static constexpr const char* kSoundToggle = "sound_toggle";
    static constexpr const char* kTwitter = "twitter";
    static constexpr const char* kFacebook = "facebook_home";
    static constexpr const char* kLeaderboard = "leaderboard";
    static constexpr const char* kPanel = "menu_panel";
    static constexpr const char* kTitle = "title";
    static constexpr const char* kHighScore = "high_score";
    static constexpr const char* kNotKeptText =
        "This browser keeps nothing: your best score will not be kept after this visit.";
    static constexpr const char* kTapHint = game::kTapHint;  // shared with the game
    // The child that stays hidden on Android.
    static constexpr const char* kHiddenOnAndroid = kLeaderboard;

    Handle menuPanel, title, highScoreLabel, tapHint;
    // Space or Enter was let go on the menu: Play is pressed in the next step, after every
    // key event of the frame (the game's own key-up must not take it for a jump).
    int keyPlay = 0;
    // The leaderboard button started a sign-in: the leaderboards open once it succeeds, once.
    // Play drops the wish, so that they never open over a game.
    int leaderboardWanted = 0;

    // "High Score: " and the best score.
    static std::string highScoreText(int highScore);

  protected:
    void onCreate() override;
    void onNotify(int number, Instance& sender) override;
    void onKeyUp(int code) override;
    void onStep() override;
    void onTimer(int index) override;

  private:
    void controlEvent(Instance& sender);
    // The menu on screen with its Play button ready to be pressed.
    bool playReady();
    // Once a run, where nothing written is kept: a bubble says so.
    void tellIfNotKept();
    void hideMenu();
    void gameOver();
};

}  // namespace tandrel
