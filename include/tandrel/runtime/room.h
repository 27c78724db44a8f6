#pragma once
/// @file
/// Rooms: scenes of placed instances, with their size, frame rate and backgrounds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

class Instance;

/// A picture drawn behind the instances of a room, after the begin-draw events.
struct BackgroundLayer {
    ImageId picture = noImage;  ///< the picture; noImage draws nothing
    double xOffset = 0;         ///< where its left edge starts, in room pixels
    double yOffset = 0;         ///< where its top edge lies, in room pixels
    double alpha = 1;           ///< opacity, 0 to 1
    bool tileX = true;          ///< repeat sideways to fill the room
    bool visible = true;        ///< false draws nothing
};

/// One instance placed in a room: its position and scale are set first, then its create event
/// runs, then its creation settings.
struct Placement {
    std::function<std::unique_ptr<Instance>()> make;  ///< makes the instance (RoomDef::place)
    ///@{
    /// The position in room pixels.
    double x = 0, y = 0;
    ///@}
    ///@{
    /// The base image's scale (Instance::imageXscale, Instance::imageYscale).
    double xscale = 1, yscale = 1;
    ///@}
    std::function<void(Instance&)> settings;  ///< the creation settings; may be empty
};

/// A room's definition: World::addRoom keeps it, World::startRoom and World::gotoRoom build
/// the room from it.
struct RoomDef {
    std::string name;                       ///< what World::gotoRoom names it by
    int width = 800;                        ///< in pixels
    int height = 480;                       ///< in pixels
    int fps = 30;                           ///< frames a second
    Color backgroundColor = colors::black;  ///< what each frame is cleared to
    BackgroundLayer layers[2];              ///< drawn in order: layer 1 over layer 0
    std::vector<Placement> placements;      ///< the instances, placed in this order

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
