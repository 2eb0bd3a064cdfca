// The diagonal connection: the solid connection of two of our stones that
// stand diagonally when the opponent threatens to cut there, and our cut of
// such an enemy pair; both are written into the scratch map.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "links/trial_link_rows.h"
#include "shapes/type_cells.h"
#include "shapes/type_contact.h"
#include "shapes/type_map.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// One side's view of the diagonal pair: p the colour of the pair, with its
// own and enemy planes (the pair's colour is "own").
struct PairSide {
  const TypeCells& t;
  int p;
  const int* own8;
  const int* own4;
  const int* enemy8;
  const int* enemy4;
  const int* own_class;
  const int* enemy_class;
  bool own(int k) const { return t.w.pan[k] == p; }
  bool enemy(int k) const { return t.w.pan[k] == -p; }
  int dol(int k) const { return t.w.dol[k]; }
};

PairSide pair_side(const TypeCells& t, bool ours) {
  const ShapeWindow& w = t.w;
  if (ours) return {t, t.colour, w.own8, w.own4, w.enemy8, w.enemy4, w.own_class, w.enemy_class};
  return {t, -t.colour, w.enemy8, w.enemy4, w.own8, w.own4, w.enemy_class, w.own_class};
}

// The threat flag of the diagonal pair of colour p on 56 and 45: 0 no
// threat, 1 a cut is threatened, 2 it is threatened beside a strong stone of
// the cutting side.
int pair_threat(GoEngine& e, const PairSide& s) {
  const TypeCells& t = s.t;
  const ShapeWindow& w = t.w;
  if (!(s.own(56) && s.own(45) && s.own(75) && s.own(76) && t.empty(55) && t.empty(65) && t.empty(66) &&
        t.empty(46) && s.own_class[46] < 2 && s.own_class[66] < 2))
    return 0;
  const int O45 = s.dol(45), O75 = s.dol(75), O76 = s.dol(76);
  if (e.dol_status[O75] < 3 || e.dol_status[O45] < 3 || dol_link_at(e, O76, O45) < 0.8f) return 0;
  int flag = 0;
  if (s.enemy(54) && e.dol_ptr(s.dol(54))->safety > 0.85f) flag = 1;
  if (t.empty(54) && s.enemy_class[54] >= 1) flag = 1;
  if (s.enemy(64) && (!s.own(54) || e.dol_face[s.dol(54)] < 2)) flag = 1;
  if (s.enemy4[57] == 0 && s.own_class[46] >= 1 && s.enemy8[66] == 0 && e.dol_face[O45] >= 3) flag = 0;
  if ((s.own(77) || s.own_class[77] >= 1) && s.enemy8[66] == 0 && e.dol_face[O76] >= 3) flag = 0;
  if (flag == 1) {
    dol_side_enemy_jump_diag(e, O75);
    dol_side_enemy_jump(e, O45);
    for (int i = 1; i <= e.found_count; ++i)
      if (e.dol_status[e.found_list[i]] < 3) flag = 0;
    if (e.mal_ptr(e.mal_dol[O75])->saf < 0.45f) flag = 0;
  }
  if (t.empty(54) && e.dol_face[O45] >= 3 && !s.enemy(67) &&
      (e.dol_face[O75] >= 3 || make_face1(e, s.p, w.x[65], w.y[65]) > 1))
    flag = 0;
  if (flag != 1) return 0;
  for (int k : {77, 67, 57})
    if (s.enemy(k) && e.dol_face[s.dol(k)] >= 3 && e.dol_ptr(s.dol(k))->safety > 0.87f) return 2;
  return 1;
}

// How far a stone of colour k on c lowers the link of the chain on 56 to the
// chains on 75 and 45: -1 when the link holds (0.8 or more).
float pair_link_drop(GoEngine& e, const ShapeWindow& w, int k) {
  const int cx = w.x[55], cy = w.y[55];
  float row[kDolCap];
  const bool played = fmake_do(e, cx, cy, 1, k, 28);
  trial_dol_link_row(e, cx, cy, w.dol[56], k, row);
  if (played) recover(e, cx, cy, 28);
  const float m = std::max(row[w.dol[75]], row[w.dol[45]]);
  if (m >= 0.8f) return -1;
  return m <= 0.5f ? 1.0f : 3.33f * (0.8f - m);
}

// Colour k moving first captures chain d.
bool read_capture(GoEngine& e, int d, int k) {
  mark_related_dols(e, d);
  search(e, d, k, 1, 0);
  return e.search_result == -7;
}

// The worth of keeping the pair on 75 and 45 together, the chain on 56 left out.
float pair_worth(GoEngine& e, const ShapeWindow& w, float F) {
  const int a = w.dol[75], b = w.dol[45], k = w.dol[56];
  const float v = 120 * F * static_cast<float>(std::min(separated_dol_value2(e, a, b, k), separated_dol_value2(e, b, a, k)));
  return v > 1500 ? 1500 + 0.4f * (v - 1500) : v;
}

