// Shape knowledge along the four sides: a window 9 points long and 7 lines
// deep slides along every side in both walking directions, and at every
// position the ten side rules propose values for its points, merged into the
// caller's map by maximum.
#pragma once

#include "board/engine.h"

namespace tavik {

// The planes of one side window. A window point is (r,l): row r (1..9) along
// the side in the walking direction, line l (1..7) counted from the edge; its
// cell is 8r + l. Cells 0..8 and the multiples of 8 are never window points.
// A point off the board has board -100 and 0 in every other plane.
inline constexpr int kSideCells = 80;
struct SideWindow {
  int result[kSideCells];       // values the rules propose in this window
  int mal_id[kSideCells];       // group of the stone, 0 on an empty point
  int dol_id[kSideCells];       // chain of the stone, 0 on an empty point
  int board[kSideCells];        // +1 black, -1 white, 0 empty, -100 off the board
  int own8[kSideCells];         // own strong stones in the 3x3 square, the point included
  int own4[kSideCells];         // own strong stones on the point and its four neighbours
  int enemy8[kSideCells];
  int enemy4[kSideCells];
  int both8[kSideCells];
  int both4[kSideCells];
  int own_class[kSideCells];    // strength class 0..2 of the point for the own colour
  int enemy_class[kSideCells];  // the same for the enemy colour
  int x[kSideCells];            // the board point
  int y[kSideCells];
  float infl[kSideCells];       // influence seen from the own side
};

// The cell of window point (r,l).
constexpr int side_cell(int r, int l) { return 8 * r + l; }

// Raises the map at the moves the side shapes suggest for cur_side; values already higher stay.
void eval_side_shapes(GoEngine& e, MoveMap map, float weight);
// The same with another routine run on every window in place of the side rules.
using SideWindowRun = void (*)(GoEngine& e, MoveMap map, SideWindow& w, float weight);
void eval_side_shapes_with(GoEngine& e, MoveMap map, float weight, SideWindowRun run);
// Runs the ten side rules on one window.
void eval_side_window(GoEngine& e, MoveMap map, SideWindow& w, float weight);

// The strength class of a point for colour c: 2 firm, 1 fairly firm, 0 neither.
int side_strength_class(GoEngine& e, int c, int x, int y);
// The same as the territory-boundary windows judge it; strong4 is c's strong count at the point.
int border_strength_class(GoEngine& e, int c, int x, int y, int strong4);

// The whole-board planes a call fills once and every window copies from.
struct SideBoardPlanes {
  float infl[20][20];
  int own4[20][20], own8[20][20], enemy4[20][20], enemy8[20][20];
  int own_class[20][20], enemy_class[20][20];
};
// Fills them for cur_side; border selects the territory-boundary strength classes.
void fill_side_planes(GoEngine& e, SideBoardPlanes& p, bool border);
// The board point of window point (r,l) in pass 0..7 (A..H) at the pass's start s.
void side_window_point(int pass, int s, int r, int l, int& x, int& y);
// Fills the window of the pass at start s; off-board cells read board -100 and 0 elsewhere.
void fill_side_window(const GoEngine& e, const SideBoardPlanes& p, int pass, int s, SideWindow& w);
// Raises the map at the window's on-board cells to their proposed values.
void merge_side_window(const SideWindow& w, MoveMap map);

// The side rules, in the order the window runs them.
// An invader between two third-line stones.
void side_rule_1(GoEngine& e, MoveMap map, SideWindow& w, float weight);
// Wedges on the third line and the slide under a lone third-line stone.
void side_rule_2(GoEngine& e, MoveMap map, SideWindow& w, float weight);
// Invasion points between two enemy side stones, and the gap between two own ones.
void side_rule_3(GoEngine& e, MoveMap map, SideWindow& w, float weight);
void side_rule_4(GoEngine& e, MoveMap map, SideWindow& w, float weight);
void side_rule_5(GoEngine& e, MoveMap map, SideWindow& w, float weight);
void side_rule_6(GoEngine& e, MoveMap map, SideWindow& w, float weight);
// Second-line cuts and first-line ataris.
void side_rule_7(GoEngine& e, MoveMap map, SideWindow& w, float weight);
// An enemy fourth-line stone between own third-line stones.
void side_rule_8(GoEngine& e, MoveMap map, SideWindow& w, float weight);
void side_rule_9(GoEngine& e, MoveMap map, SideWindow& w, float weight);
void side_rule_10(GoEngine& e, MoveMap map, SideWindow& w, float weight);
// Values the liberties of a chain the cut reading involved (r: 2 the cut works,
// 1 undecided, 0 or -1 it fails); sets flag when one is worth much.
void side_rule_9_read(GoEngine& e, int d, int r, MoveMap map, int& flag);

// What the side rules share: the stones, groups and chains of window points,
// raising a window cell or a map point, and trial stones on window points.
struct SideView {
  GoEngine& e;
  int (*map)[20];
  SideWindow& w;
  int own;
  int c(int r, int l) const { return side_cell(r, l); }
  bool O(int r, int l) const { return w.board[c(r, l)] == own; }
  bool E(int r, int l) const { return w.board[c(r, l)] == -own; }
  bool empty(int r, int l) const { return w.board[c(r, l)] == 0; }
  bool on(int r, int l) const { return w.board[c(r, l)] != -100; }
  int mal(int r, int l) const { return w.mal_id[c(r, l)]; }
  int dol(int r, int l) const { return w.dol_id[c(r, l)]; }
  int own8(int r, int l) const { return w.own8[c(r, l)]; }
  int own4(int r, int l) const { return w.own4[c(r, l)]; }
  int enemy8(int r, int l) const { return w.enemy8[c(r, l)]; }
  int enemy4(int r, int l) const { return w.enemy4[c(r, l)]; }
  int both8(int r, int l) const { return w.both8[c(r, l)]; }
  int both4(int r, int l) const { return w.both4[c(r, l)]; }
  int own_class(int r, int l) const { return w.own_class[c(r, l)]; }
  int enemy_class(int r, int l) const { return w.enemy_class[c(r, l)]; }
  float infl(int r, int l) const { return w.infl[c(r, l)]; }
  int px(int r, int l) const { return w.x[c(r, l)]; }
  int py(int r, int l) const { return w.y[c(r, l)]; }
  // Group records of a group id (0 reads as an empty record).
  float saf(int m) const;
  float size(int m) const;
  float size_weight(int m) const;
  // Chain records.
  float safety(int d) const { return e.dol_ptr(d)->safety; }
  int libs(int d) const { return e.dol_face[d]; }
  int status(int d) const { return e.dol_status[d]; }
  // The chain now on the board point of (r,l), read from the board rather than the window.
  int dol_now(int r, int l) const;
  // Raises the window cell to v when v is larger.
  void raise(int r, int l, double v) const;
  // Raises the board point to v when v is larger.
  void raise_map(int x, int y, double v) const;
  // A trial stone of colour at (r,l) in the slot, keeping the named chain's id.
  void trial(int colour, int r, int l, int slot, int keep = 1) const;
  void take_back(int r, int l, int slot) const;
  // The capture search (direct, or through the pre-read), after marking the chain's relatives.
  int search(int d, int colour, int mode) const;
  int search_dol(int d, int colour, int mode) const;
  int search_dol_ex(int d, int colour, int mode) const;
};

// Caps a group size for the side rules: 20, then half of the rest, at most 40.
double side_size_cap(double z);
// The weakness of a group of safety s and capped size z.
double side_weakness(double s, double z);

}  // namespace tavik
