#include "app/rooms.h"
#include "runtime/world.h"

namespace tandrel {

void addGalleryRoom(World& /*world*/) {}

}  // namespace tandrel
