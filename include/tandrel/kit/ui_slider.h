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

/// A value between uiMin and uiMax set by dragging a knob along a track.
class ui_slider : public ui_defaults {
    TANDREL_TYPE(ui_slider, ui_defaults)

  public:
    static constexpr int kUpdate = 0;  ///< take the value from the pointer

    /// The value at the left end; a uiMax below it makes a reversed slider.
    double uiMin = 1;
    double uiMax = 100;  ///< the value at the right end
    /// The step: each draw cuts the value to a multiple of it. 0 or below (or not a number):
    /// the value is not stepped.
    double uiInterval = 5;
    double uiValue = 50;      ///< the value, held between uiMin and uiMax by a drag
    double uiLineWidth = 5;   ///< the track's thickness, in pixels
    double uiSelectSize = 0;  ///< the knob's radius in pixels: half the height at creation, whole
    /// An image drawn at the knob's centre instead of the round knob; noImage none.
    ImageId uiSlideSprite = noImage;
    Color uiBackColor2 = colors::blue;  ///< the track's lower edge (uiBackColor its upper)
    Color uiHiliteColor2 = 8421376;     ///< the knob's edge, shaded from uiHiliteColor (teal)
    /// A control whose uiTextValue shows the value (valueText()) at every draw; not owned.
    Handle uiUpdateLabel = noone;

    int mouse_move = 0;      ///< 1 while a drag that began on the knob is on
    double select_xpos = 0;  ///< the knob's centre as last drawn, in room pixels
    double select_ypos = 0;  ///< the knob's centre down, in room pixels
    double last_per = 0;     ///< the stepped value at the last click: a change clicks again
    /// @name The grab
    /// A drag moves the value by the pointer's movement since the grab, so grabbing the knob
    /// anywhere never makes it jump.
    ///@{
    double grab_x = 0;      ///< the pointer's x when the drag started
    double grab_value = 0;  ///< the value when the drag started
    ///@}

    /// Navy track and border.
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
    void onCreate() override;  ///< sets the knob's radius from the height
    /// A press on the knob starts a drag; it never takes the focus.
    void onPointerPress() override;
    void onPointerHeld() override;     ///< every held frame of a drag raises kUpdate
    void onPointerRelease() override;  ///< raises kUpdate and ends the drag
    void onNotify(int number, Instance& sender) override;
    /// Steps the value, draws the track and the knob, and writes the value into uiUpdateLabel.
    void onDraw(Canvas& canvas) override;

  private:
    void update();
    void step();
    double knobX(const Box& b) const;
};

}  // namespace tandrel
