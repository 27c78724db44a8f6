#pragma once
// The leaderboard screen where the platform has no game services of its own: a modal panel
// listing the best scores kept by the local stand-in, closed by its button. The screen owns
// the controls it creates and destroys them, and itself, when closed.

#include <vector>

#include "tandrel/runtime/instance.h"

namespace tandrel {

class World;

class leaderboard_screen : public Instance {
    TANDREL_TYPE(leaderboard_screen, Instance)

  public:
    // Notifications: 0 is the close button's event (its uiEventNum), 1 builds the screen.
    static constexpr int kControlEvent = 0;
    static constexpr int kBuild = 1;
    static constexpr const char* kClose = "close_leaderboard";

    std::vector<double> scores;  // best first
    std::vector<Handle> parts;   // owned: the panel first

  protected:
    void onNotify(int number, Instance& sender) override;
    void onTimer(int index) override;
};

// Opens the screen (once: a second call while it is open does nothing).
void showLeaderboardScreen(World& world, const std::vector<double>& scores);

}  // namespace tandrel
