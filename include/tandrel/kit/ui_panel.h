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

class ui_panel : public ui_defaults {
    TANDREL_TYPE(ui_panel, ui_defaults)

  public:
    static constexpr int kPush = 1;
    static constexpr int kRestore = 2;
    static constexpr int kModalOn = 3;
    static constexpr int kModalOff = 4;

    Color uiBackColor2 = colors::blue;
    int uiDrawRectangle = 0;
    ImageId uiPanelSprite = noImage;
    int uiSpriteIndex = 0;
    double uiSpriteScale = 1;
    int uiSetModal = 0;
    int OldEnabled = -1;
    int OldVisible = -1;
    int whatchanged = 0;
    std::vector<Handle> array_ids;
    std::vector<int> array_Enabled;
    std::vector<int> array_Visible;
    int panelfocused = 0;

    ui_panel() {
        uiBackColor = colors::navy;
        canfocus = 0;
    }

  protected:
    const char* baseImageName() const override { return "ui_panel"; }
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;

  private:
    void push();
    void restore();
    void setModal(bool on);
};

}  // namespace tandrel
