// One call of the 9x9 4-3 corner driver over the eight orientations, with a
// corner of 7 stones that the rule for 7 stones answers.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/core.h"
#include "joseki/drivers.h"

namespace tavik {
namespace {

void BM_Joseki43Drive7Stones(benchmark::State& state) {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  // The key stone (black) on (4,3) with X (3,3) (4,2); K (4,4) (4,5) (5,2) (5,3).
  const int stones[][3] = {{4, 3, 1}, {3, 3, -1}, {4, 2, -1}, {4, 4, 1}, {4, 5, 1}, {5, 2, 1}, {5, 3, 1}};
  for (const auto& s : stones) {
    e->cur_side = -s[2];  // a move is played by the side that cur_side does not name
    play_move(*e, s[0], s[1]);
  }
  MoveMap m = {};
  for (auto _ : state) {
    joseki43_9x9_drive(*e, m, -1);
    benchmark::DoNotOptimize(m[2][2]);
  }
  if (m[2][2] == 0) state.SkipWithError("the corner was not answered");
}
BENCHMARK(BM_Joseki43Drive7Stones)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavik
