#pragma once
// Paces the game's fixed frame rate against real time, whatever the display refreshes at. The
// window runs every frame due and draws only the last, so slow drawing costs drawn frames, never
// the game's speed. Time beyond kMaxFramesPerPass frames (a hidden window, a stalled process, a
// draw slower than that) is dropped instead of caught up, so the game never races through a
// long burst of frames, and frames that take longer than their own time slow the game down
// rather than owing ever more.

#include <cstdint>

namespace tandrel {

class FramePacer {
  public:
    // The most frames one pass runs. A pass takes about as long as one drawn frame, so drawing
    // that takes up to this many frames' time (267 ms at 30 frames a second) still leaves the
    // game at full speed; 8 is also the web page's cap, so both front ends catch up alike.
    static constexpr int kMaxFramesPerPass = 8;

    // Adds real time that passed and returns how many frames are due now (0 to
    // kMaxFramesPerPass).
    int advance(std::int64_t elapsedMicros, int fps);
    // Microseconds until the next frame is due.
    std::int64_t untilNextFrame(int fps) const;

  private:
    static std::int64_t frameMicros(int fps) { return 1000000 / (fps > 0 ? fps : 30); }
    std::int64_t banked_ = 0;
};

}  // namespace tandrel
