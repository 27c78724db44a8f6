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

class ScrollList : public ui_defaults {
  public:
    static constexpr int kRelease = 0;  // notification: release handling
    static constexpr int kWrap = 1;     // notification: wrap uiMemo into items

    std::vector<std::string> items;
    int itemindex = -1;
    std::string uiMemo;
    int uiDrawHeader = 1;
    int uiDrawLines = 1;
    int uiDrawHilite = 1;
    int uiDrawSquare = 0;
    int uiCredits = 0;
    int uiScrollArrows = 1;
    Color uiScrollColor = colors::darkGrey;
    Handle uiComboID = noone;

    double drawy = 0;
    double bottomline = 0;
    int noscroll = 0;
    double lineheight = 24;
    int mouse_move = 0;
    double mouse_origy = 0;
    double mouse_pressedy = 0;
    double mouse_origacross = 0;  // pointer across the axis at that press: a tap stays near it
    std::int64_t mouse_time = 0;
    double flicked = 0;
    int rubberbanding = 0;
    double bandstep = 0;
    double curArrowPulse = 1;
    double curArrowSpeed = 0.05;

    // The row height th: the height of "XgpT" in uiFont times uiYscale, plus 5; never below
    // 1, so that a zero or negative text scale cannot make the tap test divide by zero.
    double rowHeight();
    // Wraps uiMemo into items at the box width and scrolls back to the start.
    void wrapMemo();
    // Ends a drag: a tap picks and reports, a quick drag starts a fling.
    void releaseHandling();
    // The picked row's text, items[itemindex]; nullptr while itemindex names no row.
    const std::string* pickedItem() const;

    void report(ReportWriter& out) const override;

  protected:
    struct Axis {
        bool horizontal = false;
        double flingPerPixel = 3;    // fling start: abs(50 - t + flingPerPixel * m)
        double flingShare = 0.1;     // share of the fling travelled per frame
        double flingEnd = 5;         // the fling stops at or below this speed
        bool exactFlingEnd = false;  // and travels the rest at once
        bool wrapSetsRowHeight = true;
    };
    explicit ScrollList(const Axis& axis) : axis_(axis) {}

    // The row under the press point, before the limits to the rows apply.
    virtual int tappedRow() = 0;
    // The pick report after a tap; this one reports to the event object, the combobox and
    // plays the click at once.
    virtual void reportPick();
    // Runs after a drag release has worked out its fling on a list that can scroll.
    virtual void afterFling() {}
    // Runs in the step right after the wrap of uiMemo.
    virtual void afterMemo() {}

    // Raises the pick on the owning combobox, if there is one.
    void notifyCombo();
    // Pointer coordinate along the list's axis and across it, and the box's size along it.
    double along() const;
    double across() const;
    double extent() const;
    // One step of the scroll indicators' pulse.
    void pulseArrows();
    // --- drawing shared by the lists (list_rows.cpp) ---------------------------------------
    // The rounded background in uiBackColor (when `fill`) and its outline in
    // uiBorderBackColor.
    void drawBack(Canvas& canvas, double x1, double y1, double x2, double y2, bool fill) const;
    // uiTextLabel, when set, centred on the box with its top at y.
    void drawTitle(Canvas& canvas, const Box& b, double y) const;
    // The selected row's four-corner gradient.
    void fillHilite(Canvas& canvas, double x1, double y1, double x2, double y2) const;
    // The built-in row, its top-left corner at (left, top): the highlight, the text trimmed
    // to the width, the row arrow and the separator line.
    void drawTextRow(Canvas& canvas, int index, double left, double top, double width,
                     double th) const;
    // The indicators of rows above and below (frames 5 and 4 of the base image), pulsing,
    // while the list can scroll.
    void drawIndicators(Canvas& canvas, const Box& b);

    // Keeps the scroll state finite, whatever a caller or a bad row size wrote into it.
    void mendScrollState();

    void onPointerPress() override;
    void onPointerHeld() override;
    void onPointerRelease() override;
    void onPointerLeave() override;
    void onWheel(int notches) override;
    void onStep() override;
    void onNotify(int number, Instance& sender) override;

  private:
    // Ends a drag that the list no longer takes the pointer for, as a release that picks
    // nothing.
    void endLostDrag();
    void endDrag(bool mayPick);
    bool overPulled() const;
    void fling();
    void springBack();

    Axis axis_;
    double rowHeight_ = 0;
    int rowHeightFont_ = -1;
};

// A row or item size that a row-drawing routine returned, made safe to lay out: NaN and
// negative sizes count 0, huge ones are capped.
double cleanRowSize(double size);

// Whether a length of rows reaches a size of the box. A box size is a scale times the base
// image and can miss the whole size it was set to by a rounding step, which would turn a list
// exactly as long as its rows into one that scrolls (or back): lengths within a millionth of a
// pixel count as equal.
bool reaches(double length, double size);

}  // namespace tandrel
