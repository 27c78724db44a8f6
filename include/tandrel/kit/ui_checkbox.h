#pragma once
// ui_checkbox: one caption with a tick square at its right end. A press flips `checked` at
// once, before the release, and reports notification 0 to an object type (a type-only
// reporter), whatever uiEventNum holds, then plays its click (10 on itself). It owns nothing.

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/word_wrap.h"

namespace tandrel {

/// Frames of the checkbox's and the check group's base images.
namespace tick_frame {
inline constexpr int empty = 1;   ///< an empty tick square
inline constexpr int ticked = 2;  ///< a ticked square
}  // namespace tick_frame

/// Where a check caption's alignment anchor lies in a control of width w: the caption keeps
/// 40 pixels clear for the tick square.
double checkCaptionAnchor(int align, double left, double w);

/// A caption with a tick square that a press ticks or clears (`checked`).
class ui_checkbox : public ui_defaults {
    TANDREL_TYPE(ui_checkbox, ui_defaults)

  public:
    static constexpr int kReport = 0;  ///< raised on the event object after every flip

    ui_checkbox() { uiDrawBackColor = 0; }  ///< no face: the caption and its square alone

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_checkbox"; }
    void onPointerPress() override;  ///< flips `checked` and reports
    /// The face (uiDrawBackColor 1), the trimmed caption and the tick square.
    void onDraw(Canvas& canvas) override;

  private:
    TrimmedText caption_{2};
};

}  // namespace tandrel
