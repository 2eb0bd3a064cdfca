#include "territory/boundary.h"

#include <initializer_list>

#include "board/core.h"
#include "board/points.h"
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/link_row.h"
#include "tactics/hogu_face.h"
#include "territory/force.h"

namespace tavik {

namespace {

// Raises the mark at (x,y) to at least level in the sign of colour k.
void raise_mark(FloatMap map, int x, int y, int k, float level) {
  if (k * map[x][y] < level) map[x][y] = k * level;
}

// One scan of a line: start (sx,sy), unit step (ux,uy), step across (wx,wy), len points.
void scan_line(GoEngine& e, FloatMap map, int k, int sx, int sy, int ux, int uy, int wx, int wy, int len) {
  int n = 0;
  auto holds = [&](int x, int y) { return on_board(x, y) && e.pan[x][y] == k; };
  for (int i = 0; i < len; ++i) {
    const int x = sx + i * ux, y = sy + i * uy;
    const float influence = k * e.force_map[x][y];
    const int bx = x - ux, by = y - uy;
    if (e.pan[x][y] == 0 && (holds(bx, by) || holds(bx + wx, by + wy) || holds(bx - wx, by - wy)) &&
        influence > 0.4f) {
      n = e.near4_map[x + ux][y + uy] < 2 ? 1 : 0;
      continue;
    }
    if (n == 0) continue;
    if (e.pan[x][y] != 0 || influence <= 0.41f) {
      for (int j = 1; j <= n; ++j) raise_mark(map, x - j * ux, y - j * uy, k, 0.5f);
      n = 0;
      continue;
    }
    ++n;
    const int ax = x + ux, ay = y + uy;
    const bool closed = holds(ax, ay) || (holds(ax + wx, ay + wy) && e.near8_map[ax - wx][ay - wy] >= 1) ||
                        (holds(ax - wx, ay - wy) && e.near8_map[ax + wx][ay + wy] >= 1);
    if (closed) {
      for (int j = 0; j < n; ++j) map[x - j * ux][y - j * uy] = static_cast<float>(k);
      n = 0;
    } else if (n >= 6) {
      for (int j = 1; j < n; ++j) raise_mark(map, x - j * ux, y - j * uy, k, 0.5f);
      n = 0;
    } else if (i == len - 1) {  // the edge closes the run
      for (int j = 0; j < n; ++j) map[x - j * ux][y - j * uy] = static_cast<float>(k);
      n = 0;
    }
  }
}

// The stencil of the mark erasure: near cells get near_op, far cells far_op.
template <class Near, class Far>
void boundary_stencil(GoEngine& e, int x, int y, float support, Near near_op, Far far_op) {
  const float w = support > 0.9f ? 1.0f : support > 0.4f ? 2 * (support - 0.4f) : 0.0f;
  if (w <= 0.5f) return;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) near_op(x + i, y + j);
  const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
  auto room = [&](int k, int t) {  // the point t steps away in direction k is on the board
    return on_board(x + t * dx[k], y + t * dy[k]);
  };
  auto three = [&](int k, int t, auto op) {  // the point t steps away and its two neighbours across
    const int px = x + t * dx[k], py = y + t * dy[k];
    op(px, py);
    op(px + dy[k], py + dx[k]);
    op(px - dy[k], py - dx[k]);
  };
  for (int k = 0; k < 4; ++k)
    if (room(k, 2) && e.near4_map[x + dx[k]][y + dy[k]] == 0) three(k, 2, near_op);
  for (int k = 0; k < 4; ++k) {
    if (!room(k, 3) || e.near8_map[x + dx[k]][y + dy[k]] != 0) continue;
    three(k, 3, far_op);
    if (room(k, 4) && e.near8_map[x + 2 * dx[k]][y + 2 * dy[k]] == 0) three(k, 4, far_op);
  }
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      if (!on_board(x + 3 * sx, y + 3 * sy) || e.near8_map[x + 2 * sx][y + 2 * sy] != 0) continue;
      far_op(x + 2 * sx, y + 2 * sy);
      far_op(x + 3 * sx, y + 2 * sy);
      far_op(x + 2 * sx, y + 3 * sy);
      far_op(x + 3 * sx, y + 3 * sy);
    }
}

