#pragma once
// ui_checkgroup: a fixed column of captions, each with a tick square. In single-choice mode
// (uiMultiSelect 0) the tick follows itemindex, the row last pressed; with several ticks
// allowed each press flips its row's entry in itemschecked. A press acts at once and reports
// uiEventNum to an object type (a type-only reporter), then plays its click (10 on itself). It
// owns nothing.

#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/word_wrap.h"

namespace tandrel {

/// A column of captions with tick squares: one choice, or several ticks (uiMultiSelect 1).
class ui_checkgroup : public ui_defaults {
    TANDREL_TYPE(ui_checkgroup, ui_defaults)

  public:
    std::vector<std::string> items{"Items Not Set"};  ///< the rows' captions, top to bottom
    /// One flag per row; a row past its end reads as not ticked, and its first press fills the
    /// list up to it.
    std::vector<int> itemschecked{0};
    int itemindex = -1;      ///< the row pressed last (the choice of single-choice mode); -1 none
    double lineheight = 24;  ///< row height in pixels: the box height by the rows, at every draw

    /// Rows drawn and pressed: an empty items list still counts as one row.
    int rowCount() const { return items.empty() ? 1 : static_cast<int>(items.size()); }
    /// Whether a row's tick square is drawn ticked.
    bool isTicked(int row) const;

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_checkgroup"; }
    void onPointerPress() override;  ///< ticks the row under the pointer and reports
    /// The title band above the box (uiTextLabel), the frame, and each row's caption and tick.
    void onDraw(Canvas& canvas) override;

  private:
    void drawTitle(Canvas& canvas, const Box& b);
    std::vector<TrimmedText> captions_;
};

}  // namespace tandrel
