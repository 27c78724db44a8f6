#pragma once
// toy: the player's figure. It rides a chain point of its vine, measuring the speed and
// direction a release would give it, or flies under the runtime's motion leaving a trail of
// flares. The game controller creates, launches, catches and destroys it.

#include "tandrel/runtime/instance.h"

namespace tandrel {

class toy : public Instance {
    TANDREL_TYPE(toy, Instance)

  public:
    Handle Vine = noone;
    int onVine = 1;
    int VinePos = 12;
    double curSpeed = 0;
    double curAngle = 0;
    double lastX = 0, lastY = 0;

    static constexpr double kDepth = -10;

    void report(ReportWriter& out) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
};

}  // namespace tandrel
