#include "play/wave.h"

#include "tandrel/runtime/room.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {
constexpr double kDepth = -10;
constexpr double kPulse = 0.15;
}  // namespace

void wave::onCreate() {
    ui_image::onCreate();
    uiSprite = world().pictures().idOf("wave");
    uiSpriteScale = 0;
    uiSetWidth = kWidth;
    uiSetHeight = kHeight;
    uiPulse = kPulse;
    uiPulseJello = 1;
    depth = kDepth;
}

void wave::onStep() {
    ui_image::onStep();
    World& w = world();
    if (x < kGoneAt) {
        const double candidate = w.roomWidth() + w.random().integer(kEntrySpread);
        x = w.placeFree(*this, candidate, y) ? candidate : candidate + kTakenShift;
    }
    if (uiAnimated == 0 && w.random().integer(kStartChance - 1) == 0) uiAnimated = 1;
    x -= kDrift;
}

void placeWaves(RoomDef& room) {
    // The river's surface lies at about y 429: the back row's crests stand above it, over the
    // bank, and the front row rides the water below; the rows' boxes do not overlap, so each
    // row keeps its own spacing at re-entry. A wave's loop is about 1110 pixels (from -160 to
    // the room's width plus up to 300); eight a row start 140 apart, overlapping a little.
    constexpr double kBackRowY = 410, kFrontRowY = 446;
    constexpr int kPerRow = 8;
    constexpr double kSpacing = 140;
    for (int i = 0; i < kPerRow; ++i) {
        room.place<wave>(-150 + i * kSpacing, kBackRowY);
        room.place<wave>(-80 + i * kSpacing, kFrontRowY);
    }
}

}  // namespace tandrel
