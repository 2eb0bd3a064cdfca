/*
 * Gives mostly fixed values to side points around a few stone patterns, and leaves the weight
 * argument unused. First a table of patterns for a lone own stone is run, each row carrying its
 * own conditions and its own point. Then four written-out patterns follow, three against enemy
 * pairs and one above an enemy stone that stands between two own ones. Two of these also look at
 * e.se_top_value and hold back a move once it has reached 2001.
 */
#include "endgame/side_window.h"

#include <initializer_list>

#include "groups/weight_curves.h"

namespace tavik {

namespace {

// r runs along the side and l is the line counted from the edge, so {5, 3} is a third-line cell.
struct Cell {
  int r, l;
};

// One extension from a lone own side stone: the stone, the cells that must be
// empty of strong stones, the influence it needs, the values and the point.
struct LoneStoneBlock {
  Cell stone;
  Cell area[4];
  // Only the first area_count cells take part; the rest are zero-filled and must not be tested.
  // infl_count does the same for infl_at.
  int area_count;
  float infl_min;
  Cell infl_at[5];
  int infl_count;
  // base applies when a stone is counted near (8,3), raised when none is; bonus is added when none
  // is counted near (2,3).
  int base, raised, bonus;
  Cell point;
};

// The last three rows repeat the stones and points of the first three with a lower influence bar
// and lower values. A lone stone on (5,3) with clear surroundings and influence 0.75 at its five
// cells gives (5,5) 3100 + 300 = 3400 from the first row and 2800 + 200 = 3000 from the fourth.
constexpr LoneStoneBlock kLoneStoneBlocks[6] = {
    {{5, 3}, {{7, 3}, {3, 3}, {4, 6}, {6, 6}}, 4, 0.7f, {{5, 5}, {8, 2}, {7, 5}, {2, 2}, {3, 5}}, 5, 2800, 3100, 300, {5, 5}},
    {{5, 4}, {{7, 4}, {3, 4}, {4, 6}, {6, 6}}, 4, 0.7f, {{5, 5}, {8, 3}, {7, 5}, {2, 3}, {3, 5}}, 5, 2600, 2900, 300, {5, 6}},
    {{5, 4}, {{7, 3}, {3, 3}, {7, 4}}, 3, 0.8f, {{2, 3}, {8, 3}}, 2, 2200, 2500, 300, {5, 2}},
    {{5, 3}, {{7, 3}, {3, 3}, {4, 6}, {6, 6}}, 4, 0.5f, {{5, 5}, {8, 2}, {7, 5}, {2, 2}, {3, 5}}, 5, 2600, 2800, 200, {5, 5}},
    {{5, 4}, {{7, 4}, {3, 4}, {4, 6}, {6, 6}}, 4, 0.5f, {{5, 5}, {8, 3}, {7, 5}, {2, 3}, {3, 5}}, 5, 2400, 2600, 200, {5, 6}},
    {{5, 4}, {{7, 3}, {3, 3}, {7, 4}}, 3, 0.6f, {{2, 3}, {8, 3}}, 2, 2000, 2200, 200, {5, 2}},
};

bool no_strong(const SideView& v, int r, int l) { return v.own8(r, l) == 0 && v.enemy8(r, l) == 0; }

// Raises the cell to the fixed value when it holds less.
void raise_to(const SideView& v, int r, int l, int value) { v.raise(r, l, value); }

void lone_stone(const SideView& v, const LoneStoneBlock& b) {
  const Cell s = b.stone;
  if (!v.O(s.r, s.l) || v.own8(s.r, s.l) != 1 || v.enemy8(s.r, s.l) != 0) return;
  for (int i = 0; i < b.area_count; ++i)
    if (!no_strong(v, b.area[i].r, b.area[i].l)) return;
  // Influence must be strictly above the bar at each listed cell; a value equal to infl_min fails.
  for (int i = 0; i < b.infl_count; ++i)
    if (!(v.infl(b.infl_at[i].r, b.infl_at[i].l) > b.infl_min)) return;
  int value = no_strong(v, 8, 3) ? b.raised : b.base;
  if (no_strong(v, 2, 3)) value += b.bonus;
  raise_to(v, b.point.r, b.point.l, value);
}

// How open a group's eye space leaves it.
double openness(float eye_space) {
  // Full value up to 25, then a straight fall to 0 at 35: an eye space of 28 gives 0.7.
  if (eye_space > 35) return 0;
  if (eye_space <= 25) return 1.0;
  return (35 - eye_space) * 0.1;
}

}  // namespace

void side_rule_4(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  const SideView v{e, map, w, e.cur_side};
  for (const LoneStoneBlock& b : kLoneStoneBlocks) lone_stone(v, b);
  // Two enemy fourth- or third-line stones under enemy influence: press the weaker.
  if (v.E(3, 4) && v.E(6, 4) && v.empty(3, 5) && v.empty(4, 5) && v.empty(5, 5) && v.empty(6, 5) && v.own8(3, 3) == 0 &&
      v.enemy8(3, 3) == 1 && v.own8(6, 3) == 0 && v.enemy8(6, 3) == 1 && v.infl(3, 2) < -0.5f && v.infl(6, 2) < -0.5f) {
    // On a tie (6,4) is taken as the weaker, since the comparison is strict. With at least two
    // enemy stones counted near both (1,3) and (8,3) the press comes on the fourth line beside the
    // weaker stone, otherwise on the second line under it.
    const bool w34 = v.safety(v.dol(3, 4)) < v.safety(v.dol(6, 4));
    if (v.enemy8(1, 3) >= 2 && v.enemy8(8, 3) >= 2)
      raise_to(v, w34 ? 4 : 5, 4, 3000);
    else
      raise_to(v, w34 ? 3 : 6, 2, 3000);
  }
  if (v.E(3, 3) && v.E(6, 4) && v.empty(4, 5) && v.empty(5, 5) && v.empty(6, 5) && v.own8(3, 3) == 0 &&
      v.enemy8(3, 3) == 1 && v.own8(6, 3) == 0 && v.enemy8(6, 3) == 1 && v.infl(3, 2) < -0.5f && v.infl(6, 2) < -0.5f) {
    const int m1 = v.mal(3, 3), m2 = v.mal(6, 4);
    const bool open_beyond = v.enemy8(8, 3) == 0 && v.infl(9, 3) < -0.5f;
    // Only the group on (3,3) is measured: three stones and a saf above 0.9 if it also holds
    // (6,4), two stones and above 0.85 if the groups differ. A settled pair gets no point.
    const bool settled = open_beyond && ((m1 == m2 && e.mal_stones[m1] >= 3 && v.saf(m1) > 0.9f) ||
                                         (m1 != m2 && e.mal_stones[m1] >= 2 && v.saf(m1) > 0.85f));
    if (!settled) {
      if (v.enemy8(2, 3) >= 2)
        raise_to(v, 5, 4, 2300);
      else if (e.se_top_value < 2001)
        raise_to(v, 5, 3, 3000);
    }
  }
  if (v.E(2, 3) && v.E(6, 4) && e.se_top_value < 2001 && v.own8(2, 3) == 0 && v.enemy8(1, 2) == 1 && v.enemy8(2, 4) == 1 &&
      v.own8(5, 3) == 0 && v.enemy8(5, 3) == 1) {
    const MalRecord* a = e.mal_ptr(v.mal(6, 4));
    const MalRecord* b = e.mal_ptr(v.mal(2, 3));
    const double fa = openness(a->eye_space), fb = openness(b->eye_space);
    // Takes the larger of both stakes together and either whole group alone, each scaled by
    // openness. Eye spaces 20 and 30 give factors 1 and 0.5; with stakes 6 and 8 and sizes 12 and
    // 14 the candidates are 10, 12 and 7. A trial value of 3 then makes (3 + 12) * 100 = 1500,
    // which the floor lifts to 2000 or more.
    double best = a->stake_size * fa + b->stake_size * fb;
    if (fa * a->size > best) best = fa * a->size;
    if (fb * b->size > best) best = fb * b->size;
    double V = (e.trial_move_value[v.px(4, 2)][v.py(4, 2)] + best) * 100;
    const double floor = v.enemy8(7, 2) == 0 ? 3000 : v.enemy8(6, 2) == 0 ? 2500 : 2000;
    if (V < floor) V = floor;
    v.raise(4, 3, V);
  }
  if (v.O(7, 4) && v.O(3, 4) && v.E(5, 3) && v.E(7, 3) && v.E(8, 3) && v.libs(v.dol(7, 4)) >= 3 &&
      v.libs(v.dol(3, 4)) >= 3 && v.own8(7, 2) == 0 && v.own8(4, 2) == 0 && v.own8(5, 5) == 0 && v.enemy8(5, 4) == 1) {
    if (v.enemy8(5, 2) >= 2)
      raise_to(v, 5, 4, 1700);
    else
      raise_to(v, 5, 4, e.move_pan[v.px(7, 4)][v.py(7, 4)] == e.move_number - 1 ? 4000 : 2500);
  }
}

}  // namespace tavik
