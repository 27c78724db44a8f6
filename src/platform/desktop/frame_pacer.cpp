/*
 * Banks elapsed time and pays it out in whole frames.
 */
#include "platform/desktop/frame_pacer.h"

#include <algorithm>

namespace tandrel {

int FramePacer::advance(std::int64_t elapsedMicros, int fps) {
    const std::int64_t frame = frameMicros(fps);
    banked_ =
        std::min(banked_ + std::max<std::int64_t>(elapsedMicros, 0), kMaxFramesPerPass * frame);
    const int due = static_cast<int>(banked_ / frame);
    // The remainder carries over: at 30 fps, 50000 banked gives one frame of 33333 and leaves
    // 16667.
    banked_ -= due * frame;
    return due;
}

std::int64_t FramePacer::untilNextFrame(int fps) const {
    return std::max<std::int64_t>(frameMicros(fps) - banked_, 0);
}

}  // namespace tandrel
