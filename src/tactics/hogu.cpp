#include "tactics/hogu.h"

#include <emmintrin.h>

#include "board/core.h"
#include "board/trace.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// "Tiger's-mouth count error" in the engine's own trace language.
constexpr const char* kHoguCountError = "\xc8\xa3\xb1\xb8\x20\xb0\xe8\xbb\xea\x20\xbf\xa1\xb7\xaf";

// What surrounds a candidate point P for colour c: own walls (one entry per
// neighbour, so a chain can appear twice), enemy neighbours, and the own
// neighbours whose chains are in atari.
// Only the first nw entries of w and the first ne of en are written.
struct HoguScan {
  int walls = 0;
  int w[4];  // W1..W4
  int nw = 0;
  int en[4];  // E1..E4
  int ne = 0;
  int oa = 0;           // own walls whose chain has at most one liberty
  int atari_dol = 0;    // the last such chain found
};

// edge_count of every playing point, by cell.
struct EdgeCounts {
  unsigned char v[21 * 21];
  constexpr EdgeCounts() : v{} {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) v[21 * x + y] = (x == 1 || x == 19) + (y == 1 || y == 19);
  }
};
inline constexpr EdgeCounts kEdgeCounts{};

// Scans the neighbours of P in the order (x-1,y), (x+1,y), (x,y-1), (x,y+1);
// with_edges adds one wall per first-line coordinate.
[[gnu::always_inline]] inline HoguScan scan_hogu(const GoEngine& e, int c, int x, int y, bool with_edges) {
  HoguScan s;
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  for (int i = 0; i < 4; ++i) {
    const int n = cell + kJoinCell[i];
    const int v = pan[n];
    if (v == 0) continue;
    const int d = ids[n];
    if (v == c) {
      s.w[s.nw++] = d;
      if (e.dol_face[d] <= 1) {
        ++s.oa;
        s.atari_dol = d;
      }
    } else {
      s.en[s.ne++] = d;
    }
  }
  s.walls = s.nw + (with_edges ? kEdgeCounts.v[cell] : 0);
  return s;
}

// The liberties of chain d.
int face(const GoEngine& e, int d) { return e.dol_face[d]; }

// Does the enemy chain d have exactly two liberties next to each other?
bool two_faces_adjacent(GoEngine& e, int d) {
  if (face(e, d) != 2) return false;
  int lx[2], ly[2];
  two_liberties(e, d, lx, ly);
  return orthogonal_neighbours(lx[0], ly[0], lx[1], ly[1]);
}

// The two-wall rule of the edge variants: two enemy neighbours of exactly two
// liberties each, from different chains, hold only when two of them on
// adjacent sides of P leave the point diagonally between them empty.
bool two_enemy_diagonal_gap(const GoEngine& e, int c, int x, int y) {
  for (const auto& p : kDiagonal) {
    int ax = x + p[0], by = y + p[1];
    if (e.pan[ax][y] == -c && e.pan[x][by] == -c && e.pan[ax][by] == 0) return true;
  }
  return false;
}

// Three walls and no enemy neighbour in the edge variants: is the one open
// side, the mouth point M, closed off? Returns -1 for "closed by three enemy
// stones or edges" (the variants differ there), else 0 or 1.
int edge_mouth_point(const GoEngine& e, int c, int x, int y) {
  int mx = 0, my = 0;
  if (!first_empty_neighbour(e, x, y, kJoinX, kJoinY, &mx, &my)) return 0;
  int en = 0, ow = 0;
  for (int i = 0; i < 4; ++i) {
    int qx = mx + kSlotX[i], qy = my + kSlotY[i];
    int v = e.pan[qx][qy];
    if (v == 0) continue;
    int f = libs_at(e, qx, qy);
    if (v == -c) {
      if (f == 1) return 1;
      ++en;
    } else {
      if (f >= 3) return 1;
      // The same direction from P holds an own wall.
      bool wall_side = e.pan[x + kSlotX[i]][y + kSlotY[i]] == c;
      if (f == 1 || wall_side) ++ow;
    }
  }
  en += edge_count(mx, my);
  if (en == 3) return -1;
  if (ow == 0) return 1;
  if (en + ow == 3) return 0;
  return 1;
}

