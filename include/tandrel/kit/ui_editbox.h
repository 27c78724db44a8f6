#pragma once
// ui_editbox: one line of text that the user types into. It keeps a caret and a horizontal
// scroll, takes the platform's typed characters (and pastes) and the on-screen keyboard's keys,
// repeats held editing keys, masks its text with uiPasswordChar, draws uiTextLabel to its left
// and passes the focus along uiTabOrder (tab, shift and tab, the on-screen enter). With
// uiInLineEditing 0 a press hands the entry to the platform's text-input dialog instead.
// Typing in place without the kit's keyboard (uiPopupKeyboard 0), it is a text-input field:
// focused, it wants the device's own keyboard (runtime/text_input.h).
// Text is whole UTF-8 characters throughout: counted, cut and walked by code points, and
// anything invalid is replaced before it is kept. It owns nothing; it works as well as the
// child (uiAnchor) of another control as on its own.
// Routes: tab, shift and tab, and the on-screen enter raise kTakeFocus on every control of the
// next (or previous) uiTabOrder; an edit box there takes the focus as a press would and puts
// its caret at the end. The on-screen keyboard hands its keys over with kKeyboardPress. A
// press with an event object raises uiEventNum on its type (no click); a confirmed dialog
// answer raises kAnswered there (dialog_answer.h).

#include <cstdint>
#include <string>

#include "tandrel/kit/detail/text_cells.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/text_input.h"

namespace tandrel {

class ui_editbox : public ui_defaults, public TextInputField {
    TANDREL_TYPE(ui_editbox, ui_defaults)

  public:
    static constexpr int kTakeFocus = 0;      ///< focus here, caret at the end
    static constexpr int kKeyboardPress = 1;  ///< take keyboard_press from the on-screen keyboard

    /// What the on-screen keyboard hands over besides characters.
    static constexpr const char* kBack = "back";
    static constexpr const char* kEnter = "enter";

    int uiInLineEditing = 1;
    int uiGetNumber = 0;
    int uiTextLimit = 999;
    Color uiFocusColor = colors::grey;
    Color uiFocusTextColor = colors::white;
    Color uiLabelTextColor = colors::white;
    Color uiCursorColor = colors::white;
    double uiCursorWidth = 6;
    int uiPopupKeyboard = 1;

    /// Editing state; positions count characters.
    int cursor_pos = -1;
    int start_pos = 0;
    double set_mouse_pos = -1;
    int repeat_delay = 2;
    int repeat_last = 0;
    int keyboard_lasttab = 0;
    std::string keyboard_press;
    double curCursorPulse = 1;
    double curCursorSpeed = 0.05;

    ui_editbox() {
        uiTextColor = colors::black;
        inForm = 1;
    }

    /// Inserts text at the caret, moves the caret past it and tidies: typed characters, the
    /// on-screen keyboard's keys and pastes all come this way. Control characters (line
    /// breaks among them) are dropped; the limit drops from the end.
    void insertAtCaret(std::string_view text);
    /// Holds the invariants 0 <= start_pos <= cursor_pos <= length <= uiTextLimit.
    void tidy();
    /// Length of the text in characters.
    int length() const;
    bool hasFocus() const { return isFocused == 1; }
    /// The characters now drawn (masked, unescaped), as the last draw found them.
    const std::string& shownText() const { return shown_; }

    bool wantsTextInput() const override { return hasFocus() && typesWithOwnKeys(); }
    bool wantsTextInputOnPress() const override { return takesPointer() && typesWithOwnKeys(); }

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_editbox"; }
    void onCreate() override;
    void onStep() override;
    void onPointerPress() override;
    void onKeyDown(int code) override;
    void onKeyHeld(int code) override;
    void onKeyUp(int code) override;
    void onNotify(int number, Instance& sender) override;
    void onDialogResult(const DialogResult& result) override;
    void onDraw(Canvas& canvas) override;

  private:
    /// Types in place, with the device's keys rather than the kit's keyboard.
    bool typesWithOwnKeys() const { return uiInLineEditing == 1 && uiPopupKeyboard == 0; }
    void editKey(int code);
    void takeTyped();
    void backspace();
    void focusTabOrder(int order);
    void openDialog();
    /// The scroll, the visible part and a pending press's caret for room w (draw steps 4, 5).
    void layOut(double room);
    void drawCaret(Canvas& canvas, const Box& b);
    void drawLabel(Canvas& canvas, const Box& b, double xWidth);

    TextCells cells_;
    std::string shown_;
    int lastKey_ = 0;  ///< the key that repeats: the last one to go down, while held
    std::int64_t lastKeyFrame_ = -1;
};

}  // namespace tandrel
