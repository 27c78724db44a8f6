#pragma once
// The game services' stand-in for the web build: sign-in succeeds, scores go to a
// leaderboard kept in localStorage, and the leaderboard screen is a list shown over the game.

#include "runtime/game_services.h"

namespace tandrel {

class WebGameServices : public GameServices {
  public:
    bool available() const override { return true; }
    bool signedIn() const override { return signedIn_; }
    void signIn() override { signedIn_ = true; }
    void postScore(const std::string& leaderboard, double score) override;
    void showLeaderboards() override;

    // The board that showLeaderboards lists: the last one posted to, or this one.
    void setDefaultBoard(std::string board) { board_ = std::move(board); }

  private:
    bool signedIn_ = false;
    std::string board_ = "default";
};

}  // namespace tandrel
