#pragma once
// ui_button_ani: the push button that shows the kit's animations. It grows and shrinks about
// its centre with the pulse and pop (its box follows), stretches with the jello pulse, rotates
// its image and caption with the wobble, fades its image, takes on the hover look, can show a
// down image, and shows its caption magnified in a balloon while down (uiTouchKey). It reports
// to one instance or to an object type.

#include "tandrel/kit/push_button.h"

namespace tandrel {

/// A push button that shows the kit's animations and hover looks and reports to an instance
/// or a type.
class ui_button_ani : public PushButtonBase {
    TANDREL_TYPE(ui_button_ani, ui_defaults)

  public:
    ImageId uiButtonSpriteDown = noImage;  ///< the image while down; noImage: uiButtonSprite
    int uiSpriteIndexDown = 0;             ///< frame of uiButtonSpriteDown
    double uiSpriteAngle = 0;  ///< rotation of the image, in degrees (the wobble adds to it)
    /// The caption's point from the box's left edge, in pixels; -1: placed by uiAlign.
    double uiTextFixedX = -1;
    double uiTextFixedY = -1;  ///< the same from the top; -1: placed by uiAlignV
    int uiTextTrim = 1;        ///< 1 trims the caption to the box; 0 draws it whole
    int uiTextFixed = 0;       ///< 1 keeps the caption unscaled and unrotated by zoom and wobble
    /// 1: a key of the on-screen keyboard, showing its caption magnified above it while down.
    int uiTouchKey = 0;

    ui_button_ani() { uiCanHover = 1; }  ///< hovers (uiHoverMode 1)

  protected:
    const char* baseImageName() const override { return "ui_button_ani"; }
    /// Grows about its centre with the zoom and pulse, then draws face, image and caption.
    void onDraw(Canvas& canvas) override;
    void releaseGroup() override;
    Reach reach() const override { return Reach::instanceOrType; }  ///< an instance or a type
};

}  // namespace tandrel
