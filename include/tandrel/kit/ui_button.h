#pragma once
// ui_button: a push button with a caption, an optional image, a rounded face with a drop
// shadow, a pressed look, toggle and radio-group modes, a press flash and a lock. A press
// released on it completes one frame later (a third of a second with the flash) and reports
// to an object type: the button is a type-only reporter.

#include "tandrel/kit/push_button.h"

namespace tandrel {

/// A push button with a caption and an optional image that reports to an object type.
class ui_button : public PushButtonBase {
    TANDREL_TYPE(ui_button, ui_defaults)

  protected:
    const char* baseImageName() const override { return "ui_button"; }
    void onDraw(Canvas& canvas) override;  ///< the face, the image and the trimmed caption
    void releaseGroup() override;
    Reach reach() const override { return Reach::typeOnly; }  ///< an object type only
};

}  // namespace tandrel
