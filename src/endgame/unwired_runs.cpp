// The older run, jump and wall values: the middle of open third-line runs
// along the sides, two-point jumps from small lone groups, and two-space
// extensions from own walls.
#include <algorithm>
#include <cmath>

#include "board/queries.h"
#include "endgame/cut_points.h"
#include "endgame/edge_frame.h"
#include "endgame/unwired.h"
#include "groups/weight_curves.h"

namespace tavik {
namespace {

// Adds three kinds of value to a move map for the side to move: middles of open third-line runs,
// jumps from small unlinked groups of both colours, and extensions from own walls. The runs of the
// four sides first meet in a scratch map L, which eval_side_runs weighs against the own groups
// before adding it. Jumps and extensions go from a scan to a helper that adds straight to the map.
// Cells are integers, so each addition drops its fraction.
bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

void add_value(MoveMap map, int x, int y, double v) { map[x][y] = static_cast<int>(map[x][y] + v); }

// One side of the runs: R(p) on line 3, R4(p) on line 4 beside it.
struct RunSide {
  bool fixed_x;  // the side's line is x = line3 (else y = line3)
  int line3, line4;
  int last_start;
  void r(int p, int* x, int* y) const { fixed_x ? (*x = line3, *y = p) : (*x = p, *y = line3); }
  void r4(int p, int* x, int* y) const { fixed_x ? (*x = line4, *y = p) : (*x = p, *y = line4); }
};

// The runs of one side, valued at their middle points into L.
void side_run_values(GoEngine& e, MoveMap L, float W, const RunSide& side) {
  const int c = e.cur_side;
  auto b8 = [&](int p) {
    int x, y;
    side.r(p, &x, &y);
    return e.strong8_both[x][y];
  };
  int start[20] = {}, seg[20] = {};
  float minF[20], tc[20] = {}, V[20] = {};
  double mid[20] = {};
  int K = 0;
  for (int p = 4; p <= side.last_start; ++p) {
    int x, y;
    side.r(p, &x, &y);
    // At p = 5 an open point begins a run whatever lies before it, so open points 4 and 5 can give
    // two runs over the same points; seg then holds the later id from 5 on.
    if (e.pan[x][y] == 0 && e.strong8_both[x][y] == 0 && (b8(p - 1) != 0 || p == 5)) start[++K] = p;
  }
  for (int k = 1; k <= K; ++k) minF[k] = 100.0f;
  for (int k = 1; k <= K; ++k) {
    const int p0 = start[k];
    if (p0 > 16) continue;
    // n ends one above the number of points: a run of 3 gives n = 4.
    int n = 1;
    for (int p = p0; p <= 16; ++p) {
      int x, y;
      side.r(p, &x, &y);
      seg[p] = k;
      ++n;
      minF[k] = std::min(minF[k], e.black_force_sum[x][y] - e.white_force_sum[x][y]);
      // The run closes only where the next point has a neighbour. If 17 is still open, the loop
      // ends with tc at 0 and the run is worth nothing.
      if (b8(p + 1) == 0) continue;
      const int end = p;
      mid[k] = (p0 + end) * 0.5;
      int sx, sy, ex, ey;
      side.r(p0, &sx, &sy);
      side.r(end, &ex, &ey);
      tc[k] = e.trial_count_black[sx][sy] + e.trial_count_white[sx][sy] + e.trial_count_black[ex][ey] +
              e.trial_count_white[ex][ey];
      const float fs = e.force_map[sx][sy], fe = e.force_map[ex][ey];
      if ((fs > 0.25f && fe < -0.25f) || (fe > 0.25f && fs < -0.25f)) tc[k] *= 1.01f;
      int mx, my;
      side.r(static_cast<int>(mid[k]), &mx, &my);
      float h = std::fabs(e.force_map[mx][my]);
      if (c * e.force_map[mx][my] > 0) h *= 1.15f;
      float q = h / n * 10;
      // Without this floor a small h would raise tc: h = 0.8 with n = 4 gives q = 2 and halves it,
      // but h = 0.2 gives 0.5.
      if (q < 1) q = 1;
      tc[k] /= q;
      for (int at : {p0 - 1, end + 1}) {
        int ax, ay;
        side.r(at, &ax, &ay);
        e.found_count = 0;
        side_dol_diag(e, 1, ax, ay);
        side_dol_diag(e, -1, ax, ay);
        if (e.found_count == 1 && e.mal_ptr(e.mal_dol[e.found_list[1]])->edge_single == 1) tc[k] *= 1.4f;
      }
      break;
    }
    // Quadratic in n up to 6, linear after: n = 4 gives 16, n = 8 gives 48.
    V[k] = std::min(n, 6) * tc[k] * n * W;
  }
  for (int k = 1; k <= K; ++k) {
    const int p0 = start[k];
    if (p0 > 16) continue;
    const float A = minF[k] * V[k];
    for (int p = p0; p <= 16; ++p) {
      int x, y, x4, y4;
      side.r(p, &x, &y);
      side.r4(p, &x4, &y4);
      double r = run_point_factor(e, seg, p, k, c * e.force_map[x][y]);
      // A run from 6 to 10 keeps only its middle 8; one from 6 to 9 has mid 7.5 and keeps 7 and 8.
      if (!(p - mid[k] > -0.7 && p - mid[k] < 0.7)) r = 0;
      add_value(L, x, y, r * A);
      add_value(L, x4, y4, r * A);
      // Both lines received the same amount; one of them is cleared here, at every point of the
      // run and not just at its middle.
      if ((c == 1 && e.white_force_sum[x4][y4] > -0.02f) || (c == -1 && e.black_force_sum[x4][y4] < 0.02f))
        L[x][y] = 0;
      else
        L[x4][y4] = 0;
      if (b8(p + 1) != 0) break;
    }
  }
}

// The group size bent above 10 and capped at 20 (the wall's stake).
double wall_size(float s) {
  double z = s;
  if (z >= 10) z = 10 + (z - 10) * 0.5;
  if (z > 20) z = 20;
  return z;
}

}  // namespace

void eval_side_runs(GoEngine& e, MoveMap map, float w) {
  MoveMap L = {};
  double S = 0;
  const int n = e.move_number;
  // Move 40 gives 1.4; move 120 gives 3, bent to 2.35.
  double g = n > 20 ? 1 + (n - 20) * 0.02 : 1;
  if (g > 2) g = 2 + (g - 2) * 0.35;
  const float W = static_cast<float>(g * w * 0.01);
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] >= 1 && e.color_of_mal[m] == e.cur_side)
      S += weight_curve_11(e, e.mal_ptr(m)->saf) * e.mal_ptr(m)->size;
  S *= 120;
  side_run_values_x1(e, L, W);
  side_run_values_x19(e, L, W);
  side_run_values_y1(e, L, W);
  side_run_values_y19(e, L, W);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const double v = L[x][y];
      // No run value and no own group weight: nothing to add.
      if (v + S == 0) continue;
      // Scales v by its share of v + S, so heavy own groups damp small values most: with S = 300,
      // v = 100 adds 25 and v = 300 adds 150.
      add_value(map, x, y, v * v / (v + S));
    }
}

