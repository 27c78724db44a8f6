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

/// The current choice on one line; a press opens a drop-down list of the choices.
class ui_combobox : public ui_defaults {
    TANDREL_TYPE(ui_combobox, ui_defaults)

  public:
    static constexpr int kPick = 0;        ///< from the open list: its picked row is the choice
    static constexpr int kCloseTimer = 0;  ///< frame timer: the close
    static constexpr int kArrowDown = 4;   ///< frame of the base image: the arrow down
    static constexpr int kArrowUp = 5;     ///< frame of the base image: the arrow up

    std::vector<std::string> items{"Items Not Set"};  ///< the choices, as the list's rows
    int itemindex = -1;  ///< the chosen row (uiTextValue holds its text); -1 none
    /// 1 once the list opened upward for want of room below: it opens upward from then on.
    int uiDrawArrowUp = 0;
    Handle lookupid = noone;  ///< the open list, which the combobox owns; noone while closed
    ///@{
    /// The open list's rectangle (left, top, right, bottom) in room pixels.
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    ///@}
    double lineheight = 24;  ///< the open list's row height, in pixels

    ui_combobox() { inForm = 1; }  ///< a form control: it takes the focus

    bool isOpen() const { return !lookupid.none(); }  ///< whether its list is open

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_combobox"; }
    void onDestroy() override;       ///< closes the open list first
    void onPointerPress() override;  ///< opens the list, or closes the open one
    void onNotify(int number, Instance& sender) override;
    void onTimer(int index) override;  ///< kCloseTimer: closes the list
    /// Closes the list when the focus left it or other code destroyed it, then draws the
    /// face, the choice and the arrow.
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
