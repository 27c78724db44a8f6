/*
 * Fills the caller's bank by running three adders in a fixed order.
 */
#include "assets/assets.h"

namespace tandrel {

void addPictures(PictureBank& bank) {
    addPlayPictures(bank);
    addWaterPictures(bank);
    addAppPictures(bank);
}

}  // namespace tandrel
