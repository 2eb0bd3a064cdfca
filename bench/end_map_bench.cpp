// The cost of the end map of one think on the 140-stone middle game and on a
// late endgame of 250 stones, with the position analysis of a think in place.
#include <benchmark/benchmark.h>

#include <memory>

#include "choice/analysis.h"
#include "endgame/dol_gain.h"
#include "endgame/end_map.h"
#include "endgame/side_window.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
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

// The side shapes of one think: the 104 windows along the sides with their ten rules, at level 5.
void BM_EvalSideShapes(benchmark::State& state) {
  auto e = analysed_game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MoveMap map = {};
    eval_side_shapes(*e, map, 1.0f);
    benchmark::DoNotOptimize(map[10][10]);
  }
  state.counters["stones"] = static_cast<double>(e->move_number);
}
BENCHMARK(BM_EvalSideShapes)->ArgName("stones")->Arg(140)->Unit(benchmark::kMicrosecond);

// The chain gain of a trial move per empty point, for the first chain of the
// side to move with an enemy chain next to it, on the middle game.
void BM_TrialMoveDolGainPerPoint(benchmark::State& state) {
  auto e = analysed_game(140);
  float values[kDolCap + 1] = {};
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) values[d] = dol_face_safety(*e, d);
  spread_face_safety(*e, values);
  int target = 0;
  for (int d = 1; d <= e->dolnumber && target == 0; ++d)
    if (e->dol_stones[d] > 0 && e->color_of_dol[d] == e->cur_side) target = d;
  int points = 0;
  for (auto _ : state) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (e->pan[x][y] != 0) continue;
        float out = 0.0f;
        trial_move_dol_gain(*e, x, y, target, values, &out);
        benchmark::DoNotOptimize(out);
        ++points;
      }
  }
  state.counters["per_point"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrialMoveDolGainPerPoint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
