#include "runtime/input_state.h"

namespace tandrel {

void InputState::pointerMove(double x, double y) {
    applyPointer({PointerEvent::Move, x, y});
}

void InputState::pointerDown() {
    applyPointer({PointerEvent::Down, x_, y_});
}

void InputState::pointerUp() {
    applyPointer({PointerEvent::Up, x_, y_});
}

void InputState::applyPointer(const PointerEvent& e) {
    if (released_) {
        // A flood of moves keeps only the latest place; presses and releases are kept in order.
        if (e.kind == PointerEvent::Move && !deferred_.empty() &&
            deferred_.back().kind == PointerEvent::Move)
            deferred_.back() = e;
        else if (deferred_.size() < kDeferredLimit)
            deferred_.push_back(e);
        return;
    }
    switch (e.kind) {
        case PointerEvent::Move:
            x_ = e.x;
            y_ = e.y;
            break;
        case PointerEvent::Down:
            if (held_) return;
            held_ = true;
            pressed_ = true;
            break;
        case PointerEvent::Up:
            if (!held_) return;
            held_ = false;
            released_ = true;
            break;
    }
}

void InputState::wheel(int notches) {
    wheel_ += notches;
}

void InputState::keyDown(int code) {
    if (!valid(code) || heldKeys_[code]) return;  // auto-repeat is not a new press
    heldKeys_[code] = true;
    pressedKeys_[code] = true;
    pressedList_.push_back(code);
}

void InputState::keyUp(int code) {
    if (!valid(code) || !heldKeys_[code]) return;
    heldKeys_[code] = false;
    releasedKeys_[code] = true;
    releasedList_.push_back(code);
}

void InputState::typeText(std::string_view utf8) {
    typed_.append(utf8);
    if (typed_.size() > kTypedLimit) typed_.erase(0, typed_.size() - kTypedLimit);
}

std::vector<int> InputState::keysHeld() const {
    std::vector<int> held;
    for (int code = 0; code < kKeys; ++code)
        if (heldKeys_[code]) held.push_back(code);
    return held;
}

void InputState::endFrame() {
    pressed_ = released_ = false;
    std::vector<PointerEvent> waiting;
    waiting.swap(deferred_);
    for (const PointerEvent& e : waiting) applyPointer(e);
    wheel_ = 0;
    for (int code : pressedList_) pressedKeys_[code] = false;
    for (int code : releasedList_) releasedKeys_[code] = false;
    pressedList_.clear();
    releasedList_.clear();
}

}  // namespace tandrel
