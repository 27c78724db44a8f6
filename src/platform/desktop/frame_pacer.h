#pragma once
// Paces the game's fixed frame rate against real time, whatever the display refreshes at.
// Time the loop could not use (a hidden window, a stalled process) is dropped instead of
// caught up, so the game never races through a burst of frames: after a stall at most one
// frame more than usual runs at once.

#include <cstdint>

namespace tandrel {

class FramePacer {
  public:
    // Adds real time that passed and returns how many frames are due now (0, 1 or 2).
    int advance(std::int64_t elapsedMicros, int fps);
    // Microseconds until the next frame is due.
    std::int64_t untilNextFrame(int fps) const;

  private:
    static std::int64_t frameMicros(int fps) { return 1000000 / (fps > 0 ? fps : 30); }
    std::int64_t banked_ = 0;
};

}  // namespace tandrel
