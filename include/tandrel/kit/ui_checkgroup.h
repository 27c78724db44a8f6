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

class ui_checkgroup : public ui_defaults {
    TANDREL_TYPE(ui_checkgroup, ui_defaults)

  public:
    std::vector<std::string> items{"Items Not Set"};
    /// One flag per row; a row past its end reads as not ticked, and its first press fills the
    /// list up to it.
    std::vector<int> itemschecked{0};
    int itemindex = -1;
    double lineheight = 24;  ///< worked out at every draw

    /// Rows drawn and pressed: an empty items list still counts as one row.
    int rowCount() const { return items.empty() ? 1 : static_cast<int>(items.size()); }
    /// Whether a row's tick square is drawn ticked.
    bool isTicked(int row) const;

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_checkgroup"; }
    void onPointerPress() override;
    void onDraw(Canvas& canvas) override;

  private:
    void drawTitle(Canvas& canvas, const Box& b);
    std::vector<TrimmedText> captions_;
};

}  // namespace tandrel
