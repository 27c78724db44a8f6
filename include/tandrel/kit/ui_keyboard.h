#pragma once
// ui_keyboard: a touch keyboard across the bottom of the screen, built from animated buttons:
// three rows of character keys in a lower-case, a shifted and a symbols set, plus shift,
// space, the set key, backspace, enter and hide. It slides up while an edit box has the focus,
// slides the screen up when that box would lie under it (and back by the same amount), hands
// every key to the focused edit box and slides away when the focus leaves the edit boxes.
// It owns its keys: they are made with its layout and destroyed with it or with the room.
// Route of a key, in order: the key's completed press raises kKeyPressed on the board (its
// event object; the key is the sender); the board sets the focused edit box's keyboard_press
// and raises ui_editbox::kKeyboardPress on it; after an enter (which moves the focus along the
// tab order) the board raises kReportEnter on itself, which raises uiEventNum on its event
// object; last the key plays its click (10 on itself).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class ui_button_ani;
class ui_editbox;

/// A touch keyboard across the bottom of the screen that types into the focused edit box.
/// Its settings (uiRow to uiBackColor2) are read when the keys are laid out in the first step
/// or at kLayOut; their sizes and positions are pixels of an 800 x 600 room, scaled to the
/// room the keyboard was made in.
class ui_keyboard : public ui_defaults {
    TANDREL_TYPE(ui_keyboard, ui_defaults)

  public:
    static constexpr int kKeyPressed = 0;   ///< from a key; the sender is the key
    static constexpr int kLayOut = 1;       ///< notification: make the keys afresh
    static constexpr int kHide = 2;         ///< notification: slide the board away
    static constexpr int kRelabel = 3;      ///< notification: label the keys for curState
    static constexpr int kShow = 4;         ///< notification: slide the board up
    static constexpr int kDestroyKeys = 5;  ///< notification: destroy the keys
    /// Notification after an enter: raises uiEventNum on the event object.
    static constexpr int kReportEnter = 6;

    /// @name Key names
    /// The keys' uiControlName: every character key and the space bar are "key".
    ///@{
    static constexpr const char* kCharKey = "key";     ///< a character key or the space bar
    static constexpr const char* kBackKey = "back";    ///< deletes before the caret
    static constexpr const char* kEnterKey = "enter";  ///< on to the next box, then reported
    static constexpr const char* kShiftKey = "shift";  ///< one shifted letter; twice quickly locks
    static constexpr const char* kStateKey = "state";  ///< between letters and symbols
    static constexpr const char* kHideKey = "hide";    ///< slides the board away
    ///@}

    /// @name Icons
    /// Frames of the picture "ui_keyboard_icons", shown on the keys whose label is empty.
    ///@{
    static constexpr int kHideIcon = 4;   ///< the hide key's icon
    static constexpr int kBackIcon = 6;   ///< the back key's icon
    static constexpr int kEnterIcon = 7;  ///< the enter key's icon
    static constexpr int kShiftIcon = 8;  ///< the shift key's icon
    ///@}

