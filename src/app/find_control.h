#pragma once

#include <string_view>

namespace tandrel {

class World;
class ui_defaults;

// The first active control with this uiControlName, or nullptr.
ui_defaults* findControl(World& world, std::string_view name);

}  // namespace tandrel
