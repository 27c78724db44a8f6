#include "assets/assets.h"
#include "assets/raster.h"

namespace tandrel {

void addPlayPictures(PictureBank& /*bank*/) {}

}  // namespace tandrel
