/*
 * Scores moves around weak groups and chains by raising cells of a move map. weak_mal_value rates
 * zone points and saving moves of the mover's own groups; attack_enemy_mal runs attack_point over
 * the zones of large enemy groups, then cut_next_to_weak over chains. Attack and cut candidates
 * are tested by putting a stone on the shared engine board, reading the result and taking it back,
 * so a successful fmake_do needs its recover on each way out. Collectors report through the shared
 * found_list and point_list, so results needed across further calls are copied to local arrays
 * first.
 */
#include "endgame/weak_groups.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "endgame/dol_gain.h"
#include "endgame/edge_frame.h"
#include "links/chain_safety.h"
#include "links/cut_tests.h"
#include "links/liberty_safety.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The local lists of the producers: a count in entry 0, entries 1..49.
constexpr int kLocalCap = 50;

// Raises the cell to the value truncated.
void raise(MoveMap map, int x, int y, double v) {
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  // The fraction is dropped before the comparison, so 2200.9 does not replace 2200. A cell is
  // never lowered, which lets the passes write in any order.
  const int t = static_cast<int>(v);
  if (t > map[x][y]) map[x][y] = t;
}

// Appends to a local list unless it is full.
void append(int list[], int id) {
  // Entry 0 stops at 49, the last valid index; further ids are dropped silently.
  if (list[0] < kLocalCap - 1) list[++list[0]] = id;
}

// Whether enemy group g is itself weak enough to need the fight around it.
bool weak_enemy(const GoEngine& e, int g) {
  const float saf = e.mal_ptr(g)->saf;
  // A group of several chains is judged by its safety alone: below 0.05 it counts as lost, above
  // 0.6 as strong, and neither needs the fight. A one-chain group goes on to the status of that
  // chain.
  if (e.mal_dol_count[g] >= 2) return saf >= 0.05f && saf <= 0.6f;
  const int d = e.mal_ptr(g)->mal_dols[1];
  const DolRecord* r = e.dol_ptr(d);
  switch (e.dol_status[d]) {
    case 4: return saf < 0.5f;
    case 3:
      return saf >= 0.05f && saf <= 0.5f && (e.dol_stones[d] > 1 || r->status_cache != 0 || e.dol_value2[d] > 5.0f);
    case 2: return saf >= 0.05f && (e.dol_stones[d] > 2 || r->status_cache != 0 || e.dol_value2[d] > 7.0f);
    default: return false;
  }
}

// The threat value of a chain in atari or captured: its worth, doubled for every safe enemy group around it.
float threat_worth(GoEngine& e, int c) {
  float w = e.dol_value[c];
  // This refills found_list, so callers must loop over their own copy. A chain worth 6 with two
  // groups above 0.15 around it yields 24.
  dol_side_enemy_mals_square(e, c);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.mal_ptr(e.found_list[i])->saf > 0.15f) w *= 2;
  return w;
}

// The answer to the threat on two-liberty chain c: the liberty of its first
// chain in atari (rated 1.5), else the better rated of its own two liberties;
// a rating replaces r when it is larger (strict) or at least as large.
void choose_answer(GoEngine& e, int N, int c, bool strict, int* ax, int* ay, double* r) {
  if (e.dol_dansu[c][0] > 0) {
    // This comparison is strict whatever the flag says. 1.5 is nearly the top rating, since
    // attack_gain reaches at most 1.0 * 1.3 * 1.2 = 1.56.
    if (1.5 > *r) {
      get_one_face(e, e.dol_dansu[c][1], ax, ay);
      *r = 1.5;
    }
    return;
  }
  // Both liberties are copied out before attack_gain runs, so the ratings do not depend on
  // point_list surviving its calls.
  const int n = find_dol_free_side_point(e, c, 2);
  int lx[3] = {}, ly[3] = {};
  for (int k = 1; k <= n && k <= 2; ++k) lx[k] = e.point_list.x[k], ly[k] = e.point_list.y[k];
  for (int k = 1; k <= n && k <= 2; ++k) {
    const double g = attack_gain(e, N, c, lx[k], ly[k]);
    // With r starting at 0, the loose form accepts a rating of 0 and so still yields a point, and
    // ties go to the later liberty. The strict form leaves ax and ay untouched unless some rating
    // is positive.
    if (strict ? g > *r : g >= *r) *ax = lx[k], *ay = ly[k], *r = g;
  }
}