// The stones beside a point P for colour c, one bit per neighbour (bit i for
// kSideCell[i]): own stones, and other stones (enemy stones, or cells a walk
// has marked). Read from the board alone. The rules that read them ask for
// counts, for whether some chain beside P passes a test, or for two chains
// that they treat alike, so the order of the neighbours does not matter.
struct HoguSides {
  int cell;
  unsigned own;
  unsigned other;
};

// The neighbours of P in the order of the bits of HoguSides: (x,y-1),
// (x,y+1), (x-1,y), (x+1,y).
inline constexpr int kSideCell[4] = {-1, 1, -21, 21};

// How many bits of a four-bit mask are set.
inline constexpr unsigned char kBits4[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// The sides of P read in one compare of its four neighbours.
[[gnu::always_inline]] inline HoguSides hogu_sides(const GoEngine& e, int c, int x, int y) {
  const int* pan = &e.pan[0][0];
  const int cell = cell_of(x, y);
  // The cells from (x,y-1) to (x,y+2), and (x-1,y) with (x+1,y).
  const __m128 along = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pan + cell - 1)));
  const __m128 across = _mm_castsi128_ps(
      _mm_unpacklo_epi32(_mm_cvtsi32_si128(pan[cell - 21]), _mm_cvtsi32_si128(pan[cell + 21])));
  const __m128i v = _mm_castps_si128(_mm_shuffle_ps(along, across, _MM_SHUFFLE(1, 0, 2, 0)));
  const auto mask = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(m))); };
  const unsigned empty = mask(_mm_cmpeq_epi32(v, _mm_setzero_si128()));
  const unsigned same = mask(_mm_cmpeq_epi32(v, _mm_set1_epi32(c)));
  return {cell, same & ~empty, ~(same | empty) & 15u};
}

// The chain on the neighbour of P of the lowest bit of a side mask.
[[gnu::always_inline]] inline int side_chain(const GoEngine& e, const HoguSides& s, unsigned bits) {
  return (&e.dol_pan[0][0])[s.cell + kSideCell[__builtin_ctz(bits)]];
}

// How many own walls beside P belong to chains of at most one liberty (a chain
// counts once for each wall).
int own_walls_in_atari(const GoEngine& e, const HoguSides& s) {
  int n = 0;
  for (unsigned b = s.own; b != 0; b &= b - 1) n += face(e, side_chain(e, s, b)) <= 1;
  return n;
}

// Is some wall chain in atari of one stone or of three or more stones?
bool atari_wall_not_two_stones(const GoEngine& e, const HoguSides& s) {
  for (unsigned b = s.own; b != 0; b &= b - 1) {
    const int d = side_chain(e, s, b);
    if (face(e, d) == 1 && (e.dol_stones[d] == 1 || e.dol_stones[d] >= 3)) return true;
  }
  return false;
}

