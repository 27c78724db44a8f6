#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_panel.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

class Panel : public UiTest {
  protected:
    Panel() : panel(make<ui_panel>(100, 100)) {}
    // A child that keeps its own state (uiAnchorProps 0), so the push and restore decide it.
    ui_defaults& child(int enabled = 1, int visible = 1) {
        auto& c = make<ui_defaults>(120, 120);
        c.uiAnchor = panel.handle();
        c.uiAnchorProps = 0;
        c.uiEnabled = enabled;
        c.uiVisible = visible;
        return c;
    }
    ui_panel& panel;
};

TEST_F(Panel, DisablePushesAndEnableRestores) {
    auto& a = child(1);
    auto& b = child(0);
    frames(1);  // the first step only records
    panel.uiEnabled = 0;
    frames(1);
    EXPECT_EQ(a.uiEnabled, 0);
    EXPECT_EQ(b.uiEnabled, 0);
    EXPECT_EQ(panel.array_ids.size(), 2u);
    panel.uiEnabled = 1;
    frames(1);
    EXPECT_EQ(a.uiEnabled, 1);
    EXPECT_EQ(b.uiEnabled, 0);  // it was disabled before
    EXPECT_TRUE(panel.array_ids.empty());
}

TEST_F(Panel, HideAndShowSkipAGoneChild) {
    auto& a = child();
    auto& gone = child();
    frames(1);
    panel.uiVisible = 0;
    frames(1);
    EXPECT_EQ(a.uiVisible, 0);
    gone.destroy();
    panel.uiVisible = 1;
    frames(1);
    EXPECT_EQ(a.uiVisible, 1);
}

TEST_F(Panel, CreatedHiddenPushesNothing) {
    auto& a = child();
    panel.uiVisible = 0;
    frames(1);
    EXPECT_EQ(a.uiVisible, 1);
    EXPECT_TRUE(panel.array_ids.empty());
    a.uiVisible = 0;
    panel.uiVisible = 1;
    frames(1);
    EXPECT_EQ(a.uiVisible, 0);  // nothing was saved, nothing restored
}

TEST_F(Panel, OneListOfSavedControls) {
    auto& a = child(0, 1);
    frames(1);
    panel.uiVisible = 0;
    frames(1);
    panel.uiEnabled = 0;
    frames(1);
    panel.uiVisible = 1;  // empties the one list of saved controls
    frames(1);
    panel.uiEnabled = 1;
    frames(1);
    EXPECT_EQ(a.uiVisible, 1);
    EXPECT_EQ(a.uiEnabled, 0);  // pushed to 0 and never given back: stays as the push left it
}

TEST_F(Panel, ChildrenThatFollowTheAnchorTakeItsStateAnyway) {
    auto& c = make<ui_defaults>(120, 120);
    c.uiAnchor = panel.handle();
    frames(1);
    panel.uiEnabled = 0;
    frames(1);
    EXPECT_EQ(c.uiEnabled, 0);
    panel.uiEnabled = 1;
    frames(1);
    EXPECT_EQ(c.uiEnabled, 1);
}

TEST_F(Panel, Modal) {
    auto& inside = child();
    auto& grandchild = make<ui_defaults>(130, 130);
    grandchild.uiAnchor = inside.handle();
    auto& outside = make<ui_button>(500, 300);
    auto& blockedBefore = make<ui_defaults>(600, 300);
    blockedBefore.uiMouseHandle = 0;
    panel.uiSetModal = 1;
    frames(1);
    EXPECT_EQ(panel.panelfocused, 1);
    EXPECT_FALSE(panel.blocked());
    EXPECT_FALSE(inside.blocked());
    EXPECT_TRUE(grandchild.blocked());  // anchored to a child: outside the panel
    EXPECT_TRUE(outside.blocked());
    EXPECT_EQ(outside.uiMouseHandle, 1);  // the caller's switch is not the panel's
    p.tap(550, 320);
    frames(2);
    EXPECT_EQ(outside.isFocused, 0);
    // Drawn at half opacity while blocked.
    bool halfFace = false;
    for (const DrawCall& c : calls(DrawOp::roundRect))
        if (c.x1 == 500 && c.alpha == 0.5) halfFace = true;
    EXPECT_TRUE(halfFace);

    panel.uiSetModal = 0;
    frames(1);
    EXPECT_EQ(panel.panelfocused, 0);
    EXPECT_FALSE(outside.blocked());
    EXPECT_FALSE(grandchild.blocked());
    EXPECT_TRUE(blockedBefore.blocked());  // switched off by its caller, it stays off
    EXPECT_EQ(blockedBefore.uiMouseHandle, 0);

    // Destroyed while modal, it takes its blocks with it.
    panel.uiSetModal = 1;
    frames(1);
    ASSERT_TRUE(outside.blocked());
    panel.destroy();
    EXPECT_FALSE(outside.blocked());
}

TEST_F(Panel, Drawing) {
    panel.uiPanelSprite = p.world.pictures().idOf("ui_icon_star");
    frames(1);
    auto face = calls(DrawOp::roundRect);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(face[0].c1, colors::navy);
    EXPECT_EQ(face[0].c2, colors::blue);
    EXPECT_EQ(face[0].x2, 300);
    EXPECT_EQ(face[0].y2, 250);
    auto img = calls(DrawOp::imageStretched);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].x1, 102);
    EXPECT_EQ(img[0].x2, 32);
    panel.uiSpriteScale = 0;
    panel.uiDrawBackColor = 0;
    frames(1);
    img = calls(DrawOp::imageStretched);
    EXPECT_EQ(img[0].x1, 100);
    EXPECT_EQ(img[0].x2, 200);
    EXPECT_EQ(img[0].y2, 150);

    panel.uiDrawRectangle = 1;
    frames(1);
    panel.uiDrawRectangle = 0;
    panel.uiDrawBackColor = 1;
    frames(1);
    EXPECT_EQ(calls(DrawOp::roundRect)[0].xscale, 0);  // square corners stay
    EXPECT_EQ(panel.uiRadiusY, 0);
}

TEST_F(Panel, NeverTakesTheFocus) {
    panel.inForm = 1;  // so only its canfocus keeps the focus away
    p.tap(150, 150);
    frames(1);
    EXPECT_EQ(panel.isFocused, 0);
}

}  // namespace
}  // namespace tandrel::test
