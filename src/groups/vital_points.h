// Vital-point candidates of a group: where its owner should play to live (the
// defence list) and where the opponent should play to kill (the attack list).
// Lists are x (count in entry 0), y and value, 1-based; a full list takes no more.
#pragma once

#include "board/engine.h"

namespace tavik {

// list := the chains standing on the group's zone cells of the code (-1 the
// opponent's chains beside it, 3 the friendly chains nearby), each once, in board order.
void zone_dols(GoEngine& e, int mal, int code, int list[]);
// Fills the defence candidates of the group from its area, the weak chains
// around it (enemy_dols, friend_dols: counted id lists) and its own chains.
void gen_mal_defence_moves(GoEngine& e, int mal, int xs[], int ys[], const int enemy_dols[],
                           const int friend_dols[], float values[]);
// Fills the attack candidates of the group; enemy_dols are the attacker's chains around it.
void gen_mal_attack_moves(GoEngine& e, int mal, int xs[], int ys[], const int enemy_dols[], float values[]);
// Adds the empty diagonal points of the small chain dol that its side controls, 6.0 each.
void collect_diagonal_cut_points(GoEngine& e, int dol, int xs[], int ys[], float values[]);
// Adds the diagonal point (dx,dy) of the chain's stone (x,y) when the chain's side controls it.
void add_diagonal_cut_point(GoEngine& e, int dol, int x, int y, int dx, int dy, int xs[], int ys[],
                            float values[]);
// Whether the first-line point (x,y) is already cut off along the edge from the group by a strong opponent stone.
bool edge_escape_test(GoEngine& e, int x, int y, int mal);
// Raises the attack candidates that stand near strong chains of the attacker.
void rate_candidates_by_enemy_mals(GoEngine& e, int mal, int xs[], int ys[], float values[]);

// The connection and pair corrections of the defence candidates: a point that
// links the group to an outside group gains 6.0 (3.0 above 10.0); a trial pair
// group weighs points by both zones and by the opponent's safe stones.
void correct_defence_candidates(GoEngine& e, int mal, int xs[], int ys[], float values[]);
// The liberties of single dead enemy stones whose eye gain goes when the stone
// extends there: listed entries below floor are raised to it, new ones get 6.0.
void single_stone_liberties(GoEngine& e, const int enemy_dols[], int xs[], int ys[], float values[], float floor);

}  // namespace tavik
