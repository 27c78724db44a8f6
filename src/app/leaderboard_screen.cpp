/*
 * Shows a list of scores on a modal panel and takes it down again. showLeaderboardScreen creates
 * the object, fills in the scores and sends kBuild, whose handler creates the panel, the labels
 * and the button and keeps their handles in parts. The button's event ends the modal state and
 * starts a short timer, and that timer destroys the parts and then the screen.
 */
#include "app/leaderboard_screen.h"

#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_panel.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr double kLeft = 220, kTop = 60, kWidth = 360, kHeight = 360;
constexpr double kRowHeight = 22;
constexpr double kDepth = -600;  // in front of the menu
constexpr int kCloseTimer = 0;
constexpr Color kForest = makeColor(40, 70, 50);
constexpr Color kDarkForest = makeColor(20, 40, 30);
constexpr Color kLightGold = makeColor(255, 221, 85);

ui_label& addLabel(World& w, Handle panel, double x, double y, double width,
                   const std::string& text, int font, Color color) {
    ui_label& l = w.create<ui_label>(x, y);
    l.uiTextValue = text;
    l.uiFont = font;
    l.uiTextColor = color;
    l.uiAlign = 1;
    l.uiSetWidth = width;
    l.uiAnchor = panel;
    // One less than the panel's depth, which puts the label in front of the panel.
    l.depth = kDepth - 1;
    return l;
}
}  // namespace

void showLeaderboardScreen(World& world, const std::vector<double>& scores) {
    if (world.count<leaderboard_screen>() > 0) return;
    // Built once the scores are in place.
    leaderboard_screen& screen = world.create<leaderboard_screen>(0, 0);
    screen.scores = scores;
    world.notify(screen.handle(), leaderboard_screen::kBuild, screen);
}

void leaderboard_screen::onNotify(int number, Instance& sender) {
    World& w = world();
    // parts is filled below, so a repeated kBuild finds it not empty and creates no second set of
    // controls.
    if (number == kBuild && parts.empty()) {
        ui_panel& panel = w.create<ui_panel>(kLeft, kTop);
        panel.uiSetWidth = kWidth;
        panel.uiSetHeight = kHeight;
        panel.uiBackColor = kForest;
        panel.uiBackColor2 = kDarkForest;
        panel.uiSetModal = 1;
        panel.depth = kDepth;
        // Must be the first entry: the close branch takes parts.front() as the panel.
        parts.push_back(panel.handle());
        parts.push_back(
            addLabel(w, panel.handle(), kLeft, kTop + 16, kWidth, "Leaderboard", 1, colors::yellow)
                .handle());
        if (scores.empty())
            parts.push_back(addLabel(w, panel.handle(), kLeft, kTop + 120, kWidth,
                                     "No scores yet: play a game!", 0, colors::white)
                                .handle());
        // Rows keep the order of scores and start at y 120, 22 apart. The tenth is at 120 + 9 * 22
        // = 318, above the button at 360; a twelfth, at 362, would run into it. The cast drops the
        // fraction, so 37.0 is listed first as "1.   37".
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const std::string row =
                std::to_string(i + 1) + ".   " + std::to_string(static_cast<long long>(scores[i]));
            parts.push_back(addLabel(w, panel.handle(), kLeft, kTop + 60 + kRowHeight * i, kWidth,
                                     row, 0, colors::white)
                                .handle());
        }
        // Half the panel's width less half the button's, 220 + 180 - 60 = 340, centres the 120
        // wide button.
        ui_button& close = w.create<ui_button>(kLeft + kWidth / 2 - 60, kTop + kHeight - 60);
        close.uiTextValue = "Close";
        close.uiSetWidth = 120;
        close.uiSetHeight = 44;
        close.uiBackColor = kLightGold;
        close.uiBackColor2 = kLightGold;
        close.uiTextColor = colors::darkGreen;
        close.uiControlName = kClose;
        close.uiEventObject = EventObject::of<leaderboard_screen>();
        close.uiAnchor = panel.handle();
        close.depth = kDepth - 1;
        parts.push_back(close.handle());
        return;
    }
    // The sender of a control event is the control itself; for a sender that is not a control the
    // cast gives null and the event is ignored.
    auto* control = World::cast<ui_defaults>(&sender);
    if (number == kControlEvent && control && control->uiControlName == kClose) {
        // The panel gives the pointer back to the other controls at its next step; the screen
        // goes after that.
        if (auto* panel = w.get<ui_panel>(parts.front())) panel->uiSetModal = 0;
        setTimer(kCloseTimer, 2);
    }
}

void leaderboard_screen::onTimer(int index) {
    if (index != kCloseTimer) return;
    // The controls were created in the world, not inside the screen, so they are destroyed through
    // their handles before the screen goes.
    for (Handle h : parts) world().destroy(h);
    parts.clear();
    destroy();
}

}  // namespace tandrel
