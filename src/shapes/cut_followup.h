// Before a cut is valued: whether a quieter move does its work (an extension
// of the cut chains, or an answer to the enemy's cutting stone), and the
// recorders of the extensions around a cut.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Settles the cut of A and B (colour o) against E in the window when a
// follow-up move does its work, recording those moves into M with value v;
// true when the caller records no cut value. p1, p3 and p4 are the count or
// class planes the caller hands on. Raises cut_followup_flag.
bool cut_followup(GoEngine& e, MoveMap M, const ShapeWindow& w, const int* p1, const int* p3, const int* p4, int E,
                  int A, int B, int o, float v);
// Values the extensions of the own 2- and 3-liberty chains beside the cut (x,y) of colour c.
void record_cut_move(GoEngine& e, int x, int y, int c, MoveMap M, float v);
// Records the extensions that give chain D (colour c, at most 5 liberties)
// more liberties away from (x,y); returns how many it recorded.
int giaskly(GoEngine& e, int x, int y, int D, int c, MoveMap M, float v);
// How strongly the enemy stands around (x1,y1) once c has cut at (x2,y2): 0..4.
int enemy_effect(GoEngine& e, int x1, int y1, int x2, int y2, int A, int B, int c);

}  // namespace tavik
