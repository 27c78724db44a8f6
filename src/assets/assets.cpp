#include "assets/assets.h"

namespace tandrel {

void addPictures(PictureBank& bank) {
    addUiPictures(bank);
    addUiTextPictures(bank);
    addPlayPictures(bank);
    addWaterPictures(bank);
    addAppPictures(bank);
}

}  // namespace tandrel
