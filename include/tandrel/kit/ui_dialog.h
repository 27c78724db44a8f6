#pragma once
// ui_dialog: the kit's modal message box. A caller fills in the texts of its children and
// sets uiShowDialog; the dialog lays them out in a centred column, fades in, takes the pointer
// from every other control, and on a button press records the button in uiDialogResult,
// fades out, gives the pointer back and reports to one instance or an object type. It owns
// its nine children (title, subtitle, checkbox, four buttons, two edit boxes) and destroys
// them with itself; destroyed while modal, its blocks (pointer_blocks.h) end first.
// Route of a button, in order: the button's completed press raises kButtonPressed on the
// dialog (its event object; the button is the sender), which records the result, asks for the
// end of its modality (uiSetModal 0) and raises uiEventNum on its own event object; then the
// button plays its click (10 on itself). The step after a change of uiSetModal raises
// kModalOn or kModalOff on the dialog itself.

#include <array>
#include <string>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// The kit's modal message box: title, subtitle, checkbox, up to four buttons, two edit boxes.
class ui_dialog : public ui_defaults {
    TANDREL_TYPE(ui_dialog, ui_defaults)

  public:
    static constexpr int kButtonPressed = 0;      ///< from a button: its uiControlName tells which
    static constexpr int kLayout = 1;             ///< notification: lay the children out again
    static constexpr int kModalOn = 3;            ///< notification: block every control but its own
    static constexpr int kModalOff = 4;           ///< notification: end those blocks
    static constexpr int kButtons = 4;            ///< the number of buttons it has
    static constexpr int kFirstTabOrder = 90001;  ///< of the first edit box; the second's is next

    /// Request: 1 lays the children out and shows the dialog, fading in and modal, at the next
    /// step; the step sets it back to 0.
    int uiShowDialog = 0;
    int uiDialogResult = -1;  ///< the button that closed the dialog, 1 to 4; -1 before
    /// Width in pixels: the base image's width at creation (400).
    double uiDialogWidth = 0;
    double uiDialogPosX = -1;  ///< left edge in room pixels; -1 centred in the room
    double uiDialogPosY = -1;  ///< top edge in room pixels; -1 centred in the room
    /// Buttons shown, as the layout counts those with a caption (at least 1: with none,
    /// button 1 shows "OK").
    int uiNumButtons = kButtons;
    double uiButtonHeight = 50;         ///< height of the buttons, in pixels
    int uiSetModal = 0;                 ///< 1 keeps every other control from the pointer, 0 ends it
    int uiDrawRounded = 1;              ///< 0 draws square corners
    Color uiBackColor2 = colors::navy;  ///< the face's edge colour
    Color uiShadowColor = colors::darkGrey;  ///< the drop shadow
    /// An image on the face at its left-top corner; noImage none.
    ImageId uiDialogSprite = noImage;
    int uiSpriteIndex = 0;     ///< frame of uiDialogSprite
    double uiSpriteScale = 1;  ///< scale of uiDialogSprite; 0 stretches it over the face
    /// @name Children
    /// The dialog's own controls, made at its creation and destroyed with it; fill in their
    /// texts before uiShowDialog. The checkbox and the buttons show only with a caption
    /// (uiTextValue), an edit box only with a label (uiTextLabel); with no button caption at
    /// all, button 1 shows "OK".
    ///@{
    Handle uiTitle = noone;     ///< the title, a ui_label
    Handle uiSubTitle = noone;  ///< the line under the title, a ui_label
    Handle uiCheckBox = noone;  ///< a ui_checkbox
    Handle uiButtons1 = noone;  ///< button 1, a ui_button_ani named "button1"
    Handle uiButtons2 = noone;  ///< button 2, "button2"
    Handle uiButtons3 = noone;  ///< button 3, "button3"
    Handle uiButtons4 = noone;  ///< button 4, "button4"
    Handle uiEditBox1 = noone;  ///< the first ui_editbox
    Handle uiEditBox2 = noone;  ///< the second ui_editbox, masked with "*"
    ///@}
    int panelfocused = 0;  ///< 1 while modal

    /// Blue, hidden until shown, never focused.
    ui_dialog() {
        uiBackColor = colors::blue;
        canfocus = 0;
        uiVisible = 0;
    }

    /// The name of button i (1 to 4): "button1" ...
    static std::string buttonName(int i);
    /// The handles of buttons 1 to 4, in order.
    std::array<Handle*, kButtons> buttons() {
        return {&uiButtons1, &uiButtons2, &uiButtons3, &uiButtons4};
    }

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_dialog"; }
    void onCreate() override;   ///< makes the children
    void onDestroy() override;  ///< ends its blocks, then destroys the children
    void onRoomEnd() override;  ///< destroys the children
    void onStep() override;     ///< takes uiShowDialog and follows uiSetModal
    void onNotify(int number, Instance& sender) override;
    /// The shadow and face (or uiCustomDrawBack) and the image, then the children laid out
    /// again with the dialog's opacity.
    void onDraw(Canvas& canvas) override;

  private:
    void createChildren();
    void destroyChildren();
    void buttonPressed(Instance& sender);
    void setModal(bool on);
    void layout();
    void drawBackground(Canvas& canvas);
    /// Gives a child the dialog's opacity and visibility.
    void showChild(ui_defaults& child) const;
};

}  // namespace tandrel
