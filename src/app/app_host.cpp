/*
 * Sets up a world, through a world host made here or one borrowed from the caller, and hands it to
 * the set-up function. Later calls go through the host_ reference, so both cases behave alike.
 * Autoplay is a feed that exists only while it is switched on.
 */
#include "app/app_host.h"

#include "app/autoplay.h"
#include "app/leaderboard_screen.h"
#include "app/local_game_services.h"
#include "app/rooms.h"
#include "shell/globals.h"

namespace tandrel {

struct AppHost::PlayerFeed : InputFeed {
    explicit PlayerFeed(World& world) : player(world) {
        player.setStopScore(AutoplayPlayer::kDemoStopScore);
    }
    void feed() override { player.afterFrame(); }
    AutoplayPlayer player;
};

// own_ is declared before host_, so it is already built when host_ binds to it.
AppHost::AppHost(const Services& services, WorldSetUp setUp)
    : own_(std::in_place, services), host_(*own_) {
    setUp(world());
}

AppHost::AppHost(const Services& services, Canvas& canvas, WorldSetUp setUp)
    : own_(std::in_place, services, canvas), host_(*own_) {
    setUp(world());
}

AppHost::AppHost(WorldHost& host, WorldSetUp setUp) : host_(host) {
    setUp(world());
}

AppHost::~AppHost() {
    setAutoplay(false);  // a borrowed world host keeps no feed of ours
}

bool AppHost::start(const std::string& name) {
    return world().startRoom(name.empty() ? std::string(firstRoomName(world())) : name);
}

void AppHost::fixSeed(std::uint64_t seed) {
    world().fixSeed(seed);
}

void AppHost::showLeaderboardsIn(LocalGameServices& services) {
    services.onShow = [this](const std::vector<double>& scores) {
        showLeaderboardScreen(world(), scores);
    };
}

bool AppHost::inGame() {
    return globals(world()).inGame != 0;
}

void AppHost::setAutoplay(bool on) {
    if (on == autoplay()) return;
    if (on) {
        player_ = std::make_unique<PlayerFeed>(world());
        host_.addFeed(*player_);
    } else {
        // The press is lifted while the player still exists, and the feed leaves the host before
        // it is freed, as the host holds only a raw pointer.
        player_->player.letGo();
        host_.removeFeed(*player_);
        player_.reset();
    }
}

}  // namespace tandrel
