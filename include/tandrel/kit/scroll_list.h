#pragma once
// The scroll model that the three list boxes share: a drag that the rows follow one to one,
// a fling timed on the microsecond clock, the spring-back to a scroll limit, the over-pull
// that ends a drag, the wheel and the credits roll; the tap test, the wrap of uiMemo, the
// pick report and the pulse of the scroll indicators. The lists differ in their axis and
// fling constants (Axis) and in the hooks below.
// Route of a tap: the release raises kRelease on the list itself (so do a leave, the wheel and
// an over-pull that end a drag); a tap sets itemindex and reportPick raises uiEventNum on the
// event object, then on the combobox (uiComboID), and plays the click (10 on itself). The
// windowed lists tell the event object later (windowed_list.h). A step with a uiMemo raises
// kWrap on the list itself.

#include <cstdint>
#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// The rows, the selection and the scroll model that the three list boxes share; not an object
/// type (each list names ui_defaults as its parent type).
///
/// A tap sets itemindex, then raises uiEventNum on the event object (an object type only: an
/// instance there hears nothing) and on uiComboID, and plays the click. The windowed lists
/// tell the event object uiDelayEvent frames later (WindowedList).
class ScrollList : public ui_defaults {
  public:
    /// @name Notifications of the lists
    /// Raised on the list itself; they take 0 and 1 of the numbers that are each type's own.
    ///@{
    static constexpr int kRelease = 0;  ///< end the drag: releaseHandling()
    static constexpr int kWrap = 1;     ///< wrap uiMemo into items: wrapMemo()
    ///@}

    /// The rows' texts, first row first (the strip's captions). uiMemo fills it from one text.
    std::vector<std::string> items;
    /// The picked row, from 0; -1 none. Set it to preselect a row. A tap sets it before the
    /// report, to 0 on a list with no rows: read the pick through pickedItem().
    int itemindex = -1;
    /// A text to wrap into items at the box width (text scale 1) at the next step, which empties
    /// it and scrolls back to the start.
    std::string uiMemo;
    /// 1 draws the header band that carries the title: over the top row of a ui_listbox (its
    /// rows start below it), a row high above the box of a ui_listbox_ext. The strip has none.
    int uiDrawHeader = 1;
    /// 1 draws a line in uiBorderBackColor after each row that is not selected: under a row,
    /// right of a strip's item.
    int uiDrawLines = 1;
    /// 1 paints the selected row's band (uiHiliteBackColor to uiHiliteBackColor2) and draws its
    /// text in uiHiliteColor; 0 draws it as any other row.
    int uiDrawHilite = 1;
    /// 1 squares the corners: every draw sets uiRadiusX and uiRadiusY to 0. The windowed lists
    /// start with 1.
    int uiDrawSquare = 0;
    /// 1 rolls the rows toward the end by 0.6 pixels a frame while no drag is on, and back to
    /// the start once the last row is in view: a credits roll.
    int uiCredits = 0;
    /// 1 draws the pulsing indicators of rows beyond either end while the list can scroll.
    int uiScrollArrows = 1;
    Color uiScrollColor = colors::darkGrey;  ///< tint of the scroll indicators
    /// The combobox this list is the drop-down of: a pick raises uiEventNum on it as well. Set
    /// by ui_listbox::openAsDropDown; noone: none. Not owned.
    Handle uiComboID = noone;

    /// Scroll offset along the axis, in pixels: 0 at the start, falling to bottomline at the
    /// end as the rows move up (the strip's left). Beyond either limit while dragged; the list
    /// springs back after. Write 0 to scroll back to the start.
    double drawy = 0;
    /// The lowest offset, worked out at each draw: where the last row comes into full view.
    /// While all rows fit, the room they leave instead (0 or more); drawy then rests at 0.
    double bottomline = 0;
    /// 1 while all rows fit the box, worked out at each draw: drag, fling, wheel and the
    /// scroll indicators are off.
    int noscroll = 0;
    /// The row height of the last draw or memo wrap, in pixels (rowHeight()); the strip sets it
    /// only at a memo wrap.
    double lineheight = 24;
    /// 1 while a drag is on: from a press the list took to its release, a leave or an
    /// over-pull.
    int mouse_move = 0;
    /// The pointer along the axis at the press, in room pixels (y; x on the strip, which names
    /// it mouse_origx). A release within 15 pixels of it is a tap.
    double mouse_origy = 0;
    /// The pointer along the axis as the drag last saw it; each held frame scrolls by the
    /// distance from it.
    double mouse_pressedy = 0;
    /// The pointer across the axis at the press: a tap stays within 15 pixels of it too.
    double mouse_origacross = 0;
    /// Clock time of the press, in microseconds; a drag released within 160 ms of it flings.
    std::int64_t mouse_time = 0;
    /// The distance the fling still travels, in pixels, negative toward the end; each frame
    /// travels a share of it (Axis). 0: no fling.
    double flicked = 0;
    int rubberbanding = 0;  ///< 1 while the list springs back to a scroll limit
    /// The spring-back's step a frame, in pixels: a sixth of the distance at its start plus 2,
    /// never below 2.
    double bandstep = 0;
    double curArrowPulse = 1;  ///< opacity of the scroll indicators now, between 0.3 and 1
    /// Step of curArrowPulse a drawn frame; its sign flips at either end of the swing.
    double curArrowSpeed = 0.05;

