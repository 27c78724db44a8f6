/*
 * Fits a room into a window, or returns scale 1 with no offset when a size is zero or negative.
 */
#include "platform/desktop/letterbox.h"

#include <algorithm>

namespace tandrel {

Letterbox Letterbox::fit(int roomWidth, int roomHeight, double windowWidth, double windowHeight) {
    Letterbox lb;
    if (roomWidth <= 0 || roomHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return lb;
    // The smaller ratio keeps both sides inside: a 320 by 240 room in a 1000 by 480 window gets
    // scale 2, left 180 and top 0.
    lb.scale = std::min(windowWidth / roomWidth, windowHeight / roomHeight);
    lb.left = (windowWidth - roomWidth * lb.scale) / 2;
    lb.top = (windowHeight - roomHeight * lb.scale) / 2;
    return lb;
}

}  // namespace tandrel
