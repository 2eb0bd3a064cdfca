#include "shapes/window.h"

#include "tactics/hogu.h"

namespace tavik {

const StrengthTests kStrengthW1{0.86f, is_hogu, is_hogu_point};
const StrengthTests kStrengthW2{0.9f, is_hogu, is_hogu_point};
const StrengthTests kStrengthEdge{0.9f, is_hogu_edge, is_hogu_point_nb};
const StrengthTests kStrengthFinal{0.86f, is_hogu, is_hogu_point_nb};

// Strength of the stone on (x,y) by its chain's liberties and safety.
int stone_strength(const GoEngine& e, int x, int y, float threshold) {
  if (e.pan[x][y] == 0) return 0;
  const int d = e.dol_pan[x][y];
  const int n = e.dol_face[d];
  if (n >= 4) return 2;
  if (n == 3) return e.dol_ptr(d)->safety > threshold ? 2 : 1;
  return 0;
}

// Strength class of (x,y) for colour k; the tests run only when the stone does not decide.
int strength_class(GoEngine& e, int x, int y, int k, const StrengthTests& t) {
  const int s = stone_strength(e, x, y, t.threshold);
  const bool own_stone = e.pan[x][y] == k;
  if (own_stone && s == 2) return 2;
  if (t.hogu(e, k, x, y)) return 2;
  if (own_stone && s == 1) return 1;
  if (t.hogu_point(e, k, x, y)) return 1;
  return 0;
}

namespace {

// Whether the tests are the engine's tiger's-mouth tests, whose answers the
// board settles at stones and at points without a stone of k beside them.
bool board_settles(const StrengthTests& t) {
  return (t.hogu == is_hogu || t.hogu == is_hogu_edge) &&
         (t.hogu_point == is_hogu_point || t.hogu_point == is_hogu_point_nb);
}

// strength_class of a stone without the tiger's-mouth tests where the board
// settles them: every variant fails on a stone except the point test of an
// enemy chain in atari. An empty point fails every variant when no stone of
// k stands beside it, unless the two board edges of a corner stand in for
// walls; build_strength_planes looks at its neighbours for both colours at once.
int plane_class(GoEngine& e, int x, int y, int k, const StrengthTests& t, bool settles) {
  if (!settles) return strength_class(e, x, y, k, t);
  const int p = e.pan[x][y];
  if (p == k) return stone_strength(e, x, y, t.threshold);
  if (p == -k) return e.dol_face[e.dol_pan[x][y]] < 2 ? 1 : 0;
  return strength_class(e, x, y, k, t);
}

}  // namespace

// Strong-stone counts, classes and influence of colour at every point. The
// classes of an empty point are taken for both colours from one look at its
// neighbours, own colour first as plane_class takes them.
void build_strength_planes(GoEngine& e, int colour, const StrengthTests& t, StrengthPlanes& sp) {
  const int enemy = -colour;
  const bool settles = board_settles(t);
  // Points 1..19 are all written below: only the border row and column are cleared.
  for (int i = 0; i < 20; ++i) {
    sp.own8[0][i] = sp.own4[0][i] = sp.enemy8[0][i] = sp.enemy4[0][i] = 0;
    sp.own_class[0][i] = sp.enemy_class[0][i] = 0;
    sp.own8[i][0] = sp.own4[i][0] = sp.enemy8[i][0] = sp.enemy4[i][0] = 0;
    sp.own_class[i][0] = sp.enemy_class[i][0] = 0;
  }
  if (colour == 1) {
    for (int x = 0; x < 21; ++x)
      for (int y = 0; y < 21; ++y) sp.force[x][y] = e.force_map[x][y];
  } else {
    for (int x = 0; x < 21; ++x)
      for (int y = 0; y < 21; ++y) sp.force[x][y] = -e.force_map[x][y];
  }
  const IntMap& own8 = colour == 1 ? e.strong8_black : e.strong8_white;
  const IntMap& own4 = colour == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& enemy8 = colour == 1 ? e.strong8_white : e.strong8_black;
  const IntMap& enemy4 = colour == 1 ? e.strong4_white : e.strong4_black;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int p = e.pan[x][y];
      const bool strong = p != 0 && e.dol_face[e.dol_pan[x][y]] >= 2;
      const int own_self = strong && p == colour ? 1 : 0;
      const int enemy_self = strong && p == enemy ? 1 : 0;
      sp.own8[x][y] = own8[x][y] + own_self;
      sp.own4[x][y] = own4[x][y] + own_self;
      sp.enemy8[x][y] = enemy8[x][y] + enemy_self;
      sp.enemy4[x][y] = enemy4[x][y] + enemy_self;
      if (settles && p == 0) {
        const bool corner = (x == 1 || x == 19) && (y == 1 || y == 19);
        const int a = e.pan[x - 1][y], b = e.pan[x + 1][y], c = e.pan[x][y - 1], d = e.pan[x][y + 1];
        const bool own_near = corner || a == colour || b == colour || c == colour || d == colour;
        const bool enemy_near = corner || a == enemy || b == enemy || c == enemy || d == enemy;
        sp.own_class[x][y] = own_near ? strength_class(e, x, y, colour, t) : 0;
        sp.enemy_class[x][y] = enemy_near ? strength_class(e, x, y, enemy, t) : 0;
        continue;
      }
      sp.own_class[x][y] = plane_class(e, x, y, colour, t, settles);
      sp.enemy_class[x][y] = plane_class(e, x, y, enemy, t, settles);
    }
}

