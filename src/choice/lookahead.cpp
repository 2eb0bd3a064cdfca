// The look-ahead driver over the examined candidates, the position balance
// and the safety-gain curves.
#include "choice/lookahead.h"

#include <cstring>

#include "board/liberty.h"
#include "board/queries.h"
#include "links/life_value.h"
#include "links/liberty_safety.h"
#include "links/chain_safety.h"
#include "shapes/w2_evaluator.h"

namespace tavik {
namespace {

// The highest chain id of the tables that a loop over chains may touch.
int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

// The highest group id of the tables that a loop over groups may touch.
int last_mal(const GoEngine& e) { return e.malnumber < kMalLast ? e.malnumber : kMalLast; }

}  // namespace

// The sente value after a read: 100 times the read's outcome added, truncated toward zero.
int lookahead_sunsu_value(int sunsu_make, float result) {
  return static_cast<int>(result * 100.0 + sunsu_make);
}

// Gives the opponent's small one-chain groups the safety they would have after candidate k.
void apply_trial_safeties(GoEngine& e, int k) {
  if (k < 0 || k > 30) return;
  for (int m = 1; m <= last_mal(e); ++m) {
    MalRecord* r = e.mal_ptr(m);
    if (e.color_of_mal[m] != -e.cur_side || e.mal_dol_count[m] != 1) continue;
    const int d = r->mal_dols[1];
    if (d < 1 || d >= kDolCap || e.dol_value2[d] > 8.0f) continue;
    r->saf = r->trial_saf_table[k];
  }
}

// Reads every examined candidate two plies deep, adds 100 times the worst
// outcome to its sente value and leaves its look-ahead factor in [-1, 1].
void lookahead_top_candidates(GoEngine& e, int xs[], int ys[], int sunsu_make[], MoveMap rec,
                              MoveMap pierce, MoveMap kill, float shape[]) {
  MoveMap opp_shape;
  std::memset(opp_shape, 0, sizeof opp_shape);
  const float balance = position_balance(e);

  // Chains made by the trial stones of a read belong to the look-ahead's own
  // scratch group; every id above the board's chains is cleared first.
  for (int j = e.dolnumber + 1; j < kDolCap; ++j)
    if (j >= 1) e.mal_dol[j] = 0;
  for (int j = e.dolnumber + 1; j <= e.dolnumber + 3 && j < kDolCap; ++j) e.mal_dol[j] = kMalScratchLookahead;

  float saved_saf[kMalCap];
  for (int m = 1; m <= last_mal(e); ++m) saved_saf[m] = e.mal_ptr(m)->saf;

  e.mal_ptr(kMalScratchLookahead)->saf = 1.0f;
  eval_shape_moves2(e, -e.cur_side, opp_shape);

  const int count = e.candidate_count < 30 ? e.candidate_count : 30;
  for (int k = 1; k <= count; ++k) {
    apply_trial_safeties(e, k);
    e.recheck_index = k;
    const int x = xs[k];
    const int y = ys[k];
    bool read = false;
    float result = 0.0f;
    if (x >= 1 && x <= 19 && y >= 1 && y <= 19 && kill[x][y] >= -10) {
      read_candidate(e, x, y, e.cur_side, static_cast<float>(rec[x][y] * 0.01), 0.0f, balance, shape[k], nullptr,
                     pierce, kill, opp_shape, &result);
      read = true;
    }
    float& f = e.lookahead_factor[k];
    if (f > 1.0f) f = 1.0f;
    if (f < -1.0f) f = -1.0f;
    if (read) sunsu_make[k] = lookahead_sunsu_value(sunsu_make[k], result);
    for (int m = 1; m <= last_mal(e); ++m) e.mal_ptr(m)->saf = saved_saf[m];
  }
}

// A chain safety bent for the balance: s - 0.4 from 0.6 on, else a third of it.
float balance_bend(float s) { return s >= 0.6f ? s - 0.4f : s * 0.33333334f; }

// The balance of chain worth times bent safety over the board for cur_side;
// writes every chain's balance_safety.
float position_balance(GoEngine& e) {
  float values[kDolCap];
  std::memset(values, 0, sizeof values);
  for (int d = 1; d <= last_dol(e); ++d)
    if (e.dol_stones[d] >= 1) values[d] = dol_face_safety(e, d);
  add_capture_chance(e, values);
  float sum = 0.0f;
  for (int d = 1; d <= last_dol(e); ++d) {
    DolRecord* r = e.dol_ptr(d);
    if (e.dol_stones[d] < 1) {
      r->balance_safety = 0.0f;
      continue;
    }
    float s = 0.0f;
    dol_safety_with_links(e, d, values, &s);
    r->balance_safety = s;
    const float b = balance_bend(s);
    if (e.color_of_dol[d] == e.cur_side) sum += e.dol_value[d] * b;
    else sum -= e.dol_value[d] * b;
  }
  return sum;
}

// 0 below a life value of 0.7 of the chain on (x,y), then rising steeply.
float safety_gain(GoEngine& e, int x, int y) {
  const float s = dol_life_value(e, e.dol_pan[x][y]);
  return s < 0.7f ? 0.0f : (s - 0.7f) * 3.33f;
}

// 0 below 0.72 of the chain on (x,y), 1 from 0.97, linear between.
float safety_gain_steep(GoEngine& e, int x, int y) {
  const float s = dol_life_value(e, e.dol_pan[x][y]);
  if (s < 0.72f) return 0.0f;
  if (s >= 0.97f) return 1.0f;
  return (s - 0.72f) * 4.0f;
}

// The bend of safety_gain_bent for a life value s.
float gain_bend(float s) { return s <= 0.6f ? s * 0.333f : s - 0.4f; }

// The chain's life value bent: a third of it up to 0.6, else s - 0.4.
float safety_gain_bent(GoEngine& e, int dol) { return gain_bend(dol_life_value(e, dol)); }

// chain_safety_gain_bent for the chain taken with life value s.
float chain_safety_gain_bent_at(GoEngine& e, int dol, float s) {
  if (dol < 1 || dol >= kDolCap || e.dol_face[dol] != 2) return gain_bend(s);
  find_dol_free_side_point(e, dol, 2);
  int lx[2] = {e.point_list.x[1], e.point_list.x[2]};
  int ly[2] = {e.point_list.y[1], e.point_list.y[2]};
  const int enemy = -e.color_of_dol[dol];
  int free_count[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const int x = lx[i];
    const int y = ly[i];
    const auto look = [&](bool inside, int nx, int ny) {
      if (!inside) return;
      e.found_count = 0;
      side_dol_diag(e, enemy, nx, ny);
      if (e.found_count == 0) ++free_count[i];
    };
    look(x <= 17, x + 1, y);
    look(x >= 3, x - 1, y);
    look(y <= 17, x, y + 1);
    look(y >= 3, x, y - 1);
  }
  const int a = free_count[0];
  const int b = free_count[1];
  if (a >= 2 && b >= 2) s = (s + 1.0f) * 0.5f;
  else if (a + b >= 3) s = s * 0.75f + 0.25f;
  return gain_bend(s);
}

// As safety_gain_bent, a two-liberty chain with open liberties raised first.
float chain_safety_gain_bent(GoEngine& e, int dol) {
  return chain_safety_gain_bent_at(e, dol, dol_life_value(e, dol));
}

// The life value of the chain on (x,y), raised for weaker enemy chains next to it, then bent.
float safety_gain_near_weak(GoEngine& e, int x, int y) {
  const int d = e.dol_pan[x][y];
  float s = dol_life_value(e, d);
  if (d >= 1) {
    e.found_count = 0;
    dol_side_enemy_cross(e, d);
    int enemies[kFoundCap];
    const int n = e.found_count;
    std::memcpy(enemies, e.found_list, sizeof(int) * (n + 1));
    for (int i = 1; i <= n; ++i) {
      const int f = e.dol_face[enemies[i]];
      if (f >= e.dol_face[d]) continue;
      if (f == 1) s += (1.0f - s) * 0.4f;
      else if (f == 2) s += (1.0f - s) * 0.25f;
      else if (f == 3) s += (1.0f - s) * 0.15f;
    }
  }
  return s < 0.4f ? 0.0f : (s - 0.4f) * 1.67777f;
}

}  // namespace tavik
