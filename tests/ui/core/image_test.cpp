/*
 * Puts a ui_image in a test world, drives it with presses, taps and frames, and reads the outcome
 * from the recorded draw calls and the control's own fields. Input shows in the drawing only once
 * frames() has run. Placement, the toggled look, the pulse and the radio group are each checked
 * this way.
 */
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_image.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

class Image : public UiTest {
  protected:
    ui_image& image() {
        auto& i = make<ui_image>(100, 100);                    // base image 64 x 64
        i.uiSprite = p.world.pictures().idOf("ui_icon_star");  // 32 x 32
        return i;
    }
};

TEST_F(Image, CoversItsBoxWithNoFaceOrPressedLook) {
    auto& i = image();
    p.press(120, 120);
    frames(2);
    EXPECT_TRUE(calls(DrawOp::roundRect).empty());
    auto img = calls(DrawOp::image);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].image, i.uiSprite);
    EXPECT_EQ(img[0].x1, 100);
    // The 32-pixel sprite is stretched over the 64-pixel base box: 64 / 32 = 2 on each axis.
    EXPECT_EQ(img[0].xscale, 2);
    EXPECT_EQ(img[0].yscale, 2);
    EXPECT_EQ(img[0].c1, colors::white);
    EXPECT_EQ(i.isFocused, 1);
}

TEST_F(Image, ToggleDrawsItDown) {
    auto& i = image();
    i.uiIsToggle = 1;
    i.uiBackColor = colors::red;
    // The first tap toggles it on, 3 to the right and tinted with uiBackColor; the second puts x
    // and colour back.
    for (int round = 0; round < 2; ++round) {
        p.tap(120, 120);
        frames(2);
        auto img = calls(DrawOp::image)[0];
        EXPECT_EQ(img.x1, round == 0 ? 103 : 100);
        EXPECT_EQ(img.c1, round == 0 ? colors::red : colors::white);
    }
}

TEST_F(Image, JelloPulseAboutItsCentre) {
    auto& i = image();
    i.uiAnimated = 1;
    i.uiPulse = 0.2;
    i.uiPulseJello = 1;
    double widest = 0, flattest = 1;
    for (int n = 0; n < 45; ++n) {
        frames(1);
        auto img = calls(DrawOp::image)[0];
        // Dividing by the resting scale of 2 leaves the pulse factor alone: 2.4 gives 1.2.
        widest = std::max(widest, img.xscale / 2);
        flattest = std::min(flattest, img.yscale / 2);
        // Always centred on the base box: left + half the drawn width is the centre.
        EXPECT_NEAR(img.x1 + 16 * img.xscale, 132, 1);
    }
    EXPECT_NEAR(widest, 1.2, 0.011);
    EXPECT_NEAR(flattest, 0.8, 0.011);
}

// An image's radio group is its own tree's: animated buttons and images, not plain buttons.
TEST_F(Image, RadioReleasesAnimatedButtonsToo) {
    auto& i = image();
    auto& other = make<ui_button_ani>(300, 300);
    auto& plain = make<ui_button>(300, 400);
    i.uiButtonGroup = other.uiButtonGroup = plain.uiButtonGroup = 5;
    // Both start chosen, so a released button reads 0 and an ignored one still reads 1.
    other.uiButtonState = plain.uiButtonState = 1;
    p.tap(120, 120);
    frames(2);
    EXPECT_EQ(i.uiButtonState, 1);
    EXPECT_EQ(other.uiButtonState, 0);
    EXPECT_EQ(plain.uiButtonState, 1);
}

}  // namespace
}  // namespace tandrel::test
