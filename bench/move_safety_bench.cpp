// The cost of one move safety evaluation of a candidate on a middle-game
// position: the full evaluation at level 3 (trial stone, status and link
// refresh, the core over every group, the pair and framework values) and the
// lighter one.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "board/core.h"
#include "groups/move_safety.h"
#include "groups/safety_parts.h"
#include "links/liberty_safety.h"
#include "territory/force.h"

namespace tavik {
namespace {

// A middle game of 140 stones from a fixed pseudo-random sequence of legal
// moves; every chain is a group of its own with safeties from its liberties.
std::unique_ptr<GoEngine> safety_middle_game() {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->level = 3;
  e->cur_side = -1;
  unsigned seed = 2468;
  int placed = 0;
  for (int tries = 0; placed < 140 && tries < 20000; ++tries) {
    seed = seed * 1103515245u + 12345u;
    const int x = 1 + static_cast<int>((seed >> 8) % 19);
    const int y = 1 + static_cast<int>((seed >> 16) % 19);
    if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, -e->cur_side)) continue;
    if (is_pe_forbidden(*e, x, y)) continue;
    if (play_move(*e, x, y)) ++placed;
  }
  e->think_initialised = 1;
  init_force(*e);
  make_strength_maps(*e);
  full_re_force(*e);
  make_trial_stone_maps(*e);
  int m = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    MalRecord* r = e->mal_ptr(++m);
    DolRecord* c = e->dol_ptr(d);
    c->safety = dol_face_safety(*e, d);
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
