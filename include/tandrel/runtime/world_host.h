#pragma once
/// @file
/// A front end's world and the one order of its frames.

#include <vector>

#include "tandrel/runtime/world.h"

namespace tandrel {

/// Something that gives the world input between frames.
class InputFeed {
  public:
    virtual ~InputFeed() = default;
    /// Gives the input for the coming frame, looking at the world as the last frame left it.
    virtual void feed() = 0;
};

/// A world built from a front end's services, and the one order of every frame: the input
/// feeds (an input script, the autoplay player) in the order they were added, then the world's
/// frame. A front end sets its screen up before frame() and shows the screen after it. The
/// host owns the world; the services, the canvas and the feeds belong to the front end and
/// must outlive the host (or be removed first).
class WorldHost {
  public:
    /// The services must be complete; frames draw into a NullCanvas.
    explicit WorldHost(const Services& services);
    /// The services must be complete; frames draw into `canvas`.
    WorldHost(const Services& services, Canvas& canvas);
    WorldHost(const WorldHost&) = delete;
    WorldHost& operator=(const WorldHost&) = delete;

    /// The world the host owns.
    World& world() { return world_; }
    /// The world, read only.
    const World& world() const { return world_; }

    /// Adds a feed. Feeds run before each frame in the order they were added; adding one twice
    /// adds it once.
    void addFeed(InputFeed& feed);
    /// Stops running a feed; one never added is ignored.
    void removeFeed(InputFeed& feed);

    /// One frame: every feed, then the world's frame.
    void frame();

  private:
    World world_;
    std::vector<InputFeed*> feeds_;
};

}  // namespace tandrel
