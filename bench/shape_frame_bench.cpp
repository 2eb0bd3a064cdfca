// The cost of the shape rules on the 140-stone middle game: the strength
// planes of one evaluator call, the windows of one point in the eight
// orientations, a whole urgent local tactic scan and a whole W1 evaluation.
#include <benchmark/benchmark.h>

#include "middle_game.h"
#include "shapes/urgent_tactic.h"
#include "shapes/w1_evaluator.h"
#include "shapes/window.h"

namespace tavik {
namespace {

void BM_StrengthPlanes(benchmark::State& state) {
  auto e = middle_game();
  StrengthPlanes sp;
  for (auto _ : state) {
    build_strength_planes(*e, 1, kStrengthEdge, sp);
    benchmark::DoNotOptimize(sp.own_class[10][10]);
  }
}
BENCHMARK(BM_StrengthPlanes)->Unit(benchmark::kMicrosecond);

void BM_WindowsOfOnePoint(benchmark::State& state) {
  auto e = middle_game();
  StrengthPlanes sp;
  build_strength_planes(*e, 1, kStrengthEdge, sp);
  for (auto _ : state) {
    int sum = 0;
    for_each_orientation(*e, sp, 10, 10, kInitLocal, [&](const ShapeWindow& w) { sum += w.pan[55] + w.own8[44]; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WindowsOfOnePoint)->Unit(benchmark::kNanosecond);

void BM_FindUrgentLocalMove(benchmark::State& state) {
  auto e = middle_game();
  e->cur_side = 1;
  for (auto _ : state) {
    e->urgent_move_flag = 0;
    MoveMap scratch = {};
    find_urgent_local_move(*e, 1, scratch);
    benchmark::DoNotOptimize(e->urgent_move_flag);
  }
}
BENCHMARK(BM_FindUrgentLocalMove)->Unit(benchmark::kMillisecond);

void BM_EvalShapeMoves(benchmark::State& state) {
  auto e = middle_game();
  e->cur_side = 1;
  for (auto _ : state) {
    MoveMap pierce = {};
    eval_shape_moves(*e, 1, pierce);
    benchmark::DoNotOptimize(pierce[10][10]);
  }
}
BENCHMARK(BM_EvalShapeMoves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
