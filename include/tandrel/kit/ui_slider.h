#pragma once
// ui_slider: a value between uiMin and uiMax shown as a round knob on a thin track. The user
// drags the knob; the value follows the pointer's movement from the grab, steps to multiples of
// uiInterval at each draw, clicks when the stepped value changed, is reported to an object type (a
// type-only reporter, no click with the report) at every held frame of a drag, and is written into
// the uiTextValue of uiUpdateLabel. It refers to that label, never owns it.
// Route: every held frame of a drag and its release raise kUpdate on the slider itself, which
// plays the click (10 on itself) if the stepped value changed, then raises uiEventNum on the
// event object.

#include <string>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class ui_slider : public ui_defaults {
    TANDREL_TYPE(ui_slider, ui_defaults)

  public:
    static constexpr int kUpdate = 0;  ///< take the value from the pointer

    double uiMin = 1;
    double uiMax = 100;
    double uiInterval = 5;  ///< 0 or below: the value is not stepped
    double uiValue = 50;
    double uiLineWidth = 5;
    double uiSelectSize = 0;  ///< half the height at creation, whole pixels
    ImageId uiSlideSprite = noImage;
    Color uiBackColor2 = colors::blue;
    Color uiHiliteColor2 = 8421376;  ///< teal
    Handle uiUpdateLabel = noone;

    int mouse_move = 0;
    double select_xpos = 0;
    double select_ypos = 0;
    double last_per = 0;
    /// The grab: the pointer's x and the value when the drag started. A drag moves the value by
    /// the pointer's movement since, so grabbing the knob anywhere never makes it jump.
    double grab_x = 0;
    double grab_value = 0;

    ui_slider() {
        uiBorderColor = colors::navy;
        uiBackColor = colors::navy;
    }

    /// The value as a label shows it: whole values without a fraction, others to at most six
    /// significant digits.
    static std::string valueText(double value);

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_slider"; }
    void onCreate() override;
    void onPointerPress() override;
    void onPointerHeld() override;
    void onPointerRelease() override;
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;

  private:
    void update();
    void step();
    double knobX(const Box& b) const;
};

}  // namespace tandrel
