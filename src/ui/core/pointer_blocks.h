#pragma once
// Who keeps which control from the pointer, kept per world (pointerBlocks(world)). The owners
// of the screen (a modal panel or dialog, an open drop-down, the on-screen keyboard, a text
// control waiting for the platform's dialog) block the controls they cover and later release
// their own blocks only, so one owner's release never undoes another's. A control takes the
// pointer while no live owner holds it and its own uiMouseHandle is 1
// (ui_defaults::blocked); uiMouseHandle stays the caller's switch, which no owner writes.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

class Instance;
class World;

class PointerBlocks {
  public:
    // `owner` keeps `control` from the pointer until it releases; blocking twice is once.
    void block(const Instance& owner, const Instance& control);
    // Ends every block that `owner` made.
    void release(const Instance& owner);
    // Whether some owner that still exists holds `control`.
    bool held(const Instance& control) const;
    // `control` is never held, from now on and by blocks made before: the on-screen keyboard
    // and its keys serve the focused box, as the device's keys do, over whatever blocks the
    // rest of the screen.
    void exempt(const Instance& control);
    // A destroyed instance: the blocks it made end, and it is held no more.
    void forget(const Instance& inst);

  private:
    // Takes `control` out of every owner's blocks.
    void unhold(Handle control);
    // An owner gone without its destroy event (a room change) leaves entries behind; they are
    // dropped now and then.
    void prune(const World& world);

    std::unordered_map<std::uint32_t, std::vector<Handle>> owners_;    // by control serial
    std::unordered_map<std::uint32_t, std::vector<Handle>> controls_;  // by owner serial
    std::unordered_set<std::uint32_t> exempt_;
    std::size_t pruneAt_ = 64;
};

PointerBlocks& pointerBlocks(World& world);

}  // namespace tandrel
