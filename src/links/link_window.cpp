#include "links/link_window.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "board/board.h"
#include "board/points.h"
#include "tactics/hogu.h"

namespace tavik {

bool LinkCells::ko(int a, int b) const {
  const int k = dol(a, b);
  return k > 0 && k < kDolCap && is_pe_stone(e_, k);
}

void LinkCells::raise(int a, int b, float v) const {
  const int k = dol(a, b);
  if (k <= 0 || k >= kDolCap) return;
  if (v > row_[k]) row_[k] = v;
}

namespace {

// The orientations of the window: offset (a, b) shows (x0 + dx, y0 + dy) with
// dx = kOrient[k][0] a + kOrient[k][1] b and dy = kOrient[k][2] a + kOrient[k][3] b.
constexpr int kOrient[8][4] = {
    {1, 0, 0, 1},    // (a, b)
    {0, 1, 1, 0},    // (b, a)
    {1, 0, 0, -1},   // (a, -b)
    {0, 1, -1, 0},   // (b, -a)
    {-1, 0, 0, 1},   // (-a, b)
    {0, -1, 1, 0},   // (-b, a)
    {-1, 0, 0, -1},  // (-a, -b)
    {0, -1, -1, 0},  // (-b, -a)
};

// The cell of the upright window that offset (a, b) shows in orientation m.
constexpr int oriented_cell(const int* m, int a, int b) { return link_cell(m[0] * a + m[1] * b, m[2] * a + m[3] * b); }

// The partner cells the rule sets ask for, in the order run_oriented_rules
// tests them: (1,1), (2,1), (2,0), (3,0), (3,1), (4,0), (4,1), (2,2), (-2,-2);
// then (1,0), (-2,-1), (2,-1) and (0,1), which some rule sets test next.
constexpr int kPartnerOffsets[13][2] = {{1, 1}, {2, 1},  {2, 0},   {3, 0},  {3, 1},   {4, 0},  {4, 1},
                                        {2, 2}, {-2, -2}, {1, 0}, {-2, -1}, {2, -1}, {0, 1}};

// The cells of the upright window that the partner cells show in each
// orientation, and the cell steps of offsets a and b there (LinkWindow::view).
struct PartnerCells {
  int cell[8][13];
  int view[8][2];
  constexpr PartnerCells() : cell{}, view{} {
    for (int k = 0; k < 8; ++k) {
      for (int j = 0; j < 13; ++j) cell[k][j] = oriented_cell(kOrient[k], kPartnerOffsets[j][0], kPartnerOffsets[j][1]);
      view[k][0] = kLinkStride * kOrient[k][0] + kOrient[k][2];
      view[k][1] = kLinkStride * kOrient[k][1] + kOrient[k][3];
    }
  }
};
constexpr PartnerCells kPartnerCells{};

void third_line_jump_under(const LinkCells& c);
void third_line_corner_link(const LinkCells& c);

// Runs the rule sets on the upright window w read in each orientation: it
// shows what the window filled in that orientation would, the orientations
// being symmetries of the square. Every rule set first asks for a stone of
// another own chain on one cell ((1,1) for the diagonal cut, (2,1) for the
// knight's move, ...): a rule set whose cell holds none does nothing and is
// not run.
void run_oriented_rules(GoEngine& e, int dol, LinkWindow& w, float row[]) {
  const int o = e.color_of_dol[dol];
  for (int k = 1; k <= 8; ++k) {
    w.view[0] = kPartnerCells.view[k - 1][0];
    w.view[1] = kPartnerCells.view[k - 1][1];
    const int* cells = kPartnerCells.cell[k - 1];
    auto at = [&](int j) {
      const int i = cells[j];
      return w.colour[i] == o && w.dol[i] != dol;
    };
    // Whether the cell of cells[j] is empty, off the board, or holds an enemy stone.
    auto empty = [&](int j) { return w.colour[cells[j]] == 0; };
    auto off = [&](int j) { return w.colour[cells[j]] == kOffBoardColour; };
    auto enemy = [&](int j) { return w.colour[cells[j]] == -o; };
    // The diagonal cut asks for an enemy stone on one of (1,0) and (0,1) and
    // the other empty, one way round or the other, before any other read.
    if (at(0) && ((enemy(9) && empty(12)) || (enemy(12) && empty(9)))) diagonal_cut_link_rules(e, dol, w, row);
    if (at(1)) knight_link_rules(e, dol, w, row);
    if (at(2)) one_jump_link_rules(e, dol, w, row);
    // The two-space jump raises nothing unless (1,0) and (2,0) are empty, the
    // large knight's move unless (2,-1) is off the board or (1,0), (1,1),
    // (2,0) and (2,1) are empty, the three-space jump unless (1,0), (2,0) and
    // (3,0) are: their other reads change nothing, and a raise by 0 neither
    // (the row holds no entry below 0).
    if (at(3) && empty(9) && empty(2)) two_jump_link_rules(e, dol, w, row);
    if (at(4) && (off(11) || (empty(9) && empty(0) && empty(2) && empty(1)))) large_knight_link_rules(e, dol, w, row);
    if (at(5) && empty(9) && empty(2) && empty(3)) three_jump_link_rules(e, dol, w, row);
    if (at(6)) far_knight_link_rules(e, dol, w, row);
    if (at(7)) two_diagonal_link_rule(e, dol, w, row);
    // The jump under a stone asks for the own stone on (3,0) and an enemy
    // stone on (1,0) first, the corner link for the own stone on (-2,-2) and
    // an enemy stone on (-2,-1): neither does anything without them.
    const bool under = at(3) && enemy(9), corner = at(8) && enemy(10);
    if (under || corner) {
      const LinkCells c(e, dol, w, row);
      if (under) third_line_jump_under(c);
      if (corner) third_line_corner_link(c);
    }
  }
}

// The class of the stone on (x,y), either colour: 0 empty or a chain of at most
// 2 liberties, 1 for 3 liberties (2 when the chain is safer than 0.86), 2 for 4 or more.
int stone_class(const GoEngine& e, int x, int y) {
  if (e.pan[x][y] == 0) return 0;
  const int d = e.dol_pan[x][y];
  const int libs = e.dol_face[d];
  if (libs >= 4) return 2;
  if (libs == 3) return e.dol_ptr(d)->safety > 0.86f ? 2 : 1;
  return 0;
}

// How firmly colour c holds (x,y): 2, 1 or 0 by the class of a c stone on it
// and the tiger's-mouth tests; count4 is c's strong-neighbour plane there.
int strength_class(GoEngine& e, int x, int y, int c, int cls, int count4) {
  const bool second_line = x == 2 || x == 18 || y == 2 || y == 18;
  if (on_board(x, y) && e.pan[x][y] == 0) return hogu_class(e, c, x, y, !second_line || count4 >= 2);
  // A stone or a point off the board is no tiger's mouth.
  const bool c_stone = e.pan[x][y] == c;
  if (c_stone && cls == 2) return 2;
  if (c_stone && cls == 1) return 1;
  if ((!second_line || count4 >= 2) && is_hogu_point(e, c, x, y)) return 1;
  return 0;
}

// Fills the strong-stone and force planes for the colour of chain dol on the
// points x0..x1, y0..y1, and the class planes there too unless they are left
// to be read on demand.
void fill_link_planes(GoEngine& e, int dol, LinkPlanes& p, int x0, int x1, int y0, int y1, bool classes) {
  const int o = e.color_of_dol[dol];
  const IntMap& s8o = o == 1 ? e.strong8_black : e.strong8_white;
  const IntMap& s4o = o == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& s8e = o == 1 ? e.strong8_white : e.strong8_black;
  const IntMap& s4e = o == 1 ? e.strong4_white : e.strong4_black;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      const int c = e.pan[x][y];
      const bool strong = c != 0 && e.dol_face[e.dol_pan[x][y]] >= 2;
      const int own_self = strong && c == o ? 1 : 0, enemy_self = strong && c == -o ? 1 : 0;
      p.own8[x][y] = s8o[x][y] + own_self;
      p.own4[x][y] = s4o[x][y] + own_self;
      p.enemy8[x][y] = s8e[x][y] + enemy_self;
      p.enemy4[x][y] = s4e[x][y] + enemy_self;
    }
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      if (classes) {
        const int cls = stone_class(e, x, y);
        p.own_class[x][y] = strength_class(e, x, y, o, cls, p.own4[x][y]);
        p.enemy_class[x][y] = strength_class(e, x, y, -o, cls, p.enemy4[x][y]);
      }
      p.force[x][y] = e.force_map[x][y] * static_cast<float>(o);
    }
}

