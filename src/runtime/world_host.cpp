/*
 * Joins a world to its input feeds: each frame runs the feeds in the order they were added, then
 * the world, so fresh input counts at once.
 */
#include "tandrel/runtime/world_host.h"

#include <algorithm>

namespace tandrel {

WorldHost::WorldHost(const Services& services) : world_(services) {}

WorldHost::WorldHost(const Services& services, Canvas& canvas) : world_(services) {
    world_.setCanvas(canvas);
}

void WorldHost::addFeed(InputFeed& feed) {
    if (std::find(feeds_.begin(), feeds_.end(), &feed) == feeds_.end()) feeds_.push_back(&feed);
}

void WorldHost::removeFeed(InputFeed& feed) {
    // Needed before a feed dies, since only its address is kept.
    feeds_.erase(std::remove(feeds_.begin(), feeds_.end(), &feed), feeds_.end());
}

void WorldHost::frame() {
    for (InputFeed* f : feeds_) f->feed();
    world_.frame();
}

}  // namespace tandrel
