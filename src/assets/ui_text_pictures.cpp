// Base images of the kit's text and value controls. As with the core controls, a base image
// gives the box (left-top origin) and is seen only where a control draws itself (uiDrawSelf).

#include "assets/assets.h"
#include "assets/raster.h"

namespace tandrel {

void addUiTextPictures(PictureBank& bank) {
    // Wide and low: a title or a line of animated text.
    bank.add(makePicture("ui_textani", 200, 40, 1, 0, 0, [](Raster& r, int) {
        r.fillRoundRect(0, 0, 200, 40, 6, solid(12632256));
        r.fillRoundRect(1, 1, 198, 38, 5, solid(15790320));
    }));
}

}  // namespace tandrel
