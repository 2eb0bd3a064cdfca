// The cost of the edge-strip evaluator on the 140-stone middle game, for the
// side to move, with every chain a group of its own.
#include <benchmark/benchmark.h>

#include "middle_game_groups.h"
#include "shapes/edge_strip.h"

namespace tavik {
namespace {

void BM_AddLocalShapeValues(benchmark::State& state) {
  auto e = bench::middle_game(3, true);
  e->cur_side = 1;
  for (auto _ : state) {
    MoveMap map = {};
    add_local_shape_values(*e, map, 1.0f);
    benchmark::DoNotOptimize(map[10][3]);
  }
}
BENCHMARK(BM_AddLocalShapeValues)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavik
