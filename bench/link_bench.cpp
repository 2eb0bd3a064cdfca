// The cost of one whole link matrix build on a middle-game position: the row
// of every chain on the board, shape rules, pair measures and status caps.
#include <benchmark/benchmark.h>

#include <vector>

#include "links/link_row.h"
#include "middle_game.h"
#include "tactics/hogu_face.h"

namespace tavik {
namespace {

void BM_LinkMatrixRows(benchmark::State& state) {
  auto e = middle_game();
  update_hoguface(*e);
  int stones = 0, chains = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    e->dol_status[d] = 4;
    if (e->dol_stones[d] > 0) ++chains, stones += e->dol_stones[d];
  }
  std::vector<float> row(kDolCap);
  for (auto _ : state) {
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] <= 0) continue;
      dol_link_row(*e, d, row.data());
      benchmark::DoNotOptimize(row[d]);
    }
  }
  state.counters["stones"] = stones;
  state.counters["chains"] = chains;
}
BENCHMARK(BM_LinkMatrixRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