    /// The row height th in pixels: the height of "XgpT" in uiFont times uiYscale, plus 5;
    /// never below 1, so that a zero or negative text scale cannot make the tap test divide by
    /// zero.
    double rowHeight();
    /// Wraps uiMemo into items at the box width, empties uiMemo and scrolls back to the start.
    /// The step does it by itself (kWrap) when uiMemo is set.
    void wrapMemo();
    /// Ends a drag, as a release does (kRelease): a tap picks and reports, a quick drag starts
    /// a fling.
    void releaseHandling();
    /// The picked row's text, items[itemindex]; nullptr while itemindex names no row.
    const std::string* pickedItem() const;

    void report(ReportWriter& out) const override;  ///< adds itemindex, drawy and lineheight

  protected:
    /// What tells the three lists' scrolling apart, set by each list's constructor.
    struct Axis {
        bool horizontal = false;  ///< true: the axis runs across (the pointer's x), false down
        /// Fling start: abs(50 - t + flingPerPixel * m), t the drag's milliseconds and m its
        /// pixels.
        double flingPerPixel = 3;
        double flingShare = 0.1;  ///< share of the fling travelled per frame
        /// The fling stops once flicked is at or below this, in pixels.
        double flingEnd = 5;
        bool exactFlingEnd = false;     ///< true: a stopping fling travels the rest at once
        bool wrapSetsRowHeight = true;  ///< the memo wrap sets lineheight to rowHeight()
    };
    /// Takes the derived list's axis and fling constants.
    explicit ScrollList(const Axis& axis) : axis_(axis) {}

    /// The row under the press point, before the limits to the rows apply.
    virtual int tappedRow() = 0;
    /// The pick report after a tap; this one reports to the event object, the combobox and
    /// plays the click at once.
    virtual void reportPick();
    /// Runs after a drag release has worked out its fling on a list that can scroll.
    virtual void afterFling() {}
    /// Runs at every step, right after the wrap of a pending uiMemo.
    virtual void afterMemo() {}

    /// Raises the pick on the owning combobox, if there is one.
    void notifyCombo();
    double along() const;   ///< the pointer's coordinate along the axis, in room pixels
    double across() const;  ///< the pointer's coordinate across the axis, in room pixels
    double extent() const;  ///< the box's size along the axis, in pixels
    /// One step of the scroll indicators' pulse.
    void pulseArrows();
    // --- drawing shared by the lists (list_rows.cpp) ---------------------------------------
    /// The rounded background in uiBackColor (when `fill`) and its outline in
    /// uiBorderBackColor.
    void drawBack(Canvas& canvas, double x1, double y1, double x2, double y2, bool fill) const;
    /// uiTextLabel, when set, centred on the box with its top at y.
    void drawTitle(Canvas& canvas, const Box& b, double y) const;
    /// The selected row's four-corner gradient.
    void fillHilite(Canvas& canvas, double x1, double y1, double x2, double y2) const;
    /// The built-in row, its top-left corner at (left, top): the highlight, the text trimmed
    /// to the width, the row arrow and the separator line.
    void drawTextRow(Canvas& canvas, int index, double left, double top, double width,
                     double th) const;
    /// The indicators of rows above and below (frames 5 and 4 of the base image), pulsing,
    /// while the list can scroll.
    void drawIndicators(Canvas& canvas, const Box& b);

    /// Keeps the scroll state finite, whatever a caller or a bad row size wrote into it.
    void mendScrollState();

    void onPointerPress() override;    ///< the base's focus taking, then a drag from the pointer
    void onPointerHeld() override;     ///< scrolls with the pointer, unless all rows fit
    void onPointerRelease() override;  ///< raises kRelease on itself
    void onPointerLeave() override;    ///< raises kRelease on itself while a drag is on
    /// Scrolls a tenth of the box a notch, upward toward the start, while the pointer is over
    /// the box and the rows do not all fit.
    void onWheel(int notches) override;
    /// Ends a drag the list no longer takes the pointer for, wraps uiMemo, then the fling, the
    /// credits roll, the spring-back and the end of an over-pulled drag.
    void onStep() override;
    /// kRelease runs releaseHandling(), kWrap wrapMemo().
    void onNotify(int number, Instance& sender) override;

  private:
    /// Ends a drag that the list no longer takes the pointer for, as a release that picks
    /// nothing.
    void endLostDrag();
    void endDrag(bool mayPick);
    bool overPulled() const;
    void fling();
    void springBack();

    Axis axis_;
    double rowHeight_ = 0;
    int rowHeightFont_ = -1;
};

/// A row or item size that a row-drawing routine returned, made safe to lay out: NaN and
/// negative sizes count 0, sizes above 100,000 pixels count 100,000.
double cleanRowSize(double size);

/// Whether a length of rows reaches a size of the box. A box size is a scale times the base
/// image and can miss the whole size it was set to by a rounding step, which would turn a list
/// exactly as long as its rows into one that scrolls (or back): lengths within a millionth of a
/// pixel count as equal.
bool reaches(double length, double size);

}  // namespace tandrel
