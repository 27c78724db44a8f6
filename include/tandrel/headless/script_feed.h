#pragma once
// An input script fed to a world: before each frame, every event due at the world's frame
// count, in the script's order; its dialog answers go to `dialog` when one is given. It holds
// references to the world and the dialog, which must outlive it.

#include <cstddef>

#include "tandrel/headless/input_script.h"
#include "tandrel/runtime/world_host.h"

namespace tandrel {

class World;
class FakeTextDialog;

class ScriptFeed : public InputFeed {
  public:
    ScriptFeed(World& world, InputScript script, FakeTextDialog* dialog = nullptr)
        : world_(world), script_(std::move(script)), dialog_(dialog) {}

    void feed() override;

  private:
    World& world_;
    InputScript script_;
    FakeTextDialog* dialog_;
    std::size_t next_ = 0;
};

}  // namespace tandrel
