#include "shapes/window.h"

#include <emmintrin.h>

#include <cstring>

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

// Sets every cell of the plane off the board to 0: the runs from one row's
// last column on the board to the next row's first, and the rows beyond.
template <class T>
void clear_off_board(PaddedPlane<T>& p) {
  constexpr int kFirst = kPlanePad + 1, kLast = kPlanePad + 19;  // cells of points 1 and 19
  std::memset(&p.cell[0][0], 0, sizeof(T) * (kFirst * kPlaneSide + kFirst));
  for (int r = kFirst; r < kLast; ++r) std::memset(&p.cell[r][kLast + 1], 0, sizeof(T) * (2 * kPlanePad + 1));
  std::memset(&p.cell[kLast][kLast + 1], 0, sizeof(T) * (kPlanePad + kPlanePad * kPlaneSide));
}

// Hands each plane of a and the same plane of b to f.
template <class F>
void for_each_plane(StrengthPlaneSet& a, StrengthPlaneSet& b, F&& f) {
  f(a.own8, b.own8), f(a.own4, b.own4), f(a.enemy8, b.enemy8), f(a.enemy4, b.enemy4);
  f(a.own_class, b.own_class), f(a.enemy_class, b.enemy_class), f(a.force, b.force);
}

}  // namespace

// Strong-stone counts, classes and influence of colour at every point. The
// classes of an empty point are taken for both colours from one look at its
// neighbours, own colour first as plane_class takes them.
void build_strength_planes(GoEngine& e, int colour, const StrengthTests& t, StrengthPlanes& sp) {
  const int enemy = -colour;
  const bool settles = board_settles(t);
  // Points 1..19 are all written below.
  for_each_plane(sp, sp.transposed, [](auto& plane, auto& transposed) {
    clear_off_board(plane);
    clear_off_board(transposed);
  });
  if (colour == 1) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) sp.force[x][y] = e.force_map[x][y];
  } else {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) sp.force[x][y] = -e.force_map[x][y];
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
  for_each_plane(sp, sp.transposed, [](const auto& plane, auto& transposed) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) transposed[y][x] = plane[x][y];
  });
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
// offset each shows, also as steps on the point tables (21 per row).
struct CellSteps {
  int dx[9][81];
  int dy[9][81];
  int p21[9][81];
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
      }
    }
  return t;
}();

// The nine cells of a window row from a board line that runs in steps of S
// from src. A line along y is copied four cells at a time, reversed for S = -1.
template <int S, class T>
inline void copy_line(const T* src, T* dst) {
  static_assert(sizeof(T) == 4);
  if constexpr (S == 1) {
    std::memcpy(dst, src, 9 * sizeof(T));
  } else if constexpr (S == -1) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - 3));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - 7));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_shuffle_epi32(a, 0x1b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4), _mm_shuffle_epi32(b, 0x1b));
    dst[8] = src[-8];
  } else {
    for (int c = 0; c < 9; ++c) dst[c] = src[c * S];
  }
}

// The nine cells of every plane of p for the window row from cell on, from
// the plane line that starts at cell q and runs in steps of S.
template <int S>
inline void copy_plane_lines(const StrengthPlaneSet& p, int q, int cell, ShapeWindow& w) {
  copy_line<S>(p.force[0] + q, w.force + cell);
  copy_line<S>(p.own8[0] + q, w.own8 + cell);
  copy_line<S>(p.own4[0] + q, w.own4 + cell);
  copy_line<S>(p.enemy8[0] + q, w.enemy8 + cell);
  copy_line<S>(p.enemy4[0] + q, w.enemy4 + cell);
  copy_line<S>(p.own_class[0] + q, w.own_class + cell);
  copy_line<S>(p.enemy_class[0] + q, w.enemy_class + cell);
}

// The strength planes of the window row from cell on, showing the plane line
// from (x,y) at steps of SP (+-1 along y, +-kPlaneSide along x, which the
// transposed planes hold in one run); cells off the board read the planes' zeros.
template <int SP>
inline void copy_plane_row(const StrengthPlanes& sp, int x, int y, int cell, ShapeWindow& w) {
  if constexpr (SP == 1 || SP == -1)
    copy_plane_lines<SP>(sp, kPlaneSide * x + y, cell, w);
  else
    copy_plane_lines<SP / kPlaneSide>(sp.transposed, kPlaneSide * y + x, cell, w);
}

