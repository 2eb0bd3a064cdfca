// The cost of one move safety evaluation of a candidate on a middle-game
// position: the full evaluation at level 3 (trial stone, status and link
// refresh, the core over every group, the pair and framework values) and the
// lighter one.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "groups/move_safety.h"
#include "middle_game.h"

namespace tavik {
namespace {

// The benchmarks' middle game with every chain a group of its own, its
// safeties from its liberties.
std::unique_ptr<GoEngine> safety_middle_game() {
  auto e = middle_game(2468);
  int m = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    MalRecord* r = e->mal_ptr(++m);
    DolRecord* c = e->dol_ptr(d);
    e->color_of_mal[m] = e->color_of_dol[d];
    e->mal_dol[d] = m;
    e->mal_dol_count[m] = 1;
    r->mal_dols[1] = d;
    e->mal_stones[m] = e->dol_stones[d];
    for (int k = 1; k <= e->dol_stones[d]; ++k) {
      r->mal_stone_x[k] = c->stone_x[k], r->mal_stone_y[k] = c->stone_y[k];
      e->mal_pan[c->stone_x[k]][c->stone_y[k]] = m;
    }
    r->saf = r->p_saf = c->safety;
    r->ext_value = 0.1f, r->gung = 5, r->eye_space = 5;
    r->size = r->stake_size = r->p_size = float(e->dol_stones[d]);
    r->size_weight = 3.0f * e->dol_stones[d];
    r->face_sum = e->dol_face[d];
    r->mal_link[m] = 1.0f;
    e->dol_status[d] = e->dol_face[d] >= 3 ? 4 : e->dol_face[d] == 2 ? 2 : 1;
    e->dol_value[d] = e->dol_value2[d] = float(e->dol_stones[d]);
  }
  e->malnumber = e->real_malnumber = m;
  e->real_dolnumber = e->dolnumber;
  e->cur_side = 1;
  return e;
}

// The empty points next to a stone: the candidates a think would examine.
std::vector<std::pair<int, int>> candidates(const GoEngine& e) {
  std::vector<std::pair<int, int>> out;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && (e.pan[x - 1][y] | e.pan[x + 1][y] | e.pan[x][y - 1] | e.pan[x][y + 1]) != 0)
        out.emplace_back(x, y);
  return out;
}

void BM_EvalMoveSafety(benchmark::State& state) {
  auto e = safety_middle_game();
  const auto points = candidates(*e);
  float base[kMalCap] = {};
  for (int m = 1; m <= e->malnumber; ++m) base[m] = e->mal_ptr(m)->saf;
  MoveMap shape = {};
  size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    float core = 0, pairs = 0, a = 0, b = 0, lost = 0, gained = 0;
    eval_move_safety(*e, x, y, base, &core, &pairs, &a, &b, &lost, &gained, shape);
    benchmark::DoNotOptimize(core);
  }
  state.counters["stones"] = 140;
}
BENCHMARK(BM_EvalMoveSafety)->Unit(benchmark::kMicrosecond);

void BM_EvalMoveSafetyPass(benchmark::State& state) {
  auto e = safety_middle_game();
  const auto points = candidates(*e);
  float base[kMalCap] = {};
  for (int m = 1; m <= e->malnumber; ++m) base[m] = e->mal_ptr(m)->saf;
  size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    float out = 0;
    eval_move_safety_pass(*e, x, y, &out, base);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_EvalMoveSafetyPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavik
