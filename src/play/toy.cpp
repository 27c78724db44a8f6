/*
 * Carries the toy along its vine's chain and keeps ready the speed and angle that game::jump reads
 * at a release. In flight it only sets the picture and leaves flares. If the vine named by Vine is
 * gone, the step does nothing, even in flight.
 */
#include "play/toy.h"

#include <algorithm>
#include <cmath>

#include "play/flight.h"
#include "play/vine.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr int kRidingFrame = 0;
constexpr int kFlyingFrame = 1;
}  // namespace

void toy::onCreate() {
    sprite = world().pictures().idOf("toy");
    depth = kDepth;
}

void toy::onStep() {
    vine* v = world().get<vine>(Vine);
    if (!v) return;
    if (onVine) {
        const std::size_t pos = static_cast<std::size_t>(std::clamp(VinePos, 0, kVineLength - 1));
        x = v->vineXpos[pos];
        y = v->vineYpos[pos];
        // Marks a fresh catch: the last position becomes the present one, so moved is 0 in this
        // step.
        if (lastX == -1) {
            lastX = x;
            lastY = y;
            setSpeed(0);
            gravity = 0;
        }
        const double moved = std::hypot(x - lastX, y - lastY);
        // A toy that moved 4 pixels and hangs 90 right of the vine's top gets 4 + max(10, 15) =
        // 19. Left of the top the base stays 10.
        curSpeed = std::min(moved + std::max(10.0, (x - v->vineXpos[0]) / 6), kMaxJumpSpeed);
        // A straight vine reads 90, which makes a level jump of 0.
        curAngle = v->curAngle - 90;
        imageAngle = curAngle;
        lastX = x;
        lastY = y;
        imageIndex = kRidingFrame;
    } else {
        imageIndex = kFlyingFrame;
        world().effects().create(EffectKind::flare, x, y, EffectSize::small, colors::white,
                                 EffectLayer::below);
    }
}

void toy::onDraw(Canvas& canvas) {
    drawSelf(canvas);
}

void toy::report(ReportWriter& out) const {
    Instance::report(out);
    out.add("onVine", onVine);
    out.add("VinePos", VinePos);
    out.add("curSpeed", curSpeed);
    out.add("curAngle", curAngle);
}

}  // namespace tandrel
