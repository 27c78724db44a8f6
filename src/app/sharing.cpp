/*
 * Turns the stored high score into share texts and sends them out by two routes. A tweet goes at
 * once, as an address opened through the world's browser, while the Facebook text is left on the
 * facebook instance, which a timer then sets going. Both presses read the score from the globals
 * afresh, so the text matches the score at that moment.
 */
#include "app/sharing.h"

#include "app/facebook.h"
#include "shell/globals.h"
#include "shell/share_settings.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
const char* const kFacebookPitch =
    "Time your jumps, and catch the Vines!!  Fun and Quick Arcade game that'll frustrate and "
    "entertain!.  You have to try 'Tandrel' mobile game, it's FUN!";
}

// A score of 9 gives the plain invitation and 10 the boast; both end with the link.
std::string twitterText(int highScore) {
    const std::string tail = std::string("   ") + share::link;
    if (highScore < 10) return "You need to try 'Tandrel' mobile game, it's FUN!" + tail;
    return "My HighScore is " + std::to_string(highScore) +
           "!  Try and beat that in 'Tandrel' mobile game!" + tail;
}

std::string facebookDescription(int highScore) {
    if (highScore < 10) return kFacebookPitch;
    return "My HighScore is " + std::to_string(highScore) + "!  " + kFacebookPitch;
}

// The message is encoded because a bare "&" or "#" in it would cut the text parameter short.
std::string twitterUrl(const std::string& referrer, const std::string& message) {
    return std::string(share::twitterIntent) + "?original_referer=" + urlEncode(referrer) +
           "&text=" + urlEncode(message);
}

std::string webFeedUrl(const std::string& link, const std::string& picture, const std::string& name,
                       const std::string& caption, const std::string& description) {
    return std::string(share::facebookFeed) + "?app_id=" + share::facebookAppId +
           "&link=" + urlEncode(link) + "&picture=" + urlEncode(picture) +
           "&name=" + urlEncode(name) + "&caption=" + urlEncode(caption) +
           "&description=" + urlEncode(description) + "&redirect_uri=" + urlEncode(link) +
           "&display=popup";
}

void post_twitter(World& world, const std::string& referrer, const std::string& message) {
    world.browser().openUrl(twitterUrl(referrer, message));
}

void shareOnTwitter(World& world) {
    post_twitter(world, share::referrerSite, twitterText(globals(world).highScore));
}

void shareOnFacebook(World& world) {
    facebook* poster = world.first<facebook>();
    if (!poster) return;
    // The text and the post flag are set before the timer starts, so they are in place when it
    // fires.
    poster->uiFBDescription = facebookDescription(globals(world).highScore);
    poster->uiFBPost = 1;
    poster->setTimer(facebook::kLoginTimer, 1);
}

bool leaderboardButton(World& world) {
    GameServices* services = world.gameServices();
    if (!services) return false;
    // Signed out with no network, the press falls through to showLeaderboards and returns false,
    // as no sign-in was started.
    if (!services->signedIn() && world.system().networkConnected()) {
        services->signIn();
        return true;
    }
    services->showLeaderboards();
    return false;
}

}  // namespace tandrel
