/*
 * Creates a bubble for a message, sets its look and place, and returns its handle.
 */
#include "tandrel/kit/show_msg.h"

#include "tandrel/kit/ui_bubble.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

Handle show_msg(World& world, double /*ignored1*/, const std::string& text, Color textColor,
                int font, double /*ignored5*/, Color boxColor, double autoClose, double x,
                double y) {
    ui_bubble& b = world.create<ui_bubble>(0, 0);
    b.uiFont = font;
    b.uiTextValue = text;
    b.uiTextColor = textColor;
    b.uiBackColor = boxColor;
    b.uiSetWidth = 500;
    b.uiSetHeight = 100;
    // The bubble's layout and drawing start from xStart and yStart, so setting x and y alone would
    // leave it at 0, 0.
    b.x = b.xStart = x;
    b.y = b.yStart = y;
    if (autoClose == 0) b.uiAutoDestroy = 0;
    b.uiFadeOnKill = 1;
    b.depth = -99999;
    return b.handle();
}

}  // namespace tandrel
