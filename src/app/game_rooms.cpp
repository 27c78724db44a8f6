#include "app/rooms.h"
#include "runtime/world.h"

namespace tandrel {

void addGameRooms(World& /*world*/) {}

}  // namespace tandrel
