#include "tactics/old_attack_maps.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/safety_parts.h"
#include "groups/small_dol_eyes.h"
#include "groups/weight_curves.h"
#include "links/link_row.h"
#include "tactics/hogu.h"
#include "tactics/liberty_reads.h"
#include "territory/force.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// The safety of the chain's group (0 when the chain has none).
float group_saf(const GoEngine& e, int d) { return e.mal_dol[d] > 0 ? dol_group_saf(e, d) : 0.0f; }

// The (at most two) liberties of chain d into xs, ys (count in entry 0).
void two_liberties(GoEngine& e, int d, int xs[3], int ys[3]) {
  find_dol_free_side_point(e, d, 2);
  xs[0] = e.point_list.count < 2 ? e.point_list.count : 2;
  for (int i = 1; i <= xs[0]; ++i) {
    xs[i] = e.point_list.x[i];
    ys[i] = e.point_list.y[i];
  }
}

// The group safety of the two-liberty chain d as the older attack map judges
// it: 0 when an own chain in atari beside it is a real counter-threat, raised
// below 0.5 by a tenth of the eye gain its capture would give.
float attackable_saf(GoEngine& e, int d, const MoveMap marks) {
  const int colour = e.color_of_dol[d];
  float s = group_saf(e, d);
  const int k = e.dol_dansu[d][0];
  if (k >= 2) {
    s = 0.0f;
  } else if (k == 1) {
    const int b = e.dol_dansu[d][1];
    int bx = 0, by = 0;
    get_one_face(e, b, &bx, &by);
    const bool owned = on_board(bx, by) && marks[bx][by] * colour >= 90;
    if (e.dol_status[b] != 0 || face1_face(e, b) || !owned) s = 0.0f;
  }
  if (s < 0.5f) {
    const int status = e.dol_status[d];
    e.dol_status[d] = 0;
    int a = 0, b = 0;
    const int gain = dol_eye_gain(e, d, &a, &b, 0);
    e.dol_status[d] = status;
    s += static_cast<float>(gain) * 0.1f;
  }
  return s;
}

// The weakest group safety among the enemy chains next to chain d (1.0 when there is none).
float weakest_enemy_saf(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  float w = 1.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const float s = group_saf(e, e.found_list[i]);
    if (s < w) w = s;
  }
  return w;
}

// The value of the liberty (x,y) of the two-liberty chain d for its attacker.
float liberty_attack_value(GoEngine& e, int d, int x, int y, const MoveMap marks, float enemy_saf) {
  const int colour = e.color_of_dol[d];
  int cells = 0, held = 0;
  auto count = [&](int px, int py) {
    if (!on_board(px, py)) return;
    ++cells;
    held += marks[px][py] * colour;
  };
  count(x, y);
  each_neighbour(x, y, count);
  // Our own figure: the territory held around the liberty, for either colour, adds up to its whole mean share.
  const float at_stake = 1.0f + (held < 0 ? -held : held) / (100.0f * static_cast<float>(cells));
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  float weakest = 1.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const float s = e.dol_ptr(e.found_list[i])->safety;
    if (s < weakest) weakest = s;
  }
  // Our own figure: next to fully safe chains the liberty keeps half its value.
  const float weakness = 1.0f - weakest * 0.5f;
  // Our own figure: an attack out of weak own groups keeps half its value.
  const float soundness = 0.5f + enemy_saf * 0.5f;
  // Our own figure: one point of worth counts 100 on the map, the scale of the territory marks.
  return e.dol_value[d] * 100.0f * at_stake * weakness * soundness;
}

// Adds to the groups list (count in entry 0) the side-to-move groups whose stones chain d holds.
void add_groups_of_chain(GoEngine& e, int d, int s, int groups[], int cap) {
  each_dol_stone(e, d, [&](int x, int y) {
    const int m = e.mal_pan[x][y];
    if (!valid_mal(m) || m == 0 || e.color_of_mal[m] != s || e.mal_stones[m] <= 0) return;
    for (int i = 1; i <= groups[0]; ++i)
      if (groups[i] == m) return;
    if (groups[0] < cap - 1) groups[++groups[0]] = m;
  });
}

// The strongest link of chain p, as its row gives it, to a stone of group m (1.0 when p holds one).
float link_to_group(const GoEngine& e, int p, int m, const float row[]) {
  float best = 0.0f;
  each_mal_stone(e, m, [&](int x, int y) {
    if (e.pan[x][y] == 0) return;
    const int k = e.dol_pan[x][y];
    const float f = k == p ? 1.0f : row[k];
    if (f > best) best = f;
  });
  return best;
}

// A link figure as the older link gain weighs it.
float weigh_link(float f) { return f > 0.5f ? (f - 0.5f) * 1.4f + 0.3f : f * 0.6f; }

