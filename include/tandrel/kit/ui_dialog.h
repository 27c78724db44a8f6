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

class ui_dialog : public ui_defaults {
    TANDREL_TYPE(ui_dialog, ui_defaults)

  public:
    static constexpr int kButtonPressed = 0;  ///< from a button: its uiControlName tells which
    static constexpr int kLayout = 1;
    static constexpr int kModalOn = 3;
    static constexpr int kModalOff = 4;
    static constexpr int kButtons = 4;
    static constexpr int kFirstTabOrder = 90001;  ///< of the first edit box; the second's is next

    int uiShowDialog = 0;
    int uiDialogResult = -1;
    double uiDialogWidth = 0;  ///< the base image's width at creation
    double uiDialogPosX = -1;
    double uiDialogPosY = -1;
    int uiNumButtons = kButtons;
    double uiButtonHeight = 50;
    int uiSetModal = 0;
    int uiDrawRounded = 1;
    Color uiBackColor2 = colors::navy;
    Color uiShadowColor = colors::darkGrey;
    ImageId uiDialogSprite = noImage;
    int uiSpriteIndex = 0;
    double uiSpriteScale = 1;
    Handle uiTitle = noone;
    Handle uiSubTitle = noone;
    Handle uiCheckBox = noone;
    Handle uiButtons1 = noone;
    Handle uiButtons2 = noone;
    Handle uiButtons3 = noone;
    Handle uiButtons4 = noone;
    Handle uiEditBox1 = noone;
    Handle uiEditBox2 = noone;
    int panelfocused = 0;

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
    void onCreate() override;
    void onDestroy() override;
    void onRoomEnd() override;
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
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
