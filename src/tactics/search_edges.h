// Edge and tiger's-mouth rules of the search move evaluator: first-line stones
// that keep two chains apart or block a weak first-line stone, and the chains
// a candidate point P = (x, y) reaches, or takes away, through tiger's mouths
// next to it. w is the evaluator's liberty weight table. S is the side to play P.
#pragma once

#include "board/engine.h"

namespace tavik {

// The value of a first-line stone of S that splits two enemy chains beside its own stone.
int edge_split_value(GoEngine& e, int x, int y, int S, const int w[]);
// The value of a first-line stone of S below its own stone wedged between two enemy chains.
int edge_wedge_value(GoEngine& e, int x, int y, int S, const int w[]);
// The value of a first-line stone that blocks a weak enemy first-line stone.
int first_line_block_value(GoEngine& e, int x, int y, int S, const int w[]);
// The value of a first-line stone that splits own chains or reaches the target dol.
int edge_own_split_value(GoEngine& e, int x, int y, int dol, int S, const int w[]);
// What the target dol gains through the friends next to its tiger's-mouth neighbour (x,y).
int escapebonus(GoEngine& e, int x, int y, int dol, const int w[]);
// The stones of one colour beside each neighbour of P, in the kSlotX order of
// the neighbours; -1 for a neighbour off the board or holding a stone.
struct NeighbourWalls {
  int n[4];
};
// The walls of colour c around the neighbours of P, counted on the board.
NeighbourWalls neighbour_walls(const GoEngine& e, int x, int y, int c);
// What the own chains gain through the tiger's mouths of S next to P.
int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[]);
// The same from the walls of S and of the enemy around P's neighbours and the
// stones of each beside P itself, as the evaluator's survey of P has counted them.
int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[], const NeighbourWalls& walls, const NeighbourWalls& enemies, int p_walls,
                        int p_enemies);
// What a stone at P takes from the enemy chains through the tiger's mouths of E next to P.
int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[]);
// The same from the walls of E and of S around P's neighbours.
int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[], const NeighbourWalls& walls,
                           const NeighbourWalls& own);

}  // namespace tavik
