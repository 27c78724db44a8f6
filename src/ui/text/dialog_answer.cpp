/*
 * Turns a platform dialog's result into a text control's value and brackets the wait for it with a
 * pointer block. A control blocks, opens its request and keeps the id; the result then releases
 * the block, and only a confirmed one with that id can change the value.
 */
#include "ui/text/dialog_answer.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/text_dialog.h"
#include "tandrel/runtime/world.h"
#include "ui/core/pointer_blocks.h"
#include "ui/text/utf8_text.h"

namespace tandrel {

bool wholeNumberText(double n, std::string& out) {
    if (!std::isfinite(n)) return false;
    const double t = std::trunc(n);
    // Casting an out-of-range double to int is undefined, so the limits are compared as doubles;
    // 2147483647.9 is already cut to 2147483647 here and passes.
    if (t < static_cast<double>(INT_MIN) || t > static_cast<double>(INT_MAX)) return false;
    out = std::to_string(static_cast<int>(t));
    return true;
}

bool takeDialogAnswer(const DialogResult& result, int& request, bool number, std::string& value) {
    const bool ours = request != -1 && result.id == request && result.confirmed;
    request = -1;
    if (!ours) return false;
    if (number) return wholeNumberText(result.number, value);
    // An empty answer keeps the text, but it is still a confirmed one.
    if (std::string text = cleanUtf8(result.text, true); !text.empty()) value = std::move(text);
    return true;
}

void blockForDialog(ui_defaults& control) {
    World& w = control.world();
    PointerBlocks& blocks = pointerBlocks(w);
    w.each<ui_defaults>([&](ui_defaults& c) { blocks.block(control, c); });
}

void releaseDialogBlock(ui_defaults& control) {
    pointerBlocks(control.world()).release(control);
}

void reportAnswered(ui_defaults& control) {
    if (const TypeInfo* t = control.uiEventObject.type())
        control.world().notifyType(*t, kAnswered, control);
}

double wholeNumberOf(const std::string& value) {
    // strtod stops at the first character that does not fit: "12.7abc" ends as 12, "abc" as 0, and
    // "1e999" overflows to infinity and becomes 0.
    const double n = std::strtod(value.c_str(), nullptr);
    return std::isfinite(n) ? std::trunc(n) : 0;
}

}  // namespace tandrel
