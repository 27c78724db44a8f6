#include "tandrel/runtime/input_state.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/utf8.h"

namespace tandrel {

void InputState::pointerMove(double x, double y) {
    applyPointer({PointerEvent::Move, x, y});
}

void InputState::pointerDown() {
    applyPointer({PointerEvent::Down, x_, y_});
}

void InputState::touchDown(double target) {
    // A target that is not a positive finite number is no finger's.
    applyPointer({PointerEvent::Down, x_, y_, std::isfinite(target) && target > 0 ? target : 0});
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
            touchTarget_ = e.touchTarget;
            break;
        case PointerEvent::Up:
            if (!held_) return;
            held_ = false;
            released_ = true;
            break;
    }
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
    if (typed_.size() <= kTypedLimit) return;
    // The oldest characters go, whole: never half of one left at the front. The first boundary
    // after the byte before the cut is the first at the cut or past it.
    typed_.erase(0, utf8Next(typed_, typed_.size() - kTypedLimit - 1));
}

void InputState::pasteText(std::string_view text) {
    const std::size_t room = typed_.size() < kPasteLimit ? kPasteLimit - typed_.size() : 0;
    std::string add;
    for (std::size_t i = 0; i < text.size() && add.size() < room;) {
        const std::size_t at = i;
        const char32_t c = utf8DecodeNext(text, i).codepoint;
        if (c != '\n' && c != '\r') add.append(text.substr(at, i - at));
    }
    typed_.append(add);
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
    // Characters no text control took in their frame are not kept for a later focus: typing
    // with nothing focused must not land in the next box that is tapped.
    typed_.clear();
}

}  // namespace tandrel
