/*
 * Fills dol_value and dol_value2 for all chains with stones in up to three passes: plain worths,
 * then the combined figures with a correction for small chains, then, in the full form, a factor
 * for the life of the surrounding groups. A pass must finish before the next starts, as later
 * steps read the worths of other chains. The full form also adds to the size fields of group
 * records, so running it again without rebuilding those adds the extra twice.
 */
#include "links/chain_worth_pass.h"

#include "board/points.h"
#include "board/queries.h"
#include "groups/small_dol_eyes.h"
#include "groups/space_change.h"
#include "links/chain_worth.h"
#include "links/atari_status.h"
#include "links/effective_face.h"
#include "tactics/hogu.h"
#include "tactics/race_value.h"

namespace tavik {

namespace {

// The group of chain d, or 0.
int group_of(const GoEngine& e, int d) {
  const int m = e.mal_dol[d];
  return m > 0 && m < kMalCap ? m : 0;
}

// Whether (x,y) holds a stone of colour c.
bool holds(const GoEngine& e, int x, int y, int c) { return on_board(x, y) && e.pan[x][y] == c; }

// Whether (x,y) holds colour c or is a tiger's mouth of c.
bool holds_or_hogu(GoEngine& e, int x, int y, int c) {
  return holds(e, x, y, c) || (on_board(x, y) && e.pan[x][y] == 0 && is_hogu(e, c, x, y));
}

// Whether the chain on (x,y) shelters a stone: three or more effective liberties.
bool shelters(GoEngine& e, int x, int y) { return dol_effective_face(e, e.dol_pan[x][y]) >= 3.0f; }

// Both figures of chain d multiplied by k.
void scale_figures(GoEngine& e, int d, float k) {
  e.dol_value[d] *= k;
  e.dol_value2[d] *= k;
}

// The chains a worth pass visits.
int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap - 1 ? e.dolnumber : kDolCap - 1; }

// The small-chain correction of the worth figures of chain d.
void small_chain_figures(GoEngine& e, int d, int full) {
  const int stones = e.dol_stones[d];
  const int libs = e.dol_face[d];
  // A three-stone chain qualifies with one liberty, while one or two stones may have two. Status 4
  // is left out throughout.
  const bool small = (stones < 3 || libs == 1) && e.dol_status[d] != 4 && libs <= 2 && stones <= 3;
  if (!small) return;
  const float r = chain_capture_race_value(e, d);
  // The fast form yields 0 or 2, so the middle case of 1 arises in the full form alone.
  const int a = full != 0 ? atari_dol_status(e, d, e.cur_side) : 2 * single_stone_shelter(e, d);
  const int q = r < 4.0f ? e.dol_ptr(d)->status_cache : 2;
  if (a < 2 && q != 0) {
    float ev = dol_eye_shape_value(e, d);
    if (q == 1) ev *= 0.5f;
    if (a == 1 && ev > 0.295f) ev = 0.295f;
    // Scales chains of one or two stones with a poor eye shape and a small second figure. A value
    // of 8 at 0.2 falls to 1.6, and the floor of 2 points a stone then lifts it to 4 for two
    // stones.
    if (ev < 0.295f && stones < 3 && e.dol_value2[d] < 13.0f) scale_figures(e, d, ev);
    const float floor = 2.0f * static_cast<float>(stones);
    if (e.dol_value[d] < floor) e.dol_value[d] = floor;
    if (e.dol_value2[d] < floor) e.dol_value2[d] = floor;
  } else {
    e.dol_value[d] = 1.0f;
    e.dol_value2[d] = 1.0f;
  }
}

// The smallest safety among the enemy groups around the listed groups, from
// 1.0, leaving out one-chain groups that are weak or in atari.
float weakest_enemy_saf(GoEngine& e, const int list[]) {
  // Cleared once before the loop, so that the neighbours of all listed groups gather in one set.
  e.found_count = 0;
  for (int i = 1; i <= list[0]; ++i) mal_side_enemy_mals_diag_add(e, list[i]);
  IdList enemies;
  enemies[0] = e.found_count;
  for (int i = 1; i <= e.found_count; ++i) enemies[i] = e.found_list[i];
  float mn = 1.0f;
  for (int i = 1; i <= enemies[0]; ++i) {
    const int g = enemies[i];
    if (g <= 0 || g >= kMalCap) continue;
    if (e.mal_dol_count[g] == 1) {
      const int only = e.mal_ptr(g)->mal_dols[1];
      // A one-chain group that may itself be taken says little about the strength around, so it is
      // passed over. If no group is left, the result stays 1.0.
      if (valid_dol(only) && (e.dol_status[only] < 4 || atari_dol_status(e, only, e.cur_side) >= 1)) continue;
    }
    if (e.mal_ptr(g)->saf < mn) mn = e.mal_ptr(g)->saf;
  }
  return mn;
}

// The group factor of the full pass for chain d of group m, with w its own worth.
void group_factor(GoEngine& e, int d, int m, float w) {
  // Builds a factor from the life of the friendly groups, raises it when the enemies around are
  // weak, lowers it when the capturing groups can't live, and damps it for a lone group nearly
  // lost. Both figures are scaled by it, and larger chains then add an extra to their group's
  // sizes.
  const MalRecord* rm = e.mal_ptr(m);
  const bool alone = e.mal_dol_count[m] == 1;
  if (alone) {
    const int a = atari_dol_status(e, d, e.cur_side);
    if (a < 2) {
      const float size = a == 1 ? rm->size * 0.4f : rm->size;
      if (e.dol_value2[d] < size) e.dol_value2[d] = size;
    }
  }
  // Cuts the first figure back to the chain's own worth, so threat and partners count in the
  // second alone.
  if (e.dol_value[d] > w) e.dol_value[d] = w;

  mal_side_own_mals_diag(e, m);
  IdList friends;
  friends[0] = 0;
  // Groups may turn up both here and by link below; the unique add keeps them from being listed
  // twice.
  for (int i = 1; i <= e.found_count; ++i) add_unique_to_list(friends, e.found_list[i]);
  for (int g = 1; g <= e.malnumber && g < kMalCap; ++g)
    if (g != m && e.mal_stones[g] > 0 && e.color_of_mal[g] == e.color_of_mal[m] && rm->mal_link[g] > 0.25f)
      add_unique_to_list(friends, g);
  float mx = 0.0f;
  for (int i = 1; i <= friends[0]; ++i)
    if (e.mal_ptr(friends[i])->saf > mx) mx = e.mal_ptr(friends[i])->saf;

  float f = group_life_factor(e, friends);
  if (f < 0.95f) {
    const float mn = weakest_enemy_saf(e, friends);
    // Unbroken at its bounds: 1.0 at 0.5, 0.3 at 0.7 and 0 at 0.9. A weakest enemy of 0.6 gives
    // 0.65.
    const float g = mn < 0.5f ? 1.0f : mn < 0.7f ? (0.7f - mn) * 3.5f + 0.3f : mn < 0.9f ? (0.9f - mn) * 1.5f : 0.0f;
    if (g > f) f = g;
  }
  if (f > 0.05f && !(atari_dol_status(e, d, e.cur_side) == 0 && small_dol_eye_shape(e, d) >= 0.01f)) {
    dol_side_enemy_mals_cross(e, d);
    IdList enemies;
    enemies[0] = e.found_count;
    for (int i = 1; i <= e.found_count; ++i) enemies[i] = e.found_list[i];
    const float fe = group_life_factor(e, enemies);
    // A capture helps little if the groups making it stay dead, so their life factor is an upper
    // bound here.
    if (fe < f) f = fe;
  }
  if (rm->saf < 0.13f && alone) {
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    float mn2 = 1.0f;
    for (int i = 1; i <= e.found_count; ++i) {
      const int j = e.found_list[i];
      if (e.dol_status[j] >= 3 && e.dol_ptr(j)->safety < mn2) mn2 = e.dol_ptr(j)->safety;
    }
    // h is the share taken off f. It needs firm enemy chains around, a weak chain and no safe
    // friend: a friend's safety above 0.13 starts to shrink it, and above 0.33 cancels it.
    float h = mn2 > 0.95f ? 1.0f : mn2 > 0.85f ? (mn2 - 0.85f) * 10.0f : 0.0f;
    const float s = e.dol_ptr(d)->safety;
    h *= s < 0.81f ? 1.0f : s < 0.91f ? (0.91f - s) * 10.0f : 0.0f;
    // Full damping holds below a safety of 0.03 and fades out at 0.13; 0.08 keeps half of h.
    if (rm->saf >= 0.03f) h = (0.13f - rm->saf) * h * 10.0f;
    if (mx > 0.33f) {
      h = 0.0f;
    } else if (mx > 0.13f) {
      h = (0.33f - mx) * h * 5.0f;
    }
    f = (1.0f - h) * f;
  }
  scale_figures(e, d, f);
  // A chain with stones keeps at least 0.1 in both figures, even when f is 0.
  if (e.dol_value[d] <= 0.1f) e.dol_value[d] = 0.1f;
  if (e.dol_value2[d] <= 0.1f) e.dol_value2[d] = 0.1f;

  const int status = e.dol_status[d];
  if (status >= 1 && status <= 3) {
    const int n = e.dol_stones[d];
    const float k = n >= 8 ? 1.0f : n == 7 ? 0.85f : n == 6 ? 0.7f : n == 5 ? 0.55f : n == 4 ? 0.35f : 0.0f;
    // Six stones with a first figure of 20 give an extra of 14. It is taken after the scaling and
    // the floor, and goes to both figures and five size fields of the group.
    const float extra = k * e.dol_value[d];
    e.dol_value[d] += extra;
    e.dol_value2[d] += extra;
    MalRecord* w_rec = e.mal_ptr(m);
    w_rec->p_size += extra;
    w_rec->size += extra;
    w_rec->stake_size += extra;
    w_rec->size_weight += extra;
    w_rec->attack_size += extra;
  }
}

}  // namespace

