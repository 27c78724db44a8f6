/*
 * Applies script events that are due, late ones included, stopping at the first still to come.
 */
#include "tandrel/headless/script_feed.h"

#include "tandrel/runtime/world.h"

namespace tandrel {

void ScriptFeed::feed() {
    const std::vector<InputEvent>& events = script_.events;
    while (next_ < events.size() && events[next_].frame <= world_.frameCount())
        applyInputEvent(events[next_++], world_.input(), dialog_);
}

}  // namespace tandrel
