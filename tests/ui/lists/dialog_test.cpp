/*
 * Drives a modal dialog through simulated pointer and keys, checking its layout, fades, reported
 * result and hold on the pointer. The fixture makes a receiver and a hidden dialog. A test sets
 * texts or sizes, asks for the dialog through uiShowDialog, runs frames so that it takes effect,
 * then reads fields, recorded draw calls or the reports that reached the receiver. Some tests tap
 * the buttons; others notify the dialog directly, which skips the buttons' own handling and the
 * frames of a tap.
 */
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_label.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

class Dialog : public UiTest {
  protected:
    Dialog() : watcher(make<receiver>(0, 0)), d(make<ui_dialog>(0, 0)) {
        d.uiControlName = "dialog";
        d.uiEventObject = EventObject::of<receiver>();
        d.uiEventNum = 5;
    }
    // Counts from 1, as uiDialogResult does: button(2) is buttons()[1] and gives result 2.
    ui_button_ani& button(int i) { return *p.world.get<ui_button_ani>(*d.buttons()[i - 1]); }
    template <class T>
    T& child(Handle h) {
        // There is no null check, so the handle must belong to a live object of type T.
        return *p.world.get<T>(h);
    }
    // 20 frames outlast the fade-in, which is opaque in its twelfth frame, so callers start with a
    // fully shown dialog.
    void show() {
        d.uiShowDialog = 1;
        frames(20);
    }
    // The box is read at call time, so the dialog must already be laid out. The two frames let the
    // tap be handled before the caller checks anything.
    void press(ui_defaults& c) {
        const Box b = c.box();
        p.tap(b.left + b.width / 2, b.top + b.height / 2);
        frames(2);
    }
    receiver& watcher;
    ui_dialog& d;
};

