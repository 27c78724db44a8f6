#pragma once
// Every room of the app, and the world set-up that all front ends share.

namespace tandrel {

class PictureBank;
class World;

// Adds the pictures and every room to a fresh world.
void setUpWorld(World& world);
// The pictures and the game's own rooms alone, without the kit gallery and the test room: for
// a front end that ships the game by itself (the web page's game module).
void setUpGameWorld(World& world);
// The pictures of the game's world in their asset numbers: the kit's, then the game's art. The
// page's worker paints a bank made by this same call, so the numbers agree.
void addWorldPictures(PictureBank& bank);
// One of the two above, chosen by a front end.
using WorldSetUp = void (*)(World& world);
// The room the app starts in.
const char* firstRoomName(const World& world);

// Each room's own definition.
void addTestRoom(World& world);   // "test": every canvas primitive
void addGameRooms(World& world);  // "splash" and "game"
void addSplashRoom(World& world);

}  // namespace tandrel
