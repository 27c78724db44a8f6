// The per-frame drawing stage of every control: requests become animations, fades and zooms
// run, the control follows its anchor and takes on its hover look, and the drawing opacity is
// set for the descendant's own shapes. It runs for invisible controls too.

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void ui_defaults::onBeginDraw(Canvas& canvas) {
    backalpha = canvas.alpha();
}

void ui_defaults::onDraw(Canvas& canvas) {
    if (uiAniMove == 1) {
        startAnimation(ease_kind::move, uiEaseMoveType, uiEaseMoveDur);
        uiAniMove = 0;
    }

    if (uiAnimated == 1 && inAnimation == 0) {
        if (uiWobble != 0) startAnimation(ease_kind::wobble, uiEaseWobbleType, uiEaseWobbleDur);
        if (uiPulse != 0) startAnimation(ease_kind::pulse, uiEasePulseType, uiEasePulseDur);
        if (uiFading != 0) startAnimation(ease_kind::fading, uiEaseFadeType, uiEaseFadeDur);
        if (uiGlowing != 0) startAnimation(ease_kind::glowing, uiEaseFadeType, uiEaseFadeDur);
        // Sparkle keeps the curve and duration of the latest request.
        if (uiSparkle != 0) startAnimation(ease_kind::sparkle, uiEaseType, uiEaseDur);
        inAnimation = 1;
    }
    if (uiAnimated == 0 && inAnimation == 1) {
        stopAnimations();
        inAnimation = 0;
    }

    if (uiFadeIn == 1 && uiAlpha <= 1) {
        uiAlpha += 0.1 * uiFadeSpeed;
        uiVisible = 1;
        if (uiAlpha > 0.98) {
            uiAlpha = 1;
            uiFadeIn = 0;
        }
    }
    if (uiFadeOut == 1 && uiFadeIn == 0 && uiAlpha >= 0) {
        uiAlpha -= 0.1 * uiFadeSpeed;
        if (uiAlpha < 0.02) {
            uiAlpha = 0;
            uiFadeOut = 0;
            uiVisible = 0;
        }
    }

    canvas.setAlpha(uiEnabled == 0 || blocked() ? 0.5 : uiAlpha);
    applySizeRequests();

    if (uiZoomOut == 1 && uiZoomFactor != 0.1) {
        uiZoomFactor *= uiZoomSpeed;
        if (uiZoomFactor <= 0.1) {
            uiZoomFactor = 0.1;
            uiZoomOut = 0;
        }
    }
    if (uiPopUp == 1) {
        uiVisible = 1;
        startAnimation(ease_kind::popUp, 30, 30);
        uiPopUp = 0;
    }
    if (uiPopDown == 1) {
        startAnimation(ease_kind::popDown, 29, 30);
        uiPopDown = 0;
    }
    if (uiZoomIn == 1 && uiZoomFactor <= 1) {
        uiZoomFactor *= 1 / uiZoomSpeed;
        if (uiZoomFactor >= 1) {
            uiZoomFactor = 1;
            uiZoomIn = 0;
            imageXscale = uiOrigXscale;
            imageYscale = uiOrigYscale;
        }
    }

    if (const ui_defaults* a = anchor()) followAnchor(*a);

    if (uiZoomFactor != 1) {
        imageXscale = uiOrigXscale * uiZoomFactor;
        imageYscale = uiOrigYscale * uiZoomFactor;
    }

    if (uiHoverMode > 0 && uiEnabled == 1 && uiCanHover == 1) updateHover();

    if (uiDrawSelf == 1 && sprite != noImage)
        canvas.image(sprite, static_cast<int>(std::floor(imageIndex)), x, y, imageXscale,
                     imageYscale, imageAngle, imageBlend, kCurrentAlpha);
}

void ui_defaults::followAnchor(const ui_defaults& a) {
    if (uiAnchorPos == 1) {
        x = xStart + (a.x - a.xStart);
        y = yStart + (a.y - a.yStart);
    }
    uiAlpha = a.uiAlpha;
    // The stage rescales only while the zoom is not 1, so a child whose anchor's zoom came
    // back to 1 puts its own scales back, as the zoom in of the anchor does for the anchor.
    if (a.uiZoomFactor == 1 && uiZoomFactor != 1) {
        imageXscale = uiOrigXscale;
        imageYscale = uiOrigYscale;
    }
    uiZoomFactor = a.uiZoomFactor;
    uiAniPulse = a.uiAniPulse;
    uiAniFading = a.uiAniFading;
    if (uiAnchorProps == 1) {
        uiEnabled = a.uiEnabled == 1 && uiEnabledChild == 1 ? 1 : 0;
        uiVisible = a.uiVisible == 1 && uiVisibleChild == 1 ? 1 : 0;
    }
    if (!(depth < a.depth)) depth = a.depth - 1;
}

void ui_defaults::updateHover() {
    const InputState& in = world().input();
    const bool inside = box().contains(in.pointerX(), in.pointerY());
    if (inside && isHovering == 0) {
        isHovering = 1;
        switch (uiHoverMode) {
            case 1:
                uiAniFading = 1 - uiHoverInfo;
                uiImageBlend = uiHoverColor;
                break;
            case 2:
                startAnimation(ease_kind::hoverZoomIn, 37, 10);
                break;
            case 3:
                uiAniDrawGlow = 1;
                break;
            default:
                break;
        }
    } else if (!inside && isHovering == 1) {
        isHovering = 0;
        uiAniFading = 0;
        uiImageBlend = colors::white;
        uiAniDrawGlow = 0;
        if (uiHoverMode == 2) startAnimation(ease_kind::hoverZoomOut, 34, 10);
    }
}

void ui_defaults::onEndDraw(Canvas& canvas) {
    if (uiAniDrawGlow == 1) paintHoverGlow(canvas);
    canvas.setAlpha(backalpha);
}

void ui_defaults::paintHoverGlow(Canvas& canvas) {
    CurFading += uiFadingSpeed;
    const double top = std::max(0.6, uiGlowing);
    if (CurFading > top) {
        CurFading = top;
        uiFadingSpeed = -uiFadingSpeed;
    } else if (CurFading < 0.1) {
        CurFading = 0.1;
        uiFadingSpeed = -uiFadingSpeed;
    }
    // A hidden control keeps its glow running but shows none of it.
    if (drawsNothing()) return;
    const Box b = box();
    canvas.setAlpha(CurFading);
    canvas.setBlend(Blend::add);
    canvas.ellipse(b.left, b.top, b.right(), b.bottom(), colors::white, colors::black, false);
    canvas.setBlend(Blend::normal);
    canvas.setAlpha(uiAlpha);
}

}  // namespace tandrel