TEST_F(Dialog, OwnsNineChildren) {
    EXPECT_EQ(count<ui_label>(), 2u);
    EXPECT_EQ(count<ui_checkbox>(), 1u);
    EXPECT_EQ(count<ui_button_ani>(), 4u);
    EXPECT_EQ(count<ui_editbox>(), 2u);
    EXPECT_EQ(child<ui_editbox>(d.uiEditBox1).uiTabOrder, 90001);
    EXPECT_EQ(child<ui_editbox>(d.uiEditBox2).uiTabOrder, 90002);
    EXPECT_EQ(child<ui_editbox>(d.uiEditBox2).uiPasswordChar, "*");
    EXPECT_EQ(button(3).uiControlName, "button3");
    EXPECT_EQ(button(3).boxHeight(), 50);
    EXPECT_EQ(d.uiDialogWidth, 400);
    EXPECT_EQ(d.uiVisible, 0);
    frames(2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(button(i).uiVisible, 0);
    d.destroy();
    EXPECT_EQ(
        count<ui_label>() + count<ui_checkbox>() + count<ui_button_ani>() + count<ui_editbox>(),
        0u);
}

// The dialog fills in the text itself when its buttons have none. The single button spans the
// width less 14 on each side: 400 - 28 = 372.
TEST_F(Dialog, NoButtonTextsGiveOneCentredOK) {
    show();
    auto& ok = button(1);
    EXPECT_EQ(ok.uiTextValue, "OK");
    EXPECT_EQ(d.uiNumButtons, 1);
    EXPECT_EQ(ok.uiVisible, 1);
    EXPECT_EQ(ok.boxWidth(), 400 - 28);
    EXPECT_EQ(ok.x, d.x + 14);
    press(ok);
    EXPECT_EQ(d.uiDialogResult, 1);
    ASSERT_EQ(watcher.got.size(), 1u);
    EXPECT_EQ(watcher.got[0].number, 5);
    EXPECT_EQ(watcher.got[0].sender, "dialog");
    EXPECT_TRUE(p.sound.played().empty());
}

TEST_F(Dialog, ButtonRows) {
    struct Case {
        const char* name;
        double width;
        std::vector<std::string> texts;
        int count;
        std::vector<double> lefts;  // from the dialog's left edge; -1: hidden
        double buttonWidth;
    };
    // Four on 400 take 4 * 72 + 3 * 28 = 372, which leaves 14 at each side; each next button
    // starts 72 + 28 = 100 further right. Two on 560 are 20 + 240 + 40 + 240 + 20.
    const Case cases[] = {
        {"two on 560", 560, {"Yes", "No"}, 2, {20, 300, -1, -1}, 240},
        {"buttons 1 and 3 only", 560, {"Yes", "", "Maybe"}, 2, {20, -1, -1, -1}, 240},
        {"four on 400",
         400,
         {"A", "B", "C", "D"},
         4,
         {(400 - (4 * 72 + 3 * 28)) / 2, 114, 214, 314},
         72},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh world for each case keeps texts and positions of the previous case, and the
        // fixture's own dialog, out of the result.
        KitWorld q;
        auto& t = q.world.create<ui_dialog>(0, 0);
        t.uiDialogWidth = k.width;
        for (std::size_t i = 0; i < k.texts.size(); ++i)
            q.world.get<ui_defaults>(*t.buttons()[i])->uiTextValue = k.texts[i];
        t.uiShowDialog = 1;
        q.frames(3);
        EXPECT_EQ(t.uiNumButtons, k.count);
        EXPECT_EQ(t.boxWidth(), k.width);
        // Centred in a room 800 wide: a width of 560 gives x 120.
        EXPECT_EQ(t.x, (800 - k.width) / 2);
        for (int i = 0; i < 4; ++i) {
            auto* b = q.world.get<ui_defaults>(*t.buttons()[i]);
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(b->uiVisible, k.lefts[i] < 0 ? 0 : 1);
            if (k.lefts[i] >= 0) {
                EXPECT_EQ(b->x - t.x, k.lefts[i]);
                EXPECT_EQ(b->boxWidth(), k.buttonWidth);
            }
        }
    }
}

// Shown in frame 1: 0.03, then 0.08 more per drawn frame, opaque in the twelfth.
TEST_F(Dialog, FadesInAndOut) {
    button(1).uiTextValue = "Close";
    d.uiShowDialog = 1;
    std::vector<double> alpha;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        alpha.push_back(d.uiAlpha);
    }
    // 0.03 + 0.08 after the first frame, and 0.03 + 11 * 0.08 = 0.91 after the eleventh. The
    // twelfth step reaches only 0.99, yet exactly 1 is expected.
    EXPECT_NEAR(alpha[0], 0.11, 1e-9);
    EXPECT_NEAR(alpha[10], 0.91, 1e-9);
    EXPECT_EQ(alpha[11], 1);
    // Notifying directly starts the fade without the frames of a tap, so the count below begins at
    // the first fading frame.
    p.world.notify(d.handle(), ui_dialog::kButtonPressed, button(1));
    int hiddenIn = 0;
    // Stops at the first hidden frame; hiddenIn stays 0 if the dialog is still visible after 20.
    for (int i = 1; i <= 20 && hiddenIn == 0; ++i) {
        frames(1);
        EXPECT_EQ(button(1).uiEnabled, 0);
        if (d.uiVisible == 0) hiddenIn = i;
    }
    EXPECT_EQ(hiddenIn, 13);
    EXPECT_EQ(button(1).uiVisible, 0);
    EXPECT_EQ(child<ui_label>(d.uiSubTitle).uiVisible, 0);
}

TEST_F(Dialog, ASecondPressWhileFadingReportsNothing) {
    button(1).uiTextValue = "One";
    button(2).uiTextValue = "Two";
    show();
    press(button(2));
    EXPECT_EQ(d.uiDialogResult, 2);
    // Only two frames have run since the first press, well inside the 13 of the fade-out, so the
    // button is still on screen when tapped.
    press(button(1));
    EXPECT_EQ(d.uiDialogResult, 2);
    EXPECT_EQ(watcher.got.size(), 1u);
}

