#pragma once
// A room: a scene of placed instances with its size, frame rate and two background layers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

class Instance;

struct BackgroundLayer {
    ImageId picture = noImage;
    double xOffset = 0;
    double yOffset = 0;
    double alpha = 1;
    bool tileX = true;  ///< repeat sideways to fill the room
    bool visible = true;
};

/// One instance placed in a room: its position and scale are set first, then its create event
/// runs, then its creation settings.
struct Placement {
    std::function<std::unique_ptr<Instance>()> make;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    std::function<void(Instance&)> settings;
};

struct RoomDef {
    std::string name;
    int width = 800;
    int height = 480;
    int fps = 30;
    Color backgroundColor = colors::black;
    BackgroundLayer layers[2];
    std::vector<Placement> placements;

    /// Adds a placement of type T; settings receive the instance as a T.
    template <class T>
    RoomDef& place(double px, double py, std::function<void(T&)> settings = {}, double xscale = 1,
                   double yscale = 1) {
        Placement p;
        p.make = [] { return std::unique_ptr<Instance>(std::make_unique<T>()); };
        p.x = px;
        p.y = py;
        p.xscale = xscale;
        p.yscale = yscale;
        if (settings)
            p.settings = [s = std::move(settings)](Instance& i) { s(static_cast<T&>(i)); };
        placements.push_back(std::move(p));
        return *this;
    }
};

}  // namespace tandrel
