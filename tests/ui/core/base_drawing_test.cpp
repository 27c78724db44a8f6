/*
 * Checks what the base control does as frames are drawn: fades, zooms, dimming, following an
 * anchor, hover looks, and starting or stopping pulse, wobble and move effects. A test sets a
 * request or amplitude field, steps frames, then reads the control's fields or the draw calls the
 * canvas recorded. Pulse, wobble and the hover zoom run in separate ui_ani_control instances,
 * which the tests count to see whether an effect is still alive. The exact number of frames
 * matters throughout, because a flag takes effect when a frame next handles it, not when it is
 * set.
 */
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_defaults.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

using BaseDrawing = UiTest;

TEST_F(BaseDrawing, Fades) {
    struct Case {
        const char* name;
        bool in;
        double speed, from;
        int frames;
    };
    // The counts fit a step of a tenth of the speed per frame. At 0.8 that is 0.08, so twelve
    // frames cover 0.96 and the thirteenth finishes; at 0.4 it is 0.04, which needs 25. A fade in
    // from full still takes one frame, in which the flag is cleared and the control shown.
    const Case cases[] = {
        {"in at 0.8", true, 0.8, 0, 13},   {"in at 0.4", true, 0.4, 0, 25},
        {"in from full", true, 0.8, 1, 1}, {"out at 0.8", false, 0.8, 1, 13},
        {"out at 0.4", false, 0.4, 1, 25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& c = q.world.create<ui_defaults>(0, 0);
        c.uiFadeSpeed = k.speed;
        c.uiAlpha = k.from;
        // Starting from the opposite visibility makes the final check show that the fade itself
        // changed it.
        c.uiVisible = k.in ? 0 : 1;
        (k.in ? c.uiFadeIn : c.uiFadeOut) = 1;
        int n = 0;
        // The limit of 100 turns a fade that does not end into a failed count instead of a test
        // that hangs.
        while ((k.in ? c.uiFadeIn : c.uiFadeOut) == 1 && n < 100) {
            q.frame();
            ++n;
        }
        EXPECT_EQ(n, k.frames);
        EXPECT_EQ(c.uiAlpha, k.in ? 1 : 0);
        EXPECT_EQ(c.uiVisible, k.in ? 1 : 0);
    }
}

TEST_F(BaseDrawing, FadeInHoldsBackAFadeOut) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiAlpha = 0.5;
    c.uiFadeIn = 1;
    c.uiFadeOut = 1;
    int n = 0;
    while (c.uiFadeIn == 1) {
        frames(1);
        ++n;
    }
    // The fade out starts in the drawing that ends the fade in.
    EXPECT_EQ(n, 6);
    // The last frame does two things: the fade in brings the alpha to 1, then the fade out takes
    // its first 0.08 off, which leaves 0.92.
    EXPECT_DOUBLE_EQ(c.uiAlpha, 0.92);
}

TEST_F(BaseDrawing, ZoomOutAndInInFourFrames) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiZoomOut = 1;
    // Zooming out halves the factor each frame: 0.5, 0.25, 0.125. The next half, 0.0625, falls
    // below the floor and is held at 0.1, where the control counts as drawing nothing.
    frames(3);
    EXPECT_DOUBLE_EQ(c.uiZoomFactor, 0.125);
    EXPECT_DOUBLE_EQ(c.boxWidth(), 12.5);
    frames(1);
    EXPECT_EQ(c.uiZoomFactor, 0.1);
    EXPECT_EQ(c.uiZoomOut, 0);
    EXPECT_TRUE(c.drawsNothing());
    c.uiZoomIn = 1;
    // Zooming in doubles from the floor: 0.2, 0.4, 0.8. The fourth step would give 1.6 and is held
    // at 1.
    frames(3);
    EXPECT_DOUBLE_EQ(c.uiZoomFactor, 0.8);
    frames(1);
    EXPECT_EQ(c.uiZoomFactor, 1);
    EXPECT_EQ(c.uiZoomIn, 0);
    EXPECT_EQ(c.imageXscale, 1);
    EXPECT_EQ(c.boxWidth(), 100);
}

