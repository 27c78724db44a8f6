#pragma once

#include <string>

namespace tandrel {

/// Leaderboards.
class GameServices {
  public:
    virtual ~GameServices() = default;
    virtual bool available() const = 0;
    virtual bool signedIn() const = 0;
    virtual void signIn() = 0;
    virtual void postScore(const std::string& leaderboard, double score) = 0;
    virtual void showLeaderboards() = 0;
};

}  // namespace tandrel
