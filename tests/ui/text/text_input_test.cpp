#include "tandrel/runtime/text_input.h"

#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_textbox.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

// What a front end asks of the world about the device's own keyboard, as the kit's text
// controls answer it: only a focused edit box that types in place without the kit's keyboard
// wants it, and a press can tell beforehand that it will.
class TextInputWanted : public UiTest {
  protected:
    TextInput& input() { return textInput(p.world); }
};

Box centred(const Box& b, double& x, double& y) {
    x = b.left + b.width / 2;
    y = b.top + b.height / 2;
    return b;
}

TEST_F(TextInputWanted, OnlyAFocusedBoxThatTypesWithTheDevicesKeysWantsIt) {
    struct Case {
        const char* name;
        bool textbox;
        int inLine;
        int popupKeyboard;
        bool tapped;
        bool wantedOnPress;
        bool wanted;
    };
    const Case cases[] = {
        {"in place, own keys, focused", false, 1, 0, true, true, true},
        {"in place, own keys, not focused", false, 1, 0, false, true, false},
        {"in place, the kit's keyboard", false, 1, 1, true, false, false},
        {"through the dialog", false, 0, 0, true, false, false},
        {"a textbox", true, 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitWorld k;
        ui_defaults* control = nullptr;
        if (c.textbox) {
            control = &k.world.create<ui_textbox>(100, 100);
        } else {
            auto& b = k.world.create<ui_editbox>(100, 100);
            b.uiInLineEditing = c.inLine;
            b.uiPopupKeyboard = c.popupKeyboard;
            control = &b;
        }
        k.frames(1);
        double x = 0, y = 0;
        const Box box = centred(control->box(), x, y);
        TextInput& in = textInput(k.world);
        EXPECT_EQ(in.wantedOnPressAt(k.world, x, y), c.wantedOnPress);
        EXPECT_FALSE(in.wantedOnPressAt(k.world, box.right() + 10, y));
        if (c.tapped) {
            k.tap(x, y);
            k.frames(1);
        }
        const auto wanted = in.wanted(k.world);
        EXPECT_EQ(wanted.wanted, c.wanted);
        if (c.wanted) {
            EXPECT_EQ(wanted.box.left, box.left);
            EXPECT_EQ(wanted.box.top, box.top);
            EXPECT_EQ(wanted.box.width, box.width);
            EXPECT_EQ(wanted.box.height, box.height);
        }
    }
}

// The wish ends with the focus, and with the box.
TEST_F(TextInputWanted, EndsWhenTheFocusGoesOrTheBoxGoes) {
    auto& b = make<ui_editbox>(100, 100);
    b.uiPopupKeyboard = 0;
    frames(1);
    double x = 0, y = 0;
    centred(b.box(), x, y);
    p.tap(x, y);
    frames(1);
    ASSERT_TRUE(input().wanted(p.world).wanted);
    p.tap(700, 400);  // on no control: the focus clears
    frames(1);
    EXPECT_FALSE(input().wanted(p.world).wanted);

    p.tap(x, y);
    frames(1);
    ASSERT_TRUE(input().wanted(p.world).wanted);
    p.world.destroy(b.handle());
    EXPECT_FALSE(input().wanted(p.world).wanted);
    EXPECT_FALSE(input().wantedOnPressAt(p.world, x, y));
}

}  // namespace
}  // namespace tandrel::test