// The stones, chains and points of the whole window row from cell on,
// showing the board line from (x,y) at step q21 from the point tables' origin.
template <int S21, int SP>
inline void copy_board_row(const GoEngine& e, int x, int y, int q21, int cell, ShapeWindow& w) {
  constexpr int sx = SP / kPlaneSide, sy = SP - kPlaneSide * (SP / kPlaneSide);
  copy_line<S21>(&e.pan[0][0] + q21, w.pan + cell);
  copy_line<S21>(&e.dol_pan[0][0] + q21, w.dol + cell);
  for (int c = 0; c < 9; ++c) {
    w.x[cell + c] = x + c * sx;
    w.y[cell + c] = y + c * sy;
  }
}

// The same for a row whose columns lo..hi (0-based) alone lie on the board;
// the others get the off-board stone, chain and point values.
template <int S21, int SP>
inline void copy_board_row_part(const GoEngine& e, int x, int y, int q21, int cell, int lo, int hi,
                                const WindowInit& init, ShapeWindow& w) {
  constexpr int sx = SP / kPlaneSide, sy = SP - kPlaneSide * (SP / kPlaneSide);
  const int* pan = &e.pan[0][0];
  const int* dol = &e.dol_pan[0][0];
  for (int c = 0; c < 9; ++c) {
    const int k = cell + c;
    if (c < lo || c > hi) {
      w.pan[k] = kOffBoard;
      w.dol[k] = init.dol;
      w.x[k] = w.y[k] = init.xy;
      continue;
    }
    const int a = q21 + c * S21;
    w.pan[k] = pan[a];
    w.dol[k] = dol[a];
    w.x[k] = x + c * sx;
    w.y[k] = y + c * sy;
  }
}

// The rows of the window of a point on the board under an orientation whose
// rows run in steps of S21 on the point tables and SP on the strength
// planes: along y for SP = +-1, along x for SP = +-kPlaneSide. The planes
// reach as far past the edge as the window does, so their rows are copied
// whole; with Clip, the part of a row that leaves the board (a run at either
// end, or the whole row) gets the off-board stone, chain and point values;
// without, the window must lie wholly on the board.
template <int S21, int SP, bool Clip>
void copy_rows(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k, const WindowInit& init,
               ShapeWindow& w) {
  constexpr int sx = SP / kPlaneSide;
  const int b21 = 21 * x0 + y0;
  for (int r = 1; r <= 9; ++r) {
    const int i = 9 * (r - 1);
    const int cell = 10 * r + 1;
    const int x = x0 + kCellSteps.dx[k][i], y = y0 + kCellSteps.dy[k][i];
    const int q21 = b21 + kCellSteps.p21[k][i];
    copy_plane_row<SP>(sp, x, y, cell, w);
    if constexpr (Clip) {
      // The row's fixed coordinate and the run of its moving one on the board.
      const int fixed = sx == 0 ? x : y;
      const int start = sx == 0 ? y : x;
      constexpr int step = sx == 0 ? SP : sx;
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
        copy_board_row_part<S21, SP>(e, x, y, q21, cell, lo, hi, init, w);
        continue;
      }
    }
    copy_board_row<S21, SP>(e, x, y, q21, cell, w);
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
    case 2: case 4: return copy_rows<21, kPlaneSide, Clip>(e, sp, x0, y0, k, init, w);
    default: return copy_rows<-21, -kPlaneSide, Clip>(e, sp, x0, y0, k, init, w);
  }
}

// The cells of rows and columns 1..9 one by one, for a centre off the board,
// whose window may reach past the planes.
void copy_cells(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k, const WindowInit& init,
                ShapeWindow& w) {
  for (int i = 0; i < 81; ++i) {
    const int cell = 10 * (i / 9 + 1) + i % 9 + 1;
    const int x = x0 + kCellSteps.dx[k][i], y = y0 + kCellSteps.dy[k][i];
    if (x < 1 || x > 19 || y < 1 || y > 19) {
      mark_off_board(w, cell, init);
      continue;
    }
    w.pan[cell] = e.pan[x][y];
    w.dol[cell] = e.dol_pan[x][y];
    w.x[cell] = x;
    w.y[cell] = y;
    w.own8[cell] = sp.own8[x][y];
    w.own4[cell] = sp.own4[x][y];
    w.enemy8[cell] = sp.enemy8[x][y];
    w.enemy4[cell] = sp.enemy4[x][y];
    w.own_class[cell] = sp.own_class[x][y];
    w.enemy_class[cell] = sp.enemy_class[x][y];
    w.force[cell] = sp.force[x][y];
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
  if (x0 >= 1 && x0 <= 19 && y0 >= 1 && y0 <= 19) return copy_oriented_rows<true>(e, sp, x0, y0, k, init, w);
  copy_cells(e, sp, x0, y0, k, init, w);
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
