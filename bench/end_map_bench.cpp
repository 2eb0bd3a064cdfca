// The cost of the end map of one think on the 140-stone middle game and on a
// late endgame of 250 stones, with the position analysis of a think in place.
#include <benchmark/benchmark.h>

#include <memory>

#include "choice/analysis.h"
#include "endgame/end_map.h"
#include "middle_game.h"
#include "tactics/status.h"

namespace tavik {
namespace {

// The game of the given number of stones, analysed for black to move at level 5.
std::unique_ptr<GoEngine> analysed_game(int stones) {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->level = 5;
  e->cur_side = -1;
  play_pseudo_random_stones(*e, 12345u, stones);
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) read_dol_status(*e, d, 2, 1);
  e->cur_side = 1;
  e->think_initialised = 1;
  MoveMap jung = {};
  analyse_position(*e, jung);
  return e;
}

void BM_FillEndMap(benchmark::State& state) {
  auto e = analysed_game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MoveMap end = {};
    fill_end_map(*e, end);
    benchmark::DoNotOptimize(end[10][10]);
  }
  state.counters["stones"] = static_cast<double>(e->move_number);
}
BENCHMARK(BM_FillEndMap)->ArgName("stones")->Arg(140)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavik
