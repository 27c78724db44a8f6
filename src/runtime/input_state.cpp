#include "runtime/input_state.h"

#include <algorithm>

namespace tandrel {

void InputState::pointerMove(double x, double y) {
    x_ = x;
    y_ = y;
}

void InputState::pointerDown() {
    if (held_) return;
    held_ = true;
    pressed_ = true;
}

void InputState::pointerUp() {
    if (!held_) return;
    held_ = false;
    released_ = true;
}

void InputState::wheel(int notches) {
    const long long sum = static_cast<long long>(wheel_) + notches;
    wheel_ = static_cast<int>(std::clamp<long long>(sum, -kWheelLimit, kWheelLimit));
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
    wheel_ = 0;
    for (int code : pressedList_) pressedKeys_[code] = false;
    for (int code : releasedList_) releasedKeys_[code] = false;
    pressedList_.clear();
    releasedList_.clear();
}

}  // namespace tandrel
