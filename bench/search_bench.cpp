// The cost of the capture/escape search on the chains of a middle game: the
// time of one search_dol and the trial stones (nodes) it plays.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/core.h"
#include "middle_game.h"
#include "links/liberty_safety.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "territory/force.h"

namespace tavik {
namespace {

// A middle game of 120 stones from a fixed pseudo-random sequence of legal moves.
std::unique_ptr<GoEngine> search_middle_game() {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->level = 3;
  e->cur_side = -1;
  play_pseudo_random_stones(*e, 2024u, 120);
  e->real_dolnumber = e->dolnumber;
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) {
      e->dol_ptr(d)->safety = dol_face_safety(*e, d);
      e->dol_status[d] = 4;
    }
  make_strength_maps(*e);
  return e;
}

// Up to six chains of two to four liberties, the fights a think reads most.
int pick_chains(const GoEngine& e, int out[6]) {
  int n = 0;
  for (int d = 1; d <= e.dolnumber && n < 6; ++d)
    if (e.dol_stones[d] > 0 && e.dol_face[d] >= 2 && e.dol_face[d] <= 4) out[n++] = d;
  return n;
}

// One attack and one defence of each chain per iteration (mode in the argument).
void BM_SearchDol(benchmark::State& state) {
  auto e = search_middle_game();
  int chains[6];
  const int n = pick_chains(*e, chains);
  const int mode = static_cast<int>(state.range(0));
  long searches = 0;
  long nodes = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const int d = chains[i];
      for (int colour : {-e->color_of_dol[d], e->color_of_dol[d]}) {
        mark_related_dols(*e, d);
        const long before = e->search_node_count;
        search_dol(*e, d, colour, mode, 0);
        nodes += e->search_node_count - before;
        ++searches;
        benchmark::DoNotOptimize(e->search_result);
      }
    }
  }
  state.counters["us_per_search"] =
      benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["nodes_per_search"] = searches ? static_cast<double>(nodes) / static_cast<double>(searches) : 0.0;
  state.counters["chains"] = n;
}
BENCHMARK(BM_SearchDol)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
