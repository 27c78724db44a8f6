#include "tandrel/kit/show_msg.h"
#include "tandrel/kit/ui_bubble.h"
#include "tandrel/kit/ui_label.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

class Bubble : public UiTest {
  protected:
    ui_bubble& bubble(double px, double py, const std::string& text) {
        auto& b = make<ui_bubble>(px, py);  // base image 200 x 100
        b.uiTextValue = text;
        return b;
    }
    ui_label& labelOf(const ui_bubble& b) { return *p.world.get<ui_label>(b.curLB); }
};

TEST_F(Bubble, ShowMsgLiesAboveAndRightOfItsPoint) {
    const Handle h = show_msg(p.world, 0, "Paused", colors::white, 1, 1, colors::red, 0, 150, 400);
    auto* b = p.world.get<ui_bubble>(h);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->depth, -99999);
    frames(1);
    const Box box = b->box();
    EXPECT_EQ(box.left, 150);
    EXPECT_EQ(box.right(), 650);
    EXPECT_EQ(box.top, 300);
    EXPECT_EQ(box.bottom(), 400);
    auto r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].c1, colors::black);  // the shadow
    EXPECT_EQ(r[0].x1, 153);
    EXPECT_EQ(r[1].c1, colors::red);
    EXPECT_EQ(r[1].y1, 300);
    ui_label& label = labelOf(*b);
    EXPECT_EQ(label.uiTextValue, "Paused");
    EXPECT_EQ(label.uiVisible, 1);
    EXPECT_EQ(label.uiTextColor, colors::white);
    EXPECT_EQ(label.uiFont, 1);
    EXPECT_TRUE(b->uiTextValue.empty());
    EXPECT_EQ(b->last_st, "Paused");
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_GE(t[0].y1, 300);
    EXPECT_LT(t[0].y1, 400);
}

TEST_F(Bubble, AutoCloseTime) {
    struct Case {
        std::size_t chars;
        double factor;
        int frames;
    };
    const Case cases[] = {{20, 1, 30}, {80, 1, 80}, {80, 2, 160}};
    for (const Case& k : cases) {
        KitWorld q;
        auto& b = q.world.create<ui_bubble>(300, 300);
        b.uiTextValue = std::string(k.chars, 'a');
        b.uiCloseFactor = k.factor;
        q.frame();  // laid out in this step
        int n = 0;
        while (b.alpha_destroy == 0 && n < 500) {
            q.frame();
            ++n;
        }
        EXPECT_EQ(n, k.frames) << k.chars << " x " << k.factor;
        EXPECT_EQ(b.uiPopDown, 0);  // the pop down started at that frame's drawing
        q.frames(31);
        EXPECT_EQ(q.world.count<ui_bubble>(), 1u);
        q.frames(2);  // invisible after the pop down: gone, with its label
        EXPECT_EQ(q.world.count<ui_bubble>(), 0u);
        EXPECT_EQ(q.world.count<ui_label>(), 0u);
    }
}

TEST_F(Bubble, KeptUntilTappedThenFades) {
    const Handle h = show_msg(p.world, 0, "Tap to go on", 0, 0, 1, colors::white, 0, 100, 300);
    frames(600);
    ASSERT_TRUE(p.world.get(h));
    p.tap(200, 250);
    frames(1);
    auto* b = p.world.get<ui_bubble>(h);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->alpha_destroy, 1);
    EXPECT_EQ(b->uiFadeOut, 1);
    frames(15);
    EXPECT_FALSE(p.world.get(h));
    EXPECT_EQ(count<ui_label>(), 0u);
}

TEST_F(Bubble, HiddenStaysAliveUnlessClosing) {
    auto& b = bubble(300, 300, "Hi");
    b.uiAutoDestroy = 0;
    frames(1);
    b.uiVisible = 0;
    frames(5);
    EXPECT_EQ(count<ui_bubble>(), 1u);
    EXPECT_EQ(labelOf(b).uiVisible, 0);  // the label hides with it
    b.alpha_destroy = 1;
    frames(1);
    EXPECT_EQ(count<ui_bubble>(), 0u);
}

TEST_F(Bubble, SidesOfTheAnchorPoint) {
    struct Case {
        int side;
        double boxLeft, boxTop, labelLeft;
    };
    // A 200 x 100 bubble at (400, 240); its text area is inset by 10 and 180 wide.
    const Case cases[] = {
        {0, 400, 140, 410}, {1, 400, 240, 410}, {2, 200, 240, 210}, {3, 200, 140, 210}};
    // A bubble that draws no box (and no image) lies there all the same, so its hit area is
    // where its text is.
    for (const Case& k : cases)
        for (const int drawBox : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "side " << k.side << ", box drawn " << drawBox);
            KitWorld q;
            auto& b = q.world.create<ui_bubble>(400, 240);
            b.uiBubblePos = k.side;
            b.uiDrawBackColor = drawBox;
            b.uiTextValue = "Hello";
            q.frames(2);
            EXPECT_EQ(b.box().left, k.boxLeft);
            EXPECT_EQ(b.box().top, k.boxTop);
            auto& label = *q.world.get<ui_label>(b.curLB);
            EXPECT_EQ(label.x, k.labelLeft);
            EXPECT_EQ(label.boxWidth(), 180);
            // One line of 17 + 5 in a text area of 80: centred by 29 inside the box.
            EXPECT_EQ(label.y, k.boxTop + 10 + 29);
            EXPECT_EQ(q.canvas.callsOf(DrawOp::roundRect).size(), drawBox ? 2u : 0u);
        }
}

