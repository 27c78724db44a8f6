#pragma once
// The run report of the tandrel command: frames run, the seed, the room, the game's globals and
// every live instance with the fields its type reports, as one JSON object.

#include <cstdint>
#include <string>

namespace tandrel {

class World;

std::string worldReportJson(World& world, std::uint64_t seed);

// Writes a whole text file; false when it cannot.
bool writeTextFile(const std::string& path, const std::string& text);
// Reads a whole text file; false when it cannot.
bool readTextFile(const std::string& path, std::string& text);

}  // namespace tandrel
