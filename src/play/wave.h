#pragma once
// wave: a water decoration of the game room. Every wave drifts left 3 pixels a frame for ever,
// in the menu as during play, comes back in on the right once it has gone 160 pixels past the
// left edge, and starts its jello pulse at a random moment so that the waves pulse out of step.
// Waves are solid so that a wave coming back in keeps clear of one already there.

#include "tandrel/kit/ui_image.h"

namespace tandrel {

struct RoomDef;

class wave : public ui_image {
    TANDREL_TYPE(wave, ui_image)

  public:
    static constexpr double kWidth = 150, kHeight = 34;
    static constexpr double kDrift = 3;         // pixels a frame, leftward
    static constexpr double kGoneAt = -160;     // re-enters once x is below this
    static constexpr int kEntrySpread = 300;    // re-enters up to this far right of the room
    static constexpr double kTakenShift = 200;  // further right when the entry spot is taken
    static constexpr int kStartChance = 12;     // 1 in this many steps starts the pulse

    wave() { solid = true; }

  protected:
    void onCreate() override;
    void onStep() override;
};

// Places the game room's waves: two rows across the water at the bottom of the 800 x 480
// room, staggered so that the back row's gaps fall behind the front row's crests.
void placeWaves(RoomDef& room);

}  // namespace tandrel