TEST_F(Bubble, GrowsForLongTextAndNeverShrinks) {
    const Handle h = show_msg(p.world, 0,
                              "one two three four five six seven eight nine ten eleven twelve "
                              "thirteen fourteen fifteen sixteen seventeen eighteen nineteen",
                              0, 1, 1, colors::white, 1, 100, 460);
    frames(1);
    auto* b = p.world.get<ui_bubble>(h);
    ASSERT_TRUE(b);
    auto& label = labelOf(*b);
    ASSERT_EQ(label.numitems, 4);  // 480 wide rows of 12-pixel glyphs: 105 high
    const double grown = b->boxHeight();
    // The text area (80 of the box's 100) needs 25 more, so the box grows by 25 x 100 / 80.
    EXPECT_DOUBLE_EQ(grown, 100 + 25 * 100.0 / 80);
    EXPECT_EQ(b->box().bottom(), 460);  // still above its point
    EXPECT_GE(label.y, b->box().top);
    EXPECT_LE(label.y + label.uiCurHeight, b->box().bottom());

    b->uiTextValue = "short";
    frames(1);
    EXPECT_EQ(b->boxHeight(), grown);
    EXPECT_EQ(b->boxWidth(), 200);  // the second layout is at uiBubbleWidth
}

// A box of 20 or less leaves a text area of no height: the box grows by what the text area
// gains (at least to uiBubbleMin), instead of by that times an infinite ratio.
TEST_F(Bubble, ATextAreaOfNoHeightGrowsToTheLeastHeight) {
    for (const double height : {20.0, 10.0}) {
        SCOPED_TRACE(height);
        KitWorld q;
        auto& b = q.world.create<ui_bubble>(300, 300);
        b.uiSetHeight = height;
        b.uiTextValue = "Hi";
        q.frames(2);
        EXPECT_DOUBLE_EQ(b.uiTextHeight, 50);
        EXPECT_DOUBLE_EQ(b.boxHeight(), 70);
        EXPECT_DOUBLE_EQ(b.box().top, 230);  // above its point, as side 0 asks
        const auto& label = *q.world.get<ui_label>(b.curLB);
        EXPECT_GE(label.y, b.box().top);
        EXPECT_LE(label.y + label.uiCurHeight, b.box().bottom());
    }
}

TEST_F(Bubble, SpeechImageSetsTheTextArea) {
    auto& b = bubble(100, 300, "Hi");
    b.uiBubbleSprite = p.world.pictures().idOf("ui_bubble_speech");  // 200 x 120
    frames(1);
    // Box 200 x 100: the height ratio is 100 / 120.
    EXPECT_DOUBLE_EQ(b.uiTextPosX, 100 + 16);
    EXPECT_DOUBLE_EQ(b.uiTextPosY, 300 + 8 * 100.0 / 120);
    EXPECT_DOUBLE_EQ(b.uiTextWidth, 188 - 16);
    auto img = calls(DrawOp::image);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].y1, 200);
    EXPECT_DOUBLE_EQ(img[0].yscale, 100.0 / 120);
    b.uiBubblePos = 2;  // below and left: mirrored both ways
    frames(1);
    img = calls(DrawOp::image);
    EXPECT_LT(img[0].xscale, 0);
    EXPECT_LT(img[0].yscale, 0);
    EXPECT_EQ(img[0].x1, 100);
    EXPECT_EQ(img[0].y1, 400);
}

TEST_F(Bubble, CustomBackground) {
    auto& b = bubble(100, 300, "Hi");
    std::vector<double> corners;
    b.uiCustomDrawBack = [&](Canvas&, double x1, double y1, double x2, double y2, Color, Color) {
        corners = {x1, y1, x2, y2};
    };
    frames(1);
    EXPECT_EQ(corners, (std::vector<double>{100, 200, 300, 300}));
    EXPECT_TRUE(calls(DrawOp::roundRect).empty());
}

TEST_F(Bubble, DestroyingTheBubbleTakesItsLabel) {
    auto& b = bubble(100, 300, "Hi");
    frames(1);
    ASSERT_EQ(count<ui_label>(), 1u);
    b.destroy();
    EXPECT_EQ(count<ui_label>(), 0u);
}

}  // namespace
}  // namespace tandrel::test
