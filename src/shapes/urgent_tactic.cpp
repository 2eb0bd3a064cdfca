#include "shapes/urgent_tactic.h"

#include "board/liberty.h"
#include "board/trial.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Off and on the board as the window marks it.
bool off(const ShapeWindow& w, int k) { return w.pan[k] < -10; }
bool on(const ShapeWindow& w, int k) { return w.pan[k] > -10; }

// The search result of chain d read with its enemy to move first, all trial stones taken back.
int read_dol(GoEngine& e, int d) {
  mark_related_dols(e, d);
  search_dol_ex(e, d, -e.color_of_dol[d], 2, 0);
  return e.search_result;
}

// The two answers and their readings.
struct Answers {
  GoEngine& e;
  const ShapeWindow& w;
  int o;
  int d45, d65;

  // o connects at 64; then the chain on 45 is read.
  int r64() {
    fmake_do_twin(e, w.x[64], w.y[64], d65, o, 27);
    const int r = read_dol(e, d45);
    recover(e, w.x[64], w.y[64], 27);
    return r;
  }
  // o blocks at 34, the enemy connects at 64 and o takes the first line at 43; then the chain on 65 is read.
  int r34() {
    const int e_ = -o;
    fmake_do_twin(e, w.x[34], w.y[34], d45, o, 26);
    fmake_do_twin(e, w.x[64], w.y[64], 1, e_, 27);
    fmake_do_twin(e, w.x[43], w.y[43], d45, o, 28);
    const int r = read_dol(e, d65);
    recover(e, w.x[43], w.y[43], 28);
    recover(e, w.x[64], w.y[64], 27);
    recover(e, w.x[34], w.y[34], 26);
    return r;
  }
  // Plays cell k as the urgent move.
  void choose(int k) {
    e.urgent_move_flag = 1;
    e.chosen_x = w.x[k];
    e.chosen_y = w.y[k];
  }
  // Neither answer lives outright: the one that keeps the chains uncaptured,
  // the connection at 64 when both do and the chain on 65 is worth clearly more.
  void combine(int a64, int a34) {
    if (a64 != -7 && a34 != -7) {
      choose(e.dol_value2[d65] - 7.0f > e.dol_value2[d45] ? 64 : 34);
    } else if (a64 != -7) {
      choose(64);
    } else if (a34 != -7) {
      choose(34);
    }
  }
};

// Whether the window shows the push: o on 35, 45, 54 and 65 around the enemy
// on 55 and the enemy's last move on 44, on the third line.
bool is_push_shape(const GoEngine& e, int o, const ShapeWindow& w) {
  const int en = -o;
  if (!(off(w, 52) && on(w, 53))) return false;
  if (w.pan[35] != o || w.pan[45] != o || w.pan[54] != o || w.pan[65] != o) return false;
  if (w.pan[55] != en || w.pan[44] != en) return false;
  if (w.pan[64] != 0 || w.pan[63] != 0 || w.pan[73] != 0 || w.pan[74] == o) return false;
  if (w.own8[43] != 1 || w.enemy8[43] != 1) return false;
  const int n = e.move_number;
  if (e.move_x[n] != w.x[44] || e.move_y[n] != w.y[44]) return false;
  if (e.dol_status[w.dol[55]] != 4) return false;
  return e.dol_status[w.dol[45]] >= 2 && e.dol_status[w.dol[54]] >= 2 && e.dol_status[w.dol[65]] >= 2;
}

}  // namespace

// Scans the points 2..18 until a shape has chosen a move.
void find_urgent_local_move(GoEngine& e, int o, MoveMap scratch) {
  if (o != 1 && o != -1) return;
  StrengthPlanes sp;
  build_strength_planes(e, o, kStrengthEdge, sp);
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y)
      if (e.urgent_move_flag == 0) scan_local_window(e, o, x, y, sp, scratch);
}

// The local shapes of one orientation: the push, then the empty slots.
void local_shape_hooks(GoEngine& e, int colour, const ShapeWindow& w, MoveMap scratch) {
  try_local_shape(e, colour, w, scratch);
  local_shape_hook(e, colour, w, scratch);
  local_shape_hook(e, colour, w, scratch);
  local_shape_hook(e, colour, w, scratch);
}

// Answers the push at 64 (connecting) or 34 (blocking) as reading allows.
void try_local_shape(GoEngine& e, int o, const ShapeWindow& w, MoveMap /*scratch*/) {
  if (!is_push_shape(e, o, w)) return;
  Answers a{e, w, o, w.dol[45], w.dol[65]};
  const bool d65_safe_enough = !(make_face1(e, o, w.x[64], w.y[64]) < 3 && e.dol_dansu[a.d65][0] == 0);
  if (e.dol_face[a.d65] < e.dol_face[a.d45]) {
    if (!d65_safe_enough) return;
    const int a64 = a.r64();
    if (a64 == 7) return a.choose(64);
    const int a34 = a.r34();
    if (a34 == 7) return a.choose(34);
    return a.combine(a64, a34);
  }
  if (make_face1(e, o, w.x[34], w.y[34]) < 2) return;
  const int a34 = a.r34();
  if (a34 == 7) return a.choose(34);
  if (!d65_safe_enough) {
    if (a34 != -7) a.choose(34);
    return;
  }
  const int a64 = a.r64();
  if (a64 == 7) return a.choose(64);
  a.combine(a64, a34);
}

// An empty slot for a further urgent shape.
void local_shape_hook(GoEngine& /*e*/, int /*o*/, const ShapeWindow& /*w*/, MoveMap /*scratch*/) {}

}  // namespace tavik
