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

class ui_keyboard : public ui_defaults {
    TANDREL_TYPE(ui_keyboard, ui_defaults)

  public:
    static constexpr int kKeyPressed = 0;  ///< from a key; the sender is the key
    static constexpr int kLayOut = 1;
    static constexpr int kHide = 2;
    static constexpr int kRelabel = 3;
    static constexpr int kShow = 4;
    static constexpr int kDestroyKeys = 5;
    static constexpr int kReportEnter = 6;

    /// Key names (uiControlName): every character key and space is "key".
    static constexpr const char* kCharKey = "key";
    static constexpr const char* kBackKey = "back";
    static constexpr const char* kEnterKey = "enter";
    static constexpr const char* kShiftKey = "shift";
    static constexpr const char* kStateKey = "state";
    static constexpr const char* kHideKey = "hide";

    /// Frames of the icon picture, for the keys whose label is empty.
    static constexpr int kHideIcon = 4;
    static constexpr int kBackIcon = 6;
    static constexpr int kEnterIcon = 7;
    static constexpr int kShiftIcon = 8;

    /// Settings, read when the keys are laid out in the first step.
    std::array<std::string, 3> uiRow{"qwertyuiop", "asdfghjkl", "zxcvbnm,."};
    std::array<std::string, 3> uiRowShift{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM<>"};
    std::array<std::string, 3> uiRowAlt{"1234567890", "!@$%&-+()", "[]~\\/:;'\"_=?"};
    std::array<double, 3> uiRowStartX{10, 30, 130};
    std::array<double, 3> uiRowSpacingX{10, 10, 10};
    std::array<double, 4> uiRowStartY{1, 1, 1, 1};
    double uiKeyboardHeight = 270;
    double linespacing = 5;
    std::string uiStateStr = "?123";
    std::string uiStateStrAlt = "ABC";
    std::string uiBackStr, uiEnterStr, uiShiftStr, uiHideStr;
    double uiSetDepth = -99999;
    Color uiKeyBackColor = 12632256;  ///< silver
    Color uiKeyBackColor2 = 12632256;
    Color uiKeyTextColor = colors::black;
    Color uiKeyDownColor = colors::yellow;
    Color uiSKeyBackColor = colors::darkGrey;
    Color uiSKeyBackColor2 = colors::darkGrey;
    Color uiSKeyTextColor = colors::yellow;
    Color uiSKeyDownColor = 8421376;  ///< teal
    Color uiBackColor2 = colors::navy;

    /// Requests, consumed in the next step.
    int uiKeyboardShow = 0;
    int uiKeyboardHide = 0;

    /// Running state.
    int curState = 0;  ///< 0 lower case, 1 shifted, 2 symbols
    int cap_lock = 0;
    std::int64_t last_stime = INT64_MIN / 2;  ///< long ago: the first shift never locks
    double guiSlide = 0;
    int initkeys = 1;
    double xfc = 1, yfc = 1;
    double boardy = 0, boardh = 0;
    std::vector<Handle> buttons;
    int numkeys = 0;
    Handle shift_key = noone, space_key = noone, state_key = noone, back_key = noone,
           enter_key = noone, hide_key = noone;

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
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;
    void onDestroy() override;
    void onRoomEnd() override;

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