    /// The three rows of character keys, lower case; the key count of each row comes from it.
    std::array<std::string, 3> uiRow{"qwertyuiop", "asdfghjkl", "zxcvbnm,."};
    /// The rows shifted, a character for each key of uiRow.
    std::array<std::string, 3> uiRowShift{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM<>"};
    /// The rows of symbols, a character for each key of uiRow.
    std::array<std::string, 3> uiRowAlt{"1234567890", "!@$%&-+()", "[]~\\/:;'\"_=?"};
    std::array<double, 3> uiRowStartX{10, 30, 130};   ///< each row's first key's left edge
    std::array<double, 3> uiRowSpacingX{10, 10, 10};  ///< the gap between the keys of a row
    /// Each of the four rows' top in room pixels, worked out by the layout.
    std::array<double, 4> uiRowStartY{1, 1, 1, 1};
    double uiKeyboardHeight = 270;      ///< the board's height
    double linespacing = 5;             ///< the gap above each row
    std::string uiStateStr = "?123";    ///< the state key's label with letters showing
    std::string uiStateStrAlt = "ABC";  ///< the state key's label with symbols showing
    ///@{
    /// Labels of the back, enter, shift and hide keys; empty shows the key's icon.
    std::string uiBackStr, uiEnterStr, uiShiftStr, uiHideStr;
    ///@}
    /// The keys' depth; the board lies one above it, behind them.
    double uiSetDepth = -99999;
    Color uiKeyBackColor = 12632256;            ///< a character key's face (silver)
    Color uiKeyBackColor2 = 12632256;           ///< a character key's face edge
    Color uiKeyTextColor = colors::black;       ///< a character key's label
    Color uiKeyDownColor = colors::yellow;      ///< a character key while down
    Color uiSKeyBackColor = colors::darkGrey;   ///< a special key's face
    Color uiSKeyBackColor2 = colors::darkGrey;  ///< a special key's face edge
    Color uiSKeyTextColor = colors::yellow;     ///< a special key's label
    Color uiSKeyDownColor = 8421376;            ///< a special key while down (teal)
    Color uiBackColor2 = colors::navy;          ///< the board's face edge

    /// @name Requests
    /// Consumed in the next step. A focused edit box with uiPopupKeyboard 1 asks to be shown
    /// every step.
    ///@{
    int uiKeyboardShow = 0;  ///< 1 shows the board (after its hide key, only on a new focus)
    int uiKeyboardHide = 0;  ///< 1 hides the board
    ///@}

    int curState = 0;  ///< 0 lower case, 1 shifted, 2 symbols
    int cap_lock = 0;  ///< 1 while shift is locked: two shift presses within half a second
    /// The last shift press on the microsecond clock; long ago at first, so the first shift
    /// never locks.
    std::int64_t last_stime = INT64_MIN / 2;
    double guiSlide = 0;  ///< how far the screen slid up for the focused box, in pixels
    int initkeys = 1;     ///< 1 until the first step has laid the keys out
    ///@{
    /// The scale of the room to the 800 x 600 design, across and down.
    double xfc = 1, yfc = 1;
    ///@}
    ///@{
    /// The board's top when up and its height, in room pixels.
    double boardy = 0, boardh = 0;
    ///@}
    std::vector<Handle> buttons;  ///< the character keys, row by row; the board owns them
    int numkeys = 0;              ///< the number of character keys
    ///@{
    /// The space bar and the special keys; the board owns them.
    Handle shift_key = noone, space_key = noone, state_key = noone, back_key = noone,
           enter_key = noone, hide_key = noone;
    ///@}

    /// A blue board, never focused, sliding in 20 frames.
    ui_keyboard() {
        uiBackColor = colors::blue;
        uiDrawBackColor = 1;
        canfocus = 0;
        uiEaseMoveDur = 20;
    }

    /// Up, or on its way up: shown until hidden.
    bool shown() const { return shown_; }
    /// The focused control when it is an edit box itself (not a type derived from it) that
    /// types with the board (uiPopupKeyboard 1).
    ui_editbox* focusedEditbox() const;

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_keyboard"; }
    /// Lays the keys out in the first step; then takes the requests and follows the focus.
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;  ///< the board's face; a locked shift shown down
    void onDestroy() override;             ///< slides the screen back if up, and destroys the keys
    void onRoomEnd() override;             ///< destroys the keys

  private:
    void layOut();
    void show();
    void hide();
    void relabel();
    void keepInSight(const ui_defaults& box);
    /// How far the screen slides for a box to stay in sight above the board, with room to
    /// spare: 0 or less when it is in sight unslid.
    double slideFor(const ui_defaults& box) const;
    /// Slides every control that slides to `slide` above its start, and keeps them for the
    /// hide to send back.
    void slideScreen(double slide);
    /// Blocks every control but its own parts whose box overlaps `covered`, until the hide.
    void blockUnder(const Box& covered);
    void destroyKeys();
    void keyPressed(const ui_defaults& key);
    void hand(ui_editbox& box, const std::string& press);
    ui_button_ani& makeKey(double kx, double ky, double w, double h, const char* name,
                           bool special);
    /// Controls that a slide moves: not the keyboard's own, not those that follow an anchor.
    bool slides(const ui_defaults& c) const;
    bool ownPart(const ui_defaults& c) const;

    bool shown_ = false;
    /// Put away by its hide key: the focused box's requests wait for the focus to be taken again.
    bool dismissed_ = false;
    std::vector<Handle> slid_;  ///< what the last slide moved; hiding sends it back to its start
};

}  // namespace tandrel
