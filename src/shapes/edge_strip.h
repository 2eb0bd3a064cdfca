// The edge-strip shape evaluator: a window of 21 rows along an edge by 7
// lines deep slid along every edge in both directions; the rating values the
// point between two stones on the second to fourth lines by their distance,
// the groups beside them and the influence, and the best value of every
// point, scaled by the stage of the game, raises the caller's map.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Window cells are 8 x row + line: row 0..20 along the edge, line 1..7 from
// the edge (line 1 is the edge line); row 10 is the centre row.
inline constexpr int kStripCells = 168;
inline constexpr int kStripCentreRow = 10;
constexpr int strip_cell(int row, int line) { return 8 * row + line; }

// One placement of the strip window; own is cur_side.
struct EdgeStripWindow {
  int value[kStripCells];        // the move value the rating gives the point, 0 before it runs
  int mal[kStripCells];          // group on the point, 0 when empty
  int dol[kStripCells];          // chain on the point, 0 when empty
  int pan[kStripCells];          // +1 black, -1 white, 0 empty, -100 off the board
  int own8[kStripCells];         // strong own stones on the point and its 8 neighbours
  int own4[kStripCells];         // the same over the point and its 4 neighbours
  int enemy8[kStripCells];       // the same for the opponent
  int enemy4[kStripCells];
  int both8[kStripCells];        // own8 + enemy8
  int both4[kStripCells];        // own4 + enemy4
  int x[kStripCells];            // board point of the cell, 0 off the board
  int y[kStripCells];
  int own_class[kStripCells];    // strength class 0..2 of the point for the own colour
  int enemy_class[kStripCells];  // the same for the opponent
  float force[kStripCells];      // influence seen from the own colour
};

// Raises the map to the edge-strip value of every point for cur_side (the
// weight goes to the window rules unchanged); never lowers a value.
void add_local_shape_values(GoEngine& e, MoveMap map, float weight);
// The stage factor of the edge-strip values at move n: 0.65 early, 1.0 from move 140.
float edge_strip_stage_factor(int n);
// A scaled edge-strip value with the large values compressed.
int compress_edge_strip_value(int v);
// Fills placement (pass 1..4, second window 0 or 1, offset s) from the board
// and the strength planes of cur_side: passes 1 and 2 run along the edges
// y = 1 (first window) and y = 19, forward (row 0 at x = s) and reversed
// (row 0 at x = s + 1); passes 3 and 4 likewise along x = 1 and x = 19.
void fill_edge_strip(const GoEngine& e, const StrengthPlanes& sp, int pass, int second, int s,
                     EdgeStripWindow& w);
// The rules of one strip placement: writes the window's value plane.
void local_shape_rules(GoEngine& e, EdgeStripWindow& w, float weight);

// Rates the point between the nearest stones up and down the edge from the
// centre of the window, writing the value plane where it gains.
void rate_local_shape(GoEngine& e, EdgeStripWindow& w, float weight);
// The nearest stone up the edge from the centre row: its distance (0 when
// none within 9 rows or a stone beside the centre point), the strongest own
// and enemy groups beside it, the framework code beyond it and the influence
// balance before it. The caller sets the groups and the code to 0.
void scan_edge_up(GoEngine& e, int centre_row, const EdgeStripWindow& w, int* d_out, int* own_group_out,
                  int* enemy_group_out, int* code_out, float* bal_out);
// The same down the edge.
void scan_edge_down(GoEngine& e, int centre_row, const EdgeStripWindow& w, int* d_out, int* own_group_out,
                    int* enemy_group_out, int* code_out, float* bal_out);

// Safety of group a measured against group b (0 without a).
float relative_group_safety(GoEngine& e, int a, int b);
// The safety v raised to the floor of a stone d rows away.
float distance_safety_floor(GoEngine& e, int d, float v);
// What a move p rows from a side's stone and q rows from the other side's is
// worth to that side's own group a and enemy group b; c and d are the other
// side's groups.
float edge_side_value(GoEngine& e, int p, int q, int a, int b, int c, int d);
// The value of a move p rows from the up stone and q from the down stone
// with the base of the rating; writes the two sides' summed group value.
float edge_gap_value(GoEngine& e, int* pair_sum, float bal_up, float bal_down, float abs_up, float abs_down,
                     int p, int q, int own_up, int enemy_up, int own_down, int enemy_down, int base,
                     const EdgeStripWindow& w);
// base plus the worth of the frameworks beyond the two stones, less half the
// pair value T x F where that does not exceed it.
float edge_framework_bonus(GoEngine& e, int T, float F, int code_up, int code_down, int n_up, int n_down,
                           float bal_up, float bal_down, int mode, float base);

}  // namespace tavik