void update_dol_values(GoEngine& e, int full) {
  const int last = last_dol(e);
  // Zeroed so that ids without stones read as worth nothing.
  float worth[kDolCap] = {};
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    worth[d] = dol_worth(e, d, full);
    e.dol_value[d] = worth[d];
  }
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    if (full != 0) {
      dol_worth_pair_full(e, d, worth);
    } else {
      float scratch = 0.0f;
      dol_threat_values(e, d, worth, &scratch);
    }
    small_chain_figures(e, d, full);
  }
  if (full == 0) return;
  // Comes last because it enlarges group sizes, which the combined figures of the pass above read.
  // A chain without a group keeps its figures from that pass.
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    const int m = group_of(e, d);
    if (m != 0) group_factor(e, d, m, worth[d]);
  }
}

void update_dol_values_full(GoEngine& e) { update_dol_values(e, 1); }

void update_dol_values_fast(GoEngine& e) { update_dol_values(e, 0); }

// Takes the best space figure and the best safety over the listed groups, which may come from
// different groups, and returns the larger of the two factors, 0..1. An empty list gives 0.
float group_life_factor(GoEngine& e, int list[]) {
  float top = 0.0f, best_saf = 0.0f;
  for (int i = 1; i <= list[0]; ++i) {
    const int g = list[i];
    if (g <= 0 || g >= kMalCap) continue;
    const MalRecord* r = e.mal_ptr(g);
    const float v = (r->life_grade >= 1 && r->life_grade <= 4 ? r->gung : r->eye_space) + 120.0f * r->p;
    const float x = r->ext_value;
    float t;
    // The multiplier on the space runs on without a jump at 0.05 (2.6), 0.02 (2.0) and 0.01 (1.7).
    // At 0.002 or less open_zone_count decides, from nothing at 4 to the full value at 14.
    if (x > 0.05f) {
      t = 2.6f * v;
    } else if (x > 0.02f) {
      t = ((x - 0.02f) * 20.0f + 2.0f) * v;
    } else if (x > 0.01f) {
      t = ((x - 0.01f) * 30.0f + 1.7f) * v;
    } else if (x > 0.002f) {
      t = (70.0f * x + 1.0f) * v;
    } else if (r->open_zone_count > 14.0f) {
      t = v;
    } else if (r->open_zone_count <= 4.0f) {
      t = 0.0f;
    } else {
      t = (r->open_zone_count - 4.0f) * v * 0.1f;
    }
    if (t > top) top = t;
    if (r->saf > best_saf) best_saf = r->saf;
  }
  // A best space of 12 gives 0.5, the same as a best safety of 0.05.
  const float f = top > 18.0f ? 1.0f : top > 6.0f ? (top - 6.0f) / 12.0f : 0.0f;
  const float s = best_saf > 0.1f ? 1.0f : 10.0f * best_saf;
  return f > s ? f : s;
}

