/*
 * Works out a jump's starting position and velocity, and finds which point of a chain touches a
 * toy; neither keeps state.
 */
#include "play/flight.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/degrees.h"

namespace tandrel {

Flight jumpFlight(double x, double y, double curSpeed, double curAngle) {
    // Only the upper end is limited; a negative speed passes through.
    const double speed = std::min(curSpeed, kMaxJumpSpeed);
    const double angle = std::clamp(curAngle, -kMaxJumpAngle, kMaxJumpAngle);
    Flight f;
    f.x = x;
    f.y = y;
    f.hspeed = speed * degCos(angle);
    // Within the limits, speed 10 at 30 degrees gives vspeed -5.
    f.vspeed = -speed * degSin(angle);
    return f;
}

int firstCatchPoint(const ChainArray& xs, const ChainArray& ys, double toyX, double toyY) {
    // The lowest index wins when several points touch.
    for (int k = 0; k < kCatchPoints; ++k)
        if (toyShapeContains(toyX, toyY, xs[static_cast<std::size_t>(k)],
                             ys[static_cast<std::size_t>(k)]))
            return k;
    return -1;
}

}  // namespace tandrel
