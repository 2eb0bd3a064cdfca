// The split rule: a stone between chains of one group that breaks their link,
// valued by what the chains cut off are worth; and the same cut by the
// opponent through our group, valued at the point that stops it.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "groups/space_change.h"
#include "links/pair_links.h"
#include "links/trial_link_rows.h"
#include "shapes/type_cells.h"
#include "shapes/type_contact.h"
#include "shapes/type_map.h"
#include "tactics/search.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// How much a cut lowers a link of m at most: nothing above 0.85, fully at 0.55.
float link_drop_factor(float m) { return m > 0.85f ? 0.0f : m <= 0.55f ? 1.0f : 3.333f * (0.85f - m); }
// How well the cutting stone stands: fully above 0.9, nothing at 0.8.
float stone_strength_factor(float s) { return s > 0.9f ? 1.0f : 10 * (s - 0.8f); }

// A split value above lim keeps the share k of its excess.
float compress_above(float v, float lim, float k) { return v > lim ? lim + k * (v - lim) : v; }

// One side's view of a split: the friend colour whose chains are cut (the
// enemy's for our cut, ours for his), the other colour, and their planes.
struct SplitSide {
  const TypeCells& t;
  int fr;                 // colour of the chains that are cut
  const int* other8;      // strong stones of the cutting colour
  const int* other4;
  const int* friend8;     // strong stones of the cut colour
  const int* friend4;
  bool ours;              // true when we cut
  bool is_friend(int k) const { return t.w.pan[k] == fr; }
  bool is_other(int k) const { return t.w.pan[k] == -fr; }
  int dol(int k) const { return t.w.dol[k]; }
};

// The split side of our cut (ours) or of the enemy's.
SplitSide split_side(const TypeCells& t, bool ours) {
  const ShapeWindow& w = t.w;
  if (ours) return {t, -t.colour, w.own8, w.own4, w.enemy8, w.enemy4, true};
  return {t, t.colour, w.enemy8, w.enemy4, w.own8, w.own4, false};
}

// The cell test shared by the cuts on the 44-55 diagonal, and K, the chain on 44.
bool split_cells(const SplitSide& s, float strength) {
  const TypeCells& t = s.t;
  return s.is_friend(44) && t.empty(45) && t.empty(54) && !s.is_other(46) && !s.is_other(64) && t.on(65) &&
         t.on(56) && strength > 0.83f;
}

// The chain beyond the cut on one side: the friend stone on cell first of a
// chain other than K, unless a friend stone on cell inner leaves the point
// gap between them open (for the enemy's cut also when neither side cell
// holds a stone of the cutting colour); else the first friend stone of the
// three cells rest. 0 when none or not of group g.
int split_dol(const SplitSide& s, int K, int g, int first, int inner, int gap, int side1, int side2,
              const int (&rest)[3]) {
  GoEngine& e = s.t.e;
  int d = 0;
  if (s.is_friend(first) && s.dol(first) != K) {
    d = s.dol(first);
    if (s.is_friend(inner)) {
      const bool open = s.other8[gap] == 0 || (!s.ours && !s.is_other(side1) && !s.is_other(side2));
      if (open) d = 0;
    }
  } else {
    for (int k : rest)
      if (s.is_friend(k) && s.dol(k) != K) {
        d = s.dol(k);
        break;
      }
  }
  return d != 0 && e.mal_dol[d] == g ? d : 0;
}

// The far chain b beyond 45.
int far_split_dol(const SplitSide& s, int K, int g) { return split_dol(s, K, g, 46, 35, 45, 34, 36, {35, 36, 47}); }
// The near chain a beyond 54 on the same side as b.
int near_split_dol(const SplitSide& s, int K, int g) { return split_dol(s, K, g, 64, 53, 54, 43, 63, {53, 63, 74}); }

// The near chain a across 65 (any group).
int across_split_dol(const SplitSide& s) {
  const TypeCells& t = s.t;
  if (t.empty(64) && s.is_friend(65) && s.is_other(56)) return s.dol(65);
  if (t.empty(64) && t.empty(65) && s.is_friend(75) && s.friend8[64] < 3) return s.dol(75);
  return 0;
}

// The guard and the link test shared by the four diagonal cuts: true when
// the cut of a from b around K (group g) is worth reading.
bool split_worth_reading(const SplitSide& s, int K, int a, int b, int g) {
  GoEngine& e = s.t.e;
  const auto weak_other = [&](int k) { return s.is_other(k) && e.dol_status[s.dol(k)] <= 2; };
  if (weak_other(43) && (s.is_friend(53) || s.is_friend(63) || s.is_friend(64))) return false;
  if (weak_other(34) && (s.is_friend(35) || s.is_friend(36) || s.is_friend(46))) return false;
  if (a == 0 || b == 0) return false;
  if (e.mal_ptr(g)->saf < (s.ours ? 0.4f : 0.35f)) return false;
  return dol_link_at(e, K, a) >= 0.8f && dol_link_at(e, K, b) >= 0.8f;
}

