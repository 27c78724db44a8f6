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

/// A line of text that the user types into, with a caret, in place or through the text dialog.
class ui_editbox : public ui_defaults, public TextInputField {
    TANDREL_TYPE(ui_editbox, ui_defaults)

  public:
    static constexpr int kTakeFocus = 0;      ///< focus here, caret at the end
    static constexpr int kKeyboardPress = 1;  ///< take keyboard_press from the on-screen keyboard

    /// @name What the on-screen keyboard hands over besides characters
    ///@{
    static constexpr const char* kBack = "back";    ///< delete the character before the caret
    static constexpr const char* kEnter = "enter";  ///< on to the next box of the tab order
    ///@}

    /// 1 types in place; 0 makes a press open the platform's text-input dialog instead.
    int uiInLineEditing = 1;
    /// 1 asks the text-input dialog for a whole number rather than a text.
    int uiGetNumber = 0;
    int uiTextLimit = 999;  ///< the most characters the value keeps; more are cut from the end
    Color uiFocusColor = colors::grey;       ///< the face while focused (uiBackColor otherwise)
    Color uiFocusTextColor = colors::white;  ///< the text while focused (uiTextColor otherwise)
    Color uiLabelTextColor = colors::white;  ///< uiTextLabel, drawn right-aligned left of the box
    Color uiCursorColor = colors::white;     ///< the caret
    double uiCursorWidth = 6;                ///< the caret's width, in pixels
    /// 1: focused, the box calls up the kit's on-screen keyboard (ui_keyboard); 0 it wants the
    /// device's own keys.
    int uiPopupKeyboard = 1;

    /// @name Editing state
    /// Positions count characters, not bytes.
    ///@{
    int cursor_pos = -1;  ///< the caret, before this character; -1 until first placed
    int start_pos = 0;    ///< the first character shown: the horizontal scroll
    /// A press's x from the box's left edge, waiting for the next draw to place the caret
    /// there; -1 none.
    double set_mouse_pos = -1;
    int repeat_delay = 2;  ///< frames between repeats of a held editing key
    int repeat_last = 0;   ///< frames left to the next repeat
    /// 1 on every box after a tab moved the focus, until the key goes up: one tab, one move.
    int keyboard_lasttab = 0;
    /// The on-screen keyboard's key waiting to be taken (kKeyboardPress): a character, kBack
    /// or kEnter.
    std::string keyboard_press;
    double curCursorPulse = 1;     ///< the caret's opacity now; it pulses between 0.3 and 1
    double curCursorSpeed = 0.05;  ///< the pulse's step a frame
    ///@}

    /// Black text, a form control.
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
    bool hasFocus() const { return isFocused == 1; }  ///< whether it holds the focus
    /// The characters now drawn (masked, unescaped), as the last draw found them.
    const std::string& shownText() const { return shown_; }

    /// Focused and typing in place with the device's keys.
    bool wantsTextInput() const override { return hasFocus() && typesWithOwnKeys(); }
    /// Takes the pointer and types in place with the device's keys.
    bool wantsTextInputOnPress() const override { return takesPointer() && typesWithOwnKeys(); }

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_editbox"; }
    void onCreate() override;  ///< registers the box as a text-input field of the world
    /// Focused, calls up the on-screen keyboard (uiPopupKeyboard 1) and takes the characters
    /// typed this frame.
    void onStep() override;
    /// Takes the focus and marks where the caret goes; with an event object it reports the
    /// press, else with uiInLineEditing 0 it opens the text-input dialog.
    void onPointerPress() override;
    void onKeyDown(int code) override;  ///< an editing key (or tab) acts once
    void onKeyHeld(int code) override;  ///< the last editing key down repeats
    void onKeyUp(int code) override;    ///< ends the key's repeat and the tab's press
    void onNotify(int number, Instance& sender) override;
    /// A confirmed answer of its text-input dialog replaces the value and is reported.
    void onDialogResult(const DialogResult& result) override;
    /// Scrolls to the caret, then draws the face, the shown text, the caret and the label.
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
