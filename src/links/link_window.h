// The link window: a 9x9 picture of the board around one stone of a chain d,
// in one of the eight symmetries of the square, that every link shape rule
// reads, with the whole-board planes it is cut from and the reads the rules
// make of it. A rule names a cell by its offset (a, b) from the centre stone;
// the window maps the offset to a board point by the orientation it was built
// in, so each rule is written once and holds in all eight positions.
#pragma once

#include "board/engine.h"
#include "board/points.h"

namespace tavik {

// The window's cells hold the offsets (a, b) with |a|, |b| <= kLinkReach,
// cell kLinkCentre + kLinkStride a + b. The 9x9 cells with |a|, |b| <= 4
// show the board; the ring around them reads as off the board. A rule reads
// offsets of at most 4 from the centre, directly or through the symmetries
// of its file, which move a cell by at most 3 more (two_from_b, (a, b) ->
// (3 - a, b); the others by 2, and two of them compose to at most 2): no
// read leaves the window, so a read needs no bounds test.
inline constexpr int kLinkReach = 7;
inline constexpr int kLinkShown = 4;
inline constexpr int kLinkStride = 2 * kLinkReach + 1;
inline constexpr int kLinkWindowCells = kLinkStride * kLinkStride;
inline constexpr int kLinkCentre = kLinkReach * kLinkStride + kLinkReach;
// The cell of offset (a, b) in the upright window.
constexpr int link_cell(int a, int b) { return kLinkCentre + kLinkStride * a + b; }
// The colour a cell off the board reads.
inline constexpr int kOffBoardColour = -100;

// Whole-board planes for the colour o of the chain whose row is built
// (cell [x][y], points 1..19; the border and the cells beyond read 0).
struct LinkPlanes {
  IntMap own8, own4;      // strong own stones around the point, plus 1 for a strong own stone on it
  IntMap enemy8, enemy4;  // the same for the other colour
  IntMap own_class;       // 0..2: how firmly o holds the point (stone class or tiger's mouth)
  IntMap enemy_class;     // the same for the other colour
  FloatMap force;         // force_map times o: positive where o dominates
};

// The two class planes of the shape row, read on demand point by point, and
// the points that hold them already.
struct LinkClasses {
  IntMap own_class, enemy_class;
  PointBits own_known, enemy_known;
};

// The link window, one plane per array, in the order the rules take them.
struct LinkWindow {
  int dol[kLinkWindowCells];     // chain on the point, 0 when empty or off the board
  int x[kLinkWindowCells];       // board coordinates (0 in the ring beyond the 9x9 cells)
  int y[kLinkWindowCells];
  int colour[kLinkWindowCells];  // +1, -1, 0; kOffBoardColour off the board
  int own8[kLinkWindowCells];
  int own4[kLinkWindowCells];
  int enemy8[kLinkWindowCells];
  int enemy4[kLinkWindowCells];
  int own_class[kLinkWindowCells];
  int enemy_class[kLinkWindowCells];
  float force[kLinkWindowCells];
  // The orientation the rules read the cells in: offset (a, b) shows cell
  // kLinkCentre + view[0] a + view[1] b of the planes above. One window
  // filled upright serves all eight orientations of a stone this way.
  int view[2];
  // Set when the class planes above were not copied: the classes are then
  // read from these planes, each filled on its first read.
  LinkClasses* lazy_classes = nullptr;
  // Set when the strong-stone planes and the force above were not copied:
  // they are then read from the board's maps at the cell's point (the stone
  // and chain on it from the planes dol and colour).
  bool lazy_counts = false;
  // For lazy_counts: the board's strong-stone maps that own4, own8, enemy4
  // and enemy8 are read from, in that order, for the colour of the row's chain.
  const IntMap* count_maps[4] = {};
};

// The class plane of p at the board point (x,y), for the colour o of the
// row's chain (own) or the other colour, whose strong-neighbour count there
// is count4; filled on its first read.
int lazy_link_class(GoEngine& e, LinkClasses& p, int x, int y, int o, bool own, int count4);

// Stretch of v by k: further from 0.5 (above 0.75 toward 1.0).
inline float stretch(float v, float k) { return v > 0.75f ? v + k * (1.0f - v) : v + k * (v - 0.5f); }
// Pull of v by k: back toward 0.5 (above 0.75 away from 1.0).
inline float pull(float v, float k) { return v > 0.75f ? v - k * (1.0f - v) : 0.5f + (1.0f - k) * (v - 0.5f); }

// The reads a rule makes of the window, for the chain d whose row it raises.
// A view may be read across a symmetry of the shape (cell (a, b) read at
// (p a + q b + r, s a + t b + u)), so that a rule and its mirror image share
// one text. A cell beyond the 9x9 cells reads as a cell off the board.
class LinkCells {
 public:
  LinkCells(GoEngine& e, int dol, const LinkWindow& w, float row[])
      : e_(e), w_(w), row_(row), d_(dol), o_(e.color_of_dol[dol]), base_(kLinkCentre), step_a_(w.view[0]),
        step_b_(w.view[1]) {}