// The link row of chain K with a stone of colour k on c.
void cut_link_row(GoEngine& e, const ShapeWindow& w, int K, int k, float row[]) {
  const int cx = w.x[55], cy = w.y[55];
  const bool played = fmake_do(e, cx, cy, 1, k, 28);
  trial_dol_link_row(e, cx, cy, K, k, row);
  if (played) recover(e, cx, cy, 28);
}

// The enemy cuts at c and we answer at p1: whether the cutting stone falls
// (or the enemy's extension at p2 is illegal), so that the cut does no harm.
bool cut_is_harmless(GoEngine& e, int colour, const ShapeWindow& w, int k1, int k2) {
  const int cx = w.x[55], cy = w.y[55];
  const bool pc = fmake_do(e, cx, cy, 1, -colour, 28);
  const int D = e.dol_pan[cx][cy];
  const bool p1 = fmake_do(e, w.x[k1], w.y[k1], 1, colour, 29);
  bool harmless = true;
  if (!is_illegal_point(e, w.x[k2], w.y[k2], -colour)) {
    const bool p2 = fmake_do(e, w.x[k2], w.y[k2], D, -colour, 30);
    mark_related_dols(e, D);
    search(e, D, colour, 1, 0);
    harmless = e.search_result == -7;
    if (p2) recover(e, w.x[k2], w.y[k2], 30);
  }
  if (p1) recover(e, w.x[k1], w.y[k1], 29);
  if (pc) recover(e, cx, cy, 28);
  return harmless;
}

// Whether the stone of colour k on c, played with chain keep kept, lets k
// read chain D: the strength s of the cut falls to 0.7 when D is captured
// and rises by 0.07 when it lives.
float cut_stone_strength(GoEngine& e, const ShapeWindow& w, int D, int k, float s) {
  const int cx = w.x[55], cy = w.y[55];
  if (!(s < 0.9f || e.dol_face[D] < 3)) return s;
  const bool played = fmake_do(e, cx, cy, D, k, 28);
  mark_related_dols(e, D);
  search(e, D, -k, 1, 0);
  const int result = e.search_result;
  if (played) recover(e, cx, cy, 28);
  if (result == -7) return 0.7f;
  if (result == 7) return s + 0.07f;
  return s;
}

// Raises the centre to v and marks it as a cut point when v is larger.
void write_cut(GoEngine& e, const ShapeWindow& w, MoveMap map, float v) {
  const int cx = w.x[55], cy = w.y[55];
  if (v > static_cast<float>(map[cx][cy])) {
    e.point_mark[cx][cy] = 10;
    raise_type_cell(map, cx, cy, v);
  }
}

// The smaller of what either chain loses when cut from the other.
float cut_loss(GoEngine& e, int a, int b) {
  return static_cast<float>(std::min(separated_dol_value(e, a, b), separated_dol_value(e, b, a)));
}
// The same leaving out chain k as well.
float cut_loss2(GoEngine& e, int a, int b, int k) {
  return static_cast<float>(std::min(separated_dol_value2(e, a, b, k), separated_dol_value2(e, b, a, k)));
}

// How far our cut (ours) or the enemy's at c lowers the links of chain K on
// 44 to the chains a and b beyond 54 and 45 (across: a the chain across 65,
// and b's link alone counts), times the strength of the cutting stone; 0
// when the shape does not hold.
float split_factor(GoEngine& e, const TypeCells& t, bool ours, bool across, int& K, int& a, int& b) {
  const ShapeWindow& w = t.w;
  const int cx = w.x[55], cy = w.y[55];
  const SplitSide s = split_side(t, ours);
  const float S = ours ? e.trial_strength[cx][cy] : e.trial_strength_opp[cx][cy];
  if (!split_cells(s, S)) return 0;
  K = w.dol[44];
  const int g = e.mal_dol[K];
  b = far_split_dol(s, K, g);
  a = across ? across_split_dol(s) : near_split_dol(s, K, g);
  if (!split_worth_reading(s, K, a, b, g)) return 0;
  float row[kDolCap];
  cut_link_row(e, w, K, ours ? t.colour : -t.colour, row);
  const float rb = row[b] + ((across ? s.other4[35] : s.other8[45]) == 0 ? 0.1f : 0.0f);
  const float m = across ? rb : std::max(row[a] + (s.other8[54] == 0 ? 0.1f : 0.0f), rb);
  return link_drop_factor(m) * stone_strength_factor(S);
}

