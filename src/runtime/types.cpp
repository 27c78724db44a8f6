/*
 * Blends two colours channel by channel, rounding to nearest: 0 and 255 at f = 0.5 give 128.
 */
#include "tandrel/runtime/types.h"

#include <cmath>

namespace tandrel {

Color mixColor(Color a, Color b, double f) {
    auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return makeColor(mix(colorRed(a), colorRed(b)), mix(colorGreen(a), colorGreen(b)),
                     mix(colorBlue(a), colorBlue(b)));
}

}  // namespace tandrel