  // The same window read through the symmetry (a, b) -> (p a + q b + r, s a + t b + u).
  LinkCells through(int p, int q, int r, int s, int t, int u) const {
    LinkCells v = *this;
    // compose: the new map applied first, then this view's steps
    v.base_ = base_ + step_a_ * r + step_b_ * u;
    v.step_a_ = step_a_ * p + step_b_ * s;
    v.step_b_ = step_a_ * q + step_b_ * t;
    return v;
  }

  GoEngine& engine() const { return e_; }
  int centre_dol() const { return d_; }
  int own_colour() const { return o_; }

  int colour(int a, int b) const { return w_.colour[cell(a, b)]; }
  bool own(int a, int b) const { return colour(a, b) == o_; }
  bool enemy(int a, int b) const { return colour(a, b) == -o_; }
  bool empty(int a, int b) const { return colour(a, b) == 0; }
  bool off(int a, int b) const { return colour(a, b) < -10; }
  bool on(int a, int b) const { return colour(a, b) >= -9; }

  int o4(int a, int b) const { return count(w_.own4, a, b, 0); }
  int o8(int a, int b) const { return count(w_.own8, a, b, 1); }
  int e4(int a, int b) const { return count(w_.enemy4, a, b, 2); }
  int e8(int a, int b) const { return count(w_.enemy8, a, b, 3); }
  int oc(int a, int b) const { return cls(w_.own_class, a, b, true); }
  int ec(int a, int b) const { return cls(w_.enemy_class, a, b, false); }
  float f(int a, int b) const {
    const int i = cell(a, b);
    if (!w_.lazy_counts) return w_.force[i];
    if (w_.colour[i] == kOffBoardColour) return 0.0f;
    return e_.force_map[w_.x[i]][w_.y[i]] * static_cast<float>(o_);
  }

  // The chain on the cell (0 for none) and its tables; a cell without a stone reads 0.
  int dol(int a, int b) const { return w_.dol[cell(a, b)]; }
  int lib(int a, int b) const { return per_dol(e_.dol_face, a, b); }
  int hlib(int a, int b) const { return per_dol(e_.hogu_face, a, b); }
  int st(int a, int b) const { return per_dol(e_.dol_stones, a, b); }
  int status(int a, int b) const { return per_dol(e_.dol_status, a, b); }
  int at(int a, int b) const { const int k = dol(a, b); return k > 0 && k < kDolCap ? e_.dol_dansu[k][0] : 0; }
  bool ko(int a, int b) const;
  // The board point of the cell (meaningful only on the board).
  int bx(int a, int b) const { return w_.x[cell(a, b)]; }
  int by(int a, int b) const { return w_.y[cell(a, b)]; }

  // Raises the row entry of the chain on the cell to v (never lowers it).
  void raise(int a, int b, float v) const;

