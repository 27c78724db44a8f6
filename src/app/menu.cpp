/*
 * Drives the menu from its controls' events and from the notifications to hide it and to end a
 * game. The controls it changes are looked up by name once, in onCreate, and kept as handles,
 * which are checked at each use. Play, by button or by key, ends in controlEvent, which hides the
 * menu and tells the game to start; gameOver brings the same controls back. A leaderboard press
 * that needs a sign-in leaves a wish, which a timer polls until it can be met.
 */
#include "app/menu.h"

#include "app/sharing.h"
#include "play/game.h"
#include "shell/globals.h"
#include "shell/sound_control.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/show_msg.h"
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/game_services.h"
#include "tandrel/runtime/keys.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
// The bubble's point: it opens above and to the right, over the top of the menu.
constexpr double kNotKeptX = 150;
constexpr double kNotKeptY = 130;
}  // namespace

std::string menu::highScoreText(int highScore) {
    return "High Score: " + std::to_string(highScore);
}

void menu::onCreate() {
    World& w = world();
    menuPanel = findControlHandle(w, kPanel);
    title = findControlHandle(w, kTitle);
    highScoreLabel = findControlHandle(w, kHighScore);
    tapHint = findControlHandle(w, kTapHint);
    // The layout places the panel with uiVisible 0; this asks for its entrance.
    if (auto* panel = w.get<ui_defaults>(menuPanel)) panel->uiPopUp = 1;
    if (w.system().osKind() == OsKind::android)
        if (ui_defaults* hidden = findControl(w, kHiddenOnAndroid)) hidden->uiVisibleChild = 0;
    tellIfNotKept();
}

void menu::tellIfNotKept() {
    World& w = world();
    Globals& g = globals(w);
    // The flag is kept in the globals, not in this object, so a menu created again later in the
    // run does not repeat the bubble.
    if (g.toldNotKept != 0 || w.settings().keeps()) return;
    g.toldNotKept = 1;
    show_msg(w, 0, kNotKeptText, colors::black, 0, 1, colors::white, 1, kNotKeptX, kNotKeptY);
}

void menu::onNotify(int number, Instance& sender) {
    switch (number) {
        case kControlEvent:
            controlEvent(sender);
            break;
        case kHideMenu:
            hideMenu();
            break;
        case kGameOver:
            gameOver();
            break;
    }
}

// The keyboard's Play: Space or Enter on the menu.
void menu::onKeyUp(int code) {
    if ((code == keys::space || code == keys::enter) && playReady()) keyPlay = 1;
}

void menu::onStep() {
    if (keyPlay == 0) return;
    keyPlay = 0;
    // Asked again because the state may have changed between the key event and this step.
    if (!playReady()) return;
    // The Play button is passed as the sender, so a key follows the same path as a press.
    if (ui_defaults* play = findControl(world(), kPlay)) controlEvent(*play);
}

// False during a game, while the button is missing, hidden or disabled, and while the panel is
// still fading in (uiAlpha below 1) or has a fade out requested. Without a panel the button alone
// decides, once no game is on.
bool menu::playReady() {
    World& w = world();
    if (globals(w).inGame != 0) return false;
    const auto* panel = w.get<ui_defaults>(menuPanel);
    const ui_defaults* play = findControl(w, kPlay);
    return play && play->uiVisible == 1 && play->uiEnabled == 1 &&
           (!panel || (panel->uiAlpha >= 1 && panel->uiFadeOut == 0));
}

void menu::controlEvent(Instance& sender) {
    auto* control = World::cast<ui_defaults>(&sender);
    if (!control) return;
    World& w = world();
    const std::string& name = control->uiControlName;
    if (name == kPlay) {
        // A sign-in timer may still be running; onTimer then finds 0 and returns without rearming
        // itself.
        leaderboardWanted = 0;
        w.notify(handle(), kHideMenu, *this);
        w.notifyType(game::staticType(), game::kStartGame, *this);
    } else if (name == kSoundToggle) {
        switch_sound(w);
    } else if (name == kTwitter) {
        shareOnTwitter(w);
    } else if (name == kFacebook) {
        shareOnFacebook(w);
    } else if (name == kLeaderboard) {
        // A press that only signs in still asks for the leaderboards; one that shows them
        // answers an earlier wish too.
        leaderboardWanted = leaderboardButton(w) ? 1 : 0;
        if (leaderboardWanted == 1) setTimer(kSignInTimer, 1);
    }
}

// There is no limit on the tries: each look that finds no sign-in yet sets the timer again. The
// wait ends when the sign-in succeeds, when leaderboardWanted is cleared or when the services are
// gone.
void menu::onTimer(int index) {
    if (index != kSignInTimer || leaderboardWanted == 0) return;
    GameServices* services = world().gameServices();
    if (!services) {
        leaderboardWanted = 0;
        return;
    }
    if (!services->signedIn()) {
        setTimer(kSignInTimer, kSignInPoll);
        return;
    }
    leaderboardWanted = 0;
    services->showLeaderboards();
}

void menu::hideMenu() {
    World& w = world();
    if (auto* panel = w.get<ui_defaults>(menuPanel)) {
        panel->uiPopDown = 1;
        panel->uiFadeOut = 1;
    }
    // The title does not follow the panel's visibility (the layout sets its uiAnchorProps to 0),
    // so it has to be hidden here and shown again in gameOver.
    if (auto* t = w.get<ui_defaults>(title)) {
        t->uiAnimated = 0;
        t->uiVisible = 0;
    }
    // Shown as the menu leaves; gameOver hides it again.
    if (Instance* p = w.get(globals(w).game_pause_object)) p->visible = true;
}

void menu::gameOver() {
    World& w = world();
    // The layout sets this text only when the label is created. globals(w).highScore must already
    // hold the new best when kGameOver arrives, or the old one is shown.
    if (auto* label = w.get<ui_defaults>(highScoreLabel))
        label->uiTextValue = highScoreText(globals(w).highScore);
    if (auto* panel = w.get<ui_defaults>(menuPanel)) {
        // A game that ends within a second of Play finds the menu still leaving: its fade out
        // would resume after the fade in and its pop down would hide it at the end, leaving no
        // menu and no Play button. The return cancels both.
        panel->uiFadeOut = 0;
        w.each<ui_ani_control>([&](ui_ani_control& a) {
            if (a.EaseControl == panel->handle() && a.EaseKind == ease_kind::popDown) a.destroy();
        });
        panel->uiAniFading = 0;
        panel->uiFadeIn = 1;
        panel->uiPopUp = 1;
    }
    if (auto* t = w.get<ui_defaults>(title)) {
        t->uiVisible = 1;
        t->uiTextValue = "Game Over!";
        t->uiAlpha = 1;
        t->uiAlignV = 0;
        t->uiAlign = 1;
        t->uiWobble = 10;
        t->uiAnimated = 1;
    }
    // The game may have ended with the hint still showing, and it would then stay on screen with
    // the menu.
    if (auto* hint = w.get<ui_defaults>(tapHint)) {
        hint->uiVisible = 0;
        hint->uiAnimated = 0;
    }
    if (Instance* p = w.get(globals(w).game_pause_object)) p->visible = false;
}

}  // namespace tandrel
