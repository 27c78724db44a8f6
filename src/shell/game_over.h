#pragma once
// Where the play world tells of a game's end. The screen that takes over then (the menu
// controller) lives above the play world, so the game cannot name it: the app names it here,
// its type and the number of its game-over notification, when it adds the game room. The game
// raises that notification on every instance of the type with itself as sender, exactly as if
// it named the menu; the number keeps its one home in the menu's header. A world without a
// route tells no one.

#include "tandrel/runtime/world.h"

namespace tandrel {

struct GameOverRoute {
    const TypeInfo* screen = nullptr;
    int notification = 0;
};

inline GameOverRoute& gameOverRoute(World& world) {
    return world.state<GameOverRoute>();
}

// Raises the route's notification on every instance of its screen's type, now.
inline void tellGameOver(World& world, Instance& sender) {
    const GameOverRoute& route = gameOverRoute(world);
    if (route.screen) world.notifyType(*route.screen, route.notification, sender);
}

}  // namespace tandrel
