/*
 * Plays one long scenario on the gallery page with the edit boxes: typing, a prompt answered by
 * the dialog service, a move by the Tab key, and the screen sliding up for the keyboard and back.
 * The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_keyboard.h"
#include "tandrel/kit/ui_textbox.h"
#include "tandrel/runtime/keys.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

class TextPage : public ::testing::Test {
  protected:
    TextPage() {
        copyKitPictures(p.world.pictures());
        addGalleryRoom(p.world);
        p.world.startRoom("gallery");
        p.frames(2);
        // Pages are turned until the edit box turns up, so the page's number does not matter here.
        while (!findControl(p.world, "edit plain")) {
            tapOn("gallery next");
            p.frames(3);
        }
    }
    ui_defaults& named(const char* name) { return *findControl(p.world, name); }
    void tapOn(const char* name) {
        const Box b = findControl(p.world, name)->box();
        // Taps 4 pixels inside the right edge, past the end of a short text, so that typed
        // characters are appended to it.
        p.tap(b.left + b.width - 4, b.top + b.height / 2);
        p.frames(1);
    }
    HeadlessPlatform p;
};

TEST_F(TextPage, TypesTabsAndAnswersAndLeavesTheScreenWhereItWas) {
    // Taken before the keyboard first shows, as the resting position for both later comparisons.
    const double titleButtonY = named("gallery next").y;
    tapOn("edit plain");
    p.type(" ünd");
    p.frames(2);
    EXPECT_EQ(named("edit plain").uiTextValue, "Tandrel #1 ünd");
    ASSERT_TRUE(p.world.first<ui_keyboard>()->shown());

    tapOn("textbox plain");  // a prompt: the dialog answers it
    ASSERT_EQ(p.dialog.requests.size(), 1u);
    p.dialog.answerOpen(true, "Gdańsk");
    p.frames(2);
    EXPECT_EQ(named("textbox plain").uiTextValue, "Gdańsk");

    p.world.notify(named("edit tab 1").handle(), ui_editbox::kTakeFocus, named("edit tab 1"));
    p.frames(2);
    p.keyDown(keys::tab);
    p.frames(1);
    p.keyUp(keys::tab);
    p.frames(40);
    EXPECT_EQ(named("edit tab 2").isFocused, 1);
    auto* keyboard = p.world.first<ui_keyboard>();
    EXPECT_GT(keyboard->guiSlide, 0);
    EXPECT_LT(named("gallery next").y, titleButtonY);

    keyboard->destroy();  // as a page change does: the screen slides back
    p.frames(40);
    EXPECT_NEAR(named("gallery next").y, titleButtonY, 2);
}

}  // namespace
}  // namespace tandrel::test
