// Share texts and addresses, the social poster's sign-in and post, the leaderboard button and
// the local leaderboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/facebook.h"
#include "app/leaderboard_screen.h"
#include "app/local_game_services.h"
#include "app/local_social.h"
#include "app/menu.h"
#include "app/rooms.h"
#include "app/sharing.h"
#include "shell/globals.h"
#include "shell/share_settings.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/ui_label.h"

namespace tandrel {
namespace {

// The boast begins at a best score of ten: 9 gives the plain invitation and 10 names the score.
// The Twitter text ends with three spaces and the link in both cases.
TEST(ShareTexts, BoastTheBestScoreFromTen) {
    const std::string tail = std::string("   ") + share::link;
    EXPECT_EQ(twitterText(9), "You need to try 'Tandrel' mobile game, it's FUN!" + tail);
    EXPECT_EQ(twitterText(10),
              "My HighScore is 10!  Try and beat that in 'Tandrel' mobile game!" + tail);
    // rfind with position 0 can match only at the very start, so a result of 0 means the
    // description begins with these words, with no boast before them.
    EXPECT_EQ(facebookDescription(9).rfind("Time your jumps", 0), 0u);
    EXPECT_EQ(facebookDescription(10),
              "My HighScore is 10!  Time your jumps, and catch the Vines!!  Fun and Quick Arcade "
              "game that'll frustrate and entertain!.  You have to try 'Tandrel' mobile game, "
              "it's FUN!");
}

// The whole address is compared, so the order of the parameters counts too. The ampersand in the
// text has to become %26, or the text would end at "b" and "c" would be read as another parameter.
TEST(ShareTexts, TwitterAddressEncodesItsQueryInOrder) {
    EXPECT_EQ(
        twitterUrl("tandrel.example", "a b&c"),
        std::string(share::twitterIntent) + "?original_referer=tandrel.example&text=a%20b%26c");
}

// The poster is made by makePoster and not in the fixture's set-up, so a test can first change the
// fakes, as the browser test does with p.system.browser. Until that call poster is null.
struct PosterTest : ::testing::Test {
    HeadlessPlatform p;
    facebook* poster = nullptr;

    void makePoster() {
        poster = &p.world.create<facebook>(0, 0);
        // Twelve is past the ten from which the description boasts, so the tests can look for the
        // score in what is posted.
        globals(p.world).highScore = 12;
    }
    int dialogs() const { return static_cast<int>(p.social.dialogs.size()); }
};

// The poster finds out about the sign-in by looking at the status from time to time. One frame
// starts the sign-in, ten pass while it is processing, ten more notice AUTHORISED and another ten
// bring the post, 31 in all.
TEST_F(PosterTest, FirstShareSignsInThenPostsTenFramesLater) {
    makePoster();
    p.social.loginResult = "PROCESSING";
    shareOnFacebook(p.world);
    p.frame();  // timer 0 fires: sign-in starts
    ASSERT_EQ(p.social.logins.size(), 1u);
    EXPECT_TRUE(p.social.logins[0].empty());
    EXPECT_EQ(poster->inlogin, 1);
    p.frames(10);  // still processing
    EXPECT_EQ(poster->uiFBLogin, 0);
    p.social.statusText = "AUTHORISED";
    p.frames(10);  // signed in
    EXPECT_EQ(poster->uiFBLogin, 1);
    EXPECT_EQ(dialogs(), 0);
    p.frames(10);  // post
    ASSERT_EQ(dialogs(), 1);
    // These names refer into the list of dialogs, so they are read before the later shares add to
    // it.
    const auto& [kind, values] = p.social.dialogs[0];
    EXPECT_EQ(kind, "feed");
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0].first, "picture");
    EXPECT_EQ(values[4].second, facebookDescription(12));
    // Later shares post in the next frame.
    shareOnFacebook(p.world);
    shareOnFacebook(p.world);  // a second request only sets the description again
    p.frame();
    EXPECT_EQ(dialogs(), 2);
    // Two shares asked for in one frame made one post, so the count went from 1 to 2. The long
    // wait shows that the request was cleared by posting and does not repeat.
    p.frames(60);
    EXPECT_EQ(dialogs(), 2);
}

TEST_F(PosterTest, DeniedSignInDropsTheRequestAndFailedRetries) {
    makePoster();
    p.social.loginResult = "DENIED";
    shareOnFacebook(p.world);
    // One frame starts the sign-in and ten more reach the next look at its status, where the
    // denial clears both the request and the sign-in in progress.
    p.frames(11);
    EXPECT_EQ(poster->uiFBPost, 0);
    EXPECT_EQ(poster->inlogin, 0);
    EXPECT_EQ(dialogs(), 0);

    poster->uiFBLogin = 1;  // signed in earlier, now the network reports a failure
    p.social.statusText = "FAILED";
    // The retry must fail as well, so that the request is still waiting when uiFBPost is checked.
    // The second login counted below is this retry, the first being the denied one.
    p.social.loginResult = "FAILED";
    shareOnFacebook(p.world);
    p.frame();
    EXPECT_EQ(p.social.logins.size(), 2u);
    EXPECT_EQ(poster->uiFBPost, 1);
}

