#pragma once
// vine: a chain of points hanging from its position that swings to and fro, slides left when
// the game controller asks, and removes itself once far off the left edge. The world owns it.

#include "play/vine_chain.h"
#include "tandrel/runtime/instance.h"

namespace tandrel {

class vine : public Instance {
    TANDREL_TYPE(vine, Instance)

  public:
    int vineLength = kVineLength;
    double VinePartSize = 10;
    double MaxSwing = 150;
    double CurSwing = 0;
    int SwingDur = 30;  // chosen at creation
    int EaseTypeSwing = 7;
    int curTime = 0;
    int swingDir = 1;
    ChainArray vineXpos{};
    ChainArray vineYpos{};
    int curPos = kVineLength - 1;
    double curAngle = 0;
    double uiMoveX = 0;
    double uiAniX = 0;
    int uiAniMove = 0;
    double uiAniSpeed = 0.85;
    int vineScored = 0;

    // Rebuilds vineXpos, vineYpos and curAngle from the position and CurSwing.
    void rebuildChain();

    void report(ReportWriter& out) const override;

  protected:
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

  private:
    ImageId leaf_ = noImage;
};

}  // namespace tandrel
