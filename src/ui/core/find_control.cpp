/*
 * Finds a control by name in a walk over the world's ui_defaults instances; with duplicate names
 * the first one visited wins.
 */
#include "tandrel/kit/find_control.h"

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

ui_defaults* findControl(World& world, std::string_view name) {
    ui_defaults* found = nullptr;
    world.each<ui_defaults>([&](ui_defaults& c) {
        if (!found && c.uiControlName == name) found = &c;
    });
    return found;
}

Handle findControlHandle(World& world, std::string_view name) {
    ui_defaults* c = findControl(world, name);
    // No match gives noone.
    return c ? c->handle() : noone;
}

}  // namespace tandrel
