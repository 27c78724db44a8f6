/*
 * Draws a button whose picture, caption and size respond to zoom, pulse, wobble and fading. The
 * shared stage runs first and updates the animation fields; this code then combines them into one
 * scale pair, one origin and one opacity. The scales are written back to the control before its
 * box is read, and body, picture and caption are placed from that result. A held touch key also
 * gets a balloon above it.
 */
#include "tandrel/kit/ui_button_ani.h"

#include <cmath>

#include "tandrel/runtime/world.h"

namespace tandrel {

void ui_button_ani::releaseGroup() {
    releaseGroupOf(staticType());
}

void ui_button_ani::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;

    // Hover mode 1 stores 1 - uiHoverInfo in uiAniFading, so with uiAlpha 1 and uiHoverInfo 0.8
    // the picture is drawn at 0.8.
    const double alpha = uiAlpha - uiAniFading;
    Color tint = uiImageBlend;
    double z = uiZoomFactor + uiAniPulse;
    const bool down = isDown();
    const double off = down ? 3 : 0;

    ImageId image = uiButtonSprite;
    int frame = uiSpriteIndex;
    if (!down) {
        if (isHovering != 1) tint = colors::white;
    } else {
        tint = uiBackColor;
        if (uiButtonSpriteDown >= 0) {
            image = uiButtonSpriteDown;
            frame = uiSpriteIndexDown;
        }
    }

    // The box follows the zoom; the drawing grows about the centre of the base size.
    double zx = 1, zy = 1, ox = x, oy = y;
    if (z != 1) {
        // In floating point 1.15 * 100 comes out just under 115, and a plain floor would give
        // 1.14.
        z = std::floor(z * 100 + 1e-9) / 100;  // whole hundredths, allowing for rounding
        zx = z;
        // Jello keeps the two scales adding up to 2: a zoom of 1.1 draws 1.1 wide and 0.9 high.
        zy = uiPulseJello == 1 ? 2 - z : z;
        imageXscale = uiOrigXscale * zx;
        imageYscale = uiOrigYscale * zy;
        // Half the growth goes to each side: a base width of 100 at zoom 1.2 starts 10 further
        // left.
        ox = x - std::trunc((zx * uiOrigWidth - uiOrigWidth) / 2);
        oy = y - std::trunc((zy * uiOrigHeight - uiOrigHeight) / 2);
    } else {
        // The shared stage rescales only for uiZoomFactor, so the scales left by a finished pulse
        // are put back here.
        imageXscale = uiOrigXscale;
        imageYscale = uiOrigYscale;
    }
    const Box b = box();
    const double w = b.width, h = b.height;
    drawBody(canvas, ox, oy, w, h);

    // Stays 0 when no picture is drawn, so the caption then does not turn with the wobble either.
    double rotation = 0;
    if (image >= 0) {
        if (const Picture* pic = world().pictures().find(image); pic && pic->width > 0) {
            if (uiSpriteScale == 0) {
                uiSpriteAlign = 0;
                uiSpriteAlignV = 0;
            }
            const double s = uiSpriteScale;
            auto place = [](int align, double origin, double room, double size) {
                return align == 0   ? origin
                       : align == 1 ? origin + std::trunc((room - size) / 2)
                                    : origin + room - size;
            };
            double px = place(uiSpriteAlign, ox, w, pic->width * s);
            double py = place(uiSpriteAlignV, oy, h, pic->height * s);
            double sx = s, sy = s;
            if (s == 0) {
                // Scale 0 stretches the picture over the whole box. The origin is scaled along
                // with it: width 200 over a 50 wide picture gives sx 4, and an xorigin of 25 puts
                // px at ox + 100.
                sx = w / pic->width;
                sy = h / pic->height;
                px = ox + pic->xorigin * sx;
                py = oy + pic->yorigin * sy;
            }
            rotation = uiSpriteAngle + uiAniWobble;
            // For a disabled or blocked control the shared stage has set the canvas opacity to
            // 0.5, which replaces the control's own value here.
            const double a = uiEnabled == 0 || blocked() ? canvas.alpha() : alpha;
            canvas.image(image, frame, px + off, py + off, sx, sy, rotation, tint, a);
        }
    }

    const std::string& caption = uiTextTrim == 1 ? trimmedCaption(canvas, w) : uiTextValue;
    double hx = uiAlign == 1 ? ox + std::trunc(w / 2) : uiAlign == 2 ? ox + w - 5 : ox + 5;
    double vy = uiAlignV == 1 ? oy + h / 2 : uiAlignV == 2 ? oy + h - 5 : oy + 5;
    // A value of -1 means no fixed position. Fixed positions count from x and y, not from the
    // zoomed origin, so zooming does not move the caption.
    if (uiTextFixedX != -1) hx = x + off + uiTextFixedX;
    if (uiTextFixedY != -1) vy = y + off + uiTextFixedY;
    TextStyle style = textStyle(vAlignOf(uiAlignV));
    if (uiTextFixed == 0) {
        style.xscale *= zx;
        style.yscale *= zy;
        style.angle = rotation;
    } else {
        style.xscale = style.yscale = 1;  // fixed: unscaled, and unrotated as it starts
    }
    if (!caption.empty()) canvas.text(hx + off, vy + off, caption, style);

    // The balloon shows for a key without a caption too: it is the key's look of being held.
    if (uiTouchKey == 1 && down) {
        // The balloon is 70 high, ends at the key's top and reaches 5 past each side: with w 40 it
        // spans x - 5 to x + 45, and the caption goes at x + 20, y - 35.
        const double left = x - 5, top = y - 70, right = left + w + 10, bottom = y;
        canvas.roundRect(left, top, right, bottom, uiRadiusX, uiRadiusY, uiShadowColor,
                         uiShadowColor, false);
        canvas.roundRect(left, top, right, bottom, uiRadiusX, uiRadiusY, uiDownColor, uiDownColor,
                         uiDrawOutline == 1);
        TextStyle big = style;
        big.xscale = big.yscale = 1.5;
        big.angle = 0;
        if (!caption.empty()) canvas.text(x - 5 + std::trunc((w + 10) / 2), y - 35, caption, big);
    }
}

}  // namespace tandrel
