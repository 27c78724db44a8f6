#include "play/flight.h"

#include <algorithm>
#include <cmath>

namespace tandrel {

namespace {
// The runtime's own conversion (exact at multiples of 90 degrees), so the toy flies exactly
// as predicted.
double degCos(double deg) {
    double m = std::fmod(deg, 360.0);
    if (m < 0) m += 360;
    if (m == 90 || m == 270) return 0;
    if (m == 0) return 1;
    if (m == 180) return -1;
    return std::cos(m * M_PI / 180);
}
}  // namespace

Flight jumpFlight(double x, double y, double curSpeed, double curAngle) {
    const double speed = std::min(curSpeed, kMaxJumpSpeed);
    const double angle = std::clamp(curAngle, -kMaxJumpAngle, kMaxJumpAngle);
    Flight f;
    f.x = x;
    f.y = y;
    f.hspeed = speed * degCos(angle);
    f.vspeed = -speed * degCos(angle - 90);
    return f;
}

int firstCatchPoint(const ChainArray& xs, const ChainArray& ys, double toyX, double toyY) {
    for (int k = 0; k < kCatchPoints; ++k)
        if (toyShapeContains(toyX, toyY, xs[static_cast<std::size_t>(k)],
                             ys[static_cast<std::size_t>(k)]))
            return k;
    return -1;
}

}  // namespace tandrel
