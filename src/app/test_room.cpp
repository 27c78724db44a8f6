#include "app/rooms.h"
#include "runtime/world.h"

namespace tandrel {

void addTestRoom(World& /*world*/) {}

}  // namespace tandrel
