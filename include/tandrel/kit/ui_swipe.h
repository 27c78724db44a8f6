#pragma once
// ui_swipe: recognises a quick straight stroke anywhere on the screen (left, right, up or
// down) from the press and release of the pointer, and reports it to an object type (a
// type-only reporter, no click). It has no box and draws nothing; it owns nothing.

#include <cstdint>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class ui_swipe : public ui_defaults {
    TANDREL_TYPE(ui_swipe, ui_defaults)

  public:
    static constexpr double kMaxMillis = 400;  ///< a slower stroke is no swipe

    double uiSwipeLength = 0.15;  ///< shortest stroke, as a fraction of the room's width
    int SwipedLeft = 0;
    int SwipedRight = 0;
    int SwipedUp = 0;
    int SwipedDown = 0;
    double mouse_origx = 0;
    double mouse_origy = 0;
    std::int64_t mouse_time = 0;

    ui_swipe() { canfocus = 0; }

  protected:
    /// No base picture: the detector has no box, so it never stands in the way of a press on
    /// what lies under it.
    const char* baseImageName() const override { return nullptr; }
    void onGlobalPress() override;
    void onGlobalRelease() override;
};

}  // namespace tandrel
