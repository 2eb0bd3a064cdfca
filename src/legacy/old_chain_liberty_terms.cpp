// Chain liberty terms under a trial stone, and the cut and link class of a chain.
#include <algorithm>

#include "board/board.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "legacy/old_engine.h"
#include "links/effective_face.h"

namespace tavik {

namespace {

// The liberty term of chain d: 1 - 1 / its effective liberties.
double liberty_term(GoEngine& e, int d) { return 1.0 - 1.0 / dol_effective_face(e, d); }

// The constants of a neighbour chain's weight.
struct NeighbourWeight {
  double fixed, per_value, one, two, more;
};
constexpr NeighbourWeight kAttackWeight{0.35, 0.035, 0.07, 0.15, 0.2};
constexpr NeighbourWeight kDefendWeight{0.5, 0.05, 0.1, 0.2, 0.3};

double neighbour_weight(const GoEngine& e, int d, const NeighbourWeight& k, bool newest_fixed) {
  if (e.dol_value[d] >= 10 || (newest_fixed && d == e.dolnumber)) return k.fixed;
  const double floor = e.dol_stones[d] == 1 ? k.one : e.dol_stones[d] == 2 ? k.two : k.more;
  return std::max(e.dol_value[d] * k.per_value, floor);
}

// The weighted liberty terms of the listed chains that have stones; *gone when one has none left.
double weighted_terms(GoEngine& e, const int list[], const NeighbourWeight& k, bool newest_fixed, bool* gone) {
  double sum = 0.0;
  for (int i = 1; i <= list[0]; ++i) {
    const int d = list[i];
    if (e.dol_stones[d] <= 0) {
      if (gone != nullptr) *gone = true;
      continue;
    }
    sum += neighbour_weight(e, d, k, newest_fixed) * liberty_term(e, d);
  }
  return sum;
}

void copy_found(const GoEngine& e, int list[]) {
  list[0] = 0;
  for (int i = 1; i <= e.found_count && list[0] < kFoundCap - 1; ++i) list[++list[0]] = e.found_list[i];
}

// A trial chain of one stone starts with safety 0; the record is put back afterwards.
struct TrialChainSafety {
  GoEngine& e;
  int id = 0;
  float saved = 0.0f;
  void mark(int t) {
    if (e.dol_stones[t] != 1) return;
    id = t;
    saved = e.dol_ptr(t)->safety;
    e.dol_ptr(t)->safety = 0.0f;
  }
  void put_back() {
    if (id != 0) e.dol_ptr(id)->safety = saved;
  }
};

}  // namespace

// What an enemy stone at (x,y) takes from chain d and gives to the enemy chains around it.
double trial_attack_dol_gain(GoEngine& e, int d, int x, int y) {
  const double base = liberty_term(e, d);
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  int list[kFoundCap];
  copy_found(e, list);
  const double before = weighted_terms(e, list, kAttackWeight, true, nullptr);
  if (!fmake_do(e, x, y, d, -e.color_of_dol[d], kSlotTrial)) return 0.0;
  const int t = e.dol_pan[x][y];
  TrialChainSafety mark{e};
  mark.mark(t);
  const double own = liberty_term(e, d) - base;
  bool joined = false;
  const double after = weighted_terms(e, list, kAttackWeight, false, &joined);
  double v = (after - before) - own;
  const int libs = e.dol_face[t];
  if (libs == 1) {
    v = is_pe_stone(e, t) ? (joined ? v : v * 0.5) : 0.0;
  } else if (libs == 2 || libs == 3) {
    double et = dol_effective_face(e, t);
    dol_side_shared_face(e, t);
    bool weak_beside = false;
    for (int i = 1; i <= e.found_count; ++i) {
      const int f = e.found_list[i];
      if (e.dol_face[f] <= 2 && e.dol_value[f] > 2.5) weak_beside = true;
    }
    if (weak_beside && et < 3.1) v *= 0.8;
    if (libs == 2) et = (et + 2.0) * 0.5;
    if (et < 3.9) v = (et - 1.0) * v / 3;
  }
  recover(e, x, y, kSlotTrial);
  mark.put_back();
  return 2 * v;
}

// What an own stone at (x,y) gives to chain d and takes from the enemy chains around it.
double trial_defend_dol_gain(GoEngine& e, int d, int x, int y) {
  const double base = liberty_term(e, d);
  e.found_count = 0;
  side_dol_diag(e, -e.color_of_dol[d], x, y);
  int list[kFoundCap];
  copy_found(e, list);
  const double before = weighted_terms(e, list, kDefendWeight, true, nullptr);
  if (!fmake_do(e, x, y, d, e.color_of_dol[d], kSlotTrial)) return 0.0;
  const int t = e.dol_pan[x][y];
  TrialChainSafety mark{e};
  mark.mark(t);
  const double ed = dol_effective_face(e, d);
  const double own = (1 - 1 / ed) - base;
  bool taken = false;
  const double after = weighted_terms(e, list, kDefendWeight, false, &taken);
  double v = own - (after - before);
  const int libs = e.dol_face[t];
  if (libs == 1) v = is_pe_stone(e, t) ? (taken ? v : v * 0.5) : 0.0;
  else if (libs == 2) v *= 0.7;
  if (t != d && ed < 2.1 && libs <= 3) v *= 0.8;
  recover(e, x, y, kSlotTrial);
  mark.put_back();
  return 2 * v;
}

// 1: chain d cross-cuts a weak valuable enemy chain; 2: it is linked from an own chain; else 3.
int old_dol_cut_link_class(GoEngine& e, int d) {
  const int c = e.color_of_dol[d];
  constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int i = 1; i <= e.dol_stones[d] && i < kStoneCap; ++i) {
    const int x = e.dol_ptr(d)->stone_x[i], y = e.dol_ptr(d)->stone_y[i];
    for (const auto& g : kDiagonals) {
      const int dx = x + g[0], dy = y + g[1];
      if (e.pan[dx][dy] != c || e.pan[dx][y] != -c || e.pan[x][dy] != -c) continue;
      for (const int f : {e.dol_pan[dx][y], e.dol_pan[x][dy]})
        if (e.dol_value[f] >= 8.0 && e.dol_ptr(f)->safety < 0.85) return 1;
    }
  }
  for (int j = 1; j <= e.dolnumber; ++j)
    if (e.dol_stones[j] > 0 && j != d && dol_link_at(e, j, d) > 0.4f) return 2;  // a stored 0.4 does not count
  return 3;
}

}  // namespace tavik