// Whether (x,y) is among the first n moves of a chain's move list.
bool listed(const int xs[], const int ys[], int n, int x, int y) {
  for (int i = 1; i <= n && i < kDolMoveCap; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// The largest support among the real chains of colour linked above 0.4 in the row.
float best_support(GoEngine& e, int colour, const float row[]) {
  float r = 0.0f;
  const int top = e.real_dolnumber < kDolCap ? e.real_dolnumber : kDolCap - 1;
  for (int d = 1; d <= top; ++d)
    if (e.dol_stones[d] > 0 && e.color_of_dol[d] == colour && row[d] > 0.4f) r = support_max(e, d, row[d], r);
  return r;
}

// The chains whose tiger's-mouth liberties a support reading overrides, with their old values.
struct HoguOverride {
  int n = 0;
  int ids[kFoundCap];
  int old[kFoundCap];
  // Sets the chain's effective liberties to v, remembering the old value once.
  void set(GoEngine& e, int d, int v) {
    if (d <= 0 || list_holds(ids, n, d) || n >= kFoundCap - 1) return;
    ids[++n] = d;
    old[n] = e.hogu_face[d];
    e.hogu_face[d] = v;
  }
  // Puts every overridden value back, last first.
  void restore(GoEngine& e) {
    for (int i = n; i >= 1; --i) e.hogu_face[ids[i]] = old[i];
  }
};

// Gives the enemy chains on and next to (x,y) their real liberty counts as effective liberties.
void real_enemy_liberties(GoEngine& e, int x, int y, int colour, HoguOverride& keep) {
  e.found_count = 0;
  side_dol_cross(e, -colour, x, y);
  int ids[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) ids[i] = e.found_list[i];
  for (int i = 1; i <= n; ++i) keep.set(e, ids[i], e.dol_face[ids[i]]);
}

}  // namespace

// Marks the fenced-off runs of empty points of both colours.
void make_boundary_map(GoEngine& e, FloatMap map) {
  for (int k : {1, -1}) {
    for (int x = 1; x <= 19; ++x) {
      scan_line(e, map, k, x, 2, 0, 1, 1, 0, 18);
      scan_line(e, map, k, x, 18, 0, -1, 1, 0, 18);
    }
    for (int y = 1; y <= 19; ++y) {
      scan_line(e, map, k, 2, y, 1, 0, 0, 1, 18);
      scan_line(e, map, k, 18, y, -1, 0, 0, 1, 18);
    }
  }
}

// Removes or halves the other colour's marks around a well-supported stone.
void erase_boundary_marks(GoEngine& e, FloatMap map, int x, int y, int colour, float support) {
  const int k = -colour;
  boundary_stencil(
      e, x, y, support,
      [&](int px, int py) {
        if (k * map[px][py] > 0.48f) map[px][py] = 0.0f;
      },
      [&](int px, int py) {
        if (k * map[px][py] > 0.41f) map[px][py] *= 0.5f;
      });
}

// Scales the other colour's marks down around a well-supported stone.
void soften_boundary_marks(GoEngine& e, FloatMap map, int x, int y, int colour, float support) {
  const int k = -colour;
  boundary_stencil(
      e, x, y, support,
      [&](int px, int py) {
        if (k * map[px][py] > 0.49f) map[px][py] *= 0.48f;
      },
      [&](int px, int py) {
        if (k * map[px][py] > 0.61f) map[px][py] = k * 0.485f;
      });
}

// max(current, f x v), f by the safety of the chain's group.
float support_max(GoEngine& e, int dol, float v, float current) {
  const int m = valid_dol(dol) ? e.mal_dol[dol] : 0;
  const float s = m >= 1 && m < kMalCap ? e.mal_ptr(m)->saf : 0.0f;
  const float f = s > 0.35f ? 1.0f : s > 0.15f ? 5 * (s - 0.15f) : 0.0f;
  return current > f * v ? current : f * v;
}

// How firmly a stone of colour at (x,y) would hang on to a safe group of its colour.
float trial_stone_support(GoEngine& e, int x, int y, int colour) {
  if (!empty_point(e, x, y) || is_illegal_point(e, x, y, colour)) return 0.0f;
  if (!fmake_do(e, x, y, 1, colour, 30)) return 0.0f;
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, bsum, wsum;
  save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, bsum, wsum);
  const int d0 = e.dol_pan[x][y];
  HoguOverride keep;
  real_enemy_liberties(e, x, y, colour, keep);
  keep.set(e, d0, e.dol_face[d0]);
  const int top = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  int saved[kDolCap];
  for (int d = 1; d <= top; ++d) saved[d] = e.dol_status[d];
  for (int d = 1; d <= top; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    const DolRecord* r = e.dol_ptr(d);
    if (d == d0) {
      if (e.dol_stones[d] == 1) {
        const int libs = e.dol_face[d];
        e.dol_status[d] = libs == 1 ? 0 : (libs == 2 && e.dol_dansu[d][0] == 0) ? 2 : 4;
      }
    } else if (e.dol_status[d] == 2 || e.dol_status[d] == 3) {
      if (e.color_of_dol[d] == colour && listed(r->save_x, r->save_y, r->save_count, x, y)) e.dol_status[d] = 4;
      else if (e.color_of_dol[d] == -colour && listed(r->kill_x, r->kill_y, r->kill_count, x, y)) e.dol_status[d] = 0;
    }
  }
  float row[kDolCap];
  dol_link_row(e, d0, row);
  for (int d = 1; d <= top; ++d) e.dol_status[d] = saved[d];
  keep.restore(e);
  const float r = best_support(e, colour, row);
  restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, bsum, wsum);
  recover(e, x, y, 30);
  return r;
}

// The support figure of the chain already standing on (x,y).
float stone_support(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y) || e.pan[x][y] != colour || colour == 0) return 0.0f;
  const int d = e.dol_pan[x][y];
  HoguOverride keep;
  real_enemy_liberties(e, x, y, colour, keep);
  keep.set(e, d, find1hoguface(e, d, 20));
  float row[kDolCap];
  dol_link_row(e, d, row);
  keep.restore(e);
  return best_support(e, colour, row);
}

}  // namespace tavik
