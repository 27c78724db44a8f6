#include "tandrel/kit/ui_combobox.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/word_wrap.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"
#include "ui/core/pointer_blocks.h"

namespace tandrel {

namespace {

// The fewest rows a drop-down of n rows is cut to: a list that scrolls paints its footer band
// over its last row, so it needs two to show one.
double fewestRows(double n) {
    return std::min(n, 2.0);
}

}  // namespace

// ============================================================================ open and close

void ui_combobox::onPointerPress() {
    ui_defaults::onPointerPress();
    if (!takesPointer()) return;
    forgetLostList();
    if (isOpen())
        setTimer(kCloseTimer, 1);
    else
        open();
}

void ui_combobox::open() {
    // Nothing to choose from: a list of no rows would be a strip of no height.
    if (items.empty()) return;
    World& w = world();
    const Box b = box();
    const double n = static_cast<double>(items.size());
    const double th = w.canvas().textHeight(uiFont, "XgpT") * uiYscale + 5;
    lineheight = th;
    cx1 = b.left + 10;
    cy1 = b.top + b.height + 1;
    cx2 = cx1 + b.width;
    cy2 = cy1 + n * th;
    const bool up = (cy2 > w.roomHeight() || uiDrawArrowUp == 1) && !belowInstead(th, n);
    if (up) {
        // Above instead, ending 2 pixels above the top; upward from now on.
        cy1 = cy1 - (cy2 - cy1) - b.height - 3;
        cy2 = cy1 + n * th;
        uiDrawArrowUp = 1;
    }
    fitInRoom(th, n, up);
    blockCovered();
    ui_listbox& list = w.create<ui_listbox>(cx1, cy1);
    list.openAsDropDown(*this, items, cy2 - cy1);
    lookupid = list.handle();
    // Focus tracking on for every control, so that any press that moves the focus closes it.
    w.each<ui_defaults>([](ui_defaults& c) { c.inForm = 1; });
}

// A combobox near the room's top edge with more rows than fit below would open upward into no
// room at all; it opens below then, and its arrow stays as it was.
bool ui_combobox::belowInstead(double th, double n) const {
    const Box b = box();
    const double above = b.top - 2;
    const double below = world().roomHeight() - (b.top + b.height + 1);
    return above < fewestRows(n) * th && below > above;
}

// Rows that need more height than lies between the combobox and the room's edge on the list's
// side scroll in a list of the whole rows that fit there.
void ui_combobox::fitInRoom(double th, double n, bool up) {
    if (!(th > 0)) return;
    const double room = up ? cy2 : world().roomHeight() - cy1;
    // The slack keeps rows that fit exactly from losing one to a rounding step.
    const double rows = std::clamp(std::floor(room / th + 1e-9), fewestRows(n), n);
    if (up)
        cy1 = cy2 - rows * th;
    else
        cy2 = cy1 + rows * th;
}

void ui_combobox::blockCovered() {
    PointerBlocks& blocks = pointerBlocks(world());
    for (Instance* i :
         world().overlapping(Box{cx1, cy1, cx2 - cx1, cy2 - cy1}, ui_defaults::staticType()))
        blocks.block(*this, *i);
}

void ui_combobox::close() {
    if (!isOpen()) return;
    // Only the list's own blocks end: a control that a modal dialog, the keyboard or its
    // caller keeps from the pointer stays so.
    pointerBlocks(world()).release(*this);
    world().destroy(lookupid);
    lookupid = noone;
}

// Other code may destroy the open list; the handle then names nothing, and a press would only
// close it. The close still gives the covered controls the pointer back.
void ui_combobox::forgetLostList() {
    if (isOpen() && !world().get(lookupid)) close();
}

void ui_combobox::onTimer(int index) {
    ui_defaults::onTimer(index);
    if (index == kCloseTimer) close();
}

void ui_combobox::onDestroy() {
    close();
    ui_defaults::onDestroy();
}

// ============================================================================ pick

void ui_combobox::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    if (number == kPick) pick(sender);
}

void ui_combobox::pick(const Instance& sender) {
    // Only its open list picks for it: another sender of notification 0 (a list that other
    // code wired here, say) changes nothing.
    const ui_listbox* list = world().get<ui_listbox>(lookupid);
    if (!list || &sender != list) return;
    // An index below 0 or past the list's rows names no choice.
    const std::string* row = list->pickedItem();
    if (!row) return;
    uiTextValue = *row;
    itemindex = list->itemindex;
    modified = 1;
    notifyEventObject(Reach::typeOnly);
    setTimer(kCloseTimer, std::max(1, world().fps() / 5));
    clickSound();
}

// ============================================================================ drawing

void ui_combobox::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    forgetLostList();
    if (uiRefresh == 1) {
        uiRefresh = 0;
        if (uiFocusID != lookupid && uiFocusID != handle()) setTimer(kCloseTimer, 1);
    }
    if (drawsNothing()) return;
    const Box b = box();
    canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                     uiBackColor, false);

    const double margin =
        std::trunc((b.height - canvas.textHeight(uiFont, uiTextValue) * uiYscale) / 2);
    const std::string shown = trimToWidth(canvas, uiFont, uiTextValue, b.width, uiXscale, 3);
    if (!shown.empty()) {
        const double anchor = uiAlign == 1   ? b.left + std::trunc(b.width / 2)
                              : uiAlign == 2 ? b.left + b.width - 5
                                             : b.left + 5;
        canvas.text(anchor, b.top + margin, shown, textStyle());
    }
    canvas.image(sprite, uiDrawArrowUp == 1 ? kArrowUp : kArrowDown, b.left + b.width - 34,
                 b.top + (b.height - spriteHeight()) / 2 + 1);
}

void ui_combobox::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("itemindex", static_cast<double>(itemindex));
    out.add("isOpen", isOpen() ? 1.0 : 0.0);
}

}  // namespace tandrel