// Our cut with the near chain beyond 54.
void split_a1(GoEngine& e, const TypeCells& t, MoveMap map) {
  const ShapeWindow& w = t.w;
  const int cx = w.x[55], cy = w.y[55];
  int K = 0, a = 0, b = 0;
  const float F = split_factor(e, t, true, false, K, a, b);
  if (!(F > 0.2f)) return;
  const int g = e.mal_dol[K];
  const float v = cut_loss(e, a, b);
  const float q = std::max(static_cast<float>(point_mal_space_value(e, g, cx, cy)) * e.mal_ptr(g)->size, 0.3f * v);
  write_cut(e, w, map, compress_above(100 * F * (q + 1.5f * e.trial_move_value[cx][cy] + v), 2000, 0.6f));
}

// Our cut with the near chain across 65.
void split_a2(GoEngine& e, const TypeCells& t, MoveMap map) {
  int K = 0, a = 0, b = 0;
  const float F = split_factor(e, t, true, true, K, a, b);
  if (!(F > 0.2f)) return;
  float V = 100 * F * cut_loss(e, a, b);
  if (e.mal_dol[a] != e.mal_dol[K]) V *= 0.6f;
  write_cut(e, t.w, map, compress_above(V, 2000, 0.6f));
}

// How far a stone of the cutting side (ours: ours) on c lowers the firm links
// of the pair on 56 to the chains on 64 and 44 beside the cutting side's
// stone on 54, times the strength of the cutting stone; 0 when the shape
// does not hold.
float bamboo_factor(GoEngine& e, const TypeCells& t, bool ours) {
  const ShapeWindow& w = t.w;
  const int cx = w.x[55], cy = w.y[55];
  const SplitSide s = split_side(t, ours);
  if (!(s.is_other(54) && s.is_friend(56) && s.is_friend(64) && s.is_friend(44) && s.friend4[65] >= 2 &&
        s.friend4[45] >= 2))
    return 0;
  const float S = ours ? e.trial_strength[cx][cy] : e.trial_strength_opp[cx][cy];
  const int K = w.dol[56], a = w.dol[64], b = w.dol[44], D = w.dol[54];
  if (!(S > 0.8f) || !(dol_pair_link(e, K, a) > 0.95f) || !(dol_pair_link(e, K, b) > 0.95f)) return 0;
  const int k = ours ? t.colour : -t.colour;
  float row[kDolCap];
  cut_link_row(e, w, K, k, row);
  const float f1 = link_drop_factor(std::max(row[a], row[b]));
  if (!(f1 > 0.2f)) return 0;
  return f1 * stone_strength_factor(cut_stone_strength(e, w, D, k, S));
}

// Our cut through a bamboo-like pair beside our stone on 54.
void split_b(GoEngine& e, const TypeCells& t, MoveMap map) {
  const float F = bamboo_factor(e, t, true);
  if (!(F > 0.2f)) return;
  write_cut(e, t.w, map, compress_above(100 * F * cut_loss(e, t.w.dol[64], t.w.dol[44]), 2000, 0.6f));
}

// The point that stops the enemy's cut at c beside our stones.
int stop_cut_target(GoEngine& e, const TypeCells& t, float& V) {
  const ShapeWindow& w = t.w;
  if ((t.enemy(56) && t.own(46)) || (t.enemy(65) && t.own(64))) return 55;
  if (t.enemy(56)) {
    if (t.own(35)) return t.enemy(34) && t.libs(34) >= 3 ? 45 : 55;
    return t.own(36) ? 45 : 46;
  }
  if (t.enemy(65)) {
    if (t.own(53)) return t.enemy(43) && t.libs(43) >= 3 ? 54 : 55;
    return t.own(63) ? 54 : 64;
  }
  if (t.enemy(66)) return 55;
  if (t.enemy(57) && t.empty(56)) return 56;
  if (t.enemy(75) && t.empty(65)) return 65;
  if ((t.enemy(67) || t.enemy(76)) && t.empty(66)) return 66;
  if (!t.empty(66)) return 55;
  const int x66 = w.x[66], y66 = w.y[66];
  const int target = (x66 == 1 || x66 == 19 || y66 == 1 || y66 == 19) ? 55 : 66;
  if (w.force[66] > 0.7f && x66 >= 4 && x66 <= 16 && y66 >= 4 && y66 <= 16) {
    e.found_count = 0;
    side_dol_jump_diag(e, t.colour, w.x[55], w.y[55]);
    int k = 0;
    for (int i = 1; i <= e.found_count; ++i)
      if (e.dol_face[e.found_list[i]] < 4) ++k;
    if (w.force[66] > 0.85f) --k;
    V *= k < 2 ? 0.0f : k == 2 ? 0.35f : k == 3 ? 0.7f : 1.0f;
  }
  return target;
}

// The enemy cuts with the near chain beyond 54 (mirror of our first cut).
void split_c(GoEngine& e, const TypeCells& t, MoveMap map) {
  const ShapeWindow& w = t.w;
  const int cx = w.x[55], cy = w.y[55];
  int K = 0, a = 0, b = 0;
  const float F = split_factor(e, t, false, false, K, a, b);
  if (!(F > 0.2f)) return;
  const float S = e.trial_strength_opp[cx][cy];
  if (S < 0.9f && (cut_is_harmless(e, t.colour, w, 54, 45) || cut_is_harmless(e, t.colour, w, 45, 54))) return;
  const int g = e.mal_dol[K];
  const float v = cut_loss2(e, a, b, K);
  const float q = std::min(static_cast<float>(point_mal_space_value(e, g, cx, cy)) * e.mal_ptr(g)->size, 0.3f * v);
  float V = 100 * F * (q + v);
  const int k = stop_cut_target(e, t, V);
  V = compress_above(0.7f * (150 * e.trial_move_value[w.x[k]][w.y[k]] + V), 1500, 0.4f);
  raise_type_cell(map, w.x[k], w.y[k], V);
}

// The enemy cuts with the near chain across 65 (mirror of our second cut).
void split_d(GoEngine& e, const TypeCells& t, MoveMap map) {
  const ShapeWindow& w = t.w;
  const int cx = w.x[55], cy = w.y[55];
  int K = 0, a = 0, b = 0;
  const float F = split_factor(e, t, false, true, K, a, b);
  if (!(F > 0.2f)) return;
  if (w.force[66] >= 0.5f) {
    e.found_count = 0;
    side_dol_jump_diag(e, -t.colour, cx, cy);
    bool safe = false;
    for (int i = 1; i <= e.found_count; ++i)
      if (e.dol_ptr(e.found_list[i])->safety > 0.8f) safe = true;
    if (!safe) return;
  }
  if (e.trial_strength_opp[cx][cy] < 0.87f && cut_is_harmless(e, t.colour, w, 54, 45)) return;
  const float T = e.trial_move_value[cx][cy];
  const float V = compress_above(0.7f * (100 * F * cut_loss2(e, a, b, K) + 150 * T), 1500, 0.4f);
  if (count_colour_cross(e, w.x[66], w.y[66], -t.colour) != 0 || count_safe_square3(e, cx, cy, -t.colour) != 0) {
    raise_type_cell(map, cx, cy, V);
    return;
  }
  e.point_list.count = 0;
  add_faces_squares(e, cx, cy);
  add_point_square(e, w.x[66], w.y[66]);
  float best = 0;
  int bx = 0, by = 0;
  for (int i = 1; i <= e.point_list.count; ++i) {
    const float v = e.trial_move_value[e.point_list.x[i]][e.point_list.y[i]];
    if (v > best) {
      best = v;
      bx = e.point_list.x[i];
      by = e.point_list.y[i];
    }
  }
  // No listed point with a positive trial value: no target.
  if (best > 0) raise_type_cell(map, bx, by, 0.7f * V + 100 * best);
}

// The enemy cuts through our bamboo-like pair beside his stone on 54.
void split_e(GoEngine& e, const TypeCells& t, MoveMap map) {
  const ShapeWindow& w = t.w;
  const float F = bamboo_factor(e, t, false);
  if (!(F > 0.2f)) return;
  const int D = w.dol[54];
  const float V = compress_above(70 * F * cut_loss2(e, w.dol[64], w.dol[44], D), 1500, 0.4f);
  if (e.dol_face[D] > 3) {
    raise_type_cell(map, w.x[65], w.y[65], V);
    raise_type_cell(map, w.x[45], w.y[45], V);
  } else {
    raise_type_cell(map, w.x[55], w.y[55], V);
  }
}

}  // namespace

// Cuts an enemy group into pieces, or stops the enemy's cut of ours.
void type_rule_split_enemy(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const TypeCells t{e, w, colour};
  if (!t.empty(55)) return;
  split_a1(e, t, type_map);
  split_a2(e, t, type_map);
  split_b(e, t, type_map);
  split_c(e, t, type_map);
  split_d(e, t, type_map);
  split_e(e, t, type_map);
}

}  // namespace tavik
