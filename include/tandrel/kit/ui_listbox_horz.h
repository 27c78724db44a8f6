#pragma once
// ui_listbox_horz: a strip of items side by side, each a cell of uiItemWidth holding a picture
// and a caption, scrolled sideways. It can snap to whole items after a drag, select the item
// at the left edge of its window by itself (a carousel) and keep a margin before the first
// item. Items are drawn into an off-screen surface whose window is copied to the screen; a
// tap reaches the event object uiDelayEvent frames later.

#include <functional>
#include <string>

#include "tandrel/kit/detail/windowed_list.h"

namespace tandrel {

class ui_listbox_horz;

/// Draws one item into the surface and returns the width it takes: the listbox, the item's
/// index, its left edge and top (0) on the surface, the height H, the item width tw, the
/// caption, 1 when selected, and the picture id or -1. Items before the window are measured by
/// a call at (0, 0) at drawing opacity 0.
using StripItemRoutine =
    std::function<double(ui_listbox_horz& list, int index, double left, double top, double height,
                         double tw, const std::string& caption, int selected, ImageId picture)>;

class ui_listbox_horz : public WindowedList {
    TANDREL_TYPE(ui_listbox_horz, ui_defaults)

  public:
    std::vector<ImageId> sprites{0};
    double uiItemWidth = 100;
    int uiSpriteIndex = 0;
    int uiSpriteAlign = 1;
    int uiSpriteAlignV = 0;
    double uiSpriteScale = 1;
    int uiAutoSelect = 0;
    int uiSnapLeft = 0;
    double uiLeftMargin = 0;
    /// The drag's pointer x: the scroll model's coordinate along the axis.
    double& mouse_origx = mouse_origy;
    double& mouse_pressedx = mouse_pressedy;
    StripItemRoutine uiCustomDrawScript;

    ui_listbox_horz();

  protected:
    const char* baseImageName() const override { return "ui_listbox_horz"; }
    int tappedRow() override;
    void afterFling() override;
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
