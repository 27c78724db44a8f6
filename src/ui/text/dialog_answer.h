#pragma once
// What the text controls send to and take from the platform's text-input dialog, shared by the
// edit box and the textbox.

#include <string>

namespace tandrel {

class ui_defaults;
struct DialogResult;

// Takes the answer to a control's open request (`request`, -1 when none): a confirmed whole
// number when `number`, otherwise a confirmed text, tidied, which keeps `value` when empty.
// True when the answer was taken; the request is closed either way.
bool takeDialogAnswer(const DialogResult& result, int& request, bool number, std::string& value);

// While a text control waits for the platform's dialog every control ignores the pointer: the
// control blocks them all, itself included, as their owner. Every result, whoever's, releases
// that control's own block and nothing else (pointer_blocks.h), so a modal dialog, an open
// list or the on-screen keyboard that blocks too keeps its block.
void blockForDialog(ui_defaults& control);
void releaseDialogBlock(ui_defaults& control);

// The notification a text control raises on its event object after a confirmed answer,
// whatever its uiEventNum; a type-only report with no click sound.
inline constexpr int kAnswered = 0;
void reportAnswered(ui_defaults& control);

// The whole number of a dialog answer as decimal digits; false for an answer that is not a
// finite number or does not fit an int, which the controls then leave alone.
bool wholeNumberText(double number, std::string& out);
// The default of a number dialog: the value's leading number, cut to a whole one; 0 if none.
double wholeNumberOf(const std::string& value);

}  // namespace tandrel
