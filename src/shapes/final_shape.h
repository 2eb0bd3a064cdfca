// The final shape check: the last look at local shape before the engine
// commits to a move. Around each listed candidate ten fixed rules look at the
// 9x9 window in every orientation and lower, cap or raise the candidate's
// factor, scale its value, or move it to a nearby point of better shape.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"
#include "shapes/window_cells.h"

namespace tavik {

// Candidates that have a factor of their own in final_shape_weight (1..29).
inline constexpr int kFinalShapeFactors = 29;
// Entries a caller's candidate list holds (20 slots, slot 0 unused).
inline constexpr int kFinalShapeListEntries = 19;

// The slot of final_shape_weight that holds candidate k's factor: a candidate
// past the last factor shares the factor of the last one.
int final_factor_slot(int k);

// Rewrites every candidate's factor, lets the final shape rules act on the
// listed candidates of colour and scales each value by its factor; candidates
// carried by the group-life map and those marked 6 are left alone.
void final_shape_check(GoEngine& e, int colour, MoveMap mal_life, int xs[], int ys[], int values[]);

// The ten final shape rules of candidate k, each in one orientation of its window.
// A two-liberty own stone beside the candidate: the point next to it instead.
void final_shape_1(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// A knight's move from a lone own stone that touches an enemy stone is weak.
void final_shape_2(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// Moves between and next to enemy stones: a better point, or a lower value.
void final_shape_3(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// A raise beside a safe enemy stone, and a cap for a loose link of two own chains.
void final_shape_4(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// Shape corrections next to own stones.
void final_shape_5(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// First-line moves, a two-liberty own stone between enemy stones, and the
// saving move of the stone played before the opponent's last.
void final_shape_6(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// Second-line and edge shapes.
void final_shape_7(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// Two shapes beside enemy stones.
void final_shape_8(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// The cut three points along the second line, when reading says it works.
void final_shape_9(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);
// Moves near the edge.
void final_shape_10(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[], int k);

// What the final rules read of the window and do to candidate k, with cells
// named (a, b) from the centre: cell 10(5 + a) + 5 + b, which under the first
// orientation shows the point (x0 + a, y0 + b).
struct FinalCells : WindowCells {
  int* xs;
  int* ys;
  int* values;
  int k;

  // Chain reads.
  bool in_danger(int d) const { return status(d) >= 1 && status(d) <= 3; }
  float safety(int d) const { return e.dol_ptr(d)->safety; }
  float value2(int d) const { return e.dol_value2[d]; }
  int colour_of(int d) const { return e.color_of_dol[d]; }
  float link(int d, int j) const { return dol_link_at(e, d, j); }
  int atari(int d) const { return e.dol_dansu[d][0]; }
  // Whether the cell's point is among the chain's killing or saving moves.
  bool in_kill(int d, int a, int b) const;
  bool in_save(int d, int a, int b) const;
  // Group reads.
  int M(int d) const { return e.mal_dol[d]; }

  // Engine maps at the cell's point.
  int point_mark(int a, int b) const { return e.point_mark[X(a, b)][Y(a, b)]; }
  int reason1(int a, int b) const { return e.reason_map1[X(a, b)][Y(a, b)]; }
  int reason2(int a, int b) const { return e.reason_map2[X(a, b)][Y(a, b)]; }
  int final1(int a, int b) const { return e.final_map1[X(a, b)][Y(a, b)]; }
  int final2(int a, int b) const { return e.final_map2[X(a, b)][Y(a, b)]; }
  int final3(int a, int b) const { return e.final_map3[X(a, b)][Y(a, b)]; }
  int capture_value(int a, int b) const { return e.capture_value_map[X(a, b)][Y(a, b)]; }
  float trial_value(int a, int b) const { return e.trial_move_value[X(a, b)][Y(a, b)]; }
  // Whether the candidate's point lies on lines 1 to n from an edge.
  bool within_line(int n) const;

  // The candidate's factor.
  float& weight() const { return e.final_shape_weight[final_factor_slot(k)]; }
  // Moves the candidate to the cell's point, or to (x,y); a point the board
  // would refuse for the own colour leaves the candidate where it is.
  void move_to(int a, int b) const;
  void move_to_point(int x, int y) const;
  // Lowers the factor to f when it is above f.
  void cap_at(float f) const;
  // Scales the candidate's value by f, truncated toward zero.
  void value_x(float f) const;
  // Whether the candidate is among the top ones the level reads ahead for.
  bool gate() const;
  // Leaves the rule's label for the trace when the best candidate is acted on.
  void trace(const char* label) const;
  // Clears the found set.
  void clear_found() const { e.found_count = 0; }
};

}  // namespace tavik
