#pragma once
/// @file
/// The leaderboards service (optional).

#include <string>

namespace tandrel {

/// Leaderboards: an optional service (World::gameServices() is null without it).
class GameServices {
  public:
    virtual ~GameServices() = default;
    /// Whether leaderboards can be used on this platform at all.
    virtual bool available() const = 0;
    /// Whether the player is signed in; posting and showing scores need it.
    virtual bool signedIn() const = 0;
    /// Starts signing the player in; signedIn() tells when it has succeeded (at once, or some
    /// frames later).
    virtual void signIn() = 0;
    /// Posts a score to the leaderboard of that name.
    virtual void postScore(const std::string& leaderboard, double score) = 0;
    /// Shows the leaderboards to the player.
    virtual void showLeaderboards() = 0;
};

}  // namespace tandrel
