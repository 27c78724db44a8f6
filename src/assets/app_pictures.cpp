#include "assets/assets.h"
#include "assets/raster.h"

namespace tandrel {

void addAppPictures(PictureBank& /*bank*/) {}

}  // namespace tandrel