// Makes the cells i..i+n-1 of the window read as off the board: chain 0,
// the colour off the board and the point (0,0).
void blank_cells(LinkWindow& w, int i, int n) {
  std::fill_n(w.dol + i, n, 0);
  std::fill_n(w.x + i, n, 0);
  std::fill_n(w.y + i, n, 0);
  std::fill_n(w.colour + i, n, kOffBoardColour);
}

}  // namespace

void blank_window_ring(LinkWindow& w) {
  constexpr int kSide = kLinkReach - kLinkShown;
  static_assert(2 * kSide == 6, "each gap between shown rows is two overlapping runs of four cells");
  constexpr int kHead = link_cell(-kLinkShown, -kLinkShown), kTail = link_cell(kLinkShown, kLinkShown + 1);
  static_assert(kHead % 4 == 0 && (kLinkWindowCells - kTail) % 4 == 0, "the first and last runs are whole fours");
  const __m128i zero = _mm_setzero_si128(), off = _mm_set1_epi32(kOffBoardColour);
  // Cells i..i+3 read as off the board: chain 0, the point (0,0), the colour off the board.
  auto blank4 = [&](int i) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w.dol + i), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w.x + i), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w.y + i), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w.colour + i), off);
  };
  // The rows above the shown cells and the start of the first shown row.
  for (int i = 0; i < kHead; i += 4) blank4(i);
  // From the end of each shown row to the start of the next: six cells.
  for (int a = -kLinkShown; a < kLinkShown; ++a) {
    blank4(link_cell(a, kLinkShown + 1));
    blank4(link_cell(a, kLinkShown + 1) + 2);
  }
  // The end of the last shown row and the rows below.
  for (int i = kTail; i < kLinkWindowCells; i += 4) blank4(i);
}