TEST_F(PosterTest, InABrowserOpensTheWebFeedWithoutSigningIn) {
    p.system.browser = true;
    makePoster();
    shareOnFacebook(p.world);
    p.frame();
    EXPECT_TRUE(p.social.logins.empty());
    ASSERT_EQ(p.browser.opened.size(), 1u);
    const std::string& url = p.browser.opened[0];
    EXPECT_EQ(
        url.rfind(std::string(share::facebookFeed) + "?app_id=" + share::facebookAppId + "&link=",
                  0),
        0u);
    EXPECT_NE(url.find("&description=My%20HighScore%20is%2012%21"), std::string::npos);
    EXPECT_NE(url.find("&redirect_uri="), std::string::npos);
    // "&display=popup" is 14 characters long, so this checks that it closes the address.
    EXPECT_EQ(url.substr(url.size() - 14), "&display=popup");
}

// Each field has a letter of its own, so two values swapped on the way to webFeedUrl would show in
// the address.
TEST(LocalSocial, SignsInAtOnceAndOpensTheWebFeed) {
    FakeBrowser browser;
    LocalSocial social(browser);
    social.login({});
    EXPECT_EQ(social.status(), "AUTHORISED");
    social.dialog(
        "feed",
        {{"link", "L"}, {"picture", "P"}, {"name", "N"}, {"caption", "C"}, {"description", "D"}});
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], webFeedUrl("L", "P", "N", "C", "D"));
}

TEST(LeaderboardButton, SignsInOnlyWhenSignedOutWithANetwork) {
    struct Case {
        bool signedIn, network;
        int signIns, shows;
    };
    // Each row gives signedIn, network, signIns, shows. A press does exactly one of the two
    // things: only signed out with a network does it sign in, and signed out without one it still
    // shows the leaderboards.
    for (const Case& c : {Case{false, true, 1, 0}, Case{false, false, 0, 1}, Case{true, true, 0, 1},
                          Case{true, false, 0, 1}}) {
        HeadlessPlatform p;
        p.gameServices.isSignedIn = c.signedIn;
        p.system.network = c.network;
        EXPECT_EQ(leaderboardButton(p.world), c.signIns == 1);  // a sign-in started
        EXPECT_EQ(p.gameServices.signIns, c.signIns);
        EXPECT_EQ(p.gameServices.shows, c.shows);
    }
}

TEST(LocalGameServices, KeepsTheTenBestScores) {
    MemorySettingsStore store;
    LocalGameServices services(store, "board");
    // Twelve scores are posted out of order. Sorted and cut to ten, the list loses the 11 and one
    // of the two 12s.
    for (double s : {12, 40, 11, 33, 12, 50, 13, 14, 15, 16, 17, 18})
        services.postScore("board", s);
    std::vector<double> shown;
    services.onShow = [&](const std::vector<double>& s) { shown = s; };
    services.showLeaderboards();
    EXPECT_EQ(shown, (std::vector<double>{50, 40, 33, 18, 17, 16, 15, 14, 13, 12}));
    LocalGameServices again(store, "board");  // kept across runs
    EXPECT_EQ(again.scores("board").size(), 10u);
}

// Scores are checked both when read from the store and when posted. The largest 32-bit int,
// 2147483647, is kept, while one more, a negative, an infinity or a NaN is left out.
TEST(LocalGameServices, ANumberNoGameCanScoreIsNeitherShownNorKept) {
    MemorySettingsStore store;
    store.open(LocalGameServices::kFile);
    const char* stored[] = {"1e300", "-1e300", "inf", "nan", "2147483648", "-3", "25"};
    // The places run from "1" to "7" and the only good score comes last, so a bad entry must be
    // skipped without ending the reading.
    for (int i = 0; i < 7; ++i) store.writeText("board", std::to_string(i + 1), stored[i]);
    store.close();
    LocalGameServices services(store, "board");
    EXPECT_EQ(services.scores("board"), (std::vector<double>{25}));
    services.postScore("board", 1e300);
    services.postScore("board", std::numeric_limits<double>::infinity());
    services.postScore("board", 2147483647);
    EXPECT_EQ(services.scores("board"), (std::vector<double>{2147483647, 25}));
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

TEST(LeaderboardScreen, ListsTheScoresAndClosesWithItsButton) {
    HeadlessPlatform p;
    setUpWorld(p.world);
    p.world.startRoom("game");
    p.frames(60);
    showLeaderboardScreen(p.world, {42, 17});
    showLeaderboardScreen(p.world, {1});  // already open
    p.frames(3);
    ASSERT_EQ(p.world.count<leaderboard_screen>(), 1u);
    std::vector<std::string> texts;
    // This gathers the labels of the whole world, not just the screen's, so the checks search for
    // the two lines and do not rely on their position or number.
    p.world.each<ui_label>([&](ui_label& l) { texts.push_back(l.uiTextValue); });
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.   42"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2.   17"), texts.end());
    auto* play = findControl(p.world, menu::kPlay);
    EXPECT_TRUE(play->blocked());  // the screen is modal
    // The box is copied before the tap, since the button is gone once the screen has closed.
    const Box b = findControl(p.world, leaderboard_screen::kClose)->box();
    p.tap(b.left + b.width / 2, b.top + b.height / 2);
    p.frames(6);
    EXPECT_EQ(p.world.count<leaderboard_screen>(), 0u);
    EXPECT_EQ(findControl(p.world, leaderboard_screen::kClose), nullptr);
    EXPECT_FALSE(play->blocked());
}

}  // namespace
}  // namespace tandrel
