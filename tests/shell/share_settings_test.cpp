// The share settings of the build reach the code as they were given, quotes and backslashes
// included: the header is generated from settings full of them (cmake/share_settings.cmake).

#include <gtest/gtest.h>

#include <string>

#include "test/awkward_share_settings.h"

namespace tandrel {
namespace {

TEST(ShareSettings, QuotesAndBackslashesReachTheCodeAsGiven) {
    const std::string given = R"(say "hi" to C:\games\ and \" \n )";
    const std::pair<const char*, const char*> settings[] = {
        {share::link, "TANDREL_SHARE_LINK"},
        {share::referrerSite, "TANDREL_REFERRER_SITE"},
        {share::facebookAppId, "TANDREL_FACEBOOK_APP_ID"},
        {share::picture, "TANDREL_FB_PICTURE"},
        {share::pageLink, "TANDREL_FB_LINK"},
        {share::leaderboardId, "TANDREL_LEADERBOARD_ID"},
        {share::twitterIntent, "TANDREL_TWITTER_INTENT"},
        {share::facebookFeed, "TANDREL_FACEBOOK_FEED"},
    };
    for (const auto& [value, name] : settings) EXPECT_EQ(value, given + name);
}

}  // namespace
}  // namespace tandrel
