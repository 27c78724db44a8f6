#include "tandrel/kit/ui_editbox.h"

#include <algorithm>

#include "tandrel/kit/ui_keyboard.h"
#include "tandrel/runtime/keys.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/text_dialog.h"
#include "tandrel/runtime/utf8.h"
#include "tandrel/runtime/world.h"
#include "ui/text/dialog_answer.h"
#include "ui/text/utf8_text.h"

namespace tandrel {

// ============================================================================ editing

int ui_editbox::length() const {
    return static_cast<int>(utf8Length(uiTextValue));
}

void ui_editbox::insertAtCaret(std::string_view text) {
    const int limit = std::max(0, uiTextLimit);
    const int caret = std::clamp(cursor_pos, 0, length());
    // Only what lands before the limit can stay: the rest would be cut from the end at once,
    // so a huge paste is neither cleaned nor kept whole.
    const std::string add =
        cleanUtf8(text, true, static_cast<std::size_t>(std::max(0, limit - caret)));
    uiTextValue.insert(utf8Offset(uiTextValue, static_cast<std::size_t>(caret)), add);
    cursor_pos = caret + static_cast<int>(utf8Length(add));
    tidy();
}

void ui_editbox::tidy() {
    if (needsCleaning(uiTextValue, true)) uiTextValue = cleanUtf8(uiTextValue, true);
    utf8Cut(uiTextValue, static_cast<std::size_t>(std::max(0, uiTextLimit)));
    cursor_pos = std::clamp(cursor_pos, 0, length());
    if (cursor_pos < start_pos) start_pos = cursor_pos;
    if (start_pos < 0) start_pos = 0;
}

void ui_editbox::backspace() {
    if (cursor_pos > 0) {
        const std::size_t at = utf8Offset(uiTextValue, static_cast<std::size_t>(cursor_pos - 1));
        uiTextValue.erase(at, utf8CharLength(uiTextValue, at));
        --cursor_pos;
    }
    if (start_pos > 0) --start_pos;
}

void ui_editbox::editKey(int code) {
    switch (code) {
        case keys::backspace:
            backspace();
            break;
        case keys::del:
            if (cursor_pos >= 0 && cursor_pos < length()) {
                const std::size_t at =
                    utf8Offset(uiTextValue, static_cast<std::size_t>(cursor_pos));
                uiTextValue.erase(at, utf8CharLength(uiTextValue, at));
            }
            break;
        case keys::left:
            if (cursor_pos > 0) --cursor_pos;
            break;
        case keys::right:
            if (cursor_pos < length()) ++cursor_pos;
            break;
        case keys::home:
            cursor_pos = 0;
            start_pos = 0;
            break;
        case keys::end:
            cursor_pos = length();
            break;
        default:
            break;
    }
}

// ============================================================================ focus

void ui_editbox::focusTabOrder(int order) {
    if (order <= 0) return;
    World& w = world();
    w.each<ui_defaults>([&](ui_defaults& c) {
        if (c.uiTabOrder == order) w.notify(c.handle(), kTakeFocus, *this);
    });
}

// ============================================================================ events

void ui_editbox::onCreate() {
    ui_defaults::onCreate();
    textInput(world()).add(*this, *this);
}

void ui_editbox::onStep() {
    if (uiRefresh == 1) uiRefresh = 0;
    if (!hasFocus()) return;
    if (uiPopupKeyboard == 1)
        world().each<ui_keyboard>([](ui_keyboard& k) { k.uiKeyboardShow = 1; });
    // Characters are taken every frame, not only while a key is held: an input method, a
    // phone's keyboard or a fast typist can put them in with no key down by the step.
    takeTyped();
}

void ui_editbox::takeTyped() {
    std::string& typed = world().input().typedText();
    if (typed.empty()) return;
    std::string text;
    text.swap(typed);
    insertAtCaret(text);
}

void ui_editbox::onPointerPress() {
    if (!takesPointer()) return;
    ui_defaults::onPointerPress();
    if (cursor_pos == -1) cursor_pos = length();
    if (set_mouse_pos == -1) set_mouse_pos = world().input().pointerX() - box().left;
    keyboard_lasttab = 0;
    if (uiEventObject.none() && uiInLineEditing == 0)
        openDialog();
    else if (!uiEventObject.none())
        notifyEventObject(Reach::typeOnly);
    world().each<ui_defaults>([](ui_defaults& c) { c.inForm = 1; });
}

void ui_editbox::openDialog() {
    blockForDialog(*this);
    TextDialog& d = world().dialog();
    if (uiGetNumber == 1) {
        uitextboxmsg = d.requestNumber(uiTextLabel, wholeNumberOf(uiTextValue));
    } else {
        uitextboxmsg = d.requestText(uiTextLabel, uiTextValue);
    }
}

void ui_editbox::onKeyDown(int code) {
    if (!hasFocus()) return;
    if (code == keys::tab) {
        const int target = world().input().shift() ? uiTabOrder - 1 : uiTabOrder + 1;
        if (target > 0 && keyboard_lasttab == 0) {
            focusTabOrder(target);
            world().each<ui_editbox>([](ui_editbox& b) { b.keyboard_lasttab = 1; });
        }
    }
    // Characters typed in the same frame as an editing key most likely came first.
    takeTyped();
    // The key acts in the frame it goes down, then every repeat_delay frames while held.
    lastKey_ = code;
    lastKeyFrame_ = world().frameCount();
    editKey(code);
    tidy();
    repeat_last = repeat_delay;
}

void ui_editbox::onKeyHeld(int code) {
    if (!hasFocus() || code != lastKey_ || lastKeyFrame_ == world().frameCount()) return;
    if (--repeat_last <= 0) {
        editKey(code);
        repeat_last = repeat_delay;
    }
    tidy();
}

void ui_editbox::onKeyUp(int code) {
    if (code == lastKey_) lastKey_ = 0;
    // A tab that moved the focus set the flag on every box, so its press ends for every box:
    // a flag left on the box it came from would swallow the next tab there after the focus
    // came back by another way (a press, the on-screen enter).
    keyboard_lasttab = 0;
    if (!hasFocus()) return;
    repeat_last = 0;
}

void ui_editbox::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    if (number == kTakeFocus) {
        focusHere();
        cursor_pos = length();
    } else if (number == kKeyboardPress) {
        if (keyboard_press.empty()) return;
        std::string press;
        press.swap(keyboard_press);
        if (press == std::string_view(kBack)) {
            backspace();
        } else if (press == std::string_view(kEnter)) {
            focusTabOrder(uiTabOrder + 1);
        } else {
            if (cursor_pos < 0) cursor_pos = length();
            insertAtCaret(press);
        }
        tidy();
    }
}

void ui_editbox::onDialogResult(const DialogResult& result) {
    releaseDialogBlock(*this);
    if (takeDialogAnswer(result, uitextboxmsg, uiGetNumber == 1, uiTextValue)) {
        modified = 1;
        reportAnswered(*this);
    }
}

void ui_editbox::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("cursor_pos", static_cast<double>(cursor_pos));
    out.add("start_pos", static_cast<double>(start_pos));
    out.add("isFocused", static_cast<double>(isFocused));
    out.add("uiTextLabel", uiTextLabel);
}

}  // namespace tandrel
