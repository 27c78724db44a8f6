// Misuse of the kit's public calls and of the references its controls hold: each reports what
// is wrong, where, to the handler, and then does what the control does with such input.

#include <functional>
#include <string>

#include "runtime/misuse_recorder.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_checkgroup.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/runtime/sound_bank.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

// A control whose base picture the world was never given.
class unpictured : public ui_defaults {
    TANDREL_TYPE(unpictured, ui_defaults)

  protected:
    const char* baseImageName() const override { return "unpictured"; }
};

// The size test comes first because the subtraction would wrap for a text shorter than its ending.
// Matching only the end lets a reported path carry any leading directories.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

struct KitMisuse : UiTest {
    // Made first in both worlds: same slot and serial, only the world tells them apart.
    receiver& local = make<receiver>(0, 0);
    // Must be declared before away: members are initialised in declaration order, and away is
    // created in this world.
    KitWorld other;
    receiver& away = other.world.create<receiver>(0, 0);

    // The first clip added gets number 0, so with this one sound in the world 1 is the first
    // number out of range.
    void addSound() {
        SoundClip click;
        click.name = "click";
        p.world.sounds().add(std::move(click));
    }
};

// The lambdas run in the loop below, not while the table is built, and they share one world and
// one button. A case that sets a bad value on the button therefore clears it again before
// returning, or it would leak into the cases after it.
TEST_F(KitMisuse, EachCallReportsItsMisuseAndFallsBack) {
    // With slot and serial equal, a lookup that ignored the world would resolve away's handle to
    // local instead of failing.
    ASSERT_EQ(local.handle().slot, away.handle().slot);
    ASSERT_EQ(local.handle().serial, away.handle().serial);
    auto& button = make<ui_button>(100, 100);
    // Checks both receivers, since a foreign handle could wrongly reach its real owner or the
    // local control in the same slot.
    auto heardNothing = [&] { return local.got.empty() && away.got.empty(); };
    struct Case {
        const char* call;
        const char* message;
        const char* file;
        std::function<bool()> misuseAndFallback;  ///< true when the fallback held
    };
    const Case cases[] = {
        {"a control without its base picture", "no base picture", "ui_defaults.cpp",
         [&] { return make<unpictured>(0, 0).boxWidth() == 0; }},
        {"setBaseImage", "a base image not in the world's pictures", "ui_defaults.cpp",
         [&] {
             auto& c = make<ui_defaults>(0, 0);
             // count() is one past the last picture number, the smallest value that must be
             // refused.
             c.setBaseImage(p.world.pictures().count());
             return c.boxWidth() == 0;
         }},
        {"startAnimation", "an animation kind that does not exist", "ui_defaults.cpp",
         [&] {
             button.startAnimation(1, 0, 30);
             return count<ui_ani_control>() == 0;
         }},
        {"a click sound not in the world's sounds", "a click sound not in the world's sounds",
         "ui_defaults.cpp",
         [&] {
             // Needed first: a world without sounds accepts any number, so 1 would not be
             // reported.
             addSound();
             button.uiClickSound = 1;
             button.clickSound();
             button.uiClickSound = -1;
             return p.sound.played().empty();
         }},
        {"an anchor of another world", "a handle of another world", "world.cpp",
         [&] {
             button.uiAnchor = away.handle();
             const bool unanchored = button.anchor() == nullptr;
             button.uiAnchor = noone;
             return unanchored;
         }},
        {"an event object of another world", "a handle of another world", "world.cpp",
         [&] {
             button.uiEventObject = away.handle();
             button.notifyEventObject(ui_defaults::Reach::instanceOrType);
             return heardNothing();
         }},
        {"a report number out of range", "a notification number out of range", "world.cpp",
         [&] {
             button.uiEventObject = EventObject::of<receiver>();
             // The limit itself is already out of range. Addressing receivers by type means local
             // would hear the report if it were sent.
             button.uiEventNum = World::kNotifications;
             button.notifyEventObject(ui_defaults::Reach::typeOnly);
             button.uiEventNum = 0;
             return heardNothing();
         }},
        {"openAsDropDown", "a combobox of another world", "ui_listbox.cpp",
         [&] {
             auto& list = make<ui_listbox>(0, 0);
             list.openAsDropDown(other.world.create<ui_combobox>(0, 0), {"a", "b"}, 48);
             return list.uiComboID.none();
         }},
        {"isTicked", "a row number below zero", "ui_checkgroup.cpp",
         [&] { return !make<ui_checkgroup>(0, 0).isTicked(-1); }},  // itemindex -1: none chosen
        {"buttonName", "a dialog button number out of range", "ui_dialog.cpp",
         [&] {
             // The dialog is there so that real buttons exist; the name given back for the number
             // past the last must still match none of them.
             make<ui_dialog>(0, 0);
             return findControl(p.world, ui_dialog::buttonName(ui_dialog::kButtons + 1)) == nullptr;
         }},
    };
    for (const Case& c : cases) {
        // Made before the misuse and anew for each case: it takes the report in place of the
        // default handler, which would end a checking build, and it counts this case's reports
        // alone.
        MisuseRecorder recorder;
        EXPECT_TRUE(c.misuseAndFallback()) << c.call << ": the fallback";
        // Exactly one: the fallback must not report a second time. The assertion also guards the
        // access to reports()[0].
        ASSERT_EQ(recorder.reports().size(), 1u) << c.call;
        const Misuse& m = recorder.reports()[0];
        EXPECT_EQ(std::string(m.message), c.message) << c.call;
        EXPECT_TRUE(endsWith(m.file, c.file)) << c.call << ": " << m.file;
        EXPECT_GT(m.line, 0) << c.call;
    }
}

