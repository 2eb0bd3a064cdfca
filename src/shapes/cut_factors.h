// The small judgements that a cut valuation combines: is the pair joined
// another way, is the cut point a cutting shape, how much room the cut chains
// keep and how much the weak groups around add.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// The shape count of (x,y) for own against other: 3 for an own stone and 1
// per own neighbour, less 3 for an other stone and 1 per other neighbour.
int shape_count(const GoEngine& e, int x, int y, int own, int other);
// How firmly chains A and B (groups mA, mB) are joined without the cut (x,y),
// whose neighbour (x2,y2) stands on the other side; 0..1.
float alternative_connection(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int mA, int mB);
// The hold of E's colour on the far side of the cut (x,y) from (x2,y2), less for large groups; 0..1.
float far_side_pressure(GoEngine& e, int x, int y, int x2, int y2, int E, int mE);
// How much the point (x2,y2) is a cutting shape between A and B against E,
// raised when c is E's colour.
float cut_shape_factor(GoEngine& e, int x2, int y2, int c, int E, int A, int B);
// The look-ahead form of cut_shape_factor.
float cut_shape_factor2(GoEngine& e, int x2, int y2, int E, int A, int B);
// The weight of a cut for colour c by the strength of the own group behind
// either of two mirrored shapes of the window.
float cut_weight2(GoEngine& e, const ShapeWindow& w, int c);
// The loss of group m when a cut on (x,y) takes eye space from it; s1 and s2
// receive its safety after the loss.
float same_group_split_value(GoEngine& e, int m, int x, int y, float* s1, float* s2);
// The size that chain D of group m still stands for when cut on (x,y).
float split_room(GoEngine& e, int x, int y, int D, int m);
// Damps the values of A and B by whether they stand around the cut (x,y).
void split_adjacency_damping(GoEngine& e, int x, int y, int A, int B, float* vA, float* vB);
// Whether an enemy chain that D holds in atari has its last liberty on (x,y).
bool atari_liberty_at(GoEngine& e, int D, int x, int y);
// Extra value, at most v, of the weak groups of m's colour near (x,y) loosely linked to m.
float weak_group_bonus(GoEngine& e, int x, int y, int m, int c, float v, float f);
// A factor of the cut valuations that is always 1.0.
float split_unit_factor(GoEngine& e, int x, int y, int mE, int A, int B, int c);

}  // namespace tavik
