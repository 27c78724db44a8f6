#pragma once
// ui_listbox_ext: the vertical listbox rebuilt on the windowed drawing: its rows are drawn
// into an off-screen surface and the window is copied to the screen, so rows are clipped
// cleanly at the top and bottom. A row-drawing routine may give each row its own height. Its
// title band sits above the control, it has no footer band, and it reports a tap to the event
// object uiDelayEvent frames later.

#include <functional>
#include <string>

#include "tandrel/kit/windowed_list.h"

namespace tandrel {

class ui_listbox_ext;

/// Draws one row into the surface and returns the height it takes: the listbox, the row's
/// index, its left (0) and top on the surface, the row height th, the width to fill, the row's
/// text and 1 when it is selected. Rows far above the window are measured by a call at (0, 0)
/// at drawing opacity 0.
using ExtRowRoutine =
    std::function<double(ui_listbox_ext& list, int index, double left, double top, double th,
                         double width, const std::string& text, int selected)>;

/// A vertical list drawn into a surface, whose row routine may give each row its own height.
/// The rows (items, itemindex, uiMemo) and the scroll model's fields come from ScrollList, the
/// surface fields (itemspos, uiDelayEvent, uiMoveToTop) from WindowedList.
class ui_listbox_ext : public WindowedList {
    TANDREL_TYPE(ui_listbox_ext, ui_defaults)

  public:
    /// The margin beyond the window's top and bottom in which rows are still drawn into the
    /// surface, in pixels (kept within 0 to 4,096).
    double maxLineHeight = 128;
    /// Draws each row instead of the built-in row and gives its height; empty: built-in.
    ExtRowRoutine uiCustomDrawScript;

    ui_listbox_ext();  ///< one empty row, square corners

  protected:
    /// Its base picture, 200 x 210.
    const char* baseImageName() const override { return "ui_listbox_ext"; }
    int tappedRow() override;  ///< the row whose bottom lies past the press
    /// The rows near the window drawn into the surface, its window copied to the screen, then
    /// the title band above the box and the scroll indicators.
    void onDraw(Canvas& canvas) override;

  private:
    /// Lays the rows out and, when `paint`, draws them into the surface.
    void layOutRows(Canvas& canvas, double th, double margin, bool paint);
};

}  // namespace tandrel
