// The cost of the look-ahead's W2 shape map and of the W3 shape map on the
// 140-stone middle game, every chain a group of its own, and of one W2 list
// around a chain as the candidate reader asks for it.
#include <benchmark/benchmark.h>

#include "middle_game_groups.h"
#include "shapes/w2_evaluator.h"
#include "shapes/w3_evaluator.h"

namespace tavik {
namespace {

void BM_EvalShapeMoves2(benchmark::State& state) {
  auto e = bench::middle_game(3, true);
  e->cur_side = 1;
  for (auto _ : state) {
    MoveMap map = {};
    eval_shape_moves2(*e, -1, map);
    benchmark::DoNotOptimize(map[10][10]);
  }
}
BENCHMARK(BM_EvalShapeMoves2)->Unit(benchmark::kMillisecond);

void BM_ShapeMovesNearChain(benchmark::State& state) {
  auto e = bench::middle_game(3, true);
  e->cur_side = 1;
  int x = 10, y = 10;
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] >= 3) {
      x = e->dol_ptr(d)->stone_x[1];
      y = e->dol_ptr(d)->stone_y[1];
      break;
    }
  int xs[kPointListCap], ys[kPointListCap];
  float values[kPointListCap];
  for (auto _ : state) {
    shape_moves_near_chain(*e, x, y, 1, xs, ys, values);
    benchmark::DoNotOptimize(values[0]);
  }
}
BENCHMARK(BM_ShapeMovesNearChain)->Unit(benchmark::kMicrosecond);

void BM_EvalShapeMoves3(benchmark::State& state) {
  auto e = bench::middle_game(3, true);
  e->cur_side = 1;
  for (auto _ : state) {
    MoveMap map = {};
    eval_shape_moves3(*e, 1, map);
    benchmark::DoNotOptimize(map[10][10]);
  }
}
BENCHMARK(BM_EvalShapeMoves3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
