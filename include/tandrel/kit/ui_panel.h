#pragma once
// ui_panel: a container face (rounded rectangle, optional image) to which controls anchor.
// When it is disabled or hidden it pushes that state onto its anchored controls and remembers
// theirs; enabled or shown again, it gives their own state back. It can be made modal, so that
// every control outside it ignores the pointer. It holds handles to its children, never owns
// them.
// Route: the step that finds uiEnabled or uiVisible changed raises kPush (now off) or kRestore
// (now on) on the panel itself; one that finds uiSetModal changed raises kModalOn or
// kModalOff on itself.

#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// A face to which controls anchor; it passes its hiding and disabling on to them and can be modal.
class ui_panel : public ui_defaults {
    TANDREL_TYPE(ui_panel, ui_defaults)

  public:
    /// Notification: save the anchored controls' state and give them the panel's.
    static constexpr int kPush = 1;
    static constexpr int kRestore = 2;   ///< notification: give them their saved state back
    static constexpr int kModalOn = 3;   ///< notification: block every control outside it
    static constexpr int kModalOff = 4;  ///< notification: end those blocks

    Color uiBackColor2 = colors::blue;  ///< the face's edge colour
    int uiDrawRectangle = 0;            ///< 1 draws square corners
    ImageId uiPanelSprite = noImage;  ///< an image on the face at its left-top corner; noImage none
    int uiSpriteIndex = 0;            ///< frame of uiPanelSprite
    double uiSpriteScale = 1;         ///< scale of uiPanelSprite; 0 stretches it over the face
    /// 1 makes the panel modal: every control but it and those anchored to it ignores the
    /// pointer. 0 ends it.
    int uiSetModal = 0;
    int OldEnabled = -1;             ///< uiEnabled as the last step saw it; -1 before the first
    int OldVisible = -1;             ///< uiVisible as the last step saw it; -1 before the first
    int whatchanged = 0;             ///< what the last change was: 1 enabled, 2 visible
    std::vector<Handle> array_ids;   ///< the anchored controls of the last push
    std::vector<int> array_Enabled;  ///< their enabled states, saved in the same order
    std::vector<int> array_Visible;  ///< their visible states, saved in the same order
    int panelfocused = 0;            ///< 1 while modal

    /// Navy, never focused.
    ui_panel() {
        uiBackColor = colors::navy;
        canfocus = 0;
    }

  protected:
    const char* baseImageName() const override { return "ui_panel"; }
    /// Raises kPush or kRestore on a change of uiEnabled or uiVisible, kModalOn or kModalOff
    /// on a change of uiSetModal.
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;  ///< the face and the image

  private:
    void push();
    void restore();
    void setModal(bool on);
};

}  // namespace tandrel
