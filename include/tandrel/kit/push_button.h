#pragma once
// The push-button behaviour that ui_button and ui_button_ani share: their common fields, the
// pointer handling (press, hold, leave, release), the completed press of frame timer 0 and the
// shadow, face and blink. Not an object type of its own: each button type derives from it and
// names ui_defaults as its parent type.
// Route of a press: the release sets frame timer 0, which completes the press: uiEventNum on
// the event object, then the click (10 on itself); reportEvent in ui_defaults.h.

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/word_wrap.h"

namespace tandrel {

/// The fields and pointer handling that ui_button and ui_button_ani share; not an object type.
class PushButtonBase : public ui_defaults {
  public:
    /// 1 while down as a toggle or as the chosen button of its group; 0 up.
    int uiButtonState = 0;
    ImageId uiButtonSprite = noImage;  ///< an image on the face; noImage none
    int uiSpriteIndex = 0;             ///< frame of uiButtonSprite
    int uiSpriteAlign = 1;             ///< the image across: 0 left, 1 centred, 2 right
    int uiSpriteAlignV = 1;            ///< the image down: 0 top, 1 middle, 2 bottom
    double uiSpriteScale = 1;          ///< scale of the image; 0 stretches it over the box
    /// 1: the press completes a third of a second after the release, the face blinking meanwhile.
    int uiPressFlash = 0;
    Color uiDownColor = colors::darkGreen;  ///< the face while down, and the blink
    Color uiShadowColor = colors::grey;     ///< the drop shadow of an up button
    int uiFlashButton = 0;                  ///< 1 while the press flash blinks
    int uiFlashCounter = 0;                 ///< frames of the blink so far
    Color uiBackColor2 = colors::blue;      ///< the face's edge colour (0: uiBackColor)
    int uiIsToggle = 0;                     ///< 1: each completed press flips uiButtonState
    /// Radio group number above 0: a completed press puts this button down and every other
    /// button of the type in the group up. 0: no group.
    int uiButtonGroup = 0;
    int uiButtonLocked = 0;  ///< 1: presses show nothing and complete nothing
    /// 1: only a release of a press that began on the button (and stayed) completes it.
    int uiEnforceFocus = 1;
    int hasfocus = 0;   ///< 1 while a press that began on the button holds it
    int drawpress = 0;  ///< 1 while the pointer holds the button down

    /// The button looks: centred white caption on a navy face, a form control.
    PushButtonBase() {
        uiAlignV = 1;
        uiAlign = 1;
        uiTextColor = colors::white;
        uiBackColor = colors::navy;
        inForm = 1;
    }

    /// Down as a toggle or group member, or while the pointer holds it.
    bool isDown() const { return uiButtonState == 1 || drawpress == 1; }

  protected:
    void onPointerPress() override;    ///< takes the focus and shows the button down
    void onPointerHeld() override;     ///< keeps it down while the pointer stays
    void onPointerLeave() override;    ///< up again: the press no longer completes
    void onPointerRelease() override;  ///< sets frame timer 0, which completes the press
    void onTimer(int index) override;  ///< timer 0: the completed press and its report

    /// The radio step: releases the other buttons of the group, each type its own kind.
    virtual void releaseGroup() = 0;
    /// Releases every down member of this button's group among the instances of `buttons`,
    /// a type derived from this one.
    void releaseGroupOf(const TypeInfo& buttons);
    /// Whom the type's reports reach: ui_button only a type, ui_button_ani either.
    virtual Reach reach() const = 0;

    /// Shadow, face and blink of a box of size w x h whose left-top corner is (left, top).
    void drawBody(Canvas& canvas, double left, double top, double w, double h);
    /// The caption trimmed to the box width (cached).
    const std::string& trimmedCaption(Canvas& canvas, double width) {
        return caption_.get(canvas, uiFont, uiTextValue, width, uiXscale);
    }
    /// Height of the trimmed caption at scale 1, as of the last trimmedCaption().
    double trimmedCaptionHeight() const { return caption_.height(); }

  private:
    void completePress();
    TrimmedText caption_;
};

}  // namespace tandrel
