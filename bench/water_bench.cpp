// The game room's waves on their own: one logic frame of the sixteen waves that placeWaves
// puts in a room, every one pulsing, drawn to a canvas that draws nothing. This is what the
// waves add to a frame of the game room.

#include <benchmark/benchmark.h>

#include "assets/assets.h"
#include "play/wave.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/runtime/null_canvas.h"
#include "tandrel/runtime/room.h"

namespace tandrel {
namespace {

static void BM_WavesFrame(benchmark::State& state) {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    addKitPictures(p.world.pictures());
    addWaterPictures(p.world.pictures());
    p.world.random().setSeed(7);
    RoomDef room;
    room.name = "water";
    placeWaves(room);
    p.world.addRoom(room);
    p.world.startRoom("water");
    p.frames(300);  // every wave pulsing, several back in from the right
    for (auto _ : state) p.world.frame();
}
BENCHMARK(BM_WavesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
