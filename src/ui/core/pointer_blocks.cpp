/*
 * Records pointer blocks in two maps that mirror each other, one listing the owners of a control
 * and one the controls of an owner. Blocking writes both sides; release and unhold each start from
 * one side and clean the other. The pointer test counts only owners that still exist, so stale
 * entries do no harm until prune sweeps them out.
 */
#include "ui/core/pointer_blocks.h"

#include <algorithm>

#include "tandrel/runtime/instance.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

void eraseHandle(std::vector<Handle>& v, Handle h) {
    std::erase_if(v, [h](Handle x) { return x == h; });
}

}  // namespace

PointerBlocks& pointerBlocks(World& world) {
    return world.state<PointerBlocks>();
}

void PointerBlocks::block(const Instance& owner, const Instance& control) {
    const Handle c = control.handle();
    if (exempt_.count(c.serial) != 0) return;
    std::vector<Handle>& owners = owners_[c.serial];
    // Repeats stop here, so a pair is listed once in both maps.
    if (std::find(owners.begin(), owners.end(), owner.handle()) != owners.end()) return;
    owners.push_back(owner.handle());
    controls_[owner.handle().serial].push_back(c);
    // Comes last because the sweep may erase the list that owners refers to.
    if (owners_.size() > pruneAt_) prune(owner.world());
}

void PointerBlocks::release(const Instance& owner) {
    const auto it = controls_.find(owner.handle().serial);
    if (it == controls_.end()) return;
    for (Handle c : it->second) {
        const auto held = owners_.find(c.serial);
        if (held == owners_.end()) continue;
        eraseHandle(held->second, owner.handle());
        // No empty list stays behind, which keeps the early exit in held useful.
        if (held->second.empty()) owners_.erase(held);
    }
    controls_.erase(it);
}

bool PointerBlocks::held(const Instance& control) const {
    if (owners_.empty()) return false;
    const auto it = owners_.find(control.handle().serial);
    if (it == owners_.end()) return false;
    const World& w = control.world();
    return std::any_of(it->second.begin(), it->second.end(),
                       [&w](Handle o) { return w.get(o) != nullptr; });
}

void PointerBlocks::exempt(const Instance& control) {
    unhold(control.handle());
    exempt_.insert(control.handle().serial);
}

void PointerBlocks::forget(const Instance& inst) {
    // The instance may stand on either side: release clears it as an owner, unhold as a control.
    release(inst);
    unhold(inst.handle());
    exempt_.erase(inst.handle().serial);
}

void PointerBlocks::unhold(Handle control) {
    const auto it = owners_.find(control.serial);
    if (it == owners_.end()) return;
    // An owner's list may end up empty here; release and prune both cope with that.
    for (Handle o : it->second)
        if (const auto made = controls_.find(o.serial); made != controls_.end())
            eraseHandle(made->second, control);
    owners_.erase(it);
}

void PointerBlocks::prune(const World& world) {
    const auto gone = [&world](Handle h) { return world.get(h) == nullptr; };
    for (auto it = owners_.begin(); it != owners_.end();) {
        std::erase_if(it->second, gone);
        it = it->second.empty() ? owners_.erase(it) : std::next(it);
    }
    // An owner that holds nothing now, or is gone, keeps no list.
    std::unordered_set<std::uint32_t> holding;
    for (const auto& [control, owners] : owners_)
        for (Handle o : owners) holding.insert(o.serial);
    for (auto it = controls_.begin(); it != controls_.end();) {
        std::erase_if(it->second, gone);
        const bool keep = !it->second.empty() && holding.count(it->first) != 0;
        it = keep ? std::next(it) : controls_.erase(it);
    }
    // With 100 controls left, the next sweep waits until more than 200 are listed.
    pruneAt_ = std::max<std::size_t>(64, 2 * owners_.size());
}

}  // namespace tandrel
