#pragma once
// Every room of the app, and the world set-up that all front ends share.

namespace tandrel {

class World;

// Adds the pictures and every room to a fresh world.
void setUpWorld(World& world);
// The room the app starts in.
const char* firstRoomName(const World& world);

// Each room's own definition.
void addTestRoom(World& world);   // "test": every canvas primitive
void addGameRooms(World& world);  // "splash" and "game"
void addSplashRoom(World& world);

}  // namespace tandrel