// hogu_edge_rule where P has two walls and enemy stones beside it, or three
// or four walls. Every answer of true needs no own wall in atari, so that
// count is read only where the enemy stones leave a true answer open.
[[gnu::noinline]] bool hogu_edge_walled(const GoEngine& e, int c, bool second, int cell, unsigned own, unsigned other) {
  const HoguSides s{cell, own, other};
  const int ne = kBits4[other];
  switch (kBits4[own] + kEdgeCounts.v[cell]) {
    case 2: {
      const int e1 = side_chain(e, s, other), f1 = face(e, e1);
      if (ne == 1) return f1 == 1 && own_walls_in_atari(e, s) == 0;
      const int e2 = side_chain(e, s, other & (other - 1)), f2 = face(e, e2);
      if (f1 >= 3 || f2 >= 3 || own_walls_in_atari(e, s) >= 1) return false;
      if (!(f1 == 2 && f2 == 2 && e1 != e2)) return true;
      return two_enemy_diagonal_gap(e, c, cell / 21, cell % 21);
    }
    case 3:
      // Three walls leave at most one enemy neighbour.
      if (ne == 1) return face(e, side_chain(e, s, other)) < 3 && own_walls_in_atari(e, s) == 0;
      if (ne == 0) {
        if (own_walls_in_atari(e, s) >= 1) return false;
        int m = edge_mouth_point(e, c, cell / 21, cell % 21);
        return m < 0 ? second : m == 1;
      }
      return false;
    case 4: {
      const int oa = own_walls_in_atari(e, s);
      if (second) return oa < 2;
      if (oa >= 2) return false;
      if (oa == 0) return true;
      return !atari_wall_not_two_stones(e, s);
    }
    default:
      debug_trace(kHoguCountError);
      return false;
  }
}

// The shared body of is_hogu_edge (second = false) and is_hogu_edge2 at an
// empty board point. Fewer than two walls answer false whatever the
// liberties, and so do two walls without an enemy stone beside P, beside one
// enemy stone whose chain has more than one liberty, or beside two of which
// one is on a chain of three or more liberties, and three walls beside an
// enemy stone on a chain of three or more liberties.
[[gnu::noinline]] bool hogu_edge_rule(GoEngine& e, int c, int x, int y, bool second) {
  const HoguSides s = hogu_sides(e, c, x, y);
  const int walls = kBits4[s.own] + kEdgeCounts.v[s.cell];
  if (walls < 2) return false;
  if (walls == 2) {
    if (s.other == 0) return false;
    const int f1 = face(e, side_chain(e, s, s.other));
    const unsigned rest = s.other & (s.other - 1);
    if (rest == 0 ? f1 != 1 : f1 >= 3 || face(e, side_chain(e, s, rest)) >= 3) return false;
  } else if (walls == 3 && s.other != 0 && face(e, side_chain(e, s, s.other)) >= 3) {
    return false;
  }
  return hogu_edge_walled(e, c, second, s.cell, s.own, s.other);
}

// P's outward neighbour on the first line holds c (P on the second line).
bool outward_holds(const GoEngine& e, int c, int x, int y) {
  return (x == 2 && e.pan[1][y] == c) || (x == 18 && e.pan[19][y] == c) ||
         (y == 2 && e.pan[x][1] == c) || (y == 18 && e.pan[x][19] == c);
}

// Two walls of is_hogu on the second line.
bool hogu_line2_two_walls(GoEngine& e, int c, int x, int y, const HoguScan& s) {
  if (s.ne == 1 && two_faces_adjacent(e, s.en[0])) return true;
  if (face(e, s.w[0]) < 3 || face(e, s.w[1]) < 3) return false;
  if (s.ne > 0) {
    for (int i = 0; i < s.ne; ++i)
      if (face(e, s.en[i]) > 2) return false;
    return true;
  }
  if (outward_holds(e, c, x, y)) return false;
  int w = face(e, s.w[1]) < face(e, s.w[0]) ? s.w[1] : s.w[0];
  if (face(e, w) > 3) return true;
  // Look ahead with an enemy stone marked on P (no chain update).
  bool result = true;
  e.pan[x][y] = -c;
  for (int i = 0; i < 4 && result; ++i) {
    int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (on_board(nx, ny) && e.pan[nx][ny] == 0 && hogu_neighbour_test(e, nx, ny, w)) result = false;
  }
  e.pan[x][y] = 0;
  return result;
}

// Does (x, y) hold an enemy stone of a chain with three or more liberties?
bool strong_enemy_at(const GoEngine& e, int c, int x, int y) {
  return e.pan[x][y] == -c && libs_at(e, x, y) >= 3;
}