// Our connection of the diagonal pair.
void connect_own_pair(GoEngine& e, const TypeCells& t, MoveMap scratch) {
  const ShapeWindow& w = t.w;
  const PairSide s = pair_side(t, true);
  const int flag = pair_threat(e, s);
  if (flag == 0) return;
  const int colour = t.colour, cx = w.x[55], cy = w.y[55];
  const int O45 = w.dol[45];
  float F = 1;
  if (flag == 2) {
    const bool p1 = fmake_do(e, cx, cy, 1, -colour, 28);
    const int D = e.dol_pan[cx][cy];
    const bool p2 = fmake_do(e, w.x[66], w.y[66], 1, colour, 29);
    const bool p3 = fmake_do(e, w.x[46], w.y[46], 1, -colour, 30);
    bool fails = p3 && read_capture(e, e.dol_pan[w.x[46]][w.y[46]], colour);
    if (!fails && p1 && e.dol_face[D] < 4) fails = read_capture(e, D, colour);
    if (p3) recover(e, w.x[46], w.y[46], 30);
    if (p2) recover(e, w.x[66], w.y[66], 29);
    if (p1) recover(e, cx, cy, 28);
    if (fails) return;
  } else {
    if (w.enemy8[66] == 0 && e.dol_face[O45] >= 3 &&
        ((w.enemy8[57] == 0 && w.force[48] > 0.25f) || (w.enemy8[46] == 0 && w.force[37] > 0.25f)))
      return;
    F = pair_link_drop(e, w, -colour);
    if (F < 0) return;
    if (w.force[37] > 0) F = std::max(0.0f, F - w.force[37]);
    F *= 0.8f;
  }
  const float V = pair_worth(e, w, F);
  e.point_list.count = 0;
  add_face_point(e, cx, cy);
  if (w.enemy4[46] == 0) add_point_faces2(e, w.x[46], w.y[46]);
  // Near the edge the point beyond 66 lies off the board and adds nothing.
  if (t.on(67)) {
    if (w.enemy8[67] == 0)
      add_point_square(e, w.x[67], w.y[67]);
    else if (w.enemy4[67] < 2)
      add_point_faces2(e, w.x[67], w.y[67]);
  }
  const FaceList list = e.point_list;
  bool urgent = false;
  for (int i = 1; i <= list.count; ++i) {
    const int fm = e.final_map1[list.x[i]][list.y[i]];
    if (fm >= 200) {
      raise_type_cell(scratch, list.x[i], list.y[i], fm + V);
      urgent = true;
    }
  }
  if (urgent) return;
  int k = 0;
  if ((t.enemy(77) || t.enemy(57)) && w.enemy4[67] == 1 && w.own8[66] == 3 && t.on(67))
    k = 67;
  else if (t.empty(54) && w.enemy4[54] > 2 && (w.own8[54] > 1 || t.enemy(67)))
    k = 55;
  else if (t.empty(36) && w.enemy_class[36] < 2 && !t.enemy(47) && (t.enemy(35) || w.own8[36] == 1))
    k = 36;
  else if (t.empty(47) && w.enemy_class[47] <= 1 && !t.enemy(36) && (t.enemy(57) || w.own8[47] == 1))
    k = 47;
  if (k != 0) {
    raise_type_cell(scratch, w.x[k], w.y[k], V);
    return;
  }
  for (int i = 1; i <= list.count; ++i) {
    const int qx = list.x[i], qy = list.y[i];
    if ((qx == cx && qy == cy) || count_empty_triangles(e, qx, qy, colour) == 0)
      raise_type_cell(scratch, qx, qy, 60 * e.trial_move_value[qx][qy] + 0.8f * V);
  }
}

// Our cut of the enemy's diagonal pair.
void cut_enemy_pair(GoEngine& e, const TypeCells& t, MoveMap scratch) {
  const ShapeWindow& w = t.w;
  const PairSide s = pair_side(t, false);
  const int flag = pair_threat(e, s);
  if (flag == 0) return;
  const int colour = t.colour, cx = w.x[55], cy = w.y[55];
  const int E45 = w.dol[45];
  float F = 1;
  if (flag == 2) {
    const bool p1 = fmake_do(e, cx, cy, 1, colour, 28);
    const int D = e.dol_pan[cx][cy];
    const bool p2 = fmake_do(e, w.x[66], w.y[66], 1, colour, 29);
    const int D66 = e.dol_pan[w.x[66]][w.y[66]];
    const int read = (p2 && e.dol_face[D66] < 5 && t.empty(54)) ? D66 : D;
    mark_related_dols(e, read);
    search_dol_ex(e, read, -colour, 1, 0);
    const bool fails = e.search_result == -7;
    if (p2) recover(e, w.x[66], w.y[66], 29);
    if (p1) recover(e, cx, cy, 28);
    if (fails) return;
  } else {
    if (w.own8[66] == 0 && e.dol_face[E45] >= 3 &&
        ((w.own8[57] == 0 && w.force[48] < -0.25f) || (w.own8[46] == 0 && w.force[37] < -0.25f)))
      return;
    F = pair_link_drop(e, w, colour);
    if (F < 0) return;
    if (w.force[37] < 0) F = std::max(0.0f, F + w.force[37]);
    F *= 0.8f;
  }
  e.point_mark[cx][cy] = 11;
  raise_type_cell(scratch, cx, cy, pair_worth(e, w, F));
}

}  // namespace

// Connects or cuts a diagonal pair (written into the scratch map).
void type_rule_diagonal_connect(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                                MoveMap scratch) {
  const TypeCells t{e, w, colour};
  connect_own_pair(e, t, scratch);
  cut_enemy_pair(e, t, scratch);
}

}  // namespace tavik