// The first pass of the attack: one zone point of large weak enemy group m.
void attack_point(GoEngine& e, MoveMap map, float weight, int m, int x, int y) {
  // The trial stone has the colour of group m itself: the test is whether the weak group could
  // play here, stay connected and threaten something. If so, the side to move earns value for
  // playing there first.
  const int ec = e.color_of_mal[m];
  if (is_illegal_point(e, x, y, ec)) return;
  e.found_count = 0;
  side_mal_cross(e, ec, x, y);
  bool touches = false;
  for (int i = 1; i <= e.found_count; ++i) touches = touches || e.found_list[i] == m;
  if (!fmake_do(e, x, y, 1, ec, kSlotTrial)) return;
  const int N = e.dol_pan[x][y];
  bool joined = touches;
  if (!touches) {
    e.found_count = 0;
    side_dol_jump(e, ec, x, y);
    int near[kLocalCap] = {0};
    for (int i = 1; i <= e.found_count; ++i) append(near, e.found_list[i]);
    // Without direct contact, the new stone still counts as joined when a nearby chain of m links
    // to it with more than 0.95.
    for (int i = 1; i <= near[0] && !joined; ++i)
      joined = e.mal_dol[near[i]] == m && dol_pair_link(e, near[i], N) > 0.95f;
  }
  // The trial stone is on the board from here on, so leaving early has to go through recover.
  if (!joined || stone_cut_risk(e, x, y, ec) < 1) return recover(e, x, y, kSlotTrial);
  int P[kLocalCap] = {0};
  e.found_count = 0;
  dol_side_enemy_jump(e, N);
  for (int i = 1; i <= e.found_count; ++i) {
    const int c = e.found_list[i];
    // The threatened chains belong to the side to move. Their value exceeds 3, so best is above 3
    // once a threat is found.
    if (e.dol_value[c] > 3.0f && e.dol_status[c] == 4) append(P, c);
  }
  float best = 0.0f;
  bool hit = false;
  int ax = 0, ay = 0;
  for (int i = 1; i <= P[0]; ++i) {
    const int c = P[i];
    if (e.dol_face[c] != 1) continue;
    hit = true;
    best = std::max(best, threat_worth(e, c));
    // A threatened chain is answered by taking the liberty of a chain in atari next to it if there
    // is one, otherwise by filling its own last liberty.
    if (e.dol_dansu[c][0] > 0)
      get_one_face(e, e.dol_dansu[c][1], &ax, &ay);
    else
      get_one_face(e, c, &ax, &ay);
  }
  // Two-liberty chains are read only when no listed chain is down to one liberty. Each must be
  // found dead by search to count, and r is shared between them, so the best rated answer over the
  // chains is kept.
  if (!hit) {
    double r = 0.0;
    for (int i = 1; i <= P[0]; ++i) {
      const int c = P[i];
      if (e.dol_face[c] != 2) continue;
      mark_related_dols(e, c);
      search_dol_ex(e, c, ec, 1, 0);
      if (e.search_result != kSearchDies) continue;
      hit = true;
      best = std::max(best, threat_worth(e, c));
      choose_answer(e, N, c, false, &ax, &ay, &r);
    }
  }
  if (!hit) return recover(e, x, y, kSlotTrial);
  int s = 0;
  // The answer goes into a second slot on top of the first stone, and the two are undone in
  // reverse order. If it cannot be played, s stays 0 and the point earns nothing.
  if (fmake_do(e, ax, ay, 1, -ec, kSlotTrialSeqFirst)) {
    s = stone_cut_risk(e, x, y, ec);
    recover(e, ax, ay, kSlotTrialSeqFirst);
  }
  recover(e, x, y, kSlotTrial);
  if (s < 1) return;
  float sv = e.mal_ptr(m)->saf;
  // The bonus grows from 0 at a threat of 3 to 0.1 at 23, where it stays. A threat of 13 adds
  // 0.05.
  if (best > 23.0f) sv += 0.1f;
  else if (best > 3.0f) sv += (best - 3.0f) * 0.005f;
  double z = std::min(static_cast<double>(e.mal_ptr(m)->size), 35.0);
  // Below 0.15 the size counts in proportion: size 30, safety 0.05 and a threat of 13 give 30 *
  // 0.10 / 0.15 = 20, hence 1600 when s is 2 and 1000 otherwise.
  if (sv < 0.15f) z = z * sv / 0.15;
  const double bv = s == 2 ? std::min(z * 80.0, 2000.0) : std::min(z * 50.0, 1600.0);
  // Where to write, on the real board again.
  int X = 0, Y = 0;
  double r = 0.0;
  bool two = false;
  for (int i = 1; i <= P[0]; ++i) {
    const int c = P[i];
    if (e.dol_face[c] != 2) continue;
    two = true;
    choose_answer(e, N, c, true, &X, &Y, &r);
  }
  // The zone point itself replaces a mediocre answer: with r at 0.8, a trial strength of 0.9 rates
  // 0.5 * 1.666 = 0.833 and wins.
  if (r < 0.9 && (e.trial_strength[x][y] - 0.4) * 1.666 > r) X = x, Y = y;
  if (two && X >= 1) return raise(map, X, Y, (100 * e.trial_move_value[X][Y] + bv) * weight);
  // With no two-liberty chain to answer for, the points around the zone point are used instead:
  // the first three after sorting by trial value, with 65 percent of the base value.
  e.point_list.count = 0;
  add_faces_squares(e, x, y);
  int n = e.point_list.count < kLocalCap - 1 ? e.point_list.count : kLocalCap - 1;
  float vals[kLocalCap] = {};
  int xs[kLocalCap] = {}, ys[kLocalCap] = {};
  for (int i = 1; i <= n; ++i) {
    xs[i] = e.point_list.x[i], ys[i] = e.point_list.y[i];
    vals[i] = e.trial_move_value[xs[i]][ys[i]];
  }
  sort_candidates_float(e, n, vals, xs, ys);
  for (int i = 1; i <= n && i <= 3; ++i) raise(map, xs[i], ys[i], (100 * vals[i] + 0.65 * bv) * weight);
}

