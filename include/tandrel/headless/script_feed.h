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

/// An InputFeed that plays an input script into a world, frame by frame.
class ScriptFeed : public InputFeed {
  public:
    /// Plays `script` into `world`, answers and cancels into `dialog` (dropped without one);
    /// both must outlive the feed. Add it to the world's host to run it.
    ScriptFeed(World& world, InputScript script, FakeTextDialog* dialog = nullptr)
        : world_(world), script_(std::move(script)), dialog_(dialog) {}

    /// Applies every event not yet fed whose frame is at or before the world's frame count.
    void feed() override;

  private:
    World& world_;
    InputScript script_;
    FakeTextDialog* dialog_;
    std::size_t next_ = 0;
};

}  // namespace tandrel
