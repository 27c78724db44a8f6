/*
 * Cosine and sine in degrees, exact at multiples of 90, where the rounding of M_PI would leave
 * tiny remainders.
 */
#include "tandrel/runtime/degrees.h"

#include <cmath>

namespace tandrel {

double degCos(double degrees) {
    double m = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 becomes 270 here.
    if (m < 0) m += 360;
    if (m == 90 || m == 270) return 0;
    if (m == 0) return 1;
    if (m == 180) return -1;
    return std::cos(m * M_PI / 180);
}

double degSin(double degrees) {
    return degCos(degrees - 90);
}

}  // namespace tandrel
