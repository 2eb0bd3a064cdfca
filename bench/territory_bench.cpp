// The cost of the territory estimate and of each influence move map of the
// think on a middle game of 140 stones at level 5.
#include <benchmark/benchmark.h>

#include "middle_game_groups.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

// The middle game at level 5, black to move.
std::unique_ptr<GoEngine> level5_game() {
  // Passing true makes every chain a group of its own, so the group records are filled in before a
  // map is timed.
  auto e = bench::middle_game(5, true);
  // While the stones are played, cur_side names the side that does not move; a think takes it as
  // the side to move, so it is set only once the position is built.
  e->cur_side = 1;
  return e;
}

void BM_CountJip(benchmark::State& state) {
  // Built once outside the timed loop: the iterations share one engine, and no copy is restored
  // between them.
  auto e = level5_game();
  for (auto _ : state) {
    // Declared inside the loop so that each call starts from zeroed maps; the clearing is timed
    // with it.
    MoveMap values = {}, flags = {};
    float b = 0, w = 0;
    benchmark::DoNotOptimize(count_jip(*e, 1, values, flags, &b, &w));
  }
}
BENCHMARK(BM_CountJip)->Unit(benchmark::kMillisecond);

void BM_HusuEnd(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    MoveMap map = {};
    husu_end(*e, map, 2.0f);
    // Handing one cell of the result to the library keeps the map from being optimised away.
    benchmark::DoNotOptimize(map[10][10]);
  }
}
BENCHMARK(BM_HusuEnd)->Unit(benchmark::kMillisecond);

void BM_YoseGainMap(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    MoveMap map = {};
    yose_gain_map(*e, map);
    benchmark::DoNotOptimize(map[10][10]);
  }
}
BENCHMARK(BM_YoseGainMap)->Unit(benchmark::kMillisecond);

void BM_MakeJipMap(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    MoveMap jip = {}, rec = {};
    make_jip_map(*e, jip, rec);
    benchmark::DoNotOptimize(jip[10][10]);
  }
}
BENCHMARK(BM_MakeJipMap)->Unit(benchmark::kMillisecond);

void BM_FillRecMap(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    MoveMap rec = {};
    fill_rec_map(*e, rec, 1.0f);
    benchmark::DoNotOptimize(rec[10][10]);
  }
}
BENCHMARK(BM_FillRecMap)->Unit(benchmark::kMillisecond);

void BM_FillRecMapB(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    MoveMap rec = {};
    fill_rec_map_b(*e, rec, 1.4f);
    benchmark::DoNotOptimize(rec[10][10]);
  }
}
BENCHMARK(BM_FillRecMapB)->Unit(benchmark::kMillisecond);

void BM_NearMalSafetyScale(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    double sum = 0;
    // One iteration sweeps every empty point, so the reported time is for the whole board: with
    // 140 stones played, at least 361 - 140 = 221 calls.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (e->pan[x][y] == 0) sum += near_mal_safety_scale(*e, x, y, 100.0f);
    // The sum makes each call's result count, so none can be dropped.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_NearMalSafetyScale)->Unit(benchmark::kMicrosecond);

void BM_MakeSeMap(benchmark::State& state) {
  auto e = level5_game();
  for (auto _ : state) {
    MoveMap se = {};
    make_se_map(*e, se);
    benchmark::DoNotOptimize(se[10][10]);
  }
}
BENCHMARK(BM_MakeSeMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
