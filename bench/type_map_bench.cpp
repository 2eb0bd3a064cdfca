// The cost of the type map on the 140-stone middle game, for the side to move
// at level 1 (contact, shape and crosscut rules) and at level 2 (with the cut
// and atari rules).
#include <benchmark/benchmark.h>

#include "middle_game.h"
#include "shapes/type_map.h"

namespace tavik {
namespace {

void BM_MakeTypeMap(benchmark::State& state) {
  auto e = middle_game();
  e->cur_side = 1;
  e->level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    MoveMap map = {};
    make_type_map(*e, 1, map);
    benchmark::DoNotOptimize(map[10][10]);
  }
}
BENCHMARK(BM_MakeTypeMap)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