// A pincer of is_hogu_point: strong enemy stones on (ax, ay) and, when
// `guard` holds, on (bx, by).
bool pincer(const GoEngine& e, int c, int ax, int ay, bool guard, int bx, int by) {
  return strong_enemy_at(e, c, ax, ay) && guard && strong_enemy_at(e, c, bx, by);
}

// One wall on the second line in is_hogu_point: the pincer shapes decide.
bool hogu_point_pincers(const GoEngine& e, int c, int x, int y) {
  if (x == 2 || x == 18) {
    int in = x == 2 ? 3 : 17;
    if (e.pan[x][y + 1] == c) return !pincer(e, c, in, y - 1, y >= 3, x, y - 2);
    if (e.pan[x][y - 1] == c) return !pincer(e, c, in, y + 1, y <= 17, x, y + 2);
  }
  if (y == 2 || y == 18) {
    int in = y == 2 ? 3 : 17;
    if (e.pan[x + 1][y] == c) return !pincer(e, c, x - 1, in, x >= 3, x - 2, y);
    if (e.pan[x - 1][y] != c) return true;
    return !pincer(e, c, x + 1, in, x <= 17, x + 2, y);
  }
  return true;
}

// is_hogu_point of the point (x, y) that holds no stone of either colour, from its scan s.
bool hogu_point_scanned(GoEngine& e, int c, int x, int y, bool nb, const HoguScan& s) {
  switch (s.walls) {
    case 0:
      return false;
    case 1:
      if (s.oa >= 1) return false;
      if (s.ne == 1 && face(e, s.en[0]) == 1) return true;
      if (in_centre(x, y)) return false;
      if (on_line1(x, y)) return s.ne != 1 || face(e, s.en[0]) < 3;
      if (face(e, s.w[0]) < 3) return false;
      for (int i = 0; i < s.ne; ++i)
        if (face(e, s.en[i]) > 2) return false;
      return hogu_point_pincers(e, c, x, y);
    case 2:
      if (s.oa >= 1) return false;
      if (s.ne == 1) return face(e, s.en[0]) <= 2;
      if (nb) return face(e, s.w[0]) >= 3 && face(e, s.w[1]) >= 3;
      return true;
    case 3:
      return s.oa < 2;
    case 4:
      return true;
    default:
      debug_trace(kHoguCountError);
      return false;
  }
}

// The shared body of is_hogu_point (nb = false) and is_hogu_point_nb.
bool hogu_point_rule(GoEngine& e, int c, int x, int y, bool nb) {
  // A point off the board has no neighbours inside the board table.
  if (!on_board(x, y)) return false;
  int v = e.pan[x][y];
  if (v == -c) return libs_at(e, x, y) < 2;
  if (v == c) return libs_at(e, x, y) >= 3;
  return hogu_point_scanned(e, c, x, y, nb, scan_hogu(e, c, x, y, false));
}

// Strong-stone count of colour c at (x, y).
int strong4(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y];
}

// No orthogonal neighbour holds an enemy chain of three or more liberties.
bool safe_neighbour_rule(const GoEngine& e, int c, int x, int y) {
  for (int i = 0; i < 4; ++i) {
    int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (e.pan[nx][ny] == -c && libs_at(e, nx, ny) >= 3) return false;
  }
  return true;
}

// The geometry of one side of a second-line point P: inward point I, outward
// point O, the side points along the line and the outward diagonals.
struct SideShape {
  int ix, iy, ox, oy;
  int s1x, s1y, s2x, s2y;  // side points, tested in this order
  int d1x, d1y, d2x, d2y;  // outward diagonals
};

// The side shape of a point on the line x = 2 or x = 18.
SideShape x_side(int x, int y) {
  int in = x == 2 ? 3 : 17, out = x == 2 ? 1 : 19;
  return {in, y, out, y, x, y + 1, x, y - 1, out, y + 1, out, y - 1};
}

// The side shape of a point on the line y = 2 or y = 18.
SideShape y_side(int x, int y) {
  int in = y == 2 ? 3 : 17, out = y == 2 ? 1 : 19;
  return {x, in, x, out, x + 1, y, x - 1, y, x + 1, out, x - 1, out};
}

// Shape A: I holds c and O does not. Returns -1 when the shape does not
// apply, else its answer.
int safe_shape_a(const GoEngine& e, int c, const SideShape& s) {
  if (!(e.pan[s.ix][s.iy] == c && e.pan[s.ox][s.oy] != c)) return -1;
  const int side[2][2] = {{s.s1x, s.s1y}, {s.s2x, s.s2y}};
  for (const auto& p : side) {
    if (e.pan[p[0]][p[1]] == -c && e.hogu_face[e.dol_pan[p[0]][p[1]]] >= 3) return 0;
    if (strong4(e, -c, p[0], p[1]) >= 2) return 0;
  }
  if (strong_enemy_at(e, c, s.ox, s.oy)) return 0;
  const int diag[2][2] = {{s.d1x, s.d1y}, {s.d2x, s.d2y}};
  for (const auto& p : diag)
    if (strong_enemy_at(e, c, p[0], p[1]) && strong4(e, c, p[0], p[1]) == 0) return 0;
  return 1;
}

// Shape B: both side points hold c. Returns -1 when it does not apply.
int safe_shape_b(const GoEngine& e, int c, const SideShape& s) {
  if (!(e.pan[s.s1x][s.s1y] == c && e.pan[s.s2x][s.s2y] == c)) return -1;
  if (e.pan[s.ix][s.iy] == -c && e.hogu_face[e.dol_pan[s.ix][s.iy]] >= 3) return 0;
  return strong4(e, -c, s.ix, s.iy) < 2 ? 1 : 0;
}

// The shapes of a second-line point whose strong-stone count is 2.
bool safe_point_shapes(const GoEngine& e, int c, int x, int y) {
  bool xs = x == 2 || x == 18, ys = y == 2 || y == 18;
  int r = -1;
  if (xs) r = safe_shape_a(e, c, x_side(x, y));
  if (r < 0 && ys) r = safe_shape_a(e, c, y_side(x, y));
  if (r < 0 && xs) r = safe_shape_b(e, c, x_side(x, y));
  if (r < 0 && ys) r = safe_shape_b(e, c, y_side(x, y));
  return r == 1;
}

// Does one of (x, y)'s neighbours belong to chain t and one to chain o?
// Chain o is looked for first: the liberties of t that are tested touch t.
[[gnu::always_inline]] inline bool touches_both(const GoEngine& e, int x, int y, int t, int o) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  // Whether a neighbour holds a stone of chain d.
  auto touches = [&](int d) {
    for (int i = 0; i < 4; ++i) {
      const int n = cell + kJoinCell[i];
      if (ids[n] == d && pan[n] != 0) return true;
    }
    return false;
  };
  return touches(o) && touches(t);
}

// Does one of (x, y)'s neighbours hold a stone of chain d?
[[gnu::always_inline]] inline bool touches_chain(const GoEngine& e, int x, int y, int d) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  for (int i = 0; i < 4; ++i) {
    const int n = cell + kJoinCell[i];
    if (ids[n] == d && pan[n] != 0) return true;
  }
  return false;
}

// The shared body of hogu_connected and hogu_connected_edge.
float hogu_connected_by(GoEngine& e, int a, int b, bool edge) {
  const int t = hogu_listed_chain(e, a, b);
  const int o = t == a ? b : a;
  if (e.dol_face[t] >= 10) return 0.0f;
  // The liberties of t are read from the face list until the first tiger's-mouth
  // test, which may list other liberties there: they are copied out before it.
  const int n = find_dol_free_side_point(e, t, 10);
  FaceCopy libs;
  bool copied = false;
  for (int i = 1; i <= n; ++i) {
    const int x = copied ? libs.x[i] : e.point_list.x[i];
    const int y = copied ? libs.y[i] : e.point_list.y[i];
    // A liberty of t touches t: only o is looked for.
    if (!touches_chain(e, x, y, o)) continue;
    if (!copied) {
      copy_face_list(e, n, libs);
      copied = true;
    }
    const int c = e.color_of_dol[t];
    if (edge ? is_empty_hogu_edge(e, c, x, y) : is_empty_hogu(e, c, x, y)) return 1.0f;
  }
  return 0.0f;
}

}  // namespace

bool is_hogu_edge(GoEngine& e, int c, int x, int y) {
  return on_board(x, y) && e.pan[x][y] == 0 && hogu_edge_rule(e, c, x, y, false);
}

bool is_hogu_edge2(GoEngine& e, int c, int x, int y) {
  return on_board(x, y) && e.pan[x][y] == 0 && hogu_edge_rule(e, c, x, y, true);
}

bool is_empty_hogu_edge(GoEngine& e, int c, int x, int y) { return hogu_edge_rule(e, c, x, y, false); }

bool is_hogu_simple(GoEngine& e, int c, int x, int y) {
  if (!on_board(x, y) || e.pan[x][y] != 0) return false;
  HoguScan s = scan_hogu(e, c, x, y, false);
  switch (s.walls) {
    case 0:
    case 1:
      return false;
    case 2:
      if (s.oa >= 1) return false;
      if (s.ne == 1 && face(e, s.en[0]) == 1) return true;
      if (in_centre(x, y)) return false;
      if (on_line1(x, y)) return s.ne != 1 || face(e, s.en[0]) < 3;
      if (face(e, s.w[0]) < 3 || face(e, s.w[1]) < 3) return false;
      for (int i = 0; i < s.ne; ++i)
        if (face(e, s.en[i]) > 2) return false;
      return true;
    case 3:
      if (s.oa >= 1) return false;
      if (s.ne != 1) return true;
      return face(e, s.en[0]) <= 2;
    case 4:
      return s.oa < 2;
    default:
      debug_trace(kHoguCountError);
      return false;
  }
}

namespace {

// is_hogu of the empty board point (x, y), from its scan s.
[[gnu::noinline]] bool is_hogu_scanned(GoEngine& e, int c, int x, int y, const HoguScan& s) {
  switch (s.walls) {
    case 0:
      return false;
    case 1: {
      if (!on_line1(x, y)) return false;
      for (int i = 0; i < 4; ++i) {
        int nx = x + kJoinX[i], ny = y + kJoinY[i];
        if (on_board(nx, ny) && e.pan[nx][ny] == 0 && hogu_edge_neighbour_test(e, nx, ny, c))
          return false;
      }
      if (s.oa == 0 && s.ne == 0) return true;
      if (s.ne != 1) return false;
      return face(e, s.en[0]) == 1;
    }
    case 2:
      if (s.oa >= 1) return false;
      if (in_centre(x, y)) {
        if (s.ne != 1) return false;
        if (face(e, s.en[0]) == 1) return true;
        return two_faces_adjacent(e, s.en[0]);
      }
      if (on_line1(x, y)) return s.ne != 1 || face(e, s.en[0]) <= 2;
      return hogu_line2_two_walls(e, c, x, y, s);
    case 3: {
      if (s.oa >= 2) return false;
      if (s.oa == 1) {
        if (!(s.ne == 1 && face(e, s.en[0]) == 1)) return false;
        int k = 0;
        for (int i = 0; i < s.nw; ++i) k += s.w[i] == s.atari_dol;
        return k < 2;
      }
      if (s.ne == 1) return face(e, s.en[0]) <= 2;
      if (s.ne >= 2) return true;
      for (int i = 0; i < 4; ++i) {
        int nx = x + kStepX[i], ny = y + kStepY[i];
        if (on_board(nx, ny) && e.pan[nx][ny] == 0 && hogu_open_side_test(e, nx, ny, c))
          return false;
      }
      return true;
    }
    case 4:
      if (s.oa >= 2) return false;
      if (s.oa == 0) return true;
      return e.dol_stones[s.atari_dol] > 1;
    default:
      debug_trace(kHoguCountError);
      return false;
  }
}

}  // namespace

