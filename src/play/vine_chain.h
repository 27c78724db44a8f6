#pragma once
// The vine's motion as pure functions of its fields: the chain of points, the swing and the
// slide. The vine, the toy's catch test and the autoplay player's prediction all use these, so
// a predicted frame is computed exactly as the real one.

#include <array>

namespace tandrel {

inline constexpr int kVineLength = 15;
using ChainArray = std::array<double, kVineLength>;

// Builds the chain hanging from (hx, hy) bent by curSwing into xs, ys. When curPos names a
// point, curAngle becomes the chain's direction there (degrees, 0 to 360, counterclockwise,
// y down); otherwise it is left as it was.
void buildVineChain(double hx, double hy, double curSwing, double partSize, int curPos,
                    ChainArray& xs, ChainArray& ys, double& curAngle);

// One frame of the swing: advances curTime, sets curSwing on the sweep's easing curve and
// turns round at the end of the sweep.
void swingStep(int& curTime, int& swingDir, double& curSwing, int swingDur, double maxSwing,
               int easeType);

// One frame of the slide: takes up a pending request, then closes part of the remaining
// offset and snaps to the target once less than 3 pixels remain.
void slideStep(double& x, double& uiAniX, int& uiAniMove, double uiMoveX, double uiAniSpeed);

// The vine leaves the world once its hanging point is further left than this.
inline constexpr double kVineGoneX = -300;

}  // namespace tandrel
