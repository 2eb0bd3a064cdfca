// The final selection of the general path: how many candidates to examine,
// their re-reading and re-combination, the correction passes over the list,
// and the candidate check.
#pragma once

#include "board/engine.h"

namespace tavik {

// Re-reads and re-combines the examined candidates, runs the correction
// passes and the candidate check; the move or the pass is left in the engine.
void final_select(GoEngine& e, int vals[], int xs[], int ys[], MoveMap jung, MoveMap se,
                  MoveMap sunsu_make, MoveMap mal_life, MoveMap jip, MoveMap esc, MoveMap esc2,
                  MoveMap esc3, MoveMap end, MoveMap rec, MoveMap pierce, MoveMap kill, MoveMap conn,
                  MoveMap anti_conn, MoveMap type);

// Scales six component values of the candidate (x,y) by how a stone there
// leaves the own chains in atari next to the enemy chains around it.
void candidate_local_recheck(GoEngine& e, int x, int y, int colour, int* esc, int* esc2, int* pierce,
                             int* kill, int* conn, int* jip);

// Weighs the cutting value *b by the weakest own and enemy groups around (x,y).
void candidate_readahead_factor(GoEngine& e, int x, int y, float* b);

// Damps the candidates far from the weak groups around the last move.
void candidate_group_pass(GoEngine& e, int vals[], int xs[], int ys[]);

// How many of the candidates the final selection examines at the low levels;
// levels 4 and 5 keep candidate_count.
int examined_candidate_count(GoEngine& e, const int vals[]);

// The re-combined value of a candidate on (x,y) after its joseki floor (a
// joseki value above 100 also marks the point 6), the cap above 20000 and,
// after move 330, the zeroing of small values on points not exempt.
int settle_candidate_value(GoEngine& e, int x, int y, int value, int jung);

}  // namespace tavik
