#pragma once
// ui_ani_control: drives one eased animation of one control (EaseControl). Each step it
// applies the current value of its curve to the control by its kind, then advances the curve.
// One-shot kinds destroy themselves at their end; looping kinds start their cycle again.
// The control owns its controllers; a controller whose control is gone destroys itself.

#include "tandrel/runtime/instance.h"

namespace tandrel {

class ui_defaults;

class ui_ani_control : public Instance {
    TANDREL_TYPE(ui_ani_control, Instance)

  public:
    int EaseKind = -1;
    Handle EaseControl = noone;
    int EaseType = 25;
    double EaseCurTime = 0;
    double EaseStart = 0;
    double EaseEnd = 1;
    double EaseDur = 30;
    double EaseCurValue = 1;
    int EaseDone = 0;
    int StartEase = 0;
    int KillEase = 1;
    int initvars = 1;

    /// Curve `curve` at t: curves 0 to 39 of ease(), 40 the move curve (span minus span to the
    /// power (d - t) / d), any other number linear. A duration of 0 or less gives the end.
    static double curveValue(int curve, double t, double b, double c, double d);
    /// The target to give a move along `curve` over `duration` frames from `from` so that it
    /// ends at `to`: beyond `to` by what the curve falls short of its span (curve 40 ends one
    /// unit short, and a span of a unit or less would even end on the wrong side).
    static double moveAim(int curve, double duration, double from, double to);

  protected:
    void onStep() override;
    void onDraw(Canvas& canvas) override;

  private:
    void setUp(ui_defaults& c);
    /// Applies EaseCurValue; false when the animation ends at this step (hover zooms).
    bool apply(ui_defaults& c);
    void curveStep();
    void sparkle(ui_defaults& c);
};

}  // namespace tandrel
