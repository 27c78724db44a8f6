#include "tandrel/kit/ui_dialog.h"

#include <algorithm>

#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"
#include "ui/core/modal_request.h"
#include "ui/core/pointer_blocks.h"

namespace tandrel {

namespace {
constexpr Color kTitleColor = 8421376;  // teal
constexpr Color kCheckColor = 32768;    // dark green
}  // namespace

std::string ui_dialog::buttonName(int i) {
    // The name is still made, and names no button of a dialog.
    TANDREL_MISUSE_CHECK(i >= 1 && i <= kButtons, "a dialog button number out of range");
    return "button" + std::to_string(i);
}

// ============================================================================ children

void ui_dialog::onCreate() {
    ui_defaults::onCreate();
    uiDialogWidth = boxWidth();
    createChildren();
}

void ui_dialog::createChildren() {
    World& w = world();
    const Handle me = handle();
    auto child = [&](ui_defaults& c) -> ui_defaults& {
        c.uiAnchor = me;
        c.uiAnchorPos = 0;
        return c;
    };

    ui_label& title = w.create<ui_label>(x, y);
    child(title);
    title.uiAlign = 1;
    title.uiTextColor = kTitleColor;
    title.uiDrawShadows = 3;
    title.uiBackColor2 = colors::darkGrey;
    title.uiCenterWrap = 0;
    uiTitle = title.handle();

    ui_label& sub = w.create<ui_label>(x, y);
    child(sub);
    sub.uiAlign = 1;
    sub.uiTextColor = colors::white;
    sub.uiDrawShadows = 3;
    sub.uiBackColor2 = colors::darkGrey;
    uiSubTitle = sub.handle();

    ui_checkbox& check = w.create<ui_checkbox>(x, y);
    child(check);
    check.uiAlign = 2;
    check.uiTextColor = kCheckColor;
    check.uiAnchorProps = 0;
    check.uiVisible = 0;
    uiCheckBox = check.handle();

    for (int i = 0; i < kButtons; ++i) {
        ui_button_ani& b = w.create<ui_button_ani>(x, y);
        child(b);
        b.uiBackColor = b.uiBackColor2 = colors::white;
        b.uiShadowColor = colors::black;
        b.uiTextColor = colors::black;
        b.uiVisible = 0;
        b.uiSetHeight = uiButtonHeight;
        b.applySizeRequests();
        b.uiEventObject = me;
        b.uiControlName = buttonName(i + 1);
        b.uiAnchorProps = 0;
        *buttons()[i] = b.handle();
    }

    // Their tab orders chain the two: the next-field key moves from the first to the second.
    for (Handle* h : {&uiEditBox1, &uiEditBox2}) {
        ui_editbox& e = w.create<ui_editbox>(x, y);
        child(e);
        e.uiAnchorProps = 0;
        e.uiVisible = 0;
        e.uiTextLabel.clear();
        e.uiTabOrder = h == &uiEditBox1 ? kFirstTabOrder : kFirstTabOrder + 1;
        if (h == &uiEditBox2) e.uiPasswordChar = "*";
        *h = e.handle();
    }
}

void ui_dialog::destroyChildren() {
    World& w = world();
    const auto destroyChild = [&w](Handle* h) {
        w.destroy(*h);
        *h = noone;
    };
    for (Handle* h : buttons()) destroyChild(h);
    for (Handle* h : {&uiTitle, &uiSubTitle, &uiCheckBox, &uiEditBox1, &uiEditBox2})
        destroyChild(h);
}

void ui_dialog::onDestroy() {
    if (panelfocused == 1) setModal(false);
    destroyChildren();
    ui_defaults::onDestroy();
}

void ui_dialog::onRoomEnd() {
    destroyChildren();
}

// ============================================================================ showing and modality

void ui_dialog::onStep() {
    if (uiShowDialog == 1) {
        uiShowDialog = 0;
        layout();
        uiVisible = 1;
        uiAlpha = 0.03;
        uiFadeIn = 1;
        // A fade out still running would otherwise take over again once the fade in ends.
        uiFadeOut = 0;
        uiSetModal = 1;
    }
    followModalRequest(*this, uiSetModal, panelfocused, kModalOn, kModalOff);
}

void ui_dialog::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    switch (number) {
        case kButtonPressed:
            buttonPressed(sender);
            return;
        case kLayout:
            layout();
            return;
        case kModalOn:
            setModal(true);
            return;
        case kModalOff:
            setModal(false);
            return;
        default:
            return;
    }
}

// Any sender closes the dialog; only the four buttons' names give a result other than -1.
void ui_dialog::buttonPressed(Instance& sender) {
    uiDialogResult = -1;
    const auto* c = World::cast<ui_defaults>(&sender);
    for (int i = 1; c && i <= kButtons; ++i)
        if (c->uiControlName == buttonName(i)) uiDialogResult = i;
    uiFadeOut = 1;
    uiSetModal = 0;
    notifyEventObject(Reach::instanceOrType);
}

// Blocking leaves every control outside the dialog at half opacity and deaf to the pointer;
// the dialog goes above the lowest depth among them, its children in front of it. The end
// releases the dialog's own blocks only, so what another owner or the caller switched off
// stays off.
void ui_dialog::setModal(bool on) {
    PointerBlocks& blocks = pointerBlocks(world());
    if (!on) {
        blocks.release(*this);
        return;
    }
    const Handle me = handle();
    double lowest = 0;
    world().each<ui_defaults>([&](ui_defaults& c) {
        if (c.uiAnchor == me) return;
        lowest = std::min(lowest, c.depth);
        if (&c != this) blocks.block(*this, c);
    });
    depth = lowest - 1;
}

void ui_dialog::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("uiDialogResult", static_cast<double>(uiDialogResult));
}

}  // namespace tandrel
