#include <array>
#include <functional>
#include <string>

#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_keyboard.h"
#include "tandrel/kit/ui_panel.h"
#include "ui/core/pointer_blocks.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

// The record itself: blocks by two owners, a repeated block, an exempt control, an owner gone.
TEST(PointerBlocks, HeldWhileSomeLiveOwnerHoldsIt) {
    KitWorld q;
    auto& one = q.world.create<ui_defaults>(0, 0);
    auto& two = q.world.create<ui_defaults>(0, 0);
    auto& c = q.world.create<ui_defaults>(0, 0);
    PointerBlocks& blocks = pointerBlocks(q.world);
    blocks.block(one, c);
    blocks.block(one, c);
    blocks.block(two, c);
    blocks.release(one);
    EXPECT_TRUE(c.blocked());
    blocks.release(two);
    EXPECT_FALSE(c.blocked());
    c.uiMouseHandle = 0;  // the caller's switch is its own
    EXPECT_TRUE(c.blocked());
    c.uiMouseHandle = 1;

    blocks.block(one, c);
    blocks.exempt(c);  // also from blocks made before
    EXPECT_FALSE(c.blocked());
    blocks.block(two, c);
    EXPECT_FALSE(c.blocked());

    auto& d = q.world.create<ui_defaults>(0, 0);
    blocks.block(two, d);
    two.destroy();
    EXPECT_FALSE(d.blocked());
}

// The four owners of the screen over one probe: the probe lies under the combobox's open list
// (30, 229) to (230, 334) and under the keyboard's board (from y 264), outside the dialog and
// the panel, which block everything outside them. The combobox takes no focus, so opening it
// leaves the keyboard up; it lies inside the modal owner that opens before it, as a combobox on
// a dialog or a panel would.
class Owners {
  public:
    Owners()
        : k(q.world.create<ui_keyboard>(0, 0)),
          combo(q.world.create<ui_combobox>(20, 200)),
          dialog(q.world.create<ui_dialog>(0, 0)),
          panel(q.world.create<ui_panel>(600, 20)),
          probe(q.world.create<ui_button>(40, 280)),
          off(q.world.create<ui_button>(60, 290)) {
        combo.items = {"a", "b", "c", "d", "e"};
        combo.canfocus = 0;
        combo.uiAnchorPos = 0;
        combo.uiAnchorProps = 0;
        off.uiMouseHandle = 0;  // the caller's own
        q.frame();
    }

    struct Owner {
        const char* name;
        std::function<void(Owners&)> open, close;
    };
    static const std::array<Owner, 4>& owners() {
        static const std::array<Owner, 4> all{{
            {"list",
             [](Owners& o) {
                 o.q.tap(50, 214);
                 o.q.frame();
                 ASSERT_TRUE(o.combo.isOpen());
             },
             [](Owners& o) {
                 o.combo.setTimer(ui_combobox::kCloseTimer, 1);
                 o.q.frames(2);
                 ASSERT_FALSE(o.combo.isOpen());
             }},
            {"dialog",
             [](Owners& o) {
                 o.dialog.uiShowDialog = 1;
                 o.q.frames(2);
                 ASSERT_EQ(o.dialog.panelfocused, 1);
             },
             [](Owners& o) {
                 o.q.world.notify(o.dialog.handle(), ui_dialog::kButtonPressed, o.dialog);
                 o.q.frames(2);
                 ASSERT_EQ(o.dialog.panelfocused, 0);
             }},
            {"panel",
             [](Owners& o) {
                 o.panel.uiSetModal = 1;
                 o.q.frame();
             },
             [](Owners& o) {
                 o.panel.uiSetModal = 0;
                 o.q.frame();
             }},
            {"keyboard",
             [](Owners& o) {
                 o.k.uiKeyboardShow = 1;
                 o.q.frame();
                 ASSERT_TRUE(o.k.shown());
             },
             [](Owners& o) {
                 o.k.uiKeyboardHide = 1;
                 o.q.frame();
                 ASSERT_FALSE(o.k.shown());
             }},
        }};
        return all;
    }

    KitWorld q;
    ui_keyboard& k;
    ui_combobox& combo;
    ui_dialog& dialog;
    ui_panel& panel;
    ui_button& probe;
    ui_button& off;
};

