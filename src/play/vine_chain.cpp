/*
 * Computes a vine's shape, swing and slide from the values passed in, keeping no state; the caller
 * holds the fields between frames.
 */
#include "play/vine_chain.h"

#include <cmath>

#include "tandrel/runtime/easing.h"

namespace tandrel {

void buildVineChain(double hx, double hy, double curSwing, double partSize, int curPos,
                    ChainArray& xs, ChainArray& ys, double& curAngle) {
    const double bend = std::fabs(curSwing);
    const double n = kVineLength;
    double py = hy;
    double prevX = hx, prevY = hy;
    for (int k = 0; k < kVineLength; ++k) {
        const double along = k / n;
        // The bend grows with the square of the depth, and the drop shrinks with it. At a swing of
        // 150 and partSize 10, point 14 lies about 130.7 to the side and its last drop is 7.8
        // instead of 20.
        const double f = bend * along * along;
        const double px = curSwing > 0 ? hx + f : hx - f;
        py += partSize + 10 - along * (f / 10);
        if (k == curPos) {
            double a = std::atan2(-(prevY - py), prevX - px) * 180 / M_PI;
            if (a < 0) a += 360;
            curAngle = a;
        }
        xs[static_cast<std::size_t>(k)] = px;
        ys[static_cast<std::size_t>(k)] = py;
        prevX = px;
        prevY = py;
    }
}

void swingStep(int& curTime, int& swingDir, double& curSwing, int swingDur, double maxSwing,
               int easeType) {
    ++curTime;
    if (curTime <= swingDur) {
        // With maxSwing 150, swept runs from 0 to 300, so the swing goes from -150 to 150, or back
        // when swingDir is negative.
        const double swept = ease(easeType, curTime, 0, 2 * maxSwing, swingDur);
        curSwing = swingDir > 0 ? swept - maxSwing : maxSwing - swept;
    }
    if (curTime >= swingDur) {
        curTime = 0;
        swingDir = -swingDir;
    }
}

void slideStep(double& x, double& uiAniX, int& uiAniMove, double uiMoveX, double uiAniSpeed) {
    if (uiAniMove) {
        uiAniX = uiMoveX - x;
        uiAniMove = 0;
    }
    if (uiAniX == 0) return;
    // From 500 to 300 the offset starts at -200: x stays 500 in the first frame, then becomes 470
    // and 444.
    x = std::floor(uiMoveX - uiAniX);
    uiAniX *= uiAniSpeed;
    if (std::fabs(uiAniX) < 3 || x == uiMoveX) {
        uiAniX = 0;
        x = uiMoveX;
    }
}

}  // namespace tandrel
