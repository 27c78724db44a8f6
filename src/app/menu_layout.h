#pragma once
// The game room's menu: the panel with its picture, title, high-score label, icon buttons,
// sound toggle and Play, and the menu controller placed after them.

namespace tandrel {

struct RoomDef;

void placeMenu(RoomDef& room);

}  // namespace tandrel
