// The per-frame cost of the gameplay screen while every tile of its ten rows is popping in
// (two scale tweens per tile, the layout groups, every behaviour's step).
#include <benchmark/benchmark.h>

#include "PoppingScene.h"

namespace topten {
namespace {

void BM_GameplayFrameWhileEveryTileAnimates(benchmark::State& state) {
    PoppingScene popping(1080, 1920);
    for (auto _ : state) {
        if (popping.RestartsNext()) {
            state.PauseTiming();
            popping.Next();
            state.ResumeTiming();
            continue;
        }
        popping.Next();
    }
    state.counters["tweens"] = static_cast<double>(popping.engine().tweens().Count());
}
BENCHMARK(BM_GameplayFrameWhileEveryTileAnimates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace topten
