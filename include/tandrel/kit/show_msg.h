#pragma once
// show_msg: shows a message in a bubble above and to the right of a point, 500 x 100, with a
// black shadow, fading out when tapped. Returns the bubble's handle; the world owns it.

#include <string>

#include "tandrel/runtime/types.h"

namespace tandrel {

class World;

/// The first and fifth values are ignored (callers pass 0 and a number such as 1). autoClose 0
/// keeps the bubble until it is tapped or destroyed; any other value lets it close by itself.
Handle show_msg(World& world, double ignored1, const std::string& text, Color textColor, int font,
                double ignored5, Color boxColor, double autoClose, double x, double y);

}  // namespace tandrel