// The best gain in group link safety among the side to move's groups around
// (px,py) and (rx,ry), linked through the chain now on (px,py).
float best_link_gain(GoEngine& e, int px, int py, int rx, int ry) {
  const int s = e.cur_side;
  const int p = e.dol_pan[px][py];
  float row[kDolCap] = {};
  dol_link_row(e, p, row);
  int chains[kFoundCap];
  e.found_count = 0;
  side_dol_diag(e, s, px, py);
  side_dol_diag(e, s, rx, ry);
  chains[0] = e.found_count < kFoundCap - 1 ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= chains[0]; ++i) chains[i] = e.found_list[i];
  int groups[kFoundCap];
  groups[0] = 0;
  for (int i = 1; i <= chains[0]; ++i) add_groups_of_chain(e, chains[i], s, groups, kFoundCap);
  float best = 0.0f;
  for (int i = 1; i <= groups[0]; ++i)
    for (int j = i + 1; j <= groups[0]; ++j) {
      const int m1 = groups[i], m2 = groups[j];
      const float f1 = link_to_group(e, p, m1, row), f2 = link_to_group(e, p, m2, row);
      const float f = weigh_link(f1 < f2 ? f1 : f2);
      const double joined = shrink_safety(e, static_cast<float>(mal_pair_link_gain(e, m1, m2)));
      double g1 = joined - shrink_safety(e, e.mal_ptr(m1)->saf);
      double g2 = joined - shrink_safety(e, e.mal_ptr(m2)->saf);
      if (g1 < 0) g1 = 0;
      if (g2 < 0) g2 = 0;
      // Our own figure: each group's gain counts once for every stone of it.
      const float gain = f * static_cast<float>(g1 * e.mal_stones[m1] + g2 * e.mal_stones[m2]);
      if (gain > best) best = gain;
    }
  return best;
}

// Whether (x,y) touches chains of at least two different groups of colour s.
bool touches_two_groups(GoEngine& e, int x, int y, int s) {
  e.found_count = 0;
  side_dol_cross(e, s, x, y);
  int first = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.mal_dol[e.found_list[i]];
    if (!valid_mal(m) || m == 0) continue;
    if (first == 0) first = m;
    else if (m != first) return true;
  }
  return false;
}

// The best link gain of the atari at (px,py) on chain d, its answer and one more own stone next to it.
float tentative_atari_gain(GoEngine& e, int d, int px, int py) {
  const int s = e.cur_side;
  if (!fmake_do(e, px, py, 1, s, kSlotTrial)) return 0.0f;
  LocalIntBuffer p4b, p8b, p4w, p8w, p4, p8, a4b, a8b, a4w, a8w, a4, a8;
  LocalFloatBuffer pf, pbs, pws, af, abw, aww;
  save_local_maps(e, px, py, p4b, p8b, p4w, p8w, p4, p8, pf, pbs, pws);
  int ax = 0, ay = 0;
  get_one_face(e, e.dol_dansu[d][0] >= 1 ? e.dol_dansu[d][1] : d, &ax, &ay);
  const bool answered = on_board(ax, ay) && fmake_do(e, ax, ay, d, -s, kSlotTrialSeqFirst);
  if (answered) save_local_maps(e, ax, ay, a4b, a8b, a4w, a8w, a4, a8, af, abw, aww);
  float best = 0.0f;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) {
      const int rx = px + i, ry = py + j;
      if (!empty_point(e, rx, ry) || !fmake_do(e, rx, ry, 1, s, kSlotTrialSeqFirst + 1)) continue;
      const float g = best_link_gain(e, px, py, rx, ry);
      if (g > best) best = g;
      recover(e, rx, ry, kSlotTrialSeqFirst + 1);
    }
  if (answered) {
    recover(e, ax, ay, kSlotTrialSeqFirst);
    restore_local_maps(e, ax, ay, a4b, a8b, a4w, a8w, a4, a8, af, abw, aww);
  }
  recover(e, px, py, kSlotTrial);
  restore_local_maps(e, px, py, p4b, p8b, p4w, p8w, p4, p8, pf, pbs, pws);
  return best;
}

}  // namespace

// Adds the older two-liberty attack values at the liberties of the enemy chains.
void old_two_face_attack_map(GoEngine& e, MoveMap map, float factor) {
  const int enemy = -e.cur_side;
  MoveMap marks = {}, contested = {};
  float black_total = 0.0f, white_total = 0.0f;
  // Our own choice: the count is taken for the side to move; the marks do not depend on it.
  count_jip(e, e.cur_side, marks, contested, &black_total, &white_total);
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= last; ++d) {
    if (e.color_of_dol[d] != enemy || e.dol_stones[d] < 1 || e.dol_face[d] != 2) continue;
    if (!(attackable_saf(e, d, marks) > 0.5f)) continue;
    const float enemy_saf = weakest_enemy_saf(e, d);
    int xs[3], ys[3];
    two_liberties(e, d, xs, ys);
    for (int i = 1; i <= xs[0]; ++i) {
      if (is_hogu_edge(e, enemy, xs[i], ys[i])) continue;
      const float v = liberty_attack_value(e, d, xs[i], ys[i], marks, enemy_saf) * factor * 3.0f;
      map[xs[i]][ys[i]] += static_cast<int>(v);
    }
  }
}

// Adds the older tentative attack scores at the liberties of the firm two-liberty enemy chains.
void old_tentative_attack_scores(GoEngine& e, MoveMap map, float factor) {
  const int s = e.cur_side;
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= last; ++d) {
    if (e.color_of_dol[d] != -s || e.dol_stones[d] < 1 || e.dol_face[d] != 2 || e.dol_status[d] < 3 ||
        e.dol_dansu[d][0] != 0)
      continue;
    int xs[3], ys[3];
    two_liberties(e, d, xs, ys);
    for (int i = 1; i <= xs[0]; ++i) {
      if (is_hogu_edge(e, -s, xs[i], ys[i]) || !touches_two_groups(e, xs[i], ys[i], s)) continue;
      const float best = tentative_atari_gain(e, d, xs[i], ys[i]);
      map[xs[i]][ys[i]] += static_cast<int>(best * factor * 200.0f);
    }
  }
}

}  // namespace tavik
