#pragma once
// ui_label: a text on one line when it fits, otherwise word-wrapped over several lines, with
// an optional rounded background, outlines and a drop shadow around the letters. It shows the
// pulse and wobble by scaling and rotating its text, reports nothing and never takes the focus.

#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// A text on one line, or word-wrapped over several, with optional outlines and shadow.
/// Its box is its base picture's width (100 pixels) until uiSetWidth gives it another.
class ui_label : public ui_defaults {
    TANDREL_TYPE(ui_label, ui_defaults)

  public:
    static constexpr int kWrap = 1;  ///< notification: make the lines of the current text

    Color uiBackColor2 = colors::silver;  ///< outlines and shadows
    int multLines = 0;                    ///< 1 while the text is wrapped over several lines
    double uiLineSpacing = 1;             ///< pixels between lines
    /// 1 centres wrapped lines in the box as a one-line text is; 0 starts them at its top.
    int uiCenterWrap = 1;
    int uiDrawOutlines = 0;  ///< outline width around the letters, in pixels; 0 none
    int uiDrawShadows = 0;   ///< drop-shadow depth below right of the letters, in pixels; 0 none
    std::vector<std::string> items{std::string()};  ///< the lines of the wrapped text
    int numitems = 1;                               ///< the number of lines
    /// The text that the lines were made from: a new uiTextValue is wrapped at the next draw.
    std::string lasttext;

    /// No face, never focused.
    ui_label() {
        uiDrawBackColor = 0;
        canfocus = 0;
    }

    /// Word-wraps uiTextValue into items at the box width and sets uiCurHeight.
    void wrap();

  protected:
    const char* baseImageName() const override { return "ui_label"; }
    void onNotify(int number, Instance& sender) override;
    /// Wraps a changed text (when it is wider than the box), then draws the face and the
    /// lines with their outlines and shadows, scaled and rotated by the pulse and wobble.
    void onDraw(Canvas& canvas) override;

  private:
    /// Height of "XgpT" in uiFont, measured again only when the font changes.
    double lineHeight(Canvas& canvas);
    double lineHeight_ = 0;
    int lineHeightFont_ = -1;
};

}  // namespace tandrel
