// The value of a cut that a shape rule has found: the chain standing against
// it, the status gate, and the valuation of separating the two cut chains.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// The count and class planes a cut rule hands on, in the order own4, own8,
// enemy4, enemy8, own_class, enemy_class (the cut defence passes the enemy
// planes in the own places).
struct CutPlanes {
  const int* p1;
  const int* p2;
  const int* p3;
  const int* p4;
  const int* p5;
  const int* p6;
};

// Writes into M the value of cutting A and B at cell 10r + col (which must
// be empty) for colour c with weight w: the W1 cut entry of an empty point.
void window_cut_value_empty(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p,
                            int A, int B, int c, float w);
// The same without the empty test.
void window_cut_value(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p, int A,
                      int B, int c, float w);
// The same without the follow-up and extension recording, and never for a chain in atari.
void window_cut_value_bare(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p,
                           int A, int B, int c, float w);
// The W2 cut entry: the look-ahead value of cutting A and B at cell 10r + col.
void window_cut_value2(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, int A, int B, int c, float w);
// The value in points of separating A and B by a stone on (x,y) against E,
// (x2,y2) being the neighbour on the other side.
double dol_split_value(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int c, float w);
// The look-ahead form of dol_split_value.
double dol_split_value2(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int c, float w);
// The compression of a split value: above 24 and again above 50.
float compress_split_value(float v);
// The compression of a look-ahead split value: above 20 and again above 50.
float compress_split_value2(float v);

}  // namespace tavik
