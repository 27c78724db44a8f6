#include <benchmark/benchmark.h>

#include "assets/assets.h"
#include "runtime/sound_bank.h"

// All five sounds, as start-up synthesises them.
static void BM_AddSounds(benchmark::State& state) {
    for (auto _ : state) {
        tandrel::SoundBank bank;
        tandrel::addSounds(bank);
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_AddSounds)->Unit(benchmark::kMillisecond);
