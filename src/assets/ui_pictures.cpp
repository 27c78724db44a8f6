#include "assets/assets.h"
#include "assets/raster.h"

namespace tandrel {

void addUiPictures(PictureBank& /*bank*/) {}

}  // namespace tandrel