bool is_hogu(GoEngine& e, int c, int x, int y) { return on_board(x, y) && e.pan[x][y] == 0 && is_empty_hogu(e, c, x, y); }

bool is_empty_hogu(GoEngine& e, int c, int x, int y) {
  const HoguScan s = scan_hogu(e, c, x, y, false);
  // No wall, or one wall off the first line: is_hogu_scanned answers false.
  if (s.walls == 0 || (s.walls == 1 && !on_line1(x, y))) return false;
  return is_hogu_scanned(e, c, x, y, s);
}

int hogu_class(GoEngine& e, int c, int x, int y, bool point_test) {
  if (!on_board(x, y) || e.pan[x][y] != 0) return 0;
  const HoguScan s = scan_hogu(e, c, x, y, false);
  if (is_hogu_scanned(e, c, x, y, s)) return 2;
  return point_test && hogu_point_scanned(e, c, x, y, false, s) ? 1 : 0;
}

bool hogu_edge_neighbour_test(GoEngine& e, int x, int y, int c) {
  int en = 0, m = 0;
  for (int i = 0; i < 4; ++i) {
    int qx = x + kJoinX[i], qy = y + kJoinY[i];
    int v = e.pan[qx][qy];
    if (v == -c) {
      int d = e.dol_pan[qx][qy];
      if (e.dol_face[d] >= 2) return true;
      if (e.dol_stones[d] >= 2) return false;
      ++en;
    } else if (v == c) {
      if (libs_at(e, qx, qy) > m) m = libs_at(e, qx, qy);
    } else if (on_board(qx, qy)) {
      ++en;
    }
  }
  if (m >= 3) return false;
  if (m == 2) return en < 2;
  if (m == 1) return true;
  return en < 3;
}

bool hogu_open_side_test(GoEngine& e, int x, int y, int c) {
  static constexpr int kCode[4] = {1, -1, 2, -2};
  int a = 0, b = 0, dsum = 0;
  for (int i = 0; i < 4; ++i) {
    int qx = x + kJoinX[i], qy = y + kJoinY[i];
    int v = e.pan[qx][qy];
    if (!on_board(qx, qy) || (v == -c && libs_at(e, qx, qy) >= 3)) {
      ++a;
      dsum += kCode[i];
    } else if (v == c && libs_at(e, qx, qy) <= 2) {
      ++b;
    }
  }
  if (a + b == 3) return b == 0 || (b == 1 && dsum != 0);
  if (a + b == 4) debug_trace("error in hogu");
  return false;
}

bool hogu_neighbour_test(GoEngine& e, int x, int y, int w) {
  int wc = e.color_of_dol[w];
  if (e.dol_face[w] == 3) {
    for (int i = 0; i < 4; ++i) {
      int qx = x + kJoinX[i], qy = y + kJoinY[i];
      int v = e.pan[qx][qy];
      if (v == 0) return false;
      if (v == wc && e.dol_pan[qx][qy] != w) return false;
    }
    return true;
  }
  int empty = 0;
  for (int i = 0; i < 4; ++i) {
    int qx = x + kJoinX[i], qy = y + kJoinY[i];
    int v = e.pan[qx][qy];
    if (v == wc && e.dol_pan[qx][qy] != w) return false;
    if (v == 0) ++empty;
  }
  return empty < 2;
}

bool is_hogu_point(GoEngine& e, int c, int x, int y) { return hogu_point_rule(e, c, x, y, false); }

bool is_hogu_point_nb(GoEngine& e, int c, int x, int y) { return hogu_point_rule(e, c, x, y, true); }

bool is_empty_hogu_point(GoEngine& e, int c, int x, int y) {
  return hogu_point_scanned(e, c, x, y, false, scan_hogu(e, c, x, y, false));
}

