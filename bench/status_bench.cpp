// The refresh before a think on a middle-game position: the strong-stone and
// force maps and the chain status pass after the opponent's last move.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "middle_game.h"
#include "tactics/status.h"

namespace tavik {
namespace {

void BM_RefreshBeforeThink(benchmark::State& state) {
  auto start = middle_game();
  for (int d = 1; d <= start->dolnumber; ++d) start->dol_status[d] = 4;
  auto e = std::make_unique<GoEngine>();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(static_cast<void*>(e.get()), start.get(), sizeof(GoEngine));
    state.ResumeTiming();
    make_strength_maps(*e);
    init_force(*e);
    update_dol_status(*e, e->move_number);
    benchmark::DoNotOptimize(e->dol_status[1]);
  }
  state.counters["move"] = start->move_number;
}
BENCHMARK(BM_RefreshBeforeThink)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