TEST_F(Dialog, ForeignSenderClosesWithMinusOneAndNoKeyCloses) {
    show();
    for (int code : {13, 27, 32}) {
        p.keyDown(code);
        frames(1);
        p.keyUp(code);
        frames(1);
    }
    EXPECT_EQ(d.uiSetModal, 1);
    EXPECT_EQ(d.uiFadeOut, 0);
    auto& stranger = make<ui_button>(0, 0);
    // The name fits the pattern of the dialog's own buttons, but the sender is not one of them, so
    // the result must still be -1.
    stranger.uiControlName = "button5";
    p.world.notify(d.handle(), ui_dialog::kButtonPressed, stranger);
    EXPECT_EQ(d.uiDialogResult, -1);
    EXPECT_EQ(d.uiFadeOut, 1);
    EXPECT_EQ(watcher.got.size(), 1u);

    // Asking again during the fade-out reopens the dialog, and the next notification is reported
    // as a new one.
    d.uiShowDialog = 1;
    frames(1);
    p.world.notify(d.handle(), ui_dialog::kButtonPressed, watcher);  // not even a control
    EXPECT_EQ(d.uiDialogResult, -1);
    EXPECT_EQ(d.uiFadeOut, 1);
    EXPECT_EQ(watcher.got.size(), 2u);

    d.uiEventObject = watcher.handle();  // an instance reaches it too
    // The dialog is already fading here, yet a direct notification still changes the result and is
    // reported. The second press in the test above goes through a tap on a button, and those are
    // disabled during the fade.
    p.world.notify(d.handle(), ui_dialog::kButtonPressed, button(4));
    EXPECT_EQ(d.uiDialogResult, 4);
    EXPECT_EQ(watcher.got.size(), 3u);
}

TEST_F(Dialog, ModalBlocksAndDimsTheRestAndGivesEveryPointerBack) {
    auto& outside = make<ui_button>(20, 20);
    outside.uiEventObject = EventObject::of<receiver>();
    outside.uiControlName = "outside";
    // The dialog must go in front of the foremost control outside it, hence the expected depth of
    // -51; its buttons lie at lower depths still.
    outside.depth = -50;
    auto& off = make<ui_button>(20, 80);
    off.uiMouseHandle = 0;
    show();
    EXPECT_TRUE(outside.blocked());
    EXPECT_FALSE(d.blocked());
    EXPECT_EQ(d.depth, -51);
    EXPECT_FALSE(button(1).blocked());
    EXPECT_LT(button(1).depth, d.depth);
    press(outside);
    EXPECT_TRUE(watcher.got.empty());
    // The world outside is drawn at half opacity, the dialog and its children are not.
    for (const DrawCall& c : calls(DrawOp::roundRect)) {
        // Comparing the top left corner is enough because the outside buttons stand at x 20, left
        // of the centred dialog.
        const bool inDialog = c.x1 >= d.x && c.y1 >= d.y;
        EXPECT_EQ(c.alpha, inDialog ? 1 : 0.5) << c.x1 << "," << c.y1;
    }

    press(button(1));
    // Three frames after the tap the fade is still running, so the pointer comes back at the press
    // and not when the dialog is hidden.
    frames(1);
    EXPECT_EQ(d.panelfocused, 0);
    EXPECT_FALSE(outside.blocked());
    EXPECT_TRUE(off.blocked());  // switched off by its caller, it stays off
    press(outside);
    EXPECT_EQ(watcher.got.back().sender, "outside");
}

TEST_F(Dialog, DestroyedWhileModalGivesThePointerBack) {
    auto& outside = make<ui_button>(20, 20);
    show();
    EXPECT_TRUE(outside.blocked());
    // No frame runs before the checks, so destroying the dialog must itself unblock the others and
    // remove its children.
    d.destroy();
    EXPECT_FALSE(outside.blocked());
    EXPECT_EQ(count<ui_button_ani>(), 0u);
}