namespace {

// A cell whose point lies off the board.
void mark_off_board(ShapeWindow& w, int cell, const WindowInit& init) {
  w.pan[cell] = kOffBoard;
  w.dol[cell] = init.dol;
  w.x[cell] = w.y[cell] = init.xy;
  w.own8[cell] = w.own4[cell] = w.enemy8[cell] = w.enemy4[cell] = 0;
  w.own_class[cell] = w.enemy_class[cell] = 0;
  w.force[cell] = 0.0f;
}

// The 81 cells of rows and columns 1..9 and, per orientation, the board
// offset each shows, also as steps on the point tables (21 per row) and on
// the move maps (20 per row).
struct CellSteps {
  int dx[9][81];
  int dy[9][81];
  int p21[9][81];
  int p20[9][81];
};
constexpr CellSteps kCellSteps = [] {
  CellSteps t{};
  int i = 0;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c, ++i) {
      const int cell = 10 * r + c;
      for (int k = 1; k <= 8; ++k) {
        const int dx = kWindowOffsets.dx[k][cell], dy = kWindowOffsets.dy[k][cell];
        t.dx[k][i] = dx;
        t.dy[k][i] = dy;
        t.p21[k][i] = 21 * dx + dy;
        t.p20[k][i] = 20 * dx + dy;
      }
    }
  return t;
}();

// The nine cells of a window row from a board line that runs in steps of S
// from src.
template <int S, class T>
inline void copy_line(const T* src, T* dst) {
  for (int c = 0; c < 9; ++c) dst[c] = src[c * S];
}

// The whole window row from cell on, showing the board line from (x,y) at
// steps q21 and q20 from the tables' origin.
template <int S21, int S20>
inline void copy_row(const GoEngine& e, const StrengthPlanes& sp, int x, int y, int q21, int q20, int cell,
                     ShapeWindow& w) {
  constexpr int sx = S20 / 20, sy = S20 - 20 * (S20 / 20);
  copy_line<S21>(&e.pan[0][0] + q21, w.pan + cell);
  copy_line<S21>(&e.dol_pan[0][0] + q21, w.dol + cell);
  copy_line<S21>(&sp.force[0][0] + q21, w.force + cell);
  copy_line<S20>(&sp.own8[0][0] + q20, w.own8 + cell);
  copy_line<S20>(&sp.own4[0][0] + q20, w.own4 + cell);
  copy_line<S20>(&sp.enemy8[0][0] + q20, w.enemy8 + cell);
  copy_line<S20>(&sp.enemy4[0][0] + q20, w.enemy4 + cell);
  copy_line<S20>(&sp.own_class[0][0] + q20, w.own_class + cell);
  copy_line<S20>(&sp.enemy_class[0][0] + q20, w.enemy_class + cell);
  for (int c = 0; c < 9; ++c) {
    w.x[cell + c] = x + c * sx;
    w.y[cell + c] = y + c * sy;
  }
}

// Columns lo..hi (0-based) of the same row, cell by cell.
template <int S21, int S20>
inline void copy_row_part(const GoEngine& e, const StrengthPlanes& sp, int x, int y, int q21, int q20, int cell,
                          int lo, int hi, ShapeWindow& w) {
  constexpr int sx = S20 / 20, sy = S20 - 20 * (S20 / 20);
  const int* pan = &e.pan[0][0];
  const int* dol = &e.dol_pan[0][0];
  for (int c = lo; c <= hi; ++c) {
    const int k = cell + c, a = q21 + c * S21, b = q20 + c * S20;
    w.pan[k] = pan[a];
    w.dol[k] = dol[a];
    w.x[k] = x + c * sx;
    w.y[k] = y + c * sy;
    w.own8[k] = (&sp.own8[0][0])[b];
    w.own4[k] = (&sp.own4[0][0])[b];
    w.enemy8[k] = (&sp.enemy8[0][0])[b];
    w.enemy4[k] = (&sp.enemy4[0][0])[b];
    w.own_class[k] = (&sp.own_class[0][0])[b];
    w.enemy_class[k] = (&sp.enemy_class[0][0])[b];
    w.force[k] = (&sp.force[0][0])[a];
  }
}