// K(u): values above 2000 and above 3000 count less.
double compress_cut(double u) {
  // The pieces meet at their borders, so the order of scores is kept: 2500 becomes 2300, 3000
  // becomes 2600 and 4000 becomes 2900.
  if (u <= 2000) return u;
  if (u <= 3000) return 2000 + 0.6 * (u - 2000);
  return 2600 + 0.3 * (u - 3000);
}

// The second pass of the attack: the cutting points next to weak chain d.
void cut_next_to_weak(GoEngine& e, MoveMap map, int d) {
  const int c = e.color_of_dol[d];
  e.found_count = 0;
  // The chain is listed first, so a count below 2 means it has no friend near enough to be cut
  // from.
  add_found_id(e, d);
  dol_side_own_jump_diag(e, d);
  if (e.found_count < 2) return;
  e.point_list.count = 0;
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= e.dol_stones[d] && i < kStoneCap; ++i) {
    const int x = r->stone_x[i], y = r->stone_y[i];
    static constexpr int kDiag[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    // The board array is read one step past the edge here, at 0 or 20, so it needs a border; such
    // points are rejected in the loop below.
    for (const auto& dd : kDiag)
      if (e.pan[x + dd[0]][y + dd[1]] == 0) add_face_point(e, x + dd[0], y + dd[1]);
  }
  int dx[kLocalCap] = {}, dy[kLocalCap] = {};
  const int nd = e.point_list.count < kLocalCap - 1 ? e.point_list.count : kLocalCap - 1;
  for (int i = 1; i <= nd; ++i) dx[i] = e.point_list.x[i], dy[i] = e.point_list.y[i];
  int gain = 0, gx = 0, gy = 0;
  for (int i = 1; i <= nd && gain == 0; ++i) {
    const int px = dx[i], py = dy[i];
    if (px < 1 || px > 19 || py < 1 || py > 19) continue;
    if (is_illegal_point(e, px, py, c) || is_hogu_edge(e, -c, px, py)) continue;
    e.found_count = 0;
    side_dol_cross(e, c, px, py);
    // The point matters only if it joins d's side to another chain with safety above 0.9 and also
    // touches at least two chains of the other side.
    bool safe_friend = false;
    for (int k = 1; k <= e.found_count; ++k)
      safe_friend = safe_friend || (e.found_list[k] != d && e.dol_ptr(e.found_list[k])->safety > 0.9f);
    if (!safe_friend) continue;
    e.found_count = 0;
    side_dol_cross(e, -c, px, py);
    if (e.found_count < 2) continue;
    int E[kLocalCap] = {0};
    for (int k = 1; k <= e.found_count; ++k) append(E, e.found_list[k]);
    if (!fmake_do(e, px, py, 1, c, kSlotTrial)) continue;
    // When d belongs to the side to move, its own stone here is tested as an attack: one
    // neighbouring chain that then dies is enough for 2200. The break leaves just the inner loop,
    // so the stone is still taken back.
    if (c == e.cur_side) {
      for (int k = 1; k <= E[0]; ++k) {
        const int f = E[k];
        if (e.dol_face[f] > 4 || e.dol_ptr(f)->safety >= 0.98f) continue;
        mark_related_dols(e, f);
        search(e, f, c, 1, 0);
        if (e.search_result == kSearchDies) {
          raise(map, px, py, 2200);
          break;
        }
      }
    } else {
      // When d is the opponent's, the trial stone is the opponent's connection. If d survives with
      // it, the point is worth taking first, and the gain is the value of two chains the
      // connection would separate.
      mark_related_dols(e, d);
      search(e, d, -c, 1, 0);
      if (e.search_result != kSearchDies) {
        gain = static_cast<int>(e.dol_value[E[1]] + e.dol_value[E[2]]);
        gx = px, gy = py;
      }
    }
    recover(e, px, py, kSlotTrial);
  }
  // For chains of the side to move gain stays 0, so the scoring below concerns opposing chains.
  if (gain < 1) return;
  // A gain of 10 and a p_size of 15 give 1500: the cut gets 2400 compressed to 2240, a killing
  // move 1500, and one that is also a diagonal point 1950.
  const double v = (gain + e.mal_ptr(e.mal_dol[d])->p_size) * 60.0;
  raise(map, gx, gy, compress_cut(1.6 * v));
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i) {
    const int kx = r->kill_x[i], ky = r->kill_y[i];
    bool diagonal = false;
    for (int k = 1; k <= nd; ++k) diagonal = diagonal || (dx[k] == kx && dy[k] == ky);
    raise(map, kx, ky, compress_cut(diagonal ? 1.3 * v : v));
  }
}

}  // namespace

