#pragma once
// An input script fed to a world: before each frame, every event due at the world's frame
// count, in the script's order. It holds a reference to the world, which must outlive it.

#include <cstddef>

#include "platform/headless/input_script.h"
#include "runtime/world_host.h"

namespace tandrel {

class World;

class ScriptFeed : public InputFeed {
  public:
    ScriptFeed(World& world, InputScript script) : world_(world), script_(std::move(script)) {}

    void feed() override;

  private:
    World& world_;
    InputScript script_;
    std::size_t next_ = 0;
};

}  // namespace tandrel