void side_run_values_x1(GoEngine& e, MoveMap L, float W) { side_run_values(e, L, W, {true, 3, 4, 15}); }
void side_run_values_x19(GoEngine& e, MoveMap L, float W) { side_run_values(e, L, W, {true, 17, 16, 16}); }
void side_run_values_y1(GoEngine& e, MoveMap L, float W) { side_run_values(e, L, W, {false, 3, 4, 16}); }
void side_run_values_y19(GoEngine& e, MoveMap L, float W) { side_run_values(e, L, W, {false, 17, 16, 16}); }

double run_point_factor(GoEngine& /*e*/, const int seg[20], int p, int k, float f) {
  double base = f < 0.17f ? 44 : 40;
  auto in_run = [&](int q) { return q >= 0 && q <= 19 && seg[q] == k; };
  if (in_run(p + 3)) base *= 1.3;
  else if (in_run(p + 2)) base *= 1.15;
  if (in_run(p - 3)) base *= 1.3;
  else if (in_run(p - 2)) base *= 1.15;
  // The factor 3.3 makes the fall begin near full value (0.3 * 3.3 = 0.99) and reach 0 at f = 1.
  if (f > 0.7f) return base * (1 - f) * 3.3;
  if (f < -0.7f) return base * (f + 1) * 3.3;
  return base;
}

void eval_lone_small_groups(GoEngine& e, MoveMap map, float w) {
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1 || e.mal_stones[m] > 3) continue;
    bool linked = false;
    for (int j = 1; j <= e.malnumber && !linked; ++j)
      linked = j != m && e.mal_stones[j] >= 1 && e.mal_ptr(m)->mal_link[j] > 0.3f;
    if (!linked) lone_group_jumps(e, m, map, w);
  }
}