TEST_F(BaseDrawing, DrawingOpacity) {
    struct Case {
        int enabled, mouseHandle;
        double alpha, expect;
    };
    // A disabled control with alpha 0.7 comes out at 0.5, not at 0.7 x 0.5 = 0.35, so the dimming
    // is not a product. A control blocked from the mouse is dimmed in the same way.
    const Case cases[] = {{1, 1, 0.7, 0.7}, {0, 1, 0.7, 0.5}, {1, 0, 1, 0.5}};
    for (const Case& k : cases) {
        KitWorld q;
        auto& c = q.world.create<ui_defaults>(0, 0);
        // This gives the test the one image call from which the opacity is read.
        c.uiDrawSelf = 1;
        c.uiEnabled = k.enabled;
        c.uiMouseHandle = k.mouseHandle;
        c.uiAlpha = k.alpha;
        q.frame();
        auto images = q.canvas.callsOf(DrawOp::image);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_DOUBLE_EQ(images[0].alpha, k.expect);
        EXPECT_DOUBLE_EQ(q.canvas.alpha(), 1);  // the end of drawing put it back
    }
}

class Anchoring : public UiTest {
  protected:
    // The child is made 50 right of and 60 below its anchor, and these offsets are what the
    // following tests rely on. The member order matters: the references are bound in the order
    // they are declared, so the anchor is created first.
    Anchoring() : anchor(make<ui_defaults>(100, 100)), child(make<ui_defaults>(150, 160)) {
        child.uiAnchor = anchor.handle();
    }
    ui_defaults& anchor;
    ui_defaults& child;
};

TEST_F(Anchoring, ChildFollowsAndCopies) {
    // The anchor moves before any frame has run, yet the child ends at 120 + 50 and 90 + 60. The
    // offset therefore comes from where the two were created, not from where they stand at the
    // first frame.
    anchor.x = 120;
    anchor.y = 90;
    anchor.uiAlpha = 0.4;
    anchor.uiAniPulse = 0.2;
    anchor.uiAniFading = 0.1;
    frames(1);
    EXPECT_EQ(child.x, 170);
    EXPECT_EQ(child.y, 150);
    EXPECT_EQ(child.uiAlpha, 0.4);
    EXPECT_EQ(child.uiAniPulse, 0.2);
    EXPECT_EQ(child.uiAniFading, 0.1);
    anchor.uiZoomOut = 1;
    frames(1);
    EXPECT_EQ(child.uiZoomFactor, 0.5);
    EXPECT_EQ(child.boxWidth(), 50);
    // Three more frames complete the four-frame zoom out, so the zoom in starts from the floor and
    // needs four frames of its own.
    frames(3);
    anchor.uiZoomIn = 1;
    frames(4);
    ASSERT_EQ(anchor.uiZoomIn, 0);
    EXPECT_EQ(child.uiZoomFactor, 1);
    EXPECT_EQ(child.imageXscale, 1);  // its own size again, as its anchor's
    EXPECT_EQ(child.boxWidth(), 100);
}