TEST_F(Dialog, ColumnLayout) {
    auto& title = child<ui_label>(d.uiTitle);
    auto& sub = child<ui_label>(d.uiSubTitle);
    auto& check = child<ui_checkbox>(d.uiCheckBox);
    title.uiTextValue = "Title";
    sub.uiTextValue = "Subtitle";
    d.uiDialogPosX = 50;
    d.uiDialogPosY = 40;
    show();
    EXPECT_EQ(d.x, 50);
    EXPECT_EQ(d.y, 40);
    // Both headings stand 10 pixels inside the dialog's sides.
    for (const ui_label* l : {&title, &sub}) {
        EXPECT_EQ(l->x, 60);
        EXPECT_EQ(l->boxWidth(), 380);
    }
    EXPECT_EQ(title.y, 50);
    EXPECT_EQ(sub.y, 50 + title.uiCurHeight);
    EXPECT_EQ(check.uiVisible, 0);  // no caption: no room taken
    // Each heading's text lies in its own slot of the column, not lower in a taller box, and
    // is centred on the dialog.
    int headings = 0;
    for (const DrawCall& t : calls(DrawOp::text)) {
        const ui_label& l = t.text == "Title" ? title : sub;
        if ((t.text != "Title" && t.text != "Subtitle") || t.style.color != l.uiTextColor)
            continue;  // a shadow
        SCOPED_TRACE(t.text);
        // The recorded text is 16 high, so its top and bottom must both fall within the label's
        // slot.
        EXPECT_GE(t.y1, l.y);
        EXPECT_LE(t.y1 + 16, l.y + l.uiCurHeight);
        EXPECT_EQ(t.x1, 50 + 400 / 2);
        EXPECT_EQ(t.style.halign, HAlign::center);
        ++headings;
    }
    // Without this count the loop would also pass if no heading had been drawn.
    EXPECT_EQ(headings, 2);
    const double buttonsTop = sub.y + sub.uiCurHeight + 20;
    EXPECT_EQ(button(1).y, buttonsTop);
    // The height runs from the dialog's top at 40 to 10 below the buttons, which are 50 high.
    EXPECT_DOUBLE_EQ(d.boxHeight(), buttonsTop + 50 + 10 - 40);

    check.uiTextValue = "Remember";  // 8 glyphs of 8: 64
    frames(2);
    EXPECT_EQ(check.uiVisible, 1);
    // Centring counts the caption plus 150, 214 in all, giving 50 + 93 = 143, although the box is
    // only 164 wide.
    EXPECT_EQ(check.x, 50 + (400 - (64 + 150)) / 2);
    EXPECT_EQ(check.boxWidth(), 164);
    // The checkbox takes the place where the buttons' gap began and pushes them down by its height
    // plus 5.
    EXPECT_EQ(check.y, buttonsTop - 20);
    EXPECT_EQ(button(1).y, buttonsTop + check.uiCurHeight + 5);

    // Edit boxes take room only with a label, right of the middle; the second masks its text.
    auto& name = child<ui_editbox>(d.uiEditBox1);
    auto& secret = child<ui_editbox>(d.uiEditBox2);
    secret.uiTextLabel = "Password";
    secret.uiTextValue = "abc";
    frames(2);
    EXPECT_EQ(name.uiVisible, 0);
    EXPECT_EQ(secret.uiVisible, 1);
    EXPECT_EQ(secret.x, 50 + 200);
    EXPECT_EQ(secret.y, buttonsTop - 20);
    EXPECT_EQ(secret.boxWidth(), 150);
    // The edit box goes in above the checkbox and moves it down in the same way.
    EXPECT_EQ(check.y, secret.y + secret.uiCurHeight + 5);
    EXPECT_EQ(secret.shownText(), "***");
}

TEST_F(Dialog, Background) {
    d.uiBackColor2 = 0;
    d.uiDrawRounded = 0;
    show();
    // Draw order matters: the shadow comes first so that the dialog's face covers it.
    auto r = calls(DrawOp::roundRect);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].c1, colors::darkGrey);  // the shadow, 3 down and right
    EXPECT_EQ(r[0].x1, d.x + 3);
    EXPECT_EQ(r[1].c1, colors::blue);
    EXPECT_EQ(r[1].c2, colors::blue);  // an edge of 0 takes the centre colour
    EXPECT_EQ(r[1].x1, d.x);
    EXPECT_EQ(r[1].xscale, 0);  // the corner radius
    int custom = 0;
    d.uiCustomDrawBack = [&](Canvas&, double, double, double, double, Color, Color) { ++custom; };
    frames(1);
    EXPECT_EQ(custom, 1);
}

}  // namespace
}  // namespace tandrel::test
