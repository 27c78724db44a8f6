#include "app/menu.h"
#include "app/menu_layout.h"
#include "app/rooms.h"
#include "play/game.h"
#include "play/wave.h"
#include "shell/game_over.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr double kLabelDepth = -20;
constexpr double kFarLayerAlpha = 0.9;
// The labels' boxes, as scales of the label's 100 x 32 base image: wide enough that the score
// and the hint stay on one line.
constexpr double kScoreXscale = 2.4, kScoreYscale = 1.25;
constexpr double kHintXscale = 3.6;

}  // namespace

void addGameRooms(World& world) {
    RoomDef room;
    room.name = "game";
    room.width = 800;
    room.height = 480;
    room.fps = 30;
    room.layers[0].picture = world.pictures().idOf("background_jungle");
    room.layers[1].picture = world.pictures().idOf("background_river");
    room.layers[1].alpha = kFarLayerAlpha;

    // The labels come first: the game controller finds them by name when it is created.
    room.place<ui_label>(
        16, 36,
        [](ui_label& l) {
            l.uiTextValue.clear();
            l.uiTextColor = colors::blue;
            l.uiDrawOutlines = 2;
            l.uiFont = 1;
            l.uiBackColor2 = colors::white;
            l.depth = kLabelDepth;
            l.uiControlName = game::kScoreLabel;
        },
        kScoreXscale, kScoreYscale);
    room.place<ui_label>(
        400 - 50 * kHintXscale, 320,
        [](ui_label& l) {
            l.uiTextValue = "Tap Anywhere to Jump!";
            l.uiAlign = 1;
            l.uiFont = 0;
            l.uiTextColor = colors::white;
            l.uiBackColor2 = colors::black;
            l.uiDrawOutlines = 3;
            l.uiPulse = 0.2;
            l.uiVisible = 0;
            l.depth = kLabelDepth;
            l.uiControlName = game::kTapHint;
        },
        kHintXscale);
    room.place<game>(0, 0);
    placeWaves(room);
    placeMenu(room);
    world.addRoom(std::move(room));
    // The game tells its end to the menu, which the play world below cannot name.
    gameOverRoute(world) = {&menu::staticType(), menu::kGameOver};
    addSplashRoom(world);
}

}  // namespace tandrel
