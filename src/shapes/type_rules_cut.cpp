// The crosscut type rule, completing a crosscut against two enemy stones or
// defending ours against it, and the worth of a chain cut off from its group.
#include <algorithm>

#include "board/liberty.h"
#include "board/queries.h"
#include "shapes/type_cells.h"
#include "shapes/type_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// The worth of chain a cut off from its group, leaving out chains b and c.
double separated_worth(GoEngine& e, int a, int b, int c) {
  const float own = e.dol_value2[a];
  const int m = e.mal_dol[a];
  if (m != e.mal_dol[b]) return own;
  e.found_count = 0;
  dol_side_own_jump_diag(e, a);
  double s = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (d != b && d != c) s += e.dol_value[d];
  }
  const MalRecord* g = e.mal_ptr(m);
  double t = 0;
  for (int k = 1; k <= e.mal_dol_count[m] && k < kMalDolCap; ++k) t += e.dol_value[g->mal_dols[k]];
  // A group whose chains are worth nothing gives its cut-off part no share of the rest.
  const double v = t != 0 ? s + (g->size - g->p_size) * s / t : s;
  return std::max(v, static_cast<double>(own));
}

// The group test of the crosscut: the group of the stone in the middle is
// either safe or already nearly lost with room to spare.
bool cut_worth_reading(const MalRecord* g) { return g->saf > 0.7f || (g->saf < 0.15f && g->face_sum > 6); }

// What the crosscut between the chains on 56 and 65 is worth: in one group
// the smaller of what either loses when cut off, unless the group is safe,
// the influence beyond holds them or a chain has more than libs_cap
// liberties; in two groups the smaller size, unless both are safe. -1 when
// the cut is not worth making.
float crosscut_pair_value(GoEngine& e, const ShapeWindow& w, float force_cap, int libs_cap) {
  const int d56 = w.dol[56], d65 = w.dol[65];
  const MalRecord* g56 = e.mal_ptr(e.mal_dol[d56]);
  const MalRecord* g65 = e.mal_ptr(e.mal_dol[d65]);
  if (e.mal_dol[d56] == e.mal_dol[d65]) {
    if (g56->saf >= 0.8f || w.force[26] >= force_cap || w.force[62] >= force_cap || e.dol_face[d56] > libs_cap ||
        e.dol_face[d65] > libs_cap)
      return -1;
    return 100 * static_cast<float>(std::min(separated_dol_value2(e, d56, d65, d65),
                                             separated_dol_value2(e, d65, d56, d56)));
  }
  if (g56->saf >= 0.7f && g65->saf >= 0.7f) return -1;
  return 100 * std::min(g56->size, g65->size);
}

// The best neighbouring move to defend a crosscut from afar: the point of
// the squares around the empty neighbours with the largest positive weight.
bool defence_target(GoEngine& e, int cx, int cy, int& tx, int& ty) {
  e.point_list.count = 0;
  add_faces_squares(e, cx, cy);
  FaceList list = e.point_list;
  const int side = e.cur_side;
  float best = 0;
  bool found = false;
  for (int i = 1; i <= list.count; ++i) {
    const int qx = list.x[i], qy = list.y[i];
    float wt = e.trial_move_value[qx][qy];
    if (count_safe_square3(e, qx, qy, -side) == 1 && count_safe_cross(e, qx, qy, -side) == 0)
      wt *= 1.6f;
    else if (count_safe_cross(e, qx, qy, -side) >= 1 && count_safe_cross(e, qx, qy, side) >= 1 &&
             e.pan[qx][qy - 1] + e.pan[qx][qy + 1] != 0)
      wt *= 1.4f;
    if (wt > best) {
      best = wt;
      tx = qx;
      ty = qy;
      found = true;
    }
  }
  return found;
}

}  // namespace

// The worth of chain a when cut off from its group apart from chain b.
double separated_dol_value(GoEngine& e, int a, int b) { return separated_worth(e, a, b, b); }
// The same leaving out both b and c.
double separated_dol_value2(GoEngine& e, int a, int b, int c) { return separated_worth(e, a, b, c); }

// Completes or defends a crosscut.
void type_rule_cross_cut(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const int cx = w.x[55], cy = w.y[55];
  if (cx < 4 || cx > 16 || cy < 4 || cy > 16) return;
  const TypeCells t{e, w, colour};
  const int d56 = w.dol[56], d65 = w.dol[65], d66 = w.dol[66];
  if (t.enemy(56) && t.own(66) && t.enemy(65) && t.empty(55) && (t.enemy(57) || t.enemy(75)) &&
      w.enemy8[55] == 2 && !t.enemy(53) && !t.enemy(35)) {
    if (e.dol_status[d66] != 4 || e.dol_status[d65] != 4 || e.dol_status[d56] != 4) return;
    if (!cut_worth_reading(e.mal_ptr(e.mal_dol[d66]))) return;
    float v = crosscut_pair_value(e, w, 0.7f, 5);
    if (v < 0) return;
    if (w.force[44] < -0.9f && t.libs(56) > 2 && t.libs(65) > 2) v = 10 * (w.force[44] + 1) * v;
    raise_type_cell(type_map, cx, cy, v);
    return;
  }
  if (t.own(56) && t.enemy(66) && t.own(65) && t.empty(55) && (t.own(57) || t.own(75)) &&
      w.own8[45] + w.own8[54] < 4 && w.own8[55] == 2 && !t.own(53) && !t.own(35)) {
    if (e.dol_status[d66] != 4 || e.dol_status[d65] != 4 || e.dol_status[d56] != 4) return;
    if (!cut_worth_reading(e.mal_ptr(e.mal_dol[d66]))) return;
    float v = crosscut_pair_value(e, w, 0.5f, 4);
    if (v < 0) return;
    const MalRecord* g56 = e.mal_ptr(e.mal_dol[d56]);
    const MalRecord* g65 = e.mal_ptr(e.mal_dol[d65]);
    if (g56 != g65 && ((g56->saf > 0.85f && g65->p_saf > 0.42f) || (g65->saf > 0.85f && g56->p_saf > 0.42f)))
      v *= 0.7f;
    if (w.own8[45] > 1 || w.own8[54] > 1) v *= 0.5f;
    if (w.force[44] > 0.8f) v *= 5 * (1 - w.force[44]);
    int tx = cx, ty = cy;
    if (e.dol_ptr(d56)->safety > 0.95f && e.dol_ptr(d65)->safety > 0.95f && !defence_target(e, cx, cy, tx, ty))
      return;
    raise_type_cell(type_map, tx, ty, v);
  }
}

}  // namespace tavik