namespace {

// Makes every cell of the window read as off the board, 0 in the
// strong-stone counts, the classes and the force too.
void blank_window(LinkWindow& w) {
  blank_cells(w, 0, kLinkWindowCells);
  for (int* p : {w.own8, w.own4, w.enemy8, w.enemy4, w.own_class, w.enemy_class})
    std::memset(p, 0, sizeof(int) * kLinkWindowCells);
  std::fill(std::begin(w.force), std::end(w.force), 0.0f);
}

}  // namespace

// Fills the shown cells of the upright shape window around (x0, y0) from the board, nine cells a row.
void fill_shape_window(const GoEngine& e, int x0, int y0, LinkWindow& w) {
  const bool rows_inside = y0 - 4 >= 1 && y0 + 4 <= 19;
  // For rows that reach past the first or last line: the lanes of the nine
  // cells whose column y0 - 4 + b lies on the board (all ones there). A row
  // x on the board is read straight from the padded table even past its
  // ends, which stays within the table for y0 on the board, and the lanes off
  // the board are overwritten.
  const __m128i ys = _mm_setr_epi32(y0 - 4, y0 - 3, y0 - 2, y0 - 1);
  const __m128i ys4 = _mm_add_epi32(ys, _mm_set1_epi32(4));
  const __m128i zero = _mm_setzero_si128(), twenty = _mm_set1_epi32(20);
  const __m128i off = _mm_set1_epi32(kOffBoardColour);
  const __m128i on_lanes[2] = {_mm_and_si128(_mm_cmpgt_epi32(ys, zero), _mm_cmplt_epi32(ys, twenty)),
                               _mm_and_si128(_mm_cmpgt_epi32(ys4, zero), _mm_cmplt_epi32(ys4, twenty))};
  const bool last_on = y0 + 4 <= 19;
  const int* pan0 = &e.pan[0][0];
  const int* ids0 = &e.dol_pan[0][0];
  for (int a = -kLinkShown; a <= kLinkShown; ++a) {
    const int x = x0 + a;
    const int i = link_cell(a, -kLinkShown);
    int* dol = &w.dol[i];
    int* colour = &w.colour[i];
    if (x < 1 || x > 19) {
      for (int b = 0; b < 9; ++b) dol[b] = 0, colour[b] = kOffBoardColour;
    } else {
      // Four cells at a time: the colour as it is, the chain where a stone
      // stands; past the board's lines the colour off the board and chain 0.
      const int* pan = pan0 + 21 * x + y0 - 4;
      const int* ids = ids0 + 21 * x + y0 - 4;
      for (int b = 0; b < 8; b += 4) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pan + b));
        __m128i id = _mm_andnot_si128(_mm_cmpeq_epi32(c, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(ids + b)));
        if (!rows_inside) {
          const __m128i on = on_lanes[b / 4];
          c = _mm_or_si128(_mm_and_si128(on, c), _mm_andnot_si128(on, off));
          id = _mm_and_si128(on, id);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(colour + b), c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dol + b), id);
      }
      if (last_on) {
        colour[8] = pan[8];
        dol[8] = pan[8] != 0 ? ids[8] : 0;
      } else {
        colour[8] = kOffBoardColour;
        dol[8] = 0;
      }
    }
    const __m128i xs = _mm_set1_epi32(x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&w.x[i]), xs);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&w.x[i + 4]), xs);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&w.y[i]), ys);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&w.y[i + 4]), ys4);
    w.x[i + 8] = x;
    w.y[i + 8] = y0 + 4;
  }
}

