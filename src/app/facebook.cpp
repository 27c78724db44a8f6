/*
 * Carries a share from request to dialog, polled on a frame timer. A non-zero uiFBPost is the
 * request. In a browser the next poll posts at once; elsewhere the polls first sign in through the
 * world's Social and follow its status. Either way the poll clears uiFBPost and notifies kPost,
 * and the handler of that opens the dialog.
 */
#include "app/facebook.h"

#include "app/sharing.h"
#include "shell/share_settings.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void facebook::onCreate() {
    uiFBPicture = share::picture;
    uiFBLink = share::pageLink;
    FB_html = world().system().inBrowser() ? 1 : 0;
    setTimer(kLoginTimer, 30);
}

std::string facebook::webFeedUrl() const {
    return tandrel::webFeedUrl(uiFBLink, uiFBPicture, uiFBName, uiFBCaption, uiFBDescription);
}

void facebook::onTimer(int index) {
    if (index != kLoginTimer) return;
    // Rearmed before any return, so the polling never stops: it runs every 30 frames when idle and
    // every 10 while a request waits on the sign-in.
    setTimer(kLoginTimer, 30);
    if (uiFBPost == 0) return;
    if (FB_html == 1) {
        uiFBPost = 0;
        world().notify(handle(), kPost, *this);
        return;
    }
    Social* social = world().social();
    if (!social) {
        uiFBPost = 0;  // nowhere to post: the wish goes
        return;
    }
    setTimer(kLoginTimer, 10);
    // inlogin keeps later polls from calling login again. If the sign-in succeeds at once, this
    // poll logs in, the next sets uiFBLogin and the third posts; a later share finds uiFBLogin set
    // and skips the first two.
    if (uiFBLogin == 0 && inlogin == 0) {
        inlogin = 1;
        social->init();
        social->login(fbpermissions);
        return;
    }
    const std::string status = social->status();
    if (status == "PROCESSING") return;
    if (inlogin == 1) {
        if (status == "AUTHORISED") {
            uiFBLogin = 1;
            inlogin = 0;
        } else if (status == "DENIED") {
            inlogin = 0;
            uiFBLogin = 0;
            uiFBPost = 0;
        }
        return;
    }
    if (status == "AUTHORISED") {
        uiFBPost = 0;
        world().notify(handle(), kPost, *this);
    } else if (status == "FAILED") {
        // uiFBPost stays set, so the request survives a failure and the next poll reads the status
        // of the new attempt.
        social->login(fbpermissions);
    } else if (status == "DENIED") {
        inlogin = 0;
        uiFBLogin = 0;
        uiFBPost = 0;
    }
}

void facebook::onNotify(int number, Instance& /*sender*/) {
    if (number == kPost) post();
}

void facebook::post() {
    if (FB_html == 1) {
        world().browser().openUrl(webFeedUrl());
        return;
    }
    Social* social = world().social();
    if (!social) return;
    social->dialog("feed", {{"picture", uiFBPicture},
                            {"link", uiFBLink},
                            {"name", uiFBName},
                            {"caption", uiFBCaption},
                            {"description", uiFBDescription}});
}

}  // namespace tandrel
