/*
 * Draws a panel and passes its state on to the controls anchored to it. Each step compares the
 * enabled and visible flags with the last seen values and notifies the panel itself on a change:
 * going to 0 saves and overwrites the children's flag, and any other value puts the saved ones
 * back. The field whatchanged tells both handlers which flag is meant. A modal request instead
 * blocks the controls outside the panel.
 */
#include "tandrel/kit/ui_panel.h"

#include "tandrel/runtime/world.h"
#include "ui/core/modal_request.h"
#include "ui/core/pointer_blocks.h"

namespace tandrel {

void ui_panel::onStep() {
    // A value of -1 marks a flag not seen yet. The starting value is adopted without a
    // notification, so a panel that starts disabled does not push that to its children.
    if (OldEnabled == -1) OldEnabled = uiEnabled;
    if (OldVisible == -1) OldVisible = uiVisible;
    World& w = world();
    if (uiEnabled != OldEnabled) {
        OldEnabled = uiEnabled;
        // Has to be set before the notification, since push and restore choose the flag by it: 1
        // is enabled, 2 is visible.
        whatchanged = 1;
        w.notify(handle(), uiEnabled == 0 ? kPush : kRestore, *this);
    }
    if (uiVisible != OldVisible) {
        OldVisible = uiVisible;
        whatchanged = 2;
        w.notify(handle(), uiVisible == 0 ? kPush : kRestore, *this);
    }
    followModalRequest(*this, uiSetModal, panelfocused, kModalOn, kModalOff);
}

void ui_panel::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    switch (number) {
        case kPush:
            push();
            break;
        case kRestore:
            restore();
            break;
        case kModalOn:
            setModal(true);
            break;
        case kModalOff:
            setModal(false);
            break;
        default:
            break;
    }
}

void ui_panel::push() {
    if (whatchanged == 0) return;
    array_ids.clear();
    // Saved values sit at the same positions as their controls in array_ids.
    if (whatchanged == 1) array_Enabled.clear();
    if (whatchanged == 2) array_Visible.clear();
    const Handle me = handle();
    world().each<ui_defaults>([&](ui_defaults& c) {
        // Only controls anchored directly to this panel are taken; those anchored to its children
        // are left alone here.
        if (!(c.uiAnchor == me)) return;
        array_ids.push_back(c.handle());
        if (whatchanged == 1) {
            // The child's own value is saved before it is overwritten, so a child that was already
            // disabled stays disabled after the restore.
            array_Enabled.push_back(c.uiEnabled);
            c.uiEnabled = uiEnabled;
        } else if (whatchanged == 2) {
            array_Visible.push_back(c.uiVisible);
            c.uiVisible = uiVisible;
        }
    });
}

void ui_panel::restore() {
    if (whatchanged == 0) return;
    World& w = world();
    for (std::size_t i = 0; i < array_ids.size(); ++i) {
        ui_defaults* c = w.get<ui_defaults>(array_ids[i]);
        // A child may have been destroyed since the push; its handle then finds nothing and its
        // saved value is skipped.
        if (!c) continue;
        // The size check keeps a list shorter than array_ids from being read past its end.
        if (whatchanged == 1 && i < array_Enabled.size()) c->uiEnabled = array_Enabled[i];
        if (whatchanged == 2 && i < array_Visible.size()) c->uiVisible = array_Visible[i];
    }
    array_ids.clear();
    if (whatchanged == 1) array_Enabled.clear();
    if (whatchanged == 2) array_Visible.clear();
}

// Modal, the panel blocks every control outside it (controls anchored to its children
// count as outside); ending it releases those blocks only, so what another owner or the
// caller switched off stays off.
void ui_panel::setModal(bool on) {
    PointerBlocks& blocks = pointerBlocks(world());
    if (!on) {
        blocks.release(*this);
        return;
    }
    const Handle me = handle();
    world().each<ui_defaults>([&](ui_defaults& c) {
        // The panel itself and its direct children stay usable. The loop reaches the controls that
        // exist at this moment, so one created later is not blocked by this call.
        if (&c != this && !(c.uiAnchor == me)) blocks.block(*this, c);
    });
}

void ui_panel::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    // This overwrites the radius fields, so the corners stay square after uiDrawRectangle is
    // switched off, until new radii are set.
    if (uiDrawRectangle == 1) uiRadiusX = uiRadiusY = 0;
    const Box b = box();
    double ix = b.left, iy = b.top;
    if (uiDrawBackColor == 1) {
        // A second colour of 0 counts as not set and takes the first. The copy is stored, so later
        // changes to uiBackColor do not reach it.
        if (uiBackColor2 == 0) uiBackColor2 = uiBackColor;
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor2, uiDrawOutline == 1);
        ix += 2;
        iy += 2;
    }
    if (uiPanelSprite < 0) return;
    const Picture* pic = world().pictures().find(uiPanelSprite);
    if (!pic) return;
    // Scale 0 fills the box from the inset corner to the far edges: with left 10 and width 100, ix
    // is 12 and the picture is 98 wide, ending at 110.
    if (uiSpriteScale == 0)
        canvas.imageStretched(uiPanelSprite, uiSpriteIndex, ix, iy, b.right() - ix, b.bottom() - iy,
                              colors::white, uiAlpha);
    else
        canvas.imageStretched(uiPanelSprite, uiSpriteIndex, ix, iy, pic->width * uiSpriteScale,
                              pic->height * uiSpriteScale, colors::white, uiAlpha);
}

}  // namespace tandrel