TEST_F(Anchoring, EnabledAndVisibleState) {
    struct Case {
        const char* name;
        int props, anchorOn, childFlag, own;
        int expect;
    };
    // With props on, the child's own value is overwritten by the anchor's state combined with the
    // child flag, so an own value of 0 still turns into 1 in the first row. With props off neither
    // has a say.
    const Case cases[] = {
        {"anchor shown", 1, 1, 1, 0, 1},
        {"anchor hidden", 1, 0, 1, 1, 0},
        {"child flag off", 1, 1, 0, 1, 0},
        {"props off keeps its own", 0, 0, 1, 1, 1},
        {"props off keeps its own 0", 0, 1, 1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& a = q.world.create<ui_defaults>(0, 0);
        auto& c = q.world.create<ui_defaults>(0, 0);
        c.uiAnchor = a.handle();
        c.uiAnchorProps = k.props;
        a.uiVisible = a.uiEnabled = k.anchorOn;
        c.uiVisibleChild = c.uiEnabledChild = k.childFlag;
        c.uiVisible = c.uiEnabled = k.own;
        q.frame();
        EXPECT_EQ(c.uiVisible, k.expect);
        EXPECT_EQ(c.uiEnabled, k.expect);
    }
}

TEST_F(Anchoring, PositionFollowingCanBeOff) {
    child.uiAnchorPos = 0;
    anchor.x = 300;
    frames(1);
    EXPECT_EQ(child.x, 150);
}

TEST_F(Anchoring, ChildIsDrawnInFrontOfItsAnchor) {
    anchor.depth = 10;
    child.depth = 20;
    auto& front = make<ui_defaults>(0, 0);
    front.uiAnchor = anchor.handle();
    front.depth = 3;
    frames(1);
    // A lower depth is in front. The child at 20 is pulled to one before its anchor, 10 - 1 = 9,
    // while a control already in front at 3 is left alone.
    EXPECT_EQ(child.depth, 9);
    EXPECT_EQ(front.depth, 3);
}

TEST_F(Anchoring, GoneAnchorMeansUnanchored) {
    anchor.uiAlpha = 0.3;
    frames(1);
    anchor.destroy();
    frames(1);
    // uiAnchor still holds the old handle. If the dead anchor were still followed, these two
    // values would be overwritten within the next frames.
    child.uiAlpha = 0.9;
    child.x = 400;
    frames(2);
    EXPECT_EQ(child.uiAlpha, 0.9);
    EXPECT_EQ(child.x, 400);
    EXPECT_EQ(child.uiVisible, 1);
}

TEST_F(Anchoring, AnchoredControlShowsNoOwnPulse) {
    child.uiAnimated = 1;
    child.uiPulse = 0.3;
    frames(10);
    EXPECT_EQ(child.uiAniPulse, 0);  // copied from the anchor every frame
}

class Hover : public UiTest {
  protected:
    // The box covers (100, 100) to (200, 132), so the tests hover at (150, 110) and leave by
    // moving to (0, 0).
    ui_defaults& hoverable(int mode) {
        auto& c = make<ui_defaults>(100, 100);
        c.uiCanHover = 1;
        c.uiHoverMode = mode;
        return c;
    }
};

TEST_F(Hover, ModeOneTintsAndFades) {
    auto& c = hoverable(1);
    p.move(150, 110);
    frames(1);
    EXPECT_EQ(c.isHovering, 1);
    EXPECT_DOUBLE_EQ(c.uiAniFading, 1 - 0.8);
    EXPECT_EQ(c.uiImageBlend, colors::darkGrey);
    p.move(0, 0);
    frames(1);
    EXPECT_EQ(c.isHovering, 0);
    EXPECT_EQ(c.uiAniFading, 0);
    EXPECT_EQ(c.uiImageBlend, colors::white);
}

TEST_F(Hover, ModeTwoZoomsInAndOut) {
    auto& c = hoverable(2);
    p.move(150, 110);
    frames(13);  // the 10-frame zoom, done
    EXPECT_NEAR(c.uiAniPulse, -0.2, 1e-9);
    // The controller removes itself when the zoom is done but the offset of -0.2 stays. Leaving
    // the control needs a new controller to bring it back to 0.
    EXPECT_EQ(count<ui_ani_control>(), 0u);
    p.move(0, 0);
    frames(2);
    EXPECT_EQ(count<ui_ani_control>(), 1u);
    frames(11);
    EXPECT_NEAR(c.uiAniPulse, 0, 1e-9);
}

TEST_F(Hover, ModeTwoLeavingCutsTheZoomIn) {
    auto& c = hoverable(2);
    p.move(150, 110);
    frames(4);
    p.move(0, 0);
    frames(1);  // drawing starts the zoom out
    frames(1);  // the zoom in sees no hover and ends; the zoom out takes over
    // Just one controller may be left here; two would go on pulling uiAniPulse in opposite
    // directions.
    EXPECT_EQ(count<ui_ani_control>(), 1u);
    frames(12);
    EXPECT_NEAR(c.uiAniPulse, 0, 1e-9);
}

TEST_F(Hover, ModeThreeGlowSwings) {
    auto& c = hoverable(3);
    p.move(150, 110);
    frames(1);
    EXPECT_EQ(c.uiAniDrawGlow, 1);
    auto glow = calls(DrawOp::ellipse);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].blend, Blend::add);
    EXPECT_DOUBLE_EQ(glow[0].alpha, 0.1);  // 0.03 rose past nothing: held at the bottom
    // Both start outside the glow's range of 0.1 to 0.6, so the first sample replaces them. The
    // loop has to be long enough for the glow to reach both ends.
    double lo = 1, hi = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        lo = std::min(lo, c.CurFading);
        hi = std::max(hi, c.CurFading);
    }
    EXPECT_DOUBLE_EQ(lo, 0.1);
    EXPECT_DOUBLE_EQ(hi, 0.6);
    p.move(0, 0);
    frames(1);
    EXPECT_EQ(c.uiAniDrawGlow, 0);
    EXPECT_TRUE(calls(DrawOp::ellipse).empty());
}

