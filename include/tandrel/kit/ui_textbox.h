#pragma once
// ui_textbox: a one-line value in a box, changed through the platform's text-input dialog: a
// press opens the dialog (or, with an event object, reports the press instead) and a confirmed
// answer replaces the value. No caret, no keys: the edit box reduced to the dialog. The value
// is counted and cut by whole UTF-8 characters. A draw mends, measures and fits only the start
// of the value that the box can show, and keeps what it worked out until that start, the mask,
// the font, the scale or the width changes, so a frame costs what is shown whatever the
// value's length. It owns nothing. A press blocks every control until the next dialog result;
// with an event object, a receiver that opens no text-input dialog ends that block itself
// (releaseDialogBlock, dialog_answer.h).
// Route: a press with an event object raises uiEventNum on its type (no click); a confirmed
// answer raises kAnswered there (dialog_answer.h).

#include <string>

#include "tandrel/kit/detail/text_cells.h"
#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// A one-line value in a box, changed through the platform's text-input dialog.
class ui_textbox : public ui_defaults {
    TANDREL_TYPE(ui_textbox, ui_defaults)

  public:
    static constexpr int kMaskMinimum = 10;  ///< a masked value shows at least this many signs

    int uiGetNumber = 0;  ///< 1 asks the text-input dialog for a whole number rather than a text
    int uiTextLimit = 0;  ///< the most characters the value keeps, cut from the end; 0: no limit

    /// The text as the last draw showed it (masked, fitted, unescaped).
    const std::string& shownText() const { return shown_; }

  protected:
    const char* baseImageName() const override { return "ui_textbox"; }
    /// Blocks every control, then opens the text-input dialog (or, with an event object,
    /// reports the press instead).
    void onPointerPress() override;
    /// Ends the block; a confirmed answer replaces the value, cut to uiTextLimit, and is
    /// reported.
    void onDialogResult(const DialogResult& result) override;
    /// The face and the start of the value that fits, masked with uiPasswordChar.
    void onDraw(Canvas& canvas) override;

  private:
    void applyLimit();
    /// Whether the last fit still holds for the value and settings as they are now.
    bool fitHolds(const Box& b) const;
    void fit(Canvas& canvas, const Box& b);

    std::string shown_;
    TextCells cells_;  ///< of the start of the shown text that the last fit looked at
    /// What the last fit was worked out from, and its result.
    std::string fitStart_;   ///< the start of the value it looked at
    bool fitWhole_ = false;  ///< that start was the whole value
    std::string fitMask_;
    int fitFont_ = -1;
    double fitXscale_ = 0;
    double fitWidth_ = -1;
    std::string drawn_;  ///< shown_ escaped
    double drawnHeight_ = 0;
};

}  // namespace tandrel
