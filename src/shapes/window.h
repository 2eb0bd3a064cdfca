// The 9x9 window through which every local shape rule looks at the board:
// the per-call strength planes, the window planes, the eight orientations of
// the square and the window builders, each of which hands the filled window
// to its rule dispatcher once per orientation.
#pragma once

#include "board/engine.h"

namespace tavik {

// Window cells are 10r + c with row r and column c from 1 to 9; 55 is the
// centre, 45, 65, 54 and 56 its four neighbours under the first orientation.
inline constexpr int kWindowCells = 100;
// The pan value of a cell whose point lies off the board.
inline constexpr int kOffBoard = -100;

// One window of board data around a point, in one orientation.
struct ShapeWindow {
  int dol[kWindowCells];          // chain on the point, 0 when empty
  int x[kWindowCells];            // board point that the cell shows
  int y[kWindowCells];
  int pan[kWindowCells];          // +1 black, -1 white, 0 empty, kOffBoard off the board
  int own8[kWindowCells];         // strong own stones on the point and its 8 neighbours
  int own4[kWindowCells];         // the same over the point and its 4 neighbours
  int enemy8[kWindowCells];       // the same for the enemy colour
  int enemy4[kWindowCells];
  int own_class[kWindowCells];    // strength class 0..2 of the point for the own colour
  int enemy_class[kWindowCells];  // the same for the enemy colour
  float force[kWindowCells];      // influence seen from the own colour
};

// How far the strength planes reach past each edge of the board: as far as
// the window of any point on the board reaches.
inline constexpr int kPlanePad = 4;
// Rows and columns of a strength plane, -kPlanePad .. 19 + kPlanePad.
inline constexpr int kPlaneSide = 19 + 2 * kPlanePad + 1;

// A per-point plane indexed by board coordinates from -kPlanePad to
// 19 + kPlanePad; its rows lie kPlaneSide cells apart.
template <class T>
struct PaddedPlane {
  T cell[kPlaneSide][kPlaneSide];
  T* operator[](int x) { return cell[x + kPlanePad] + kPlanePad; }
  const T* operator[](int x) const { return cell[x + kPlanePad] + kPlanePad; }
};

// One set of the strength planes: strong-stone counts, strength classes and
// the influence seen from one colour at the points 1..19, and 0 (0.0 for the
// influence) at every cell off the board, as an off-board window cell holds them.
struct StrengthPlaneSet {
  PaddedPlane<int> own8;
  PaddedPlane<int> own4;
  PaddedPlane<int> enemy8;
  PaddedPlane<int> enemy4;
  PaddedPlane<int> own_class;
  PaddedPlane<int> enemy_class;
  PaddedPlane<float> force;
};

// The strength planes that one evaluator call builds once, for one colour,
// before any window, and the same planes transposed ([y][x]), so that a line
// along x lies in one run too.
struct StrengthPlanes : StrengthPlaneSet {
  StrengthPlaneSet transposed;
};

// The class threshold and the two tiger's-mouth tests of one evaluator.
struct StrengthTests {
  float threshold;  // a chain of 3 liberties is strong above this safety
  bool (*hogu)(GoEngine& e, int c, int x, int y);        // class 2 of an open point
  bool (*hogu_point)(GoEngine& e, int c, int x, int y);  // class 1 of an open point
};
// W1, the chain shape gain and the type map.
extern const StrengthTests kStrengthW1;
// W2 and its local entries.
extern const StrengthTests kStrengthW2;
// W3, the urgent local tactic and the move comments.
extern const StrengthTests kStrengthEdge;
// The final shape check.
extern const StrengthTests kStrengthFinal;

// Strength of the stone on (x,y) from its chain's liberties: 2 from 4
// liberties or 3 above the threshold, 1 at 3 otherwise, 0 for 1 or 2 and empty.
int stone_strength(const GoEngine& e, int x, int y, float threshold);
// Strength class 0..2 of (x,y) for colour k: a strong stone of k, else a
// tiger's mouth of k, else a middling stone of k, else a tiger's-mouth point of k.
int strength_class(GoEngine& e, int x, int y, int k, const StrengthTests& t);
// Builds the strength planes of colour from the board as it stands.
void build_strength_planes(GoEngine& e, int colour, const StrengthTests& t, StrengthPlanes& sp);

// Board offset (dx, dy) that cell (r, c) shows under orientation k = 1..8,
// in their fixed order.
constexpr void orientation_offset(int k, int r, int c, int& dx, int& dy) {
  const int a = r - 5;
  const int b = c - 5;
  switch (k) {
    case 1: dx = a; dy = b; break;
    case 2: dx = b; dy = a; break;
    case 3: dx = a; dy = -b; break;
    case 4: dx = b; dy = -a; break;
    case 5: dx = -a; dy = b; break;
    case 6: dx = -b; dy = a; break;
    case 7: dx = -a; dy = -b; break;
    default: dx = -b; dy = -a; break;
  }
}

// Board offsets of the 100 window cells under each orientation k = 1..8
// (entry 0 unused), as orientation_offset gives them.
struct WindowOffsets {
  int dx[9][kWindowCells];
  int dy[9][kWindowCells];
};
// The offsets of every cell, built once from orientation_offset.
inline constexpr WindowOffsets kWindowOffsets = [] {
  WindowOffsets t{};
  for (int k = 1; k <= 8; ++k)
    for (int cell = 0; cell < kWindowCells; ++cell)
      orientation_offset(k, cell / 10, cell % 10, t.dx[k][cell], t.dy[k][cell]);
  return t;
}();

// The pan value that cell shows in the window of (x0,y0) under orientation
// k, kOffBoard where its point lies off the board, as the filled window would hold it.
inline int window_pan(const GoEngine& e, int x0, int y0, int k, int cell) {
  const int x = x0 + kWindowOffsets.dx[k][cell];
  const int y = y0 + kWindowOffsets.dy[k][cell];
  if (x < 1 || x > 19 || y < 1 || y > 19) return kOffBoard;
  return e.pan[x][y];
}

// What the cells of an off-board point hold besides pan.
struct WindowInit {
  int dol;
  int xy;
};
inline constexpr WindowInit kInitW1{10000, -1000000};
inline constexpr WindowInit kInitW2{1000000, -1000000};
inline constexpr WindowInit kInitW3{10000, 0};
inline constexpr WindowInit kInitLocal{10000, 0};
inline constexpr WindowInit kInitComment{10000, 0};
inline constexpr WindowInit kInitType{10000, 0};
inline constexpr WindowInit kInitFinal{10000, 0};

// Fills the window of (x0,y0) under orientation k. An off-board cell holds
// kOffBoard in pan, the init values in dol, x and y, 0 in the strength
// planes and 0.0 in force, whatever an earlier orientation showed there.
void fill_shape_window(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k,
                       const WindowInit& init, ShapeWindow& w);

// The two halves of fill_shape_window: the cells of rows and columns 1..9
// under orientation k, and the cells outside them, which hold the same
// off-board values in every orientation.
void fill_window_points(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0, int k,
                        const WindowInit& init, ShapeWindow& w);
void mark_unread_cells(ShapeWindow& w, const WindowInit& init);

// Fills the window of (x0,y0) in each orientation in turn and hands it to f.
template <class F>
void for_each_orientation(const GoEngine& e, const StrengthPlanes& sp, int x0, int y0,
                          const WindowInit& init, F&& f) {
  ShapeWindow w;
  mark_unread_cells(w, init);
  for (int k = 1; k <= 8; ++k) {
    fill_window_points(e, sp, x0, y0, k, init, w);
    f(w);
  }
}

// The rule dispatchers that the builders call, one per evaluator; each
// evaluator defines its own.
void run_shape_rules(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map, MoveMap aux_map);
void run_shape_rules2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map);
void run_shape_rules3(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map);
// The same pair for the W1 rules.
bool shape_rules_open(const GoEngine& e, int colour, int x0, int y0, int k);
void shape_rules_closed(GoEngine& e, int colour, int x0, int y0);
// Whether a W2 rule of the window of (x0,y0) under orientation k gets past
// its opening board tests; where none does, shape_rules2_closed does what
// the rules would still have done.
bool shape_rules2_open(const GoEngine& e, int colour, int x0, int y0, int k);
void shape_rules2_closed(GoEngine& e, int colour, int x0, int y0);
// The opening board tests that the W1 and W2 windows share: the two tails and
// the light crosscut, which need an own stone beside the empty centre.
bool tails_or_light_crosscut_open(const GoEngine& e, int colour, int x0, int y0, int k);
void local_shape_hooks(GoEngine& e, int colour, const ShapeWindow& w, MoveMap scratch);
void comment_rules_dispatch(GoEngine& e, int mode, const ShapeWindow& w, MoveMap map);
void type_rules_dispatch(GoEngine& e, int mode, int colour, const ShapeWindow& w, MoveMap type_map,
                         MoveMap scratch);
void final_shape_rules(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[],
                       int k);

// The window builders: the window of (x0,y0) for colour in the eight
// orientations, each handed to the builder's dispatcher.
void build_shape_window(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap value_map,
                        MoveMap aux_map);
void build_shape_window2(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap value_map);
void build_shape_window3(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap value_map);
void scan_local_window(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, MoveMap scratch);
// The comment window takes the comment mode in place of the colour.
void comment_window_symmetries(GoEngine& e, int mode, int x0, int y0, const StrengthPlanes& sp, MoveMap map);
// The type window takes the type mode (0 empty point, 1 stone) before the colour.
void type_window_symmetries(GoEngine& e, int mode, int colour, int x0, int y0, const StrengthPlanes& sp,
                            MoveMap type_map, MoveMap scratch);
void final_shape_window(GoEngine& e, int colour, int x0, int y0, const StrengthPlanes& sp, int xs[], int ys[],
                        int values[], int k);

}  // namespace tavik
