#pragma once

#include <string_view>

#include "tandrel/runtime/types.h"

namespace tandrel {

class World;
class ui_defaults;

/// The first active control with this uiControlName, or nullptr.
ui_defaults* findControl(World& world, std::string_view name);
/// The handle of the control that findControl finds, or noone.
Handle findControlHandle(World& world, std::string_view name);

}  // namespace tandrel
