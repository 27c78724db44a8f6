#pragma once
// What the horizontal and the extended listbox add to the scroll model: an off-screen surface
// that the rows are drawn into and whose window is copied to the screen (so rows are clipped
// cleanly at the edges), the far edge of every row for the tap test, a report to the event
// object some frames after the tap, and a flag that sends the list back to its start. The
// surface is made again when the platform lost it or the box outgrew it, and freed at destroy
// and at room end.
// Route of a tap: kRelease on the list itself as in scroll_list.h; then uiEventNum on the
// combobox (uiComboID) and the click (10 on itself) at once, and frame timer 0, uiDelayEvent
// frames later, raises uiEventNum on the event object.

#include <vector>

#include "tandrel/kit/detail/row_window.h"
#include "tandrel/kit/scroll_list.h"

namespace tandrel {

/// The off-screen surface, the rows' far edges and the delayed report that ui_listbox_horz and
/// ui_listbox_ext add to ScrollList; not an object type.
class WindowedList : public ScrollList {
  public:
    /// Each row's far edge along the axis, in pixels from the first row's near edge, laid out
    /// at each draw; a tap picks the first row whose far edge lies past it.
    std::vector<double> itemspos{0.0};
    /// Frames from a tap to the report to the event object (frame timer 0), at least 1; the
    /// combobox and the click hear it at once.
    int uiDelayEvent = 1;
    /// Request: 1 scrolls back to the start at the next step, which sets it back to 0.
    int uiMoveToTop = 0;
    /// The surface the rows are drawn into; noImage before the first draw. Owned: made again
    /// when the platform lost it or the box outgrew it, freed at destroy and at room end.
    ImageId CurSurface = noImage;

  protected:
    /// Takes the derived list's axis and fling constants.
    using ScrollList::ScrollList;

    /// The first row whose far edge lies beyond p; itemindex when there is none (p past the
    /// last row).
    int rowAt(double p) const;
    /// Makes the surface if there is none or it is smaller than width by height (sides the
    /// powers of two not below them) and directs drawing into it, cleared to transparent with
    /// texture filtering off. False when the platform cannot make it: nothing is drawn then.
    bool beginSurface(Canvas& canvas, double width, double height);
    /// Filtering back on, drawing back to the screen, and the part (sx, sy, w, h) of the
    /// surface copied to (x, y).
    void endSurface(Canvas& canvas, double sx, double sy, double w, double h, double x, double y);
    void freeSurface();  ///< frees the surface, if there is one
    /// Calls a row-drawing routine at drawing opacity 0, to learn a row's size (cleanRowSize),
    /// and puts back the opacity in force: that is uiAlpha, or a half for a disabled or blocked
    /// list, which putting back uiAlpha would have drawn at full opacity from the first row
    /// measured on.
    template <class F>
    double measureInvisibly(Canvas& canvas, F&& call) {
        const double alpha = canvas.alpha();
        canvas.setAlpha(0);
        const double size = cleanRowSize(call());
        canvas.setAlpha(alpha);
        return size;
    }

    /// Tells the combobox and plays the click at once, and sets frame timer 0 to tell the
    /// event object uiDelayEvent frames later.
    void reportPick() override;
    void afterMemo() override;         ///< carries out uiMoveToTop
    void onTimer(int index) override;  ///< timer 0: the delayed report to the event object
    void onDestroy() override;         ///< frees the surface
    void onRoomEnd() override;         ///< frees the surface

    RowWindow window_;  ///< the rows' layout along the axis, kept from one draw to the next

  private:
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
};

}  // namespace tandrel
