#include "ui/text/dialog_answer.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "runtime/world.h"
#include "ui/core/ui_defaults.h"

namespace tandrel {

bool wholeNumberText(double n, std::string& out) {
    if (!std::isfinite(n)) return false;
    const double t = std::trunc(n);
    if (t < static_cast<double>(INT_MIN) || t > static_cast<double>(INT_MAX)) return false;
    out = std::to_string(static_cast<int>(t));
    return true;
}

void reportAnswered(ui_defaults& control) {
    if (const TypeInfo* t = control.uiEventObject.type())
        control.world().notifyType(*t, kAnswered, control);
}

double wholeNumberOf(const std::string& value) {
    const double n = std::strtod(value.c_str(), nullptr);
    return std::isfinite(n) ? std::trunc(n) : 0;
}

}  // namespace tandrel
