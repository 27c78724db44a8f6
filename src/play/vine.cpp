#include "play/vine.h"

#include <array>

#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr std::array<int, 9> kSwingDurations{18, 20, 22, 25, 30, 33, 35, 37, 40};
constexpr double kLineWidth = 4;
constexpr double kEvenLeafShift = 11;
}  // namespace

void vine::onCreate() {
    SwingDur = kSwingDurations[static_cast<std::size_t>(
        world().random().integer(static_cast<int>(kSwingDurations.size()) - 1))];
    leaf_ = world().pictures().idOf("leaf");
    // Built now too, so a vine created during a frame is drawn straight in that frame
    // instead of as a heap of points at the room's corner.
    rebuildChain();
}

void vine::rebuildChain() {
    buildVineChain(x, y, CurSwing, VinePartSize, curPos, vineXpos, vineYpos, curAngle);
}

// Everything that reads the chain in this frame sees the swing of the previous frame.
void vine::onBeginStep() {
    rebuildChain();
}

void vine::onStep() {
    swingStep(curTime, swingDir, CurSwing, SwingDur, MaxSwing, EaseTypeSwing);
    slideStep(x, uiAniX, uiAniMove, uiMoveX, uiAniSpeed);
    if (x < kVineGoneX) destroy();
}

void vine::onDraw(Canvas& canvas) {
    for (std::size_t k = 1; k < vineXpos.size(); ++k) {
        canvas.line(vineXpos[k - 1], vineYpos[k - 1], vineXpos[k], vineYpos[k], kLineWidth,
                    colors::orange);
        if (k % 2 == 1)
            canvas.image(leaf_, 0, vineXpos[k], vineYpos[k]);
        else
            canvas.image(leaf_, 1, vineXpos[k] + kEvenLeafShift, vineYpos[k]);
    }
}

void vine::report(ReportWriter& out) const {
    Instance::report(out);
    out.add("CurSwing", CurSwing);
    out.add("SwingDur", SwingDur);
    out.add("curPos", curPos);
    out.add("uiAniX", uiAniX);
    out.add("vineScored", vineScored);
}

}  // namespace tandrel
