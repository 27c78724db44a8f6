#pragma once
// ui_label: a text on one line when it fits, otherwise word-wrapped over several lines, with
// an optional rounded background, outlines and a drop shadow around the letters. It shows the
// pulse and wobble by scaling and rotating its text, reports nothing and never takes the focus.

#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class ui_label : public ui_defaults {
    TANDREL_TYPE(ui_label, ui_defaults)

  public:
    static constexpr int kWrap = 1;  ///< notification: make the lines of the current text

    Color uiBackColor2 = colors::silver;  ///< outlines and shadows
    int multLines = 0;
    double uiLineSpacing = 1;
    int uiCenterWrap = 1;
    int uiDrawOutlines = 0;
    int uiDrawShadows = 0;
    std::vector<std::string> items{std::string()};
    int numitems = 1;
    std::string lasttext;

    ui_label() {
        uiDrawBackColor = 0;
        canfocus = 0;
    }

    /// Word-wraps uiTextValue into items at the box width and sets uiCurHeight.
    void wrap();

  protected:
    const char* baseImageName() const override { return "ui_label"; }
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;

  private:
    /// Height of "XgpT" in uiFont, measured again only when the font changes.
    double lineHeight(Canvas& canvas);
    double lineHeight_ = 0;
    int lineHeightFont_ = -1;
};

}  // namespace tandrel
