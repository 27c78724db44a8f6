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

class PushButtonBase : public ui_defaults {
  public:
    int uiButtonState = 0;
    ImageId uiButtonSprite = noImage;
    int uiSpriteIndex = 0;
    int uiSpriteAlign = 1;
    int uiSpriteAlignV = 1;
    double uiSpriteScale = 1;
    int uiPressFlash = 0;
    Color uiDownColor = colors::darkGreen;
    Color uiShadowColor = colors::grey;
    int uiFlashButton = 0;
    int uiFlashCounter = 0;
    Color uiBackColor2 = colors::blue;
    int uiIsToggle = 0;
    int uiButtonGroup = 0;
    int uiButtonLocked = 0;
    int uiEnforceFocus = 1;
    int hasfocus = 0;
    int drawpress = 0;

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
    void onPointerPress() override;
    void onPointerHeld() override;
    void onPointerLeave() override;
    void onPointerRelease() override;
    void onTimer(int index) override;

    /// The radio step: releases the other buttons of the group, each type its own kind.
    virtual void releaseGroup() = 0;
    /// Releases every down member of this button's group among the instances of `buttons`,
    /// a type derived from this one.
    void releaseGroupOf(const TypeInfo& buttons);
    virtual Reach reach() const = 0;

    /// Shadow, face and blink of a box of size w x h whose left-top corner is (left, top).
    void drawBody(Canvas& canvas, double left, double top, double w, double h);
    /// The caption trimmed to the box width (cached).
    const std::string& trimmedCaption(Canvas& canvas, double width) {
        return caption_.get(canvas, uiFont, uiTextValue, width, uiXscale);
    }
    double trimmedCaptionHeight() const { return caption_.height(); }

  private:
    void completePress();
    TrimmedText caption_;
};

}  // namespace tandrel
