#pragma once
// ui_listbox: a vertical list of text rows drawn straight onto the screen, with a header band
// that carries a title, a footer band and pulsing scroll indicators. The user scrolls it by
// dragging, flinging or the wheel and picks a row by tapping it; the pick goes to the event
// object (an object type) and to the combobox that owns the list as its drop-down.

#include <functional>

#include "tandrel/kit/scroll_list.h"

namespace tandrel {

class ui_listbox;

/// Draws one row instead of the built-in drawing: the listbox, the row's index, its left edge
/// and top in room pixels, and the row height.
using ListRowRoutine =
    std::function<void(ui_listbox& list, int index, double left, double top, double th)>;

/// A vertical list of text rows that scrolls by drag, fling or wheel and reports a tapped row.
/// The rows (items, itemindex, uiMemo) and the scroll model's fields come from its base,
/// ScrollList.
class ui_listbox : public ScrollList {
    TANDREL_TYPE(ui_listbox, ui_defaults)

  public:
    /// Draws each row instead of the built-in row; empty: the built-in row.
    ListRowRoutine uiCustomDrawScript;

    ui_listbox();  ///< one row, "Items Not Set"

    /// Makes this list the drop-down of a combobox: its look copied from the combobox, no
    /// header band, square corners, drawn above everything, `choices` as its rows, as wide as
    /// the combobox (equal base images) and `height` high, fading in, reporting only to the
    /// combobox. The combobox places the list and destroys it when it closes.
    void openAsDropDown(const ui_defaults& combo, const std::vector<std::string>& choices,
                        double height);

  protected:
    /// Its base picture, 200 x 210.
    const char* baseImageName() const override { return "ui_listbox"; }
    int tappedRow() override;  ///< the row under the press, the header band counted out
    /// The face, the header and footer bands, the rows on screen and the scroll indicators.
    void onDraw(Canvas& canvas) override;

  private:
    void drawRows(Canvas& canvas, const Box& b, double th);
};

}  // namespace tandrel
