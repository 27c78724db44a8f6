#pragma once
// ui_image: an animated button that shows one image (uiSprite) stretched over its box, with no
// face, no shadow, no hover effect and no pressed look; a uiButtonState of 1 still draws it
// down. It takes the focus and reports like an animated button.

#include "tandrel/kit/ui_button_ani.h"

namespace tandrel {

/// An image stretched over its box that presses and reports like an animated button.
class ui_image : public ui_button_ani {
    TANDREL_TYPE(ui_image, ui_button_ani)

  public:
    /// The image shown, stretched over the box; uiButtonSprite at creation, and put in its
    /// place at every draw.
    ImageId uiSprite = noImage;

    /// No hover, the image stretched, no face.
    ui_image() {
        uiHoverMode = 0;
        uiSpriteScale = 0;
        uiDrawBackColor = 0;
    }

  protected:
    const char* baseImageName() const override { return "ui_image"; }
    void onCreate() override;  ///< takes uiSprite from uiButtonSprite
    /// Draws uiSprite as the animated button draws its image, never pressed down.
    void onDraw(Canvas& canvas) override;
};

}  // namespace tandrel
