// One logic frame of the game room during play: the vines swing and slide, the toy rides and
// flies, the game controller catches, spawns and scrolls. Drawing goes to a canvas that draws
// nothing, and the autoplay player that keeps the game going is left out of the timing.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/autoplay.h"
#include "app/rooms.h"
#include "play/game.h"
#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/null_canvas.h"

namespace tandrel {
namespace {

// The game room with its pictures (they give the controls their boxes, so the player can press
// Play), a game under way and the autoplay player keeping it going.
struct PlayingRoom {
    HeadlessPlatform p;
    NullCanvas canvas;
    AutoplayPlayer player{p.world};

    PlayingRoom() {
        p.world.setCanvas(canvas);
        setUpWorld(p.world);
        p.world.fixSeed(7);
        p.world.startRoom("game");
        for (int f = 0; f < 120 && !globals(p.world).inGame; ++f) {
            player.afterFrame();
            p.world.frame();
        }
    }
};

static void BM_GameRoomLogicFrame(benchmark::State& state) {
    PlayingRoom room;
    AutoplayPlayer& player = room.player;
    HeadlessPlatform& p = room.p;
    for (auto _ : state) {
        player.afterFrame();
        const auto begin = std::chrono::steady_clock::now();
        p.world.frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    state.counters["score"] = p.world.first<game>()->curScore;
    state.counters["inGame"] = globals(p.world).inGame;
}
BENCHMARK(BM_GameRoomLogicFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The player's own look ahead, for comparison: it runs once a frame while the toy rides.
static void BM_AutoplayDecision(benchmark::State& state) {
    PlayingRoom room;
    AutoplayPlayer& player = room.player;
    HeadlessPlatform& p = room.p;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        player.afterFrame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        p.world.frame();
    }
}
BENCHMARK(BM_AutoplayDecision)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
