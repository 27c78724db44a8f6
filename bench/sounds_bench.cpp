#include <benchmark/benchmark.h>

#include "assets/assets.h"
#include "tandrel/runtime/sound_bank.h"

// All five sounds synthesised, as the first lookup of each (or idle time) does it.
static void BM_SynthesiseSounds(benchmark::State& state) {
    for (auto _ : state) {
        tandrel::SoundBank bank;
        tandrel::addSounds(bank);
        while (bank.synthesiseNext()) {
        }
        benchmark::DoNotOptimize(bank.find(0));
    }
}
BENCHMARK(BM_SynthesiseSounds)->Unit(benchmark::kMillisecond);
