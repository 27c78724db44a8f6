#pragma once
// The run report of every front end: frames run, the seed of the random numbers, the room, the
// game's globals and every live instance with the fields its type reports, as one JSON object
// (strings are UTF-8, whatever bytes the game holds). A front end may add members of its own
// after the room (the web page adds its screen and pointer).

#include <string>

namespace tandrel {

class World;

// `extraMembers`: JSON members without the braces, or "".
std::string worldReportJson(World& world, const std::string& extraMembers = "");

}  // namespace tandrel
