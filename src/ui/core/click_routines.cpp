/*
 * Keeps a world's callbacks ordered by number and runs them for controls.
 */
#include "tandrel/kit/click_routines.h"

#include "tandrel/runtime/world.h"

namespace tandrel {

void ClickRoutines::set(int number, Routine routine) {
    if (routine)
        routines_[number] = std::move(routine);
    else
        routines_.erase(number);
}

int ClickRoutines::add(Routine routine) {
    // One past the highest number in use, so gaps stay: after 0 and 5 comes 6. A removed highest
    // number is handed out again.
    const int number = routines_.empty() ? 0 : routines_.rbegin()->first + 1;
    set(number, std::move(routine));
    return number;
}

bool ClickRoutines::call(int number, ui_defaults& control, int soundIndex) const {
    auto it = routines_.find(number);
    // An unknown number is reported as false and runs nothing.
    if (it == routines_.end()) return false;
    // A copy, so a routine may replace itself while it runs.
    Routine r = it->second;
    r(control, soundIndex);
    return true;
}

ClickRoutines& clickRoutines(World& world) {
    return world.state<ClickRoutines>();
}

}  // namespace tandrel