namespace {

// Fills the window cells around (x0, y0) in the orientation m from the planes,
// the class planes only when classes is set.
void fill_window_cells(const GoEngine& e, int x0, int y0, const int* m, const LinkPlanes& p, bool classes,
                       LinkWindow& w) {
  for (int a = -4; a <= 4; ++a)
    for (int b = -4; b <= 4; ++b) {
      const int i = link_cell(a, b);
      const int x = x0 + m[0] * a + m[1] * b, y = y0 + m[2] * a + m[3] * b;
      w.x[i] = x;
      w.y[i] = y;
      if (!on_board(x, y)) {
        w.dol[i] = 0;
        w.colour[i] = kOffBoardColour;
        w.own8[i] = w.own4[i] = w.enemy8[i] = w.enemy4[i] = 0;
        if (classes) w.own_class[i] = w.enemy_class[i] = 0;
        w.force[i] = 0.0f;
        continue;
      }
      w.dol[i] = e.pan[x][y] != 0 ? e.dol_pan[x][y] : 0;
      w.colour[i] = e.pan[x][y];
      w.own8[i] = p.own8[x][y];
      w.own4[i] = p.own4[x][y];
      w.enemy8[i] = p.enemy8[x][y];
      w.enemy4[i] = p.enemy4[x][y];
      if (classes) {
        w.own_class[i] = p.own_class[x][y];
        w.enemy_class[i] = p.enemy_class[x][y];
      }
      w.force[i] = p.force[x][y];
    }
}

}  // namespace

int lazy_link_class(GoEngine& e, LinkClasses& p, int x, int y, int o, bool own, int count4) {
  if (own) {
    if (p.own_known.insert(x, y)) p.own_class[x][y] = strength_class(e, x, y, o, stone_class(e, x, y), count4);
    return p.own_class[x][y];
  }
  if (p.enemy_known.insert(x, y)) p.enemy_class[x][y] = strength_class(e, x, y, -o, stone_class(e, x, y), count4);
  return p.enemy_class[x][y];
}

void build_link_planes(GoEngine& e, int dol, LinkPlanes& p) {
  p = LinkPlanes{};
  fill_link_planes(e, dol, p, 1, 19, 1, 19, true);
}

int link_row_top(const GoEngine& e) {
  const int top = std::max(e.dolnumber, e.dol_high_water);
  return top < kDolCap ? top : kDolCap - 1;
}

void eval_dol_links_by_shape(GoEngine& e, int dol, float row[]) {
  const int top = link_row_top(e);
  std::memset(row + top + 1, 0, sizeof(float) * (kDolCap - 1 - top));
  eval_dol_links_by_shape(e, dol, top, row);
}

void eval_dol_links_by_shape(GoEngine& e, int dol, int top, float row[]) {
  std::memset(row + 1, 0, sizeof(float) * top);
  if (dol <= 0 || dol >= kDolCap || e.dol_stones[dol] <= 0) return;
  // The windows copy no class plane: the rules read the classes from these
  // planes, each point's filled on its first read.
  LinkClasses classes;
  LinkWindow w;
  w.lazy_classes = &classes;
  w.lazy_counts = true;
  const bool black = e.color_of_dol[dol] == 1;
  w.count_maps[0] = black ? &e.strong4_black : &e.strong4_white;
  w.count_maps[1] = black ? &e.strong8_black : &e.strong8_white;
  w.count_maps[2] = black ? &e.strong4_white : &e.strong4_black;
  w.count_maps[3] = black ? &e.strong8_white : &e.strong8_black;
  blank_window_ring(w);
  each_dol_stone(e, dol, [&](int x, int y) {
    w.view[0] = kLinkStride, w.view[1] = 1;
    fill_shape_window(e, x, y, w);
    run_oriented_rules(e, dol, w, row);
  });
}

void fill_link_window(const GoEngine& e, int x0, int y0, int orientation, const LinkPlanes& p,
                      LinkWindow& w) {
  w.view[0] = kLinkStride, w.view[1] = 1;
  w.lazy_classes = nullptr;
  w.lazy_counts = false;
  blank_window(w);
  fill_window_cells(e, x0, y0, kOrient[orientation - 1], p, true, w);
}

