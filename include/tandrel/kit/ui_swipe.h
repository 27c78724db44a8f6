#pragma once
// ui_swipe: recognises a quick straight stroke anywhere on the screen (left, right, up or
// down) from the press and release of the pointer, and reports it to an object type (a
// type-only reporter, no click). It has no box and draws nothing; it owns nothing.

#include <cstdint>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// Recognises a quick stroke anywhere on the screen and reports its direction to a type.
/// The receiver reads which of SwipedLeft, SwipedRight, SwipedUp and SwipedDown is 1.
class ui_swipe : public ui_defaults {
    TANDREL_TYPE(ui_swipe, ui_defaults)

  public:
    static constexpr double kMaxMillis = 400;  ///< a slower stroke is no swipe

    double uiSwipeLength = 0.15;  ///< shortest stroke, as a fraction of the room's width
    /// @name The last swipe
    /// Set at each release: 1 on the direction of a swipe, all 0 when the stroke was none.
    ///@{
    int SwipedLeft = 0;   ///< 1: the last swipe went left
    int SwipedRight = 0;  ///< 1: the last swipe went right
    int SwipedUp = 0;     ///< 1: the last swipe went up
    int SwipedDown = 0;   ///< 1: the last swipe went down
    ///@}
    double mouse_origx = 0;       ///< the press's x, in room pixels
    double mouse_origy = 0;       ///< the press's y, in room pixels
    std::int64_t mouse_time = 0;  ///< the press's time on the microsecond clock; 0: no press yet

    ui_swipe() { canfocus = 0; }  ///< never focused

  protected:
    /// No base picture: the detector has no box, so it never stands in the way of a press on
    /// what lies under it.
    const char* baseImageName() const override { return nullptr; }
    void onGlobalPress() override;  ///< notes where and when the stroke began
    /// Reports a stroke of at least uiSwipeLength within kMaxMillis along its longer axis.
    void onGlobalRelease() override;
};

}  // namespace tandrel
