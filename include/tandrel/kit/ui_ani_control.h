#pragma once
// ui_ani_control: drives one eased animation of one control (EaseControl). Each step it
// applies the current value of its curve to the control by its kind, then advances the curve.
// One-shot kinds destroy themselves at their end; looping kinds start their cycle again.
// The control owns its controllers; a controller whose control is gone destroys itself.

#include "tandrel/runtime/instance.h"

namespace tandrel {

class ui_defaults;

/// Drives one eased animation of one control; made by ui_defaults::startAnimation, owned by
/// the control.
class ui_ani_control : public Instance {
    TANDREL_TYPE(ui_ani_control, Instance)

  public:
    int EaseKind = -1;           ///< what it animates (ease_kind)
    Handle EaseControl = noone;  ///< the control it acts on; gone, the controller destroys itself
    int EaseType = 25;           ///< the curve number (curveValue())
    double EaseCurTime = 0;      ///< frames into the curve
    double EaseStart = 0;        ///< the curve's start value (its kind sets it)
    double EaseEnd = 1;          ///< the curve's end value (its kind sets it)
    double EaseDur = 30;         ///< the curve's duration, in frames
    double EaseCurValue = 1;     ///< the value applied at the next step
    int EaseDone = 0;            ///< 1 once the curve has passed its end
    int StartEase = 0;           ///< 1 once set up by its control: before that, steps do nothing
    /// 1: one-shot, destroyed at the curve's end; 0: looping, the curve starts again.
    int KillEase = 1;
    int initvars = 1;  ///< 1 until the first step has set the kind's start and end

    /// Curve `curve` at t: curves 0 to 39 of ease(), 40 the move curve (span minus span to the
    /// power (d - t) / d), any other number linear. A duration of 0 or less gives the end.
    static double curveValue(int curve, double t, double b, double c, double d);
    /// The target to give a move along `curve` over `duration` frames from `from` so that it
    /// ends at `to`: beyond `to` by what the curve falls short of its span (curve 40 ends one
    /// unit short, and a span of a unit or less would even end on the wrong side).
    static double moveAim(int curve, double duration, double from, double to);

  protected:
    /// Applies the current value to the control by its kind, then advances the curve.
    void onStep() override;
    void onDraw(Canvas& canvas) override;  ///< the glowing kind's glow over the control's box

  private:
    void setUp(ui_defaults& c);
    /// Applies EaseCurValue; false when the animation ends at this step (hover zooms).
    bool apply(ui_defaults& c);
    void curveStep();
    void sparkle(ui_defaults& c);
};

}  // namespace tandrel
