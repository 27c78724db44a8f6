/*
 * Drives the gallery's choices page with simulated taps and drags, then checks the controls'
 * fields and the text of the gallery's status bar. The fixture opens the gallery room and asks its
 * controller for the page; the tests find controls by name, act through the headless pointer and
 * read the state back. Input is worked off as frames run, so each action is followed by frames
 * before its result is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_checkgroup.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_gauge.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_slider.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

class ChoicesPage : public ::testing::Test {
  protected:
    ChoicesPage() {
        copyKitPictures(p.world.pictures());
        addGalleryRoom(p.world);
        p.world.startRoom("gallery");
        p.frames(1);
        const auto& pages = galleryPages();
        // The page is found by its builder function, so its place in the gallery may change.
        // target() gives null when the stored callable is not a plain function pointer, hence the
        // test of f before it is read.
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (auto* f = pages[i].build.target<void (*)(GalleryKit&)>();
                f && *f == &buildChoicesPage)
                p.world.first<gallery_controller>()->pendingPage = static_cast<int>(i);
        // pendingPage only asks for the page; the frames here let the controller build it before a
        // test looks up a control.
        p.frames(2);
    }
    template <class T = ui_defaults>
    T& control(const char* name) {
        auto* c = World::cast<T>(findControl(p.world, name));
        if (!c) throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }
    // A tap at a point of a control's box, given as fractions of its size.
    void tapOn(const ui_defaults& c, double fx, double fy) {
        const Box b = c.box();
        p.tap(b.left + b.width * fx, b.top + b.height * fy);
        p.frames(1);
    }
    std::string status() {
        return p.world.get<ui_defaults>(p.world.first<gallery_controller>()->statusLabel)
            ->uiTextValue;
    }
    HeadlessPlatform p;
};

TEST_F(ChoicesPage, ChecksReportToTheStatusBar) {
    tapOn(control("choices checkbox"), 0.5, 0.5);
    EXPECT_EQ(status(), "Checkbox: ticked");
    tapOn(control("choices single"), 0.5, 0.9);
    EXPECT_EQ(status(), "Single choice: Hard");
    tapOn(control("choices several"), 0.5, 0.1);
    EXPECT_EQ(status(), "Several ticks: Vibration");
}

TEST_F(ChoicesPage, ComboboxOpensUpwardAndTakesAPick) {
    auto& c = control<ui_combobox>("choices combobox");
    tapOn(c, 0.5, 0.5);
    ASSERT_TRUE(c.isOpen());
    EXPECT_EQ(c.uiDrawArrowUp, 1);
    const auto* list = p.world.get<ui_defaults>(c.lookupid);
    ASSERT_TRUE(list);
    // Y grows downward, so a bottom edge above c.y puts the whole list over the combobox.
    EXPECT_LT(list->box().bottom(), c.y);
    // The second row of the list.
    p.tap(list->x + 20, list->y + c.lineheight * 1.5);
    p.frames(10);
    EXPECT_FALSE(c.isOpen());
    // Rows count from zero: a tap 1.5 line heights down is the middle of row 1, the index the
    // status text names.
    EXPECT_EQ(c.uiTextValue, "Water");
    EXPECT_EQ(status(), "Combobox: Water (itemindex 1)");
}

// The page's controls go with the page, an open list and the dialog's children with them.
TEST_F(ChoicesPage, TurningThePageWithTheListOpen) {
    tapOn(control("choices combobox"), 0.5, 0.5);
    ASSERT_EQ(p.world.count<ui_listbox>(), 1u);
    tapOn(control("gallery previous"), 0.5, 0.5);
    p.frames(3);
    EXPECT_EQ(p.world.count<ui_combobox>(), 0u);
    EXPECT_EQ(p.world.count<ui_dialog>(), 0u);
    EXPECT_EQ(findControl(p.world, "button1"), nullptr);
    // These two buttons outlive the page, so they show whether the open list left them blocked.
    for (const char* name : {"gallery previous", "gallery next"})
        EXPECT_TRUE(control(name).takesPointer()) << name;
}

TEST_F(ChoicesPage, DialogAnswerShowsInTheLabel) {
    tapOn(control("choices open dialog"), 0.5, 0.5);
    p.frames(20);
    // While the dialog is open the page's controls are blocked, yet the dialog's own button still
    // takes the tap below.
    EXPECT_TRUE(control("choices checkbox").blocked());
    tapOn(control("button2"), 0.5, 0.5);
    p.frames(20);
    EXPECT_EQ(control("choices dialog result").uiTextValue, "uiDialogResult: 2");
    EXPECT_FALSE(control("choices checkbox").blocked());
    // The answer hides the dialog and does not destroy it, so it can still be found by name.
    EXPECT_EQ(control("choices dialog").uiVisible, 0);
}

TEST_F(ChoicesPage, SlidersWriteLabelsAndDriveTheGauges) {
    auto& s = control<ui_slider>("choices gauge slider");
    const Box b = s.box();
    // The drag starts at the slider's own selection point and keeps its y, so only x changes.
    // Ending 20 pixels from the left edge gives the low value checked last.
    p.press(s.select_xpos, s.select_ypos);
    p.frames(1);
    p.move(b.left + 20, s.select_ypos);
    p.frames(1);
    p.release(b.left + 20, s.select_ypos);
    p.frames(60);
    auto& g = control<ui_gauge>("choices gauge");
    // The report carries the value before the draw steps it to the interval.
    EXPECT_NEAR(g.uiValue, s.uiValue, s.uiInterval);
    // The 60 frames give the gauge's shown value time to reach the value it was set to.
    EXPECT_EQ(g.curValue, g.uiValue);
    EXPECT_LT(s.uiValue, 10);
}

TEST_F(ChoicesPage, SwipeShowsItsDirection) {
    p.press(300, 400);
    p.frames(1);
    p.move(300, 300);
    p.frames(1);
    // X stays at 300 while y falls from 400 to 200, which makes the swipe an upward one.
    p.release(300, 200);
    p.frames(2);
    EXPECT_EQ(control("choices swipe area").uiTextValue, "Last swipe: up");
}

}  // namespace
}  // namespace tandrel::test
