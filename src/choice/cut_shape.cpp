// The cut-shape pass over the candidates.
#include "choice/cut_shape.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/liberty_shortcuts.h"

namespace tavik {

namespace {

// The colour on (x,y), 0 off the board.
int colour_at(const GoEngine& e, int x, int y) { return on_board(x, y) ? e.pan[x][y] : 0; }

// The tiger's-mouth liberties of the chain up to 5.
int hogu_faces(GoEngine& e, int d) {
  int a = 0, g = 0, sum = 0;
  return find_hoguface(e, d, 5, &a, &g, &sum);
}

// Tries one orientation (f step fx,fy towards the own stone; r step rx,ry towards the enemy chain) at candidate k; true when it applied.
bool cut_variant(GoEngine& e, int k, int fx, int fy, int rx, int ry, int vals[], int xs[], int ys[]) {
  const int s = e.cur_side;
  const int px = xs[k], py = ys[k];
  if (colour_at(e, px + fx, py + fy) != s || colour_at(e, px + rx, py + ry) != -s ||
      colour_at(e, px - rx - fx, py - ry - fy) != -s)
    return false;
  if (colour_at(e, px - 2 * rx, py - 2 * ry) == s && colour_at(e, px - 2 * rx + fx, py - 2 * ry + fy) == s) return false;
  const int a = e.dol_pan[px + rx][py + ry];
  const int b = e.dol_pan[px + fx][py + fy];
  if (e.dol_face[a] != 2 || e.dol_dansu[a][0] != 0) return false;
  if (!(e.dol_status[a] == 4 || (e.dol_status[a] == 3 && e.dol_ptr(a)->kill_count == 0))) return false;
  const int bx = px - fx, by = py - fy;    // P-f, the cut
  const int ux = px - rx, uy = py - ry;    // P-r, the push
  const int wx = ux + fx, wy = uy + fy;    // P-r+f
  if (!on_board(bx, by) || !on_board(ux, uy)) return false;
  if (!is_hogu_edge(e, -s, bx, by) || !cut_target_safe(e, a)) return false;
  int kind = 0, flag = 1, ha = 0, hb = 0;
  if (e.dol_face[b] >= 3 && !is_hogu_point(e, -s, ux, uy)) {
    if ((colour_at(e, wx, wy) == s && e.dol_face[b] >= 5) || (e.dol_face[b] >= 4 && is_hogu_point(e, s, wx, wy))) {
      kind = 1;
    } else {
      int la = 0, lb = 0;
      const bool s1 = fmake_do(e, bx, by, 1, -s, 26);
      const bool s2 = s1 && fmake_do(e, px, py, 1, -s, 27);
      const bool s3 = s2 && fmake_do(e, ux, uy, 1, s, 28);
      if (s3) {
        // The trial stones may have merged A or B into another chain: read the chains on their points.
        const int ta = e.dol_pan[px + rx][py + ry], tb = e.dol_pan[px + fx][py + fy];
        la = e.dol_face[ta];
        lb = e.dol_face[tb];
        ha = hogu_faces(e, ta);
        hb = hogu_faces(e, tb);
        flag = colour_at(e, wx, wy) == s || is_hogu_edge(e, s, wx, wy) ? 1 : 0;
        if (e.dol_face[ta] == 2 && find_dol_free_side_point(e, ta, 2) == 2) {
          const int x1 = e.point_list.x[1], y1 = e.point_list.y[1];
          const int x2 = e.point_list.x[2], y2 = e.point_list.y[2];
          if (stone_safety_factor(e, x1, y1, s) > 1.05 || stone_safety_factor(e, x2, y2, s) > 1.05) kind = 2;
        }
      }
      if (s3) recover(e, ux, uy, 28);
      if (s2) recover(e, px, py, 27);
      if (s1) recover(e, bx, by, 26);
      if (s3 && kind != 2 && e.dol_face[b] != 1) {
        if (flag == 1 && la <= lb && ha <= hb) kind = 3;
        else if (flag == 0 && ha <= 3 && e.dol_ptr(b)->safety > e.dol_ptr(a)->safety && la < lb && ha < hb) kind = 4;
      }
    }
  }
  if (kind >= 1) {
    e.point_mark[bx][by] = 100;
    cut_shape_scale(e, kind, k, flag, ha, hb, vals);
    xs[k] = bx;
    ys[k] = by;
    return true;
  }
  const int t = count_safe_cross(e, ux, uy, -s);
  const int ox = px - 2 * rx, oy = py - 2 * ry;  // P-2r
  bool push = t == 1;
  if (t == 2 && colour_at(e, ox, oy) == -s) {
    push = colour_at(e, wx, wy) == s || is_hogu_point(e, s, wx, wy);
  } else if (t == 2 && colour_at(e, wx, wy) == -s) {
    const int w = e.dol_pan[wx][wy];
    const int lw = e.dol_face[w];
    const bool p2r_empty = empty_point(e, ox, oy);
    push = lw == 1 || (lw == 2 && e.dol_status[w] != 4) || (lw == 2 && !p2r_empty) ||
           (lw == 2 && p2r_empty && colour_at(e, ox + fx, oy + fy) != -s);
  }
  if (!push || !weak_enemy_neighbours_linked(e, a, b)) return false;
  vals[k] = static_cast<int>(vals[k] * 1.35);
  xs[k] = ux;
  ys[k] = uy;
  return true;
}

}  // namespace

// Moves candidates of the cut shape to the better cut or push-through point and raises their values.
void cut_shape_pass(GoEngine& e, int vals[], int xs[], int ys[], MoveMap map) {
  // The orientations: f towards the own stone, r towards the enemy chain.
  static constexpr int kF[8][2] = {{0, 1}, {0, 1}, {0, -1}, {0, -1}, {1, 0}, {1, 0}, {-1, 0}, {-1, 0}};
  static constexpr int kR[8][2] = {{1, 0}, {-1, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 1}, {0, -1}};
  for (int k = 1; k <= e.candidate_count && k < kCandidateListSlots - 1; ++k) {
    const int px = xs[k], py = ys[k];
    if (px < 2 || px > 18 || py < 2 || py > 18) continue;
    const int m = map[px][py];
    if (m > 1300 && vals[k] * 0.65 < m) continue;
    if (count_safe_cross(e, px, py, 1) != 1 || count_safe_cross(e, px, py, -1) != 1) continue;
    for (int v = 0; v < 8; ++v)
      if (cut_variant(e, k, kF[v][0], kF[v][1], kR[v][0], kR[v][1], vals, xs, ys)) break;
  }
}

// Raises vals[k] by the kind of cut shape found (1 to 4), its flag and the tiger's-mouth liberties ha, hb.
void cut_shape_scale(GoEngine& e, int kind, int k, int flag, int ha, int hb, int vals[]) {
  (void)e;
  const int d = hb - ha;
  double f = 1.0;
  if (kind == 1) f = 1.7;
  else if (kind == 2) f = flag == 1 ? 2.0 : hb >= 6 ? 1.8 : hb == 5 ? 1.65 : hb == 4 ? 1.5 : hb == 3 ? 1.35 : 1.2;
  else if (kind == 3) f = d >= 2 ? 1.8 : d == 1 ? 1.6 : 1.4;
  else f = d >= 3 ? 1.3 : d == 2 ? 1.2 : 1.1;
  vals[k] = static_cast<int>(vals[k] * f);
}

// Whether no chain next to the enemy chain is a weak two-liberty chain (status below 3).
bool cut_target_safe(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (e.dol_face[d] == 2 && e.dol_status[d] < 3) return false;
  }
  return true;
}

}  // namespace tavik