 private:
  int cell(int a, int b) const { return base_ + step_a_ * a + step_b_ * b; }
  // The strong-stone plane p (number k of count_maps) at the cell.
  int count(const int (&p)[kLinkWindowCells], int a, int b, int k) const {
    const int i = cell(a, b);
    return w_.lazy_counts ? board_count(i, k) : p[i];
  }
  // That plane read from the board at cell i: the strong stones of the
  // colour around the point, plus 1 for a strong stone of it on the point.
  int board_count(int i, int k) const {
    const int c = w_.colour[i];
    if (c == kOffBoardColour) return 0;
    const int strong = c != 0 && e_.dol_face[w_.dol[i]] >= 2 ? c : 0;
    return (*w_.count_maps[k])[w_.x[i]][w_.y[i]] + (strong == (k < 2 ? o_ : -o_) ? 1 : 0);
  }
  int cls(const int (&p)[kLinkWindowCells], int a, int b, bool own) const {
    const int i = cell(a, b);
    if (w_.lazy_classes == nullptr) return p[i];
    if (w_.colour[i] == kOffBoardColour) return 0;
    const int count4 = w_.lazy_counts ? board_count(i, own ? 0 : 2) : own ? w_.own4[i] : w_.enemy4[i];
    return lazy_link_class(e_, *w_.lazy_classes, w_.x[i], w_.y[i], o_, own, count4);
  }
  int per_dol(const int (&t)[kDolCap], int a, int b) const { const int k = dol(a, b); return k > 0 && k < kDolCap ? t[k] : 0; }

  GoEngine& e_;
  const LinkWindow& w_;
  float* row_;
  int d_;
  int o_;
  // Offset (a, b) reads cell base_ + step_a_ a + step_b_ b.
  int base_;
  int step_a_;
  int step_b_;
};

// The rule sets, each reading one window of chain dol and raising entries of row.

// A diagonal contact to (1,1) with one cutting point already held by the enemy.
void diagonal_cut_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// The knight's move to (2,1).
void knight_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// The one-space jump to (2,0), the middle point free or contested.
void one_jump_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// The two-space jump to (3,0).
void two_jump_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// The large knight's move to (3,1).
void large_knight_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// The three-space jump to (4,0).
void three_jump_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// The wide knight's move to (4,1).
void far_knight_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// Two diagonal steps to (2,2) with nothing strong around the point between.
void two_diagonal_link_rule(GoEngine& e, int dol, const LinkWindow& w, float row[]);
// Third-line shapes: a jump under an enemy stone to (3,0), and a link to (-2,-2).
void third_line_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);

// The late-game damping of the distant links (moves above 130 pull values above 0.5 down).
float late_game_damping(int move_number, float v);

// The shape-rule part of a chain's link row: row[1..] := 0.0, then every rule
// set raises the chains it links to d around every stone of d.
void eval_dol_links_by_shape(GoEngine& e, int dol, float row[]);
// The same with row[1..top] := 0.0 alone, the entries above top left as they
// are; top at least link_row_top(e) (the rules raise no chain above it).
void eval_dol_links_by_shape(GoEngine& e, int dol, int top, float row[]);
// The highest chain id any chain has held (and so the highest a link row
// holds a link at), at most kDolCap - 1.
int link_row_top(const GoEngine& e);
// Makes the cells of the ring around the 9x9 shown cells read as off the
// board (chain 0, point (0,0)), row by row. The shape row's fills write the
// shown cells of each stone alone, so it blanks the ring once per chain.
void blank_window_ring(LinkWindow& w);
// Fills the whole-board planes for the colour of chain dol.
void build_link_planes(GoEngine& e, int dol, LinkPlanes& planes);
// Fills the window around the stone (x0, y0) of chain dol in each of the eight
// orientations and runs the rule sets on it.
void build_link_window(GoEngine& e, int dol, int x0, int y0, const LinkPlanes& planes, float row[]);
// Fills the chains, colours and points of the 9x9 shown cells of the upright
// window around the stone (x0, y0) straight from the board: a cell past the
// board reads as off the board (chain 0), an empty point as chain 0. The
// strong-stone, class and force planes are left as they are.
void fill_shape_window(const GoEngine& e, int x0, int y0, LinkWindow& w);
// Fills the window around (x0, y0) in one orientation (1..8).
void fill_link_window(const GoEngine& e, int x0, int y0, int orientation, const LinkPlanes& planes,
                      LinkWindow& w);
// Runs the nine rule sets, in their fixed order, on one window.
void run_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]);

}  // namespace tavik
