#pragma once
// ui_listbox_horz: a strip of items side by side, each a cell of uiItemWidth holding a picture
// and a caption, scrolled sideways. It can snap to whole items after a drag, select the item
// at the left edge of its window by itself (a carousel) and keep a margin before the first
// item. Items are drawn into an off-screen surface whose window is copied to the screen; a
// tap reaches the event object uiDelayEvent frames later.

#include <functional>
#include <string>

#include "tandrel/kit/windowed_list.h"

namespace tandrel {

class ui_listbox_horz;

/// Draws one item into the surface and returns the width it takes: the listbox, the item's
/// index, its left edge and top (0) on the surface, the height H, the item width tw, the
/// caption, 1 when selected, and the picture id or -1. Items before the window are measured by
/// a call at (0, 0) at drawing opacity 0.
using StripItemRoutine =
    std::function<double(ui_listbox_horz& list, int index, double left, double top, double height,
                         double tw, const std::string& caption, int selected, ImageId picture)>;

/// A strip of pictures with captions side by side, scrolled sideways, snapping or a carousel.
/// Its captions (items), selection (itemindex) and the scroll model's fields come from its
/// bases ScrollList and WindowedList.
class ui_listbox_horz : public WindowedList {
    TANDREL_TYPE(ui_listbox_horz, ui_defaults)

  public:
    /// Each item's picture, by item number; an item past its end, or noImage, has none.
    std::vector<ImageId> sprites{0};
    /// Width of a cell, in pixels; below 1, above 100,000 or not a number draws no item.
    double uiItemWidth = 100;
    int uiSpriteIndex = 0;     ///< frame of every item's picture
    int uiSpriteAlign = 1;     ///< the picture across its cell: 0 left, 1 centred, 2 right
    int uiSpriteAlignV = 0;    ///< the picture down its cell: 0 top, 1 middle, 2 bottom
    double uiSpriteScale = 1;  ///< scale of the pictures; 0 stretches each over its cell
    /// 1 makes a carousel: the item at the window's left edge is the selection at every draw.
    int uiAutoSelect = 0;
    int uiSnapLeft = 0;       ///< 1: a fling ends with a whole item at the left edge
    double uiLeftMargin = 0;  ///< room before the first item, in pixels
    /// @name The drag in x
    /// The scroll model's coordinates along its axis, named for the strip's axis.
    ///@{
    double& mouse_origx = mouse_origy;        ///< the pointer's x at the press
    double& mouse_pressedx = mouse_pressedy;  ///< the pointer's x as the drag last saw it
    ///@}
    /// Draws each item instead of the built-in cell and gives its width; empty: built-in.
    StripItemRoutine uiCustomDrawScript;

    ui_listbox_horz();  ///< one empty item; captions centred at the bottom of their cells

  protected:
    /// Its base picture, 300 x 100.
    const char* baseImageName() const override { return "ui_listbox_horz"; }
    int tappedRow() override;    ///< the item under the press
    void afterFling() override;  ///< with uiSnapLeft, moves the fling's end to a whole item
    /// The items near the window drawn into the surface, its window copied to the screen,
    /// then the outline, the title above the box and the scroll arrows.
    void onDraw(Canvas& canvas) override;

  private:
    /// tw, or 0 when uiItemWidth is not a usable width (then no item is drawn or snapped to).
    double itemWidth() const;
    double leftMargin() const;
    void layOutItems(Canvas& canvas, double tw, bool paint);
    void drawItem(Canvas& canvas, int index, double s, double tw, double height);
    void drawArrows(Canvas& canvas, const Box& b);
};

}  // namespace tandrel
