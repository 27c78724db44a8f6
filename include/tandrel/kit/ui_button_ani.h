#pragma once
// ui_button_ani: the push button that shows the kit's animations. It grows and shrinks about
// its centre with the pulse and pop (its box follows), stretches with the jello pulse, rotates
// its image and caption with the wobble, fades its image, takes on the hover look, can show a
// down image, and shows its caption magnified in a balloon while down (uiTouchKey). It reports
// to one instance or to an object type.

#include "tandrel/kit/push_button.h"

namespace tandrel {

class ui_button_ani : public PushButtonBase {
    TANDREL_TYPE(ui_button_ani, ui_defaults)

  public:
    ImageId uiButtonSpriteDown = noImage;
    int uiSpriteIndexDown = 0;
    double uiSpriteAngle = 0;
    double uiTextFixedX = -1;
    double uiTextFixedY = -1;
    int uiTextTrim = 1;
    int uiTextFixed = 0;
    int uiTouchKey = 0;

    ui_button_ani() { uiCanHover = 1; }

  protected:
    const char* baseImageName() const override { return "ui_button_ani"; }
    void onDraw(Canvas& canvas) override;
    void releaseGroup() override;
    Reach reach() const override { return Reach::instanceOrType; }
};

}  // namespace tandrel
