// The cost of the force model on a middle-game position: a full rebuild of
// the spreads and sums, the re-weighting by group factors, and the trial-stone
// planes (two trial stones with a trial re-force on every legal point).
#include <benchmark/benchmark.h>

#include <memory>

#include "middle_game.h"
#include "board/core.h"
#include "links/liberty_safety.h"

#include "territory/force.h"

namespace tavik {
namespace {

void BM_FullReForce(benchmark::State& state) {
  auto e = middle_game();
  for (auto _ : state) {
    full_re_force(*e);
    benchmark::DoNotOptimize(e->force_map[10][10]);
  }
}
BENCHMARK(BM_FullReForce)->Unit(benchmark::kMillisecond);

void BM_RebuildForceSums(benchmark::State& state) {
  auto e = middle_game();
  for (auto _ : state) {
    rebuild_force_sums(*e);
    benchmark::DoNotOptimize(e->force_map[10][10]);
  }
}
BENCHMARK(BM_RebuildForceSums)->Unit(benchmark::kMillisecond);

void BM_TrialStoneMaps(benchmark::State& state) {
  auto e = middle_game();
  for (auto _ : state) {
    make_trial_stone_maps(*e);
    benchmark::DoNotOptimize(e->trial_move_value[0][0]);
  }
}
BENCHMARK(BM_TrialStoneMaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
