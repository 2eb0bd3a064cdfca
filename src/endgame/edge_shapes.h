// The edge generators of the end map: endgame moves on lines 1 to 3 next to a
// few fixed stone shapes along the four edges, valued by the open edge both
// sides can still claim and by the groups that hold the shape. Each
// generator scans every edge (and, for a shape that is not symmetric, both
// directions along it) and writes by maximum; w is the driver's weight.
//
// The value functions take the frame of the case and the scan coordinate X,
// from which they name the points of their shape.
#pragma once

#include "board/engine.h"
#include "endgame/edge_frame.h"

namespace tavik {

// Two stones of opposite colours on the same line with a gap of 0..2 points.
void end_edge_gen_3(GoEngine& e, MoveMap map, float w);
void end_edge_gen_4(GoEngine& e, MoveMap map, float w);
void end_edge_gen_5(GoEngine& e, MoveMap map, float w);
void end_edge_gen_6(GoEngine& e, MoveMap map, float w);
void end_edge_gen_7(GoEngine& e, MoveMap map, float w);
// The hane under two stones side by side on line 3, read with trial stones.
void end_edge_val_3(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk);
// The one-point gap on line 3.
void end_edge_val_4(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk);
// The two-point gap on line 3.
void end_edge_val_5(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk);
// The one-point gap on line 4.
void end_edge_val_6(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk);
// The two-point gap on line 4.
void end_edge_val_7(GoEngine& e, const EdgeFrame& f, int X, int dA, int dB, MoveMap map, float vA, float vB, float wk);

// A stone on line 4 against a low enemy stone further along (series a: the
// engine's stone on line 4; series b: the colours swapped).
void end_edge_gen_8(GoEngine& e, MoveMap map, float w);
void end_edge_gen_9(GoEngine& e, MoveMap map, float w);
void end_edge_gen_10(GoEngine& e, MoveMap map, float w);
void end_edge_gen_11(GoEngine& e, MoveMap map, float w);
void end_edge_gen_12(GoEngine& e, MoveMap map, float w);
// The blocks on line 2 beside a low stone on line 2, two points from the line-4 stone.
void end_edge_val_8a(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk);
void end_edge_val_8b(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk);
// The same with the low stone three points away.
void end_edge_val_9a(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk);
void end_edge_val_9b(GoEngine& e, const EdgeFrame& f, int X, int dL, int dH, MoveMap map, float v, float wk);
// A low stone on line 3 diagonally below the line-4 stone; series a reads the hane.
void end_edge_val_10a(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk);
void end_edge_val_10b(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk);
// A low stone on line 3, two points from the line-4 stone.
void end_edge_val_11a(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float vH, float vL, float wk);
void end_edge_val_11b(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float vH, float vL, float wk);
// A low stone on line 3, three points from the line-4 stone.
void end_edge_val_12a(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk);
void end_edge_val_12b(GoEngine& e, const EdgeFrame& f, int X, int dH, int dL, MoveMap map, float v, float wk);

// A stone on line 3 beside an enemy stone on line 2: the block beside the low
// stone (series 1) and, the colours swapped, up to three points around it.
void end_edge_gen_1(GoEngine& e, MoveMap map, float w);
// A stone on line 3 directly above an enemy stone on line 2, confirmed by reading.
void end_edge_gen_2(GoEngine& e, MoveMap map, float w);
// The value of the block at (x, y) beside the enemy's low chain dE, for the own chain dO.
double end_edge_val_1a(GoEngine& e, int x, int y, int dO, int dE, float v);
// The three point values of the enemy's block beside the own low chain D2; writes them itself.
void end_edge_val_1b(GoEngine& e, int D3, int D2, float kw, float v, int q1x, int q1y, int q2x, int q2y, int q3x,
                     int q3y, float* p1, float* p2, float* p3, MoveMap map);
// The hane beside the line-3 stone H above the low stone L (series a: H own; b: H enemy).
void end_edge_val_2a(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int L, int H, MoveMap map,
                     float v, float wk, int ax, int ay);
void end_edge_val_2b(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int L, int H, MoveMap map,
                     float v, float wk);

// A first-line stone pressed by a stone above it and one beside it: can the
// engine capture the enemy's stone (13) or must it save its own (14)?
void end_edge_gen_13(GoEngine& e, MoveMap map, float w);
void end_edge_gen_14(GoEngine& e, MoveMap map, float w);
void end_edge_read_13(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int dA, int dB, int dC,
                      MoveMap map, float p, float wk);
void end_edge_read_14(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int dA, int dB, int dC,
                      MoveMap map, float p, float wk);

}  // namespace tavik