void build_link_window(GoEngine& e, int dol, int x0, int y0, const LinkPlanes& planes, float row[]) {
  LinkWindow w;
  fill_link_window(e, x0, y0, 1, planes, w);
  run_oriented_rules(e, dol, w, row);
}

void run_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  diagonal_cut_link_rules(e, dol, w, row);
  knight_link_rules(e, dol, w, row);
  one_jump_link_rules(e, dol, w, row);
  two_jump_link_rules(e, dol, w, row);
  large_knight_link_rules(e, dol, w, row);
  three_jump_link_rules(e, dol, w, row);
  far_knight_link_rules(e, dol, w, row);
  two_diagonal_link_rule(e, dol, w, row);
  third_line_link_rules(e, dol, w, row);
}

void two_diagonal_link_rule(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (c.own(2, 2) && c.dol(2, 2) != dol && c.o4(1, 1) == 0 && c.e4(1, 1) == 0) c.raise(2, 2, 0.5f);
}

namespace {

// A jump along the third line under an enemy stone on (1,0) to the own stone on (3,0).
void third_line_jump_under(const LinkCells& c) {
  if (!c.enemy(1, 0) || !c.own(3, 0) || c.dol(3, 0) == c.centre_dol()) return;
  if (!c.off(1, -3) || !c.on(1, -2) || c.e8(1, -1) != 1 || c.lib(3, 0) < 3 || c.enemy(3, -1)) return;
  const int lib_d = c.lib(0, 0), lib_p = c.lib(3, 0);
  float v;
  if (c.lib(1, 0) <= 3 && (lib_d >= 3 || (c.oc(0, -1) >= 1 && c.o4(0, -1) >= 2))) {
    if (c.oc(0, -1) >= 1) {
      v = 0.5f;
    } else if (c.st(1, 0) == 1) {
      v = c.ec(-1, -1) >= 1 || c.ec(4, -1) >= 1 ? 0.0f : 0.5f;
    } else if (c.e4(4, -1) == 0 && (lib_p >= 5 || c.o8(4, -1) >= 2)) {
      v = 0.5f;
    } else {
      v = c.o8(-1, -1) >= 2 && c.e4(-2, -1) == 0 && c.e4(-1, -1) == 0 ? 0.5f : 0.0f;
    }
  } else if ((c.own(0, -1) && lib_d >= 3) || (c.oc(0, -1) >= 1 && c.o4(0, -1) >= 2)) {
    if (c.own(0, -1)) {
      v = c.enemy(4, -1) && (c.hlib(4, -1) >= 4 || (c.lib(4, -1) == 3 && lib_p <= 3)) ? 0.0f : 0.5f;
    } else if ((c.e4(4, -1) >= 1 && c.o4(4, -1) == 0) ||
               (c.enemy(4, -1) && (c.lib(4, -1) >= 3 || c.at(4, -1) >= 1))) {
      v = 0.0f;
    } else if (lib_p >= 4) {
      v = 0.5f;
    } else if (lib_p == 3) {
      v = c.hlib(3, 0) >= 4 ? 0.5f : 0.0f;
    } else {
      v = 0.0f;
    }
  } else {
    v = c.own(0, -1) && c.own(3, -1) ? 0.5f : 0.0f;
  }
  if (v > 0.9f) v = 0.9f;
  c.raise(3, 0, v);
}

// A link to the own stone on (-2,-2) past an enemy stone on (-2,-1).
void third_line_corner_link(const LinkCells& c) {
  if (!c.own(-2, -2) || c.dol(-2, -2) == c.centre_dol() || !c.enemy(-2, -1) || c.e4(-1, -1) != 1) return;
  if (c.oc(-1, -2) >= 1 || (c.lib(-2, -2) >= 3 && c.off(0, -4) && c.e4(-1, -2) == 0)) c.raise(-2, -2, 0.5f);
}

}  // namespace

void third_line_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  third_line_jump_under(c);
  third_line_corner_link(c);
}

float late_game_damping(int m, float v) {
  float bound, high, low;
  if (m > 210) {
    bound = 0.85f, high = 1.0f, low = 0.6f;
  } else if (m > 170) {
    bound = 0.8f, high = 0.5f, low = 0.667f;
  } else if (m > 130) {
    bound = 0.75f, high = 0.2f, low = 0.8f;
  } else {
    return v;
  }
  if (v > bound) return v - high * (1.0f - v);
  if (v > 0.5f) return 0.5f + low * (v - 0.5f);
  return v;
}

}  // namespace tavik