bool is_safe_point(GoEngine& e, int c, int x, int y) {
  if (!on_board(x, y) || e.pan[x][y] != 0) return false;
  int s = strong4(e, c, x, y);
  if (in_centre(x, y)) return s >= 3 && safe_neighbour_rule(e, c, x, y);
  bool line2 = x == 2 || x == 18 || y == 2 || y == 18;
  if (!line2) return s >= 2 && safe_neighbour_rule(e, c, x, y);
  if (s >= 3) return safe_neighbour_rule(e, c, x, y);
  if (s < 2) return false;
  for (int i = 0; i < 4; ++i) {
    int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (e.pan[nx][ny] == c && libs_at(e, nx, ny) < 3) return false;
  }
  return safe_point_shapes(e, c, x, y);
}

void collect_hogu_liberties(GoEngine& e, int d) {
  // is_hogu_point only reads the board, so the liberties are read from the
  // face list itself, which keeps them to the end; they are empty board points.
  int listed = find_dol_free_side_point(e, d, 100);
  if (listed > kPointListCap - 1) listed = kPointListCap - 1;
  const FaceList& libs = e.point_list;
  int c = e.color_of_dol[d];
  constexpr int kCap = static_cast<int>(sizeof(e.hogu_liberty_x) / sizeof(e.hogu_liberty_x[0]));
  int n = 0;
  for (int i = 1; i <= listed && n + 1 < kCap; ++i) {
    if (!is_empty_hogu_point(e, c, libs.x[i], libs.y[i])) continue;
    ++n;
    e.hogu_liberty_x[n] = libs.x[i];
    e.hogu_liberty_y[n] = libs.y[i];
  }
  e.hogu_liberty_count = n;
}

bool is_next_to_hogu_liberty(GoEngine& e, int x, int y) {
  for (int k = 1; k <= e.hogu_liberty_count; ++k) {
    const int lx = e.hogu_liberty_x[k], ly = e.hogu_liberty_y[k];
    if (orthogonal_neighbours(lx, ly, x, y) && on_board(lx, ly) && e.pan[lx][ly] == 0) return true;
  }
  return false;
}

bool is_hogu_between(GoEngine& e, int x, int y, int t, int o) {
  return touches_both(e, x, y, t, o) && is_hogu(e, e.color_of_dol[t], x, y);
}

bool is_hogu_edge_between(GoEngine& e, int x, int y, int t, int o) {
  return touches_both(e, x, y, t, o) && is_hogu_edge(e, e.color_of_dol[t], x, y);
}

float hogu_connected(GoEngine& e, int a, int b) { return hogu_connected_by(e, a, b, false); }

float hogu_connected_edge(GoEngine& e, int a, int b) { return hogu_connected_by(e, a, b, true); }

void add_hogu_linked_dols(GoEngine& e, int x, int y, int d) {
  int c = e.color_of_dol[d];
  if (is_hogu_edge(e, c, x, y)) {
    for (int i = 0; i < 4; ++i) {
      int nx = x + kJoinX[i], ny = y + kJoinY[i];
      if (e.pan[nx][ny] == c && e.dol_pan[nx][ny] != d) add_found_id(e, e.dol_pan[nx][ny]);
    }
    return;
  }
  for (int i = 0; i < 4; ++i) {
    int dx = kJoinX[i], dy = kJoinY[i];
    if (e.pan[x + dx][y + dy] != c || e.dol_pan[x + dx][y + dy] != d) continue;
    // The two neighbours of (x, y) across the line of the step.
    const int side[2][2] = {{dy, dx}, {-dy, -dx}};
    for (const auto& p : side) {
      int qx = x + p[0], qy = y + p[1];
      if (e.pan[qx][qy] != c || e.dol_pan[qx][qy] == d) continue;
      if (e.pan[x + dx + p[0]][y + dy + p[1]] == 0) add_found_id(e, e.dol_pan[qx][qy]);
    }
  }
}

}  // namespace tavik