// The rows of a window under an orientation whose rows run in steps of S21
// on the point tables and S20 on the move maps: along y for S20 = +-1, along
// x for S20 = +-20. With Clip, the part of a row that leaves the board (a
// run at either end, or the whole row) gets the off-board values; without,
// the window must lie wholly on the board.
template <int S21, int S20, bool Clip>
void copy_rows(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k, const WindowInit& init,
               ShapeWindow& w) {
  constexpr int sx = S20 / 20;
  const int b21 = 21 * x0 + y0, b20 = 20 * x0 + y0;
  for (int r = 1; r <= 9; ++r) {
    const int i = 9 * (r - 1);
    const int cell = 10 * r + 1;
    const int x = x0 + kCellSteps.dx[k][i], y = y0 + kCellSteps.dy[k][i];
    const int q21 = b21 + kCellSteps.p21[k][i], q20 = b20 + kCellSteps.p20[k][i];
    if constexpr (Clip) {
      // The row's fixed coordinate and the run of its moving one on the board.
      const int fixed = sx == 0 ? x : y;
      const int start = sx == 0 ? y : x;
      constexpr int step = sx == 0 ? S20 : sx;
      int lo = 0, hi = 8;
      if (fixed < 1 || fixed > 19) {
        lo = 9;
      } else if constexpr (step > 0) {
        if (start < 1) lo = 1 - start;
        if (start + 8 > 19) hi = 19 - start;
      } else {
        if (start > 19) lo = start - 19;
        if (start - 8 < 1) hi = start - 1;
      }
      if (lo != 0 || hi != 8) {
        for (int c = 0; c < lo && c < 9; ++c) mark_off_board(w, cell + c, init);
        for (int c = hi + 1 > lo ? hi + 1 : lo; c < 9; ++c) mark_off_board(w, cell + c, init);
        copy_row_part<S21, S20>(e, sp, x, y, q21, q20, cell, lo, hi, w);
        continue;
      }
    }
    copy_row<S21, S20>(e, sp, x, y, q21, q20, cell, w);
  }
}

// copy_rows for orientation k: orientations 1 and 5 run the rows along
// rising y, 3 and 7 along falling y, 2 and 4 along rising x, 6 and 8 along
// falling x.
template <bool Clip>
void copy_oriented_rows(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k,
                        const WindowInit& init, ShapeWindow& w) {
  switch (k) {
    case 1: case 5: return copy_rows<1, 1, Clip>(e, sp, x0, y0, k, init, w);
    case 3: case 7: return copy_rows<-1, -1, Clip>(e, sp, x0, y0, k, init, w);
    case 2: case 4: return copy_rows<21, 20, Clip>(e, sp, x0, y0, k, init, w);
    default: return copy_rows<-21, -20, Clip>(e, sp, x0, y0, k, init, w);
  }
}

// The cells outside rows and columns 1..9: 0..10 and column 0 of rows 2..9.
constexpr int kUnreadCells[19] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90};

}  // namespace

// The board cells of one orientation of the window of (x0,y0): rows and
// columns 1..9, off-board points with the off-board values.
void fill_window_points(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k,
                        const WindowInit& init, ShapeWindow& w) {
  if (x0 >= 5 && x0 <= 15 && y0 >= 5 && y0 <= 15) return copy_oriented_rows<false>(e, sp, x0, y0, k, init, w);
  copy_oriented_rows<true>(e, sp, x0, y0, k, init, w);
}

// Cells 0..10 and column 0, which no rule reads, with the off-board values.
void mark_unread_cells(ShapeWindow& w, const WindowInit& init) {
  for (const int cell : kUnreadCells) mark_off_board(w, cell, init);
}

// One orientation of the window of (x0,y0); off-board cells get the off-board values.
void fill_shape_window(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k,
                       const WindowInit& init, ShapeWindow& w) {
  fill_window_points(e, sp, x0, y0, k, init, w);
  mark_unread_cells(w, init);
}

}  // namespace tavik
