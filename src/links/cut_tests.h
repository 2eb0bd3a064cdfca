// Local cut tests: can the opponent push in or cut through right next to a
// stone? Purely local pattern tests over the board and the liberty counts; no
// trial stones. Answers: 2 the push or cut works, 1 it may work, 0 it does not.
#pragma once

#include "board/engine.h"

namespace tavik {

// Caller lists of cut points (x, y, value): count in entry 0 of the x list,
// points from entry 1; a full list takes no more points.
inline constexpr int kCutPointCap = kPointListCap;

// Whether colour -c can push in or cut at the empty neighbour (x2,y2) of the
// stone (x,y) of the side being cut, c.
int cut_point_test(GoEngine& e, int x, int y, int x2, int y2, int c, int flag);

// How firmly colour c holds the point (x,y) beside a cut: 0 not at all .. 2 firmly.
int cut_side_grade(GoEngine& e, int weak, int x, int y, int c);

// The worst push or cut next to the stone (x,y) of colour c, an empty triangle
// of the answer making it one grade milder.
int stone_cut_risk(GoEngine& e, int x, int y, int c);

// As stone_cut_risk, without the extra closure tests behind the stone.
int stone_cut_risk_b(GoEngine& e, int x, int y, int c);

// The first cut of colour -c that may work next to the stones of colour c around (x,y).
int cut_point_near(GoEngine& e, int x, int y, int c);

// Ages the cut-point list and adds the cuts that work next to the stones of
// colour c around (x,y); clears *flag when one is added.
void mark_cut_points_near(GoEngine& e, int x, int y, int c, int xs[], int ys[], float values[],
                          int* flag);

// Lists the cut point (x,y) with value 7.0, or raises its value by 20.0 when listed.
void add_cut_point(GoEngine& e, int x, int y, int xs[], int ys[], float values[]);

// How many empty triangles a stone of colour c at (x,y) would make (0..12).
int count_empty_triangles(GoEngine& e, int x, int y, int c);

// The sum of the cut risks of the chain's stones, stopping once it exceeds 1.
int dol_cut_risk_sum(GoEngine& e, int dol);

}  // namespace tavik
