/*
 * Lists the menu's controls as placements in a room, each with a position and a setup function
 * that runs on the new control. The panel comes first, because the controls on it find it by name
 * to anchor themselves. The icons and the Play button send their events to the menu type, which
 * tells them apart by uiControlName. The share poster and the menu controller follow once the
 * controls are placed.
 */
#include "app/menu_layout.h"

#include <string_view>

#include "app/facebook.h"
#include "app/menu.h"
#include "shell/globals.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_image.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_textani.h"
#include "tandrel/runtime/room.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr double kPanelX = 150, kPanelY = 150, kPanelW = 500, kPanelH = 300;
constexpr double kIcon = 52;
constexpr double kIconsY = 362;
constexpr Color kLightGold = makeColor(255, 221, 85);

// Ties a control to the panel and puts it one step in front: the panel is at depth -200, so the
// control goes to -201. If the panel is not found, the control keeps its own depth and has no
// anchor, so the panel must be placed earlier.
void anchorToPanel(ui_defaults& c) {
    if (ui_defaults* panel = findControl(c.world(), menu::kPanel)) {
        c.uiAnchor = panel->handle();
        c.depth = panel->depth - 1;
    }
}

void setSize(ui_defaults& c, double w, double h) {
    c.uiSetWidth = w;
    c.uiSetHeight = h;
}

// The three share and leaderboard icons: animated buttons that wobble. Only the leaderboard's
// sets the second colour and the text colour (no icon has a caption, so neither shows).
void placeIcon(RoomDef& room, double x, const char* picture, const char* name) {
    // The setup runs after placeIcon has returned, so it captures the two pointers by value. The
    // text they point to must live as long as the room's definition; the callers pass literals and
    // the menu's constants.
    room.place<ui_button_ani>(x, kIconsY, [picture, name](ui_button_ani& b) {
        b.uiButtonSprite = b.world().pictures().idOf(picture);
        b.uiSpriteScale = 0;
        b.uiDrawBackColor = 0;
        b.uiBackColor = colors::yellow;
        // Compared as a string_view so that the text counts; == on two const char* would compare
        // addresses.
        if (std::string_view(name) == menu::kLeaderboard) {
            b.uiBackColor2 = colors::white;
            b.uiTextColor = colors::yellow;
        }
        b.uiHoverMode = 0;
        b.uiWobble = 10;
        b.uiAnimated = 1;
        b.uiEventObject = EventObject::of<menu>();
        b.uiControlName = name;
        setSize(b, kIcon, kIcon);
        anchorToPanel(b);
    });
}
}  // namespace

void placeMenu(RoomDef& room) {
    room.place<ui_image>(kPanelX, kPanelY, [](ui_image& panel) {
        panel.uiSprite = panel.world().pictures().idOf("menu_panel");
        panel.uiSpriteScale = 0;
        panel.uiDrawBackColor = 0;
        // Starts hidden; menu::onCreate sets uiPopUp to bring it in.
        panel.uiVisible = 0;
        panel.depth = -200;
        panel.uiControlName = menu::kPanel;
        setSize(panel, kPanelW, kPanelH);
    });
    room.place<ui_image>(178, 196, [](ui_image& picture) {
        picture.uiSprite = picture.world().pictures().idOf("panel_picture");
        setSize(picture, 140, 110);
        anchorToPanel(picture);
    });
    room.place<ui_textani>(330, 172, [](ui_textani& t) {
        t.uiTextValue = "Welcome!";
        t.uiTextColor = colors::yellow;
        t.uiFont = 1;
        t.uiPathSpeed = 0;
        t.uiWobble = 10;
        t.uiAlignV = 0;
        t.uiAlign = 0;
        t.uiTextEffect = 2;
        t.uiControlName = menu::kTitle;
        setSize(t, 290, 60);
        anchorToPanel(t);
        t.uiAnchorProps = 0;  // it keeps its own visibility and enabled state
        t.uiAnimated = 1;
    });
    room.place<ui_label>(330, 262, [](ui_label& l) {
        // Read when the label is created, so it shows the best score of that moment;
        // menu::gameOver refreshes it after each game.
        l.uiTextValue = menu::highScoreText(globals(l.world()).highScore);
        l.uiTextColor = colors::white;
        l.uiBackColor2 = colors::olive;
        l.uiFont = 0;
        l.uiAlign = 1;
        l.uiDrawOutlines = 3;
        l.uiControlName = menu::kHighScore;
        setSize(l, 290, 30);
        anchorToPanel(l);
    });
    // The icons are 60 apart and 52 wide, which leaves gaps of 8. With the sound toggle the row
    // ends at 360 + 52 = 412, clear of the Play button at 440.
    placeIcon(room, 180, "icon_leaderboard", menu::kLeaderboard);
    placeIcon(room, 240, "icon_facebook", menu::kFacebook);
    placeIcon(room, 300, "icon_twitter", menu::kTwitter);
    room.place<ui_button_ani>(360, kIconsY, [](ui_button_ani& b) {
        const ImageId icon = b.world().pictures().idOf("icon_sound");
        b.uiButtonSprite = icon;
        // Both states use the same image; the index set next tells the down state apart.
        b.uiButtonSpriteDown = icon;
        b.uiSpriteIndexDown = 1;
        b.uiSpriteScale = 0;
        b.uiIsToggle = 1;
        b.uiDrawBackColor = 0;
        b.uiBackColor = colors::silver;
        b.uiHoverMode = 0;
        b.uiWobble = 10;
        b.uiAnimated = 0;
        b.uiEventObject = EventObject::of<menu>();
        b.uiControlName = menu::kSoundToggle;
        // Down (1) stands for music off, so the toggle has to start from the current setting or it
        // would show the opposite of what is heard.
        b.uiButtonState = globals(b.world()).game_music_on ? 0 : 1;
        setSize(b, kIcon, kIcon);
        anchorToPanel(b);
    });
    // Spans 440 to 620 across and 350 to 420 down, inside the panel's 150 to 650 and 150 to 450.
    room.place<ui_button>(440, 350, [](ui_button& b) {
        b.uiTextValue = "Play";
        b.uiTextColor = colors::darkGreen;
        b.uiBackColor = kLightGold;
        b.uiBackColor2 = kLightGold;
        b.uiEventObject = EventObject::of<menu>();
        b.uiControlName = menu::kPlay;
        setSize(b, 180, 70);
        anchorToPanel(b);
    });
    room.place<facebook>(0, 0);
    // Stays after the controls: menu::onCreate looks them up by name, and a control created later
    // would leave its handle empty. The tap hint it also looks for is placed by addGameRooms
    // before placeMenu is called.
    room.place<menu>(0, 0);
}

}  // namespace tandrel
