#pragma once
// ui_image: an animated button that shows one image (uiSprite) stretched over its box, with no
// face, no shadow, no hover effect and no pressed look; a uiButtonState of 1 still draws it
// down. It takes the focus and reports like an animated button.

#include "tandrel/kit/ui_button_ani.h"

namespace tandrel {

class ui_image : public ui_button_ani {
    TANDREL_TYPE(ui_image, ui_button_ani)

  public:
    ImageId uiSprite = noImage;

    ui_image() {
        uiHoverMode = 0;
        uiSpriteScale = 0;
        uiDrawBackColor = 0;
    }

  protected:
    const char* baseImageName() const override { return "ui_image"; }
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

}  // namespace tandrel
