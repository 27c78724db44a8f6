/*
 * Fills a picture bank once: finding ui_defaults there makes a repeated call return at once.
 */
#include "tandrel/kit/kit_pictures.h"

#include "tandrel/runtime/picture.h"

namespace tandrel {

void addKitPictures(PictureBank& bank) {
    if (bank.idOf("ui_defaults") != noImage) return;
    addCorePictures(bank);
    addListsPictures(bank);
    addTextPictures(bank);
}

}  // namespace tandrel
