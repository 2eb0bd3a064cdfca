// The quick judgement of the capture/escape search: after a trial move, or at
// a node with no move to try, whether the target chain is safely alive (7),
// dead (-7) or still open (0) with the side in cur_side to move.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the target lives (7), dies (-7) or stays open (0) with cur_side to
// move; sets the safe liberty count of the depth (face_threshold). The last
// argument is not used.
int commit(GoEngine& e, int dol, int limit);
// The last tally of the judgement from the target's effective liberties h and
// its liberty gains; ataricase 1 when enemy chains beside it are in atari.
int end_score_ft(GoEngine& e, int dol, int h, int g1, int g2, int gs, int ataricase);
// Hands the stamp a read took on a search leaf's board to the pass of the node
// below the leaf (see take_handed_stamp); the stamp of the node above goes: a
// late read of its classes stamps its board again.
void hand_leaf_stamp(GoEngine& e, const BoardStamp& stamp);

// The sentinel of a stamp that no read has written (stamp_board writes an
// atari_n of -1 or more).
inline constexpr int kUnstamped = -1000;
// Whether an enemy chain next to the target or one empty point away is trapped.
bool enemy_neighbour_trapped(GoEngine& e, int dol);
// Whether the chain of 3 or more stones is shut in: two liberties that are
// both tiger's mouths of the other colour, every wall of which touches them.
bool is_trapped_chain(GoEngine& e, int c);
// Whether the walling chain f touches the liberties A and B closely enough.
bool wall_touches_liberties(GoEngine& e, int f, int ax, int ay, int bx, int by);

// Point lists of the leaf tallies (x list holds the count in entry 0).
inline constexpr int kLeafListCap = 50;  // entries 1..49
// Adds the diagonal points on the board of every listed point to the second list.
void collect_list_diagonals(GoEngine& e, const int xs[], const int ys[], int out_x[], int out_y[]);
// Appends (x,y) to the second list unless it stands in either list.
void add_point_outside_list(GoEngine& e, int x, int y, const int xs[], const int ys[], int out_x[],
                            int out_y[]);
// Whether the chain stands in at least two of the n lists of 9 chains whose value is 2 or more.
bool in_two_lists(GoEngine& e, int dol, int n, const int values[], const int lists[][9]);
// Whether (x,y) holds colour or stands in the point list.
bool point_held_or_listed(GoEngine& e, int colour, int x, int y, const int xs[], const int ys[]);
// For each point of row i of a point table, adds the weak chains of colour next to it to row i of out.
void collect_row_neighbour_chains(GoEngine& e, int out[][10], const int points[][2][10], int i, int colour);
// Adds the chain on (x,y) to row i of out when it holds colour and has at most 4 liberties.
void add_weak_neighbour_chain(GoEngine& e, int out[][10], int x, int y, int i, int colour);

}  // namespace tavik
