#pragma once
// Sharing the best score on Twitter and Facebook, and the leaderboard button.

#include <string>

namespace tandrel {

class World;

// The texts boast the best score from 10 on.
std::string twitterText(int highScore);
std::string facebookDescription(int highScore);

// The tweet page address: "original_referer" then "text", each value URL-encoded.
std::string twitterUrl(const std::string& referrer, const std::string& message);
// The web feed dialog address: "app_id", "link", "picture", "name", "caption", "description",
// "redirect_uri" (the link again) and "display" = "popup"; all but the app id and "popup"
// URL-encoded.
std::string webFeedUrl(const std::string& link, const std::string& picture, const std::string& name,
                       const std::string& caption, const std::string& description);
void post_twitter(World& world, const std::string& referrer, const std::string& message);

// The menu's actions.
void shareOnTwitter(World& world);
void shareOnFacebook(World& world);
// Signs in when not signed in and a network exists; otherwise shows the leaderboards. Returns
// whether it started a sign-in: the press asked for the leaderboards, which the menu controller
// then opens once that sign-in succeeds.
bool leaderboardButton(World& world);

}  // namespace tandrel
