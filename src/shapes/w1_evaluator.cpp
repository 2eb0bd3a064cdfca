#include "shapes/w1_evaluator.h"

#include <initializer_list>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "choice/combiner_checks.h"
#include "links/empty_cut.h"
#include "shapes/crosscut.h"
#include "shapes/point_copy.h"
#include "shapes/cut_rules.h"
#include "shapes/window.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// Points around a chain that the shape gain looks at.
constexpr int kShapeGainPointCap = 50;

// An empty rule slot of the W1 dispatcher.
void empty_rule_slot(GoEngine& /*e*/, int /*colour*/, const ShapeWindow& /*w*/, MoveMap /*map*/,
                     MoveMap /*other_map*/) {}

// The fixed cutting value where a living own and a living enemy group meet at (x,y).
void fixed_cut_value(GoEngine& e, int x, int y, MoveMap map) {
  float lowest = 1.0f;
  const auto groups_ok = [&](int colour) {
    e.found_count = 0;
    side_mal_cross(e, colour, x, y);
    bool ok = false;
    for (int k = 1; k <= e.found_count; ++k) {
      const float s = e.mal_ptr(e.found_list[k])->saf;
      ok = ok || s > 0.17f;
      if (s < lowest) lowest = s;
    }
    return ok;
  };
  const bool own_ok = groups_ok(e.cur_side);
  const bool enemy_ok = groups_ok(-e.cur_side);
  if (!(own_ok && enemy_ok)) return;
  // In double, so that safeties of 1.0 give the factor 0.3 exactly as stated.
  const double f = lowest <= 0.93f ? 1.0 : (1.03 - lowest) * 10.0;
  for (const int side : {e.cur_side, -e.cur_side}) {
    const int t = empty_cut_test(e, x, y, side);
    const double v = t >= 2 ? 600.0 : t == 1 ? 350.0 : 0.0;
    if (v > map[x][y]) map[x][y] = static_cast<int>(v * f);
  }
}

}  // namespace

// Whether a W1 rule of the window of (x0,y0) for colour under orientation k
// gets past its opening board tests. Every rule plays on an empty centre; the
// cutting shapes need an enemy chain, the cut defences an own chain on 65,
// 66, 75 or 76 with 56 on the board; the tails and the three crosscuts need
// the stones that the light W2 window needs for them.
bool shape_rules_open(const GoEngine& e, int colour, int x0, int y0, int k) {
  const auto P = [&](int cell) { return window_pan(e, x0, y0, k, cell); };
  if (P(55) != 0) return false;
  const int o = colour, en = -colour;
  const int p54 = P(54), p64 = P(64), p65 = P(65);
  const auto stone = [](int p) { return p == 1 || p == -1; };
  if (P(56) > -10 && (stone(p65) || stone(P(66)) || stone(P(75)) || stone(P(76)))) return true;
  if (tails_or_light_crosscut_open(e, colour, x0, y0, k)) return true;
  return p65 == o && p54 == o && p64 == en;
}

// What a W1 window whose rules all fail their board tests still does: the
// three crosscuts' legality and tiger's-mouth tests of the empty centre, in
// their order, which leave the board as it was but list two liberties of a
// chain beside the centre when it has two; run only where that can happen.
void shape_rules_closed(GoEngine& e, int colour, int x0, int y0) {
  if (!on_board(x0, y0) || e.pan[x0][y0] != 0) return;
  bool lists = false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x0 + kJoinX[i], ny = y0 + kJoinY[i];
    if (e.pan[nx][ny] != 0 && e.dol_face[e.dol_pan[nx][ny]] == 2) lists = true;
  }
  if (!lists || is_illegal_point(e, x0, y0, colour)) return;
  const bool inner = x0 >= 2 && x0 <= 18 && y0 >= 2 && y0 <= 18;
  is_hogu(e, -colour, x0, y0);
  if (inner) is_hogu(e, -colour, x0, y0);
  if (inner && e.point_word2 == 0 && !is_hogu(e, colour, x0, y0)) is_hogu(e, -colour, x0, y0);
}

// The W1 rules of one window, in their fixed order.
void run_shape_rules(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map, MoveMap aux_map) {
  cut_shape_rule(e, colour, w, value_map, aux_map);
  if (e.point_word2 == 0) cut_defence_rule(e, colour, w, aux_map, value_map);
  crosscut_rule(e, colour, w, value_map, aux_map);
  if (e.point_word2 == 0) crosscut_defence_rule(e, colour, w, aux_map, value_map);
  for (int k = 0; k < 6; ++k) empty_rule_slot(e, colour, w, value_map, aux_map);
}

// The W1 values of every point, then the defence map and the fixed cut pass.
void eval_shape_moves(GoEngine& e, int colour, MoveMap map) {
  MoveMap local = {};
  if (colour == 1 || colour == -1) {
    StrengthPlanes sp;
    build_strength_planes(e, colour, kStrengthW1, sp);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) build_shape_window(e, colour, x, y, sp, map, local);
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (local[x][y] > map[x][y]) map[x][y] = local[x][y];
      if (e.pan[x][y] == 0) fixed_cut_value(e, x, y, map);
    }
}

// The best shape gain around the trial stone's chain, into final_map1.
void add_chain_shape_gain(GoEngine& e, int x, int y, int colour, MoveMap map) {
  const int d = e.dol_pan[x][y];
  const float s = e.dol_ptr(d)->safety;
  const float w = s < 0.8f ? 0.0f : s < 0.96f ? (s - 0.8f) * 6.2f : 1.0f;
  if (w < 0.1f) return;
  MoveMap first = {}, second = {};
  if (colour != 1 && colour != -1) return;
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthW1, sp);
  find_dol_free_side_point(e, d, e.dol_face[d]);
  add_point_faces2(e, x, y);
  int px[kPointListCap], py[kPointListCap];
  int n = copy_point_list(e, px, py);
  if (n > kShapeGainPointCap) n = kShapeGainPointCap;
  const int kept = e.point_word2;
  e.point_word2 = 1;  // the rules value a trial position: the defence rules stay out
  for (int i = 1; i <= n; ++i) build_shape_window(e, colour, px[i], py[i], sp, first, second);
  e.point_word2 = kept;
  float best = 0.0f;
  for (int i = 1; i <= n; ++i) {
    const int qx = px[i], qy = py[i];
    if (!(first[qx][qy] > map[qx][qy])) continue;
    float gain = static_cast<float>(first[qx][qy] - map[qx][qy]);
    const int dx = qx - x, dy = qy - y;
    if (dx * dx + dy * dy != 1) gain *= 0.6f;
    diagonal_shape_factor(e, qx, qy, &gain);
    if (gain * w > best) best = gain * w;
  }
  e.final_map1[x][y] = static_cast<int>(static_cast<float>(e.final_map1[x][y]) + best);
}

}  // namespace tavik
