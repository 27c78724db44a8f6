#pragma once
// ui_textbox: a one-line value in a box, changed through the platform's text-input dialog: a
// press opens the dialog (or, with an event object, reports the press instead) and a confirmed
// answer replaces the value. No caret, no keys: the edit box reduced to the dialog. The value
// is counted and cut by whole UTF-8 characters. It owns nothing. A press blocks every control
// until the next dialog result; with an event object, a receiver that opens no text-input
// dialog ends that block itself (releaseDialogBlock, dialog_answer.h).

#include <string>

#include "ui/core/ui_defaults.h"
#include "ui/text/text_cells.h"

namespace tandrel {

class ui_textbox : public ui_defaults {
    TANDREL_TYPE(ui_textbox, ui_defaults)

  public:
    static constexpr int kMaskMinimum = 10;  // a masked value shows at least this many signs

    int uiGetNumber = 0;
    int uiTextLimit = 0;  // 0: no limit

    // The text as the last draw showed it (masked, fitted, unescaped).
    const std::string& shownText() const { return shown_; }

  protected:
    const char* baseImageName() const override { return "ui_textbox"; }
    void onPointerPress() override;
    void onDialogResult(const DialogResult& result) override;
    void onDraw(Canvas& canvas) override;

  private:
    void applyLimit();
    std::string shown_;
    TextCells cells_;
};

}  // namespace tandrel
