#pragma once
// Leaderboards where the platform has no game services (desktop, web): the best scores are
// kept in a settings file of their own, and showing the leaderboards hands them to the game,
// which shows them with the kit's controls.

#include <functional>
#include <string>
#include <vector>

#include "tandrel/runtime/game_services.h"
#include "tandrel/runtime/settings_store.h"

namespace tandrel {

class LocalGameServices : public GameServices {
  public:
    static constexpr int kKept = 10;
    static constexpr const char* kFile = "leaderboard.ini";
    // Scores are the game's whole numbers; a stored number above this is refused.
    static constexpr double kHighestScore = 2147483647;

    // The store must be the stand-in's own, not the game's settings store; `board` is the
    // leaderboard the screen shows.
    LocalGameServices(SettingsStore& store, std::string board)
        : store_(store), board_(std::move(board)) {}

    // Called by showLeaderboards() with the kept scores, best first.
    std::function<void(const std::vector<double>&)> onShow;

    bool available() const override { return true; }
    bool signedIn() const override { return signedIn_; }
    void signIn() override { signedIn_ = true; }
    void postScore(const std::string& board, double score) override;
    void showLeaderboards() override;
    std::vector<double> scores(const std::string& board);

  private:
    // The kept scores of an open store, best first.
    std::vector<double> readScores(const std::string& board) const;

    SettingsStore& store_;
    std::string board_;
    bool signedIn_ = false;
};

}  // namespace tandrel
