/*
 * Runs vines in a headless world to check what the frame loop adds to the chain, swing and slide
 * arithmetic: the order of building and stepping, the choice of rhythm, self-removal and drawing.
 * Requests are written straight into a vine's fields, and their effect is read after the following
 * frames.
 */
#include "play/vine.h"

#include <gtest/gtest.h>

#include <set>

#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

TEST(Vine, ChainIsBuiltBeforeTheStepSoAFrameSeesThePreviousSwing) {
    HeadlessPlatform p;
    vine& v = p.world.create<vine>(400, 20);
    EXPECT_DOUBLE_EQ(v.vineYpos[14], 320);  // straight from creation on
    p.frame();
    EXPECT_DOUBLE_EQ(v.vineXpos[14], 400);  // the first frame's chain is still straight
    EXPECT_GT(v.CurSwing, -150);
    EXPECT_LT(v.CurSwing, -149);
    p.frame();
    // The chain now shows the swing of the first frame, close to -150, while CurSwing already
    // holds the second step's value. Only its sign is used here, and the tolerance of 2 covers the
    // swing falling just short of the extreme.
    EXPECT_NEAR(v.vineXpos[14], 400 + (v.CurSwing < 0 ? -1 : 1) * 130.67, 2);
    EXPECT_NEAR(v.curAngle, 23.4, 0.5);
}

TEST(Vine, SwingDurationIsOneOfTheNineRhythms) {
    HeadlessPlatform p;
    std::set<int> seen;
    // Two hundred vines give each rhythm ample chance to turn up. Comparing whole sets also rules
    // out a tenth value.
    for (int i = 0; i < 200; ++i) seen.insert(p.world.create<vine>(0, 20).SwingDur);
    EXPECT_EQ(seen, (std::set<int>{18, 20, 22, 25, 30, 33, 35, 37, 40}));
}

TEST(Vine, RemovesItselfOnlyPastMinus300) {
    HeadlessPlatform p;
    vine& stays = p.world.create<vine>(-300, 20);
    vine& goes = p.world.create<vine>(-301, 20);
    // The handles are taken before the frame because the reference to a removed vine must not be
    // used after it; a lookup by handle then gives null.
    const Handle s = stays.handle(), g = goes.handle();
    p.frame();
    EXPECT_NE(p.world.get(s), nullptr);
    EXPECT_EQ(p.world.get(g), nullptr);
}

TEST(Vine, SlideRequestIsTakenUpInTheNextStep) {
    HeadlessPlatform p;
    vine& v = p.world.create<vine>(500, 20);
    v.uiMoveX = 300;
    v.uiAniMove = 1;
    p.frame();
    EXPECT_EQ(v.x, 500);
    EXPECT_DOUBLE_EQ(v.uiAniX, -170);
    // With the frame above this makes 26, the frame in which a slide of 200 snaps to its target.
    p.frames(25);
    EXPECT_EQ(v.x, 300);
    EXPECT_EQ(v.uiAniX, 0);
}

TEST(Vine, DrawsOrangeLinksAndAlternatingLeaves) {
    HeadlessPlatform p;
    vine& v = p.world.create<vine>(400, 20);
    p.frame();
    int lines = 0, leaves = 0;
    for (const DrawCall& call : p.canvas.calls()) {
        if (call.op == DrawOp::line) {
            // Line k joins points k - 1 and k, so the 15 points give 14 lines, and the counters
            // tell which one a call belongs to.
            const std::size_t k = static_cast<std::size_t>(lines + 1);
            EXPECT_EQ(call.c1, colors::orange);
            EXPECT_EQ(call.width, 4);
            EXPECT_DOUBLE_EQ(call.x1, v.vineXpos[k - 1]);
            EXPECT_DOUBLE_EQ(call.y2, v.vineYpos[k]);
            EXPECT_EQ(lines, leaves);  // each leaf lies over its own line, under the next
            ++lines;
        }
        if (call.op == DrawOp::image) {
            const int k = leaves + 1;
            EXPECT_EQ(call.frame, k % 2 == 1 ? 0 : 1);
            // Even leaves use frame 1 and sit 11 pixels to the right of their point; odd ones use
            // frame 0 and start on it.
            EXPECT_DOUBLE_EQ(call.x1, v.vineXpos[static_cast<std::size_t>(k)] + (k % 2 ? 0 : 11));
            ++leaves;
        }
    }
    EXPECT_EQ(lines, 14);
    EXPECT_EQ(leaves, 14);
}

}  // namespace
}  // namespace tandrel