// Returns 1 when a lone stone with at most two liberties sits in one of two enclosed shapes and
// the friendly chain beside it has three or more effective liberties, else 0.
int single_stone_shelter(GoEngine& e, int d) {
  if (!valid_dol(d) || e.dol_stones[d] != 1 || e.dol_face[d] > 2) return 0;
  const int c = e.color_of_dol[d];
  const int x = e.dol_ptr(d)->stone_x[1], y = e.dol_ptr(d)->stone_y[1];
  // Along an edge: the edges x = 1, x = 19, y = 1, y = 19 with their inward step.
  struct Edge {
    bool on;
    int ix, iy, ax, ay;
  };
  // A corner stone lies on two edges, and both are tried.
  const Edge edges[4] = {{x == 1, 1, 0, 0, 1}, {x == 19, -1, 0, 0, 1}, {y == 1, 0, 1, 1, 0}, {y == 19, 0, -1, 1, 0}};
  for (const Edge& g : edges) {
    if (!g.on || !holds(e, x + g.ix, y + g.iy, -c)) continue;
    for (int side = 1; side >= -1; side -= 2) {
      const int ax = g.ax * side, ay = g.ay * side;
      if (holds(e, x + g.ix - ax, y + g.iy - ay, c)) continue;
      const int dx = x + g.ix + ax, dy = y + g.iy + ay;
      if (!holds(e, dx, dy, c)) continue;
      const bool by_corner = !on_board(x + 2 * ax, y + 2 * ay);
      // For a stone on (1,10) with an enemy on (2,10), one side asks for friends on (2,11) and
      // (1,12) and a friend or tiger's mouth on (2,12). Next to a corner the last two aren't
      // needed.
      const bool shape = by_corner || (holds(e, x + 2 * ax, y + 2 * ay, c) &&
                                       holds_or_hogu(e, x + g.ix + 2 * ax, y + g.iy + 2 * ay, c));
      if (shape && shelters(e, dx, dy)) return 1;
    }
  }
  // Between two enemy stones, with a friendly chain two steps out on the open side.
  struct Between {
    int px, py, fx, fy;
  };
  // For a stone on (10,10) the first shape wants enemies on (9,10) and (11,10), (10,9) empty, and
  // friends on (9,9), (11,9) and (10,8).
  static constexpr Between kShapes[4] = {{0, -1, 1, 0}, {0, 1, 1, 0}, {-1, 0, 0, 1}, {1, 0, 0, 1}};
  int px = 0, py = 0;
  for (const Between& b : kShapes) {
    if (!holds(e, x + b.fx, y + b.fy, -c) || !holds(e, x - b.fx, y - b.fy, -c)) continue;
    if (!empty_point(e, x + b.px, y + b.py) || !holds(e, x + 2 * b.px, y + 2 * b.py, c)) continue;
    if (!holds(e, x + b.px + b.fx, y + b.py + b.fy, c) || !holds(e, x + b.px - b.fx, y + b.py - b.fy, c)) continue;
    if (holds(e, x - b.px + b.fx, y - b.py + b.fy, c) || holds(e, x - b.px - b.fx, y - b.py - b.fy, c)) continue;
    if (!holds_or_hogu(e, x + 2 * b.px + b.fx, y + 2 * b.py + b.fy, c) ||
        !holds_or_hogu(e, x + 2 * b.px - b.fx, y + 2 * b.py - b.fy, c))
      continue;
    px = x + 2 * b.px;
    py = y + 2 * b.py;
  }
  // px stays 0 when no shape fits, which is off the board, so the chain there isn't looked up.
  return px != 0 && shelters(e, px, py) ? 1 : 0;
}

}  // namespace tavik
