#pragma once
// What the text controls send to and take from the platform's text-input dialog, shared by the
// edit box and the textbox.

#include <string>

namespace tandrel {

// The whole number of a dialog answer as decimal digits; false for an answer that is not a
// finite number or does not fit an int, which the controls then leave alone.
bool wholeNumberText(double number, std::string& out);
// The default of a number dialog: the value's leading number, cut to a whole one; 0 if none.
double wholeNumberOf(const std::string& value);

}  // namespace tandrel
