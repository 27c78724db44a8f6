#pragma once
// The app on any front end. A front end hands over its services (or a WorldHost it already
// drives, as the headless platform does) and gets the world with every picture, sound and room
// added (or the set of rooms it names), started in the room asked for or the app's first room;
// frame() runs the autoplay player, when it plays, and the world's frame in the one order every
// front end shares. The host owns the world it made and the player; the services and the canvas
// stay the front end's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/rooms.h"
#include "tandrel/runtime/world_host.h"

namespace tandrel {

class AutoplayPlayer;
class LocalGameServices;

class AppHost {
  public:
    explicit AppHost(const Services& services, WorldSetUp setUp = setUpWorld);
    AppHost(const Services& services, Canvas& canvas, WorldSetUp setUp = setUpWorld);
    explicit AppHost(WorldHost& host, WorldSetUp setUp = setUpWorld);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    World& world() { return host_.world(); }
    WorldHost& worldHost() { return host_; }

    // The room of `name`, or "" for the app's first room (firstRoomName), built now. False
    // when there is no such room; nothing is started then.
    bool start(const std::string& name = "");

    // Makes every later launch of the random numbers repeatable.
    void fixSeed(std::uint64_t seed);
    // Local leaderboards show their scores with the app's leaderboard screen.
    void showLeaderboardsIn(LocalGameServices& services);

    // The autoplay player plays from the next frame on, ending each game at its demo score so
    // games start again and the best score is kept; or stops.
    void setAutoplay(bool on);
    bool autoplay() const { return player_ != nullptr; }

    // A game under way: what a front end may ask of the game's state (a page keeps its own
    // controls out of the way then).
    bool inGame();

    // One frame: the feeds of the world host (the autoplay player among them), then the frame.
    void frame() { host_.frame(); }

  private:
    struct PlayerFeed;

    std::optional<WorldHost> own_;  // the world host, when made from services here
    WorldHost& host_;
    std::unique_ptr<PlayerFeed> player_;
};

}  // namespace tandrel
