// The candidate look-ahead: at level 2 and above every examined candidate is
// played as a trial stone and the opponent's local replies and the engine's
// answers are read; the worst outcome goes into the candidate's sente value and
// its look-ahead factor. Also the whole-board balance of chain worth and
// safety that the reads compare against, and the safety-gain curves.
#pragma once

#include "board/engine.h"

namespace tavik {

// ---- the driver and the position balance ----

// Reads every examined candidate two plies deep, adds 100 times the worst
// outcome to its sente value and leaves its look-ahead factor in [-1, 1].
void lookahead_top_candidates(GoEngine& e, int xs[], int ys[], int sunsu_make[], MoveMap rec,
                              MoveMap pierce, MoveMap kill, float shape[]);
// The sente value after a read: 100 times the read's outcome added, truncated toward zero.
int lookahead_sunsu_value(int sunsu_make, float result);
// Gives the opponent's small one-chain groups the safety they would have after candidate k.
void apply_trial_safeties(GoEngine& e, int k);
// The balance of chain worth times bent safety over the board for cur_side;
// writes every chain's balance_safety.
float position_balance(GoEngine& e);
// A chain safety bent for the balance: s - 0.4 from 0.6 on, else a third of it.
float balance_bend(float s);

// ---- safety-gain curves (s is the life value of the chain named) ----

// 0 below a life value of 0.7 of the chain on (x,y), then rising steeply.
float safety_gain(GoEngine& e, int x, int y);
// 0 below 0.72 of the chain on (x,y), 1 from 0.97, linear between.
float safety_gain_steep(GoEngine& e, int x, int y);
// The chain's life value bent: a third of it up to 0.6, else s - 0.4.
float safety_gain_bent(GoEngine& e, int dol);
// The bend of safety_gain_bent for a life value s.
float gain_bend(float s);
// As safety_gain_bent, a two-liberty chain with open liberties raised first.
float chain_safety_gain_bent(GoEngine& e, int dol);
// chain_safety_gain_bent for the chain taken with life value s.
float chain_safety_gain_bent_at(GoEngine& e, int dol, float s);
// The life value of the chain on (x,y), raised for weaker enemy chains next to it, then bent.
float safety_gain_near_weak(GoEngine& e, int x, int y);

// ---- the candidate reader ----

// Reads the candidate (x,y) for colour: plays it, tests whether it makes safe
// enemy chains capturable, reads the replies and answers of the branch that
// follows, and leaves the worst outcome in *result. Board, chains, statuses
// and chain move lists are as before on return.
void read_candidate(GoEngine& e, int x, int y, int colour, float rec, float extra, float balance, float zone,
                    const float life[], MoveMap pierce, MoveMap kill, MoveMap opp_shape, float* result);
// The value at stake in a chain: its larger worth figure, or for a chain made
// by trial stones its worth capped at 10.
float chain_value_pick(GoEngine& e, int dol, int other);
// As chain_value_pick, an existing chain other than `other` weighted by its group's safety.
float chain_value_by_mal(GoEngine& e, int dol, int other);
// Whether an enemy chain around the chain is urgent (status 2) and worth more than 6.
bool has_weak_enemy_neighbour(GoEngine& e, int dol);
// The compressed reference of the read from the reference value.
float compressed_reference(int reference_value);
// The capture value written into the maps at the candidate: capval, or when it
// exceeds the read's value v, v plus 0.35 of the excess; never below 0.
float capture_map_value(float capval, float v);
// The larger of a and b plus w times the smaller (b + w a when they are equal).
double soft_sum(double a, double b, double w);

// ---- follow-up scorers ----

// The value of the position after the pair of stones (x1,y1) and (x2,y2);
// leaves its value before the base and cut terms in followup_value.
void pair_followup_value(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int dol, int best_dol,
                         int mode, int rec_int, float balance, float extra, float r1, float p9, float rec,
                         float undecided, float reply_value, float capture_value, float* result);
// The follow-up value of a pair from its territory jv, balance g and eye-space
// m terms, before the base and cut terms; *sr1 and *sp9 leave with the figure
// the cap scaled down.
double followup_core(double jv, double g, double m, int mode, float extra, float r1, float p9, float undecided,
                     float reply_value, float capture_value, double steep, double* sr1, double* sp9);
// The change of the position balance the two stones cause, recomputed near
// them; *life gets the safety of the chain on (x1,y1).
float balance_after_pair(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int dol, float before,
                         float* life);
// The balance difference of balance_after_pair from its sum: (sum - before -+ 4.5) x 1.3.
float balance_change(float sum, float before, bool own_chain);
// A factor 0.65..1 for a candidate chain that the reply leaves short of liberties against walls.
float dol_crowding_factor(GoEngine& e, int x, int y, int rx, int ry, int colour);
// The crowding factor by closed sides, liberties L, effective liberties E and reply chain liberties R.
float crowding_factor(int closed, int L, int E, int R);
// Lists the engine's answer points to the reply (rx,ry) in the face list.
void collect_counter_moves(GoEngine& e, int x, int y, int rx, int ry, int colour, int dol);
// Whether an enemy chain next to the chain or one point away is capturable at once.
bool enemy_near_capturable(GoEngine& e, int dol);

}  // namespace tavik