TEST_F(Hover, NeedsPermissionAndEnabled) {
    auto& c = hoverable(1);
    c.uiCanHover = 0;
    p.move(150, 110);
    frames(1);
    EXPECT_EQ(c.isHovering, 0);
    // The pointer has not moved since permission was refused, so hovering is judged from its
    // position in each frame, not from a move event.
    c.uiCanHover = 1;
    frames(1);
    EXPECT_EQ(c.isHovering, 1);
    c.uiEnabled = 0;  // disabled while hovered: keeps the look
    p.move(0, 0);
    frames(1);
    EXPECT_EQ(c.isHovering, 1);
    EXPECT_EQ(c.uiImageBlend, colors::darkGrey);
}

TEST_F(BaseDrawing, StoppingEffectsKeepsOffsetsAndEndsAMove) {
    auto& c = make<ui_defaults>(100, 0);
    c.uiAnimated = 1;
    c.uiPulse = 0.3;
    c.uiMoveX = 300;
    c.uiAniMove = 1;
    frames(10);
    c.uiAnimated = 0;
    frames(1);  // the controllers step once more before the drawing stops them
    // The values are taken after that last controller step, since earlier ones would already be
    // out of date. The pulse must not be 0, or an effect that resets its offset would pass the
    // comparison below.
    const double pulse = c.uiAniPulse, x = c.x;
    ASSERT_NE(pulse, 0);
    frames(5);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
    EXPECT_EQ(c.uiAniPulse, pulse);
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.inAnimation, 0);
}

TEST_F(BaseDrawing, LateAmplitudeWaitsForARestart) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiAnimated = 1;
    frames(1);
    EXPECT_EQ(c.inAnimation, 1);
    c.uiWobble = 10;
    frames(3);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
    // Amplitudes are picked up when the animation starts, and inAnimation is set even if none is
    // given, so the later wobble is not noticed. The frame with uiAnimated at 0 is needed for the
    // drawing to see the stop; without it, setting the field to 1 again would be no restart.
    c.uiAnimated = 0;
    frames(1);
    c.uiAnimated = 1;
    frames(4);
    EXPECT_EQ(count<ui_ani_control>(), 1u);
    EXPECT_NE(c.uiAniWobble, 0);
}

}  // namespace
}  // namespace tandrel::test
