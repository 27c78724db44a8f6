#pragma once
// The toy's jump and flight as pure functions, and its catch shape. The game controller jumps
// and catches with these and the runtime moves the toy by the same arithmetic, so the autoplay
// player's prediction is the game's own rule.

#include "play/vine_chain.h"

namespace tandrel {

inline constexpr double kMaxJumpSpeed = 20;
inline constexpr double kMaxJumpAngle = 45;
inline constexpr double kToyGravity = 0.6;
// Radius of the toy's round body: a chain point inside it catches the toy.
inline constexpr double kToyCatchRadius = 17;
// Points 0 to 13 catch; the lowest point never does.
inline constexpr int kCatchPoints = kVineLength - 1;
// Frames after a jump before the vine just left may catch the toy again.
inline constexpr int kRecatchFrames = 15;
// A jump is refused while the ridden vine still has more than this much slide to go.
inline constexpr double kMaxSlideForJump = 50;

struct Flight {
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
};

// The flight a release starts from (x, y) with the toy's curSpeed and curAngle: speed capped
// at 20, angle limited to -45 ... 45 degrees.
Flight jumpFlight(double x, double y, double curSpeed, double curAngle);

// One frame of built-in motion under the toy's gravity (pulling straight down).
inline void flightStep(Flight& f, double gravity = kToyGravity) {
    f.vspeed += gravity;
    f.x += f.hspeed;
    f.y += f.vspeed;
}

inline bool toyShapeContains(double toyX, double toyY, double px, double py) {
    const double dx = px - toyX, dy = py - toyY;
    return dx * dx + dy * dy <= kToyCatchRadius * kToyCatchRadius;
}

// The first catching point of a chain inside the toy at (toyX, toyY), or -1.
int firstCatchPoint(const ChainArray& xs, const ChainArray& ys, double toyX, double toyY);

// The game is over once the toy is below the water line or far past the right edge.
inline bool toyIsLost(double toyX, double toyY, int roomWidth) {
    return toyY > 430 || toyX > roomWidth + 300;
}

}  // namespace tandrel