// Every pair of owners, opened in either order and closed in either order: the probe stays
// blocked until the last of the two has gone, and the caller's own switch stays off throughout.
TEST(PointerBlocks, EveryPairOfOwnersComposes) {
    const auto& all = Owners::owners();
    for (std::size_t a = 0; a < all.size(); ++a) {
        for (std::size_t b = 0; b < all.size(); ++b) {
            if (a == b) continue;
            for (const bool firstClosesFirst : {true, false}) {
                const Owners::Owner& first = all[a];
                const Owners::Owner& second = all[b];
                SCOPED_TRACE(std::string("open ") + first.name + ", then " + second.name +
                             (firstClosesFirst ? "; close in that order" : "; close in reverse"));
                Owners o;
                if (std::string(first.name) == "dialog") o.combo.uiAnchor = o.dialog.handle();
                if (std::string(first.name) == "panel") o.combo.uiAnchor = o.panel.handle();
                first.open(o);
                EXPECT_TRUE(o.probe.blocked());
                second.open(o);
                EXPECT_TRUE(o.probe.blocked());
                // The keyboard's keys type into the focused box over any modal owner.
                EXPECT_FALSE(o.q.world.get<ui_defaults>(o.k.buttons[0])->blocked());
                (firstClosesFirst ? first : second).close(o);
                EXPECT_TRUE(o.probe.blocked());
                (firstClosesFirst ? second : first).close(o);
                EXPECT_TRUE(o.probe.takesPointer());
                EXPECT_TRUE(o.off.blocked());
                EXPECT_EQ(o.off.uiMouseHandle, 0);
            }
        }
    }
}

// A press on the dialog's edit box moves the focus, which closes the list over the button; the
// button stays deaf while the dialog is modal.
TEST(PointerBlocks, TheListsCloseLeavesTheDialogsBlock) {
    KitWorld q;
    auto& r = q.world.create<receiver>(0, 0);
    auto& combo = q.world.create<ui_combobox>(100, 100);
    combo.items = {"Red", "Green", "Blue"};
    auto& under = q.world.create<ui_button>(120, 140);
    under.uiEventObject = EventObject::of<receiver>();
    auto& d = q.world.create<ui_dialog>(0, 0);
    auto& name = *q.world.get<ui_editbox>(d.uiEditBox1);
    name.uiTextLabel = "Name";
    q.frame();
    q.tap(150, 110);
    q.frame();
    ASSERT_TRUE(combo.isOpen());
    d.uiShowDialog = 1;
    q.frames(20);
    const Box b = name.box();
    q.tap(b.left + b.width / 2, b.top + b.height / 2);
    q.frames(3);
    ASSERT_EQ(name.isFocused, 1);
    ASSERT_FALSE(combo.isOpen());
    EXPECT_TRUE(under.blocked());
    q.tap(130, 150);
    q.frames(3);
    EXPECT_TRUE(r.got.empty());
}

// The answer to a box's text-input dialog releases that box's block only: a box under the
// keyboard's board stays deaf, so a tap on a key does not focus it.
TEST(PointerBlocks, ADialogAnswerLeavesTheKeyboardsBlock) {
    KitWorld q;
    auto& k = q.world.create<ui_keyboard>(0, 0);
    q.frame();
    auto& number = q.world.create<ui_editbox>(100, 50);
    number.uiInLineEditing = 0;
    number.uiGetNumber = 1;
    auto& hidden = q.world.create<ui_editbox>(0, 400);
    q.tap(150, 60);
    q.frames(2);
    ASSERT_TRUE(k.shown());
    ASSERT_EQ(q.dialog.requests.size(), 1u);
    q.dialog.answer(number.uitextboxmsg, true, "42");
    q.frames(25);
    EXPECT_EQ(number.uiTextValue, "42");
    EXPECT_FALSE(number.blocked());
    EXPECT_TRUE(hidden.blocked());
    const Box key = q.world.get<ui_defaults>(k.buttons[19])->box();  // "z", over the box
    ASSERT_TRUE(key.top < hidden.box().bottom() && key.bottom() > hidden.box().top);
    q.tap(key.left + key.width / 2, key.top + key.height / 2);
    q.frames(3);
    EXPECT_EQ(hidden.isFocused, 0);
    EXPECT_EQ(number.isFocused, 1);
}

}  // namespace
}  // namespace tandrel::test