// The factors multiply, so fewer than two from make_face1 makes the whole rating 0. A 3 there with
// the target as sole enemy neighbour gives 0.7 * 1.2 * 1.2 = 1.008. The call overwrites
// found_list.
double attack_gain(GoEngine& e, int target, int dol, int x, int y) {
  const int c = e.color_of_dol[dol];
  const int n = make_face1(e, c, x, y);
  double f = n >= 4 ? 1.0 : n == 3 ? 0.7 : n == 2 ? 0.4 : 0.0;
  if (count_empty_triangles(e, x, y, c) >= 1) f *= 0.8;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count >= 2) f *= 1.3;
  else if (e.found_count == 1) f *= 1.2;
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] == target) {
      f *= 1.2;
      break;
    }
  return f;
}

void weak_mal_value(GoEngine& e, MoveMap map, float /*weight*/) {
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    const MalRecord* g = e.mal_ptr(m);
    if (e.mal_stones[m] < 1 || e.color_of_mal[m] != e.cur_side || g->saf >= 0.15f || g->eye_space <= 3.0f) continue;
    if (g->ext_value * 70 + g->p * 100 + g->eye_space < 11.0f) continue;
    mal_side_enemy_mals_diag(e, m);
    bool skip = false;
    // One neighbouring enemy group that is weak itself is enough to leave this group out.
    for (int i = 1; i <= e.found_count && !skip; ++i) skip = weak_enemy(e, e.found_list[i]);
    if (skip) continue;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (g->zone[x][y] != 2) continue;
        const float G = g->point_value_grid[x][y];
        const float T = e.trial_move_value[x][y];
        if (!(G > 1.9f || T > 3.0f)) continue;
        raise(map, x, y, e.final_map2[x][y]);
        const double v = std::max(500.0 * G, 250.0 * T) + e.final_map2[x][y];
        // The value ramps from 0 at 2000 to 100 per unit of size at 4000. With G 4, T 6 and a map
        // value of 1000, v is 3000, so a group of size 10 gets 500.
        const double value = v < 2000 ? 0.0 : v < 4000 ? g->size * 100.0 * (v - 2000) / 2000 : g->size * 100.0;
        raise(map, x, y, value);
      }
  }
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_dol_count[m] != 1 || e.mal_stones[m] < 1) continue;
    MalRecord* g = e.mal_ptr(m);
    const int d = g->mal_dols[1];
    if (e.dol_status[d] != 2 || e.color_of_dol[d] != e.cur_side || e.dol_ptr(d)->save_count < 1) continue;
    // These are the safeties before any saving move, worked out once per group as the baseline for
    // the trials. Ids without stones stay 0.
    float values[kDolCap + 1] = {};
    for (int k = 1; k <= e.dolnumber && k < kDolCap; ++k)
      if (e.dol_stones[k] > 0) values[k] = dol_face_safety(e, k);
    spread_face_safety(e, values);
    const int side = e.cur_side;
    const float saf = g->saf;
    const DolRecord* r = e.dol_ptr(d);
    for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i) {
      // Side and group safety are set again for each trial, with safety pinned at 0.05, and
      // restored after the loop; an early exit between would leave the engine altered.
      e.cur_side = e.color_of_dol[d];
      g->saf = 0.05f;
      float gain = 0.0f;
      trial_move_dol_gain(e, r->save_x[i], r->save_y[i], d, values, &gain);
      // For size 4 and a gain of 300 this writes 360; gains up to 200 are ignored.
      if (gain > 200.0f) raise(map, r->save_x[i], r->save_y[i], g->size * gain * 0.3);
    }
    g->saf = saf;
    e.cur_side = side;
  }
}

void attack_enemy_mal(GoEngine& e, MoveMap map, float weight) {
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    const MalRecord* g = e.mal_ptr(m);
    if (e.mal_stones[m] < 1 || e.color_of_mal[m] != -e.cur_side || !(g->size > 20.0f) || !(g->saf < 0.1f)) continue;
    // The zone is read from the live record between trials, so attack_point must leave the board
    // as it found it.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (g->zone[x][y] == 2) attack_point(e, map, weight, m, x, y);
  }
  // Chains of both colours are tried here, and the weight does not apply to their scores.
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] < 1 || e.dol_status[d] != 2 || e.dol_face[d] < 3) continue;
    if (!(e.mal_ptr(e.mal_dol[d])->saf < 0.15f)) continue;
    cut_next_to_weak(e, map, d);
  }
}

}  // namespace tavik