void lone_group_jumps(GoEngine& e, int m, MoveMap map, float w) {
  const MalRecord* r = e.mal_ptr(m);
  float w1 = w;
  if (e.color_of_mal[m] == -e.cur_side) w1 *= 0.5f;
  if (r->edge_single == 1) w1 *= 2.5f;
  double s = r->size;
  if (s > 15) s = 15 + (s - 15) * 0.5;
  if (s > 30) s = 30;
  double v = weight_curve_13(e, r->saf) * w1 * s * 0.1;
  if (e.mal_stones[m] == 1) v *= 1.7;
  else if (e.mal_stones[m] == 2) v *= 1.3;
  for (int i = 1; i <= e.mal_stones[m]; ++i) {
    const int x = r->mal_stone_x[i], y = r->mal_stone_y[i];
    if (e.dol_face[e.dol_pan[x][y]] < 3) continue;
    static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
      const int px = x + 2 * kDx[k], py = y + 2 * kDy[k], mx = x + kDx[k], my = y + kDy[k];
      if (px < 2 || px > 18 || py < 2 || py > 18) continue;
      // The jumping stone is itself the one orthogonal neighbour allowed at the middle point.
      if (e.pan[px][py] != 0 || e.strong8_both[px][py] > 1 || e.strong4_both[mx][my] != 1) continue;
      jump_point_value(e, m, px, py, mx, my, map, static_cast<float>(v));
    }
  }
}

void jump_point_value(GoEngine& e, int m, int px, int py, int mx, int my, MoveMap map, float v) {
  const int k = e.color_of_mal[m];
  double b = strong8_of(e, k, mx, my) >= 2 ? 0.0 : v;
  if (e.strong8_both[px][py] == 1) b *= 0.5;
  int n = 0;
  if (px >= 3 && e.strong8_both[px - 2][py] == 0) ++n;
  if (px <= 17 && e.strong8_both[px + 2][py] == 0) ++n;
  if (py >= 3 && e.strong8_both[px][py - 2] == 0) ++n;
  if (py <= 17 && e.strong8_both[px][py + 2] == 0) ++n;
  const bool low = (px == mx && (px <= 4 || px >= 16)) || (py == my && (py <= 4 || py >= 16));
  if (k == e.cur_side && low) n = 0, b *= 0.5;
  if (n == 3) b *= 2;
  else if (n == 2) b *= 1.4;
  else if (n == 0) b *= 0.8;
  add_value(map, px, py, b * e.jip_sum[px][py] * 30);
}

void eval_wall_extensions(GoEngine& e, MoveMap map, float w) {
  // These bounds keep the wall stone within 2..18, so its neighbours across the direction can be
  // read without a board check.
  for (int x = 4; x <= 16; ++x)
    for (int y = 4; y <= 16; ++y)
      if (e.pan[x][y] == 0 && e.strong8_both[x][y] == 0) wall_extension_values(e, x, y, map, w * 0.12f);
}

void wall_extension_values(GoEngine& e, int x, int y, MoveMap map, float w) {
  const int c = e.cur_side;
  static constexpr int kUx[4] = {1, -1, 0, 0}, kUy[4] = {0, 0, 1, -1};
  for (int i = 0; i < 4; ++i) {
    const int ux = kUx[i], uy = kUy[i];
    const int w0x = x - 2 * ux, w0y = y - 2 * uy;
    // With direction (1, 0) and (x, y) = (10, 4), the wall stone is (8, 4) and the value goes to
    // (11, 4).
    const int tx = x + ux, ty = y + uy;
    // The two neighbours of the wall stone across the direction.
    const int w1x = w0x + uy, w1y = w0y + ux, w2x = w0x - uy, w2y = w0y - ux;
    if (!on_board(w0x, w0y) || !on_board(tx, ty)) continue;
    if (e.pan[w0x][w0y] != c || e.strong4_both[tx][ty] != 0) continue;
    if (e.pan[w1x][w1y] != c && e.pan[w2x][w2y] != c) continue;
    const MalRecord* g = e.mal_ptr(e.mal_pan[w0x][w0y]);
    float V = static_cast<float>((e.jip_sum[tx][ty] * 30 + 100) * weight_curve_06(e, g->saf) * wall_size(g->size) * w);
    const int a = strong8_of(e, c, tx, ty), b = strong8_of(e, -c, tx, ty);
    // No stone is orthogonally beside the target here, so a and b count diagonal ones.
    if (a >= 2) V = 0;
    else if (a == 1) V *= b == 0 ? 0.5f : 0.75f;
    else if (b >= 2) V = 0;
    else if (b == 1) V *= 0.5f;
    enemy_weakness_scale(e, w0x, w0y, &V);
    add_value(map, tx, ty, V);
  }
}

}  // namespace tavik