// Counterpart of the table above: the same calls with values that are just allowed, such as row 0,
// sound 0 and dialog buttons 1 to kButtons, must stay silent.
TEST_F(KitMisuse, RightUseReportsNothing) {
    MisuseRecorder recorder;
    auto& button = make<ui_button>(100, 100);
    button.uiAnchor = local.handle();
    button.uiEventObject = local.handle();
    button.reportEvent(ui_defaults::Reach::instanceOrType);
    button.uiClickSound = 0;
    button.clickSound();  // a world without sounds plays any number to its fake
    addSound();
    button.clickSound();
    EXPECT_EQ(p.sound.played(), std::vector<int>({0, 0}));
    button.startAnimation(ease_kind::pulse, 0, 30);
    button.setBaseImage(p.world.pictures().idOf("ui_label"));
    // noImage is a legal argument, unlike a number beyond the world's pictures.
    button.setBaseImage(noImage);
    make<ui_checkgroup>(0, 0).isTicked(0);
    auto& list = make<ui_listbox>(0, 0);
    list.openAsDropDown(make<ui_combobox>(0, 0), {"a"}, 24);
    for (int i = 1; i <= ui_dialog::kButtons; ++i) ui_dialog::buttonName(i);
    // Lets the anchor, the animation and the open list go through whole frames, so a report made
    // only while stepping or drawing is caught too.
    frames(2);
    EXPECT_TRUE(recorder.messages().empty());
    // A world without pictures (a logic test) places controls without them.
    HeadlessPlatform bare;
    // The recorder is still in place here, so a complaint about the missing base picture would
    // show in the next check.
    bare.world.create<ui_button>(0, 0);
    EXPECT_TRUE(recorder.messages().empty());
}

#ifndef NDEBUG
// No recorder is installed, so the default handler gets the report. Creating the control is enough
// to trigger it, and the pattern accepts any directory and line number.
TEST(KitMisuseDeathTest, TheDefaultHandlerStopsTheCheckingBuild) {
    KitWorld w;
    EXPECT_DEATH(w.world.create<unpictured>(0, 0),
                 "tandrel: misuse: no base picture \\(.*ui_defaults\\.cpp:[0-9]+\\)");
}
#endif

}  // namespace
}  // namespace tandrel::test
