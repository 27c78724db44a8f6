#pragma once
// ui_combobox: the current choice on one line with an arrow at its right end. A press opens a
// drop-down ui_listbox below it, or above it for good once there was no room below, kept in the
// room (its rows scroll when they need more height than lies there); a tapped row becomes the
// choice at once, is reported to an object type (a type-only reporter), and the list closes a
// fifth of a second later. A second press, or a press elsewhere that moves the focus, closes it
// without a choice. The controls the open list covers ignore the pointer until it closes. The
// combobox owns its open list (lookupid) and destroys it on the close and with itself; either
// way its blocks of the covered controls (pointer_blocks.h) end.
// Route of a pick, in order: the tap's release raises kRelease on the open list itself; the
// list raises kPick on the combobox (its uiComboID; the list is the sender and has no event
// object of its own), which takes the row only from its own open list (lookupid), raises
// uiEventNum on its event object, sets the close timer and plays its click (10 on itself);
// last the list plays its click (10 on itself). The close timer destroys the list.

#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class ui_combobox : public ui_defaults {
    TANDREL_TYPE(ui_combobox, ui_defaults)

  public:
    static constexpr int kPick = 0;        ///< from the open list: its picked row is the choice
    static constexpr int kCloseTimer = 0;  ///< frame timer: the close
    static constexpr int kArrowDown = 4;   ///< frames of the base image
    static constexpr int kArrowUp = 5;

    std::vector<std::string> items{"Items Not Set"};
    int itemindex = -1;
    int uiDrawArrowUp = 0;
    Handle lookupid = noone;
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    double lineheight = 24;

    ui_combobox() { inForm = 1; }

    bool isOpen() const { return !lookupid.none(); }

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_combobox"; }
    void onDestroy() override;
    void onPointerPress() override;
    void onNotify(int number, Instance& sender) override;
    void onTimer(int index) override;
    void onDraw(Canvas& canvas) override;

  private:
    void open();
    /// Whether a list bound upward opens below, for want of room above.
    bool belowInstead(double th, double n) const;
    /// Shortens the list to the whole rows that fit between the combobox and the room's edge.
    void fitInRoom(double th, double n, bool up);
    /// Closes what is left of a list that other code destroyed.
    void forgetLostList();
    void pick(const Instance& sender);
    void close();
    /// Blocks every control whose box overlaps the covered rectangle, until the close.
    void blockCovered();
};

}  // namespace tandrel
