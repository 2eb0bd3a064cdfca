// Moves on the boundary of territory along the edges: every empty point is
// classed by whose territory it is, turned into a territory strength per
// colour, and a window sliding along every side runs the boundary rules.
#pragma once

#include "board/engine.h"
#include "endgame/side_window.h"

namespace tavik {

// A side window with the territory strengths of both colours.
struct BorderWindow {
  SideWindow w;
  int own_mark[kSideCells];    // the side to move's territory strength
  int enemy_mark[kSideCells];  // the opponent's
};

// Raises the boundary map at the endgame moves where the two sides' territories meet.
void jip_border_moves(GoEngine& e, MoveMap map, float weight);
// The territory class of every empty point: 2 or 1 black's, -2 or -1 white's, 0 neither.
void border_classes(GoEngine& e, MoveMap black, MoveMap white, MoveMap classes);
// The territory strength of both colours at every point from the classes, with the first-line correction.
void border_strengths(GoEngine& e, const MoveMap classes, MoveMap black, MoveMap white);
// The mark a stone spreads: -1 for a dying group, 1 for a weak one, 3 otherwise.
int border_stone_mark(float saf);
// The class of a doubled territory value.
int border_class_of(float d);
// Runs the boundary rules on the 152 windows along the sides and raises the map.
void eval_border_windows(GoEngine& e, MoveMap map, MoveMap black, MoveMap white, float weight);
// The same with another routine run on every window.
using BorderWindowRun = void (*)(GoEngine& e, BorderWindow& b, float weight);
void eval_border_windows_with(GoEngine& e, MoveMap map, MoveMap black, MoveMap white, float weight,
                              BorderWindowRun run);
// Runs the three boundary rules on one window.
void eval_border_window(GoEngine& e, BorderWindow& b, float weight);
// The hane under an enemy second-line stone, and the block of an enemy stone descended to the first line.
void border_rule_1(GoEngine& e, BorderWindow& b, float weight);
// The block of an enemy first-line stone under an own second-line stone.
void border_rule_2(GoEngine& e, BorderWindow& b, float weight);
// The value of the hane: from its base, the own marks m behind it, whether the
// enemy's own hane there works (f), the move number and the own group's eye space.
int border_hane_value(int base, int m, bool f, int move_number, float eye_space);
// The value of the block of a descended stone: the own marks behind it, whether
// the block is urgent (h: the enemy's hane would work) and whether it captures (c).
int border_block_value(int mark31, int mark41, bool occupied31, bool h, bool c);
// The territory part of the first-line block, capped by how much of it the shape already holds (s 0..3).
double border_capped_mark(double m, int s);
// A first-line saving move that also makes eye space.
void border_rule_3(GoEngine& e, BorderWindow& b, float weight);

}  // namespace tavik
