// The search move evaluator: one integer score for a candidate point of the
// capture/escape search, saying how much a stone of the side to move there
// would do for the fight around the target chain.
#pragma once

#include "board/engine.h"

namespace tavik {

// Size of the liberty weight table: every liberty count a chain can reach.
inline constexpr int kLibertyWeightSize = 2 * kPointListCap;
// The evaluator's weights by liberty count: 52, 29, 15, 8, 4, 2, 1, then 0.
inline constexpr int liberty_weight[kLibertyWeightSize] = {52, 29, 15, 8, 4, 2, 1};
// The weight of a liberty count; counts past the table weigh 0, below 0 as 0 liberties.
constexpr int lw(const int w[], int k) { return k < 0 ? w[0] : k >= kLibertyWeightSize ? 0 : w[k]; }

// What the evaluator reads of the liberty-gain list of an involved enemy chain,
// the same at every point a search node offers: the node's board, target and
// side to move settle it, and no evaluation leaves a stone or a gain list changed.
struct EnemyGainFacts {
  int id;                      // the chain
  int maxg, nbig, sumg, nneg;  // the survey of its gain list
  float diag;                  // diagonal_link of the target and the chain, -1 until asked
};
// The facts of the chains one search node has met so far (at most kCap; a
// chain past them is read afresh each time), and what the node knows of the
// point being scored: 0 when it is no tiger's mouth of the enemy of cur_side
// (as admit_search_move found it), -1 when that is not known.
struct SearchNodeFacts {
  static constexpr int kCap = 16;
  int n = 0;
  EnemyGainFacts chain[kCap];
  int point_enemy_mouth = -1;
};

// The score of a stone of cur_side at the empty board point (x,y) for the search of chain dol.
int eval_search_move(GoEngine& e, int x, int y, int dol);
// eval_search_move at a node whose earlier points left their chain facts in facts.
int eval_search_move(GoEngine& e, int x, int y, int dol, SearchNodeFacts& facts);
// eval_search_move with the side to move, the point's line and the node's
// depth read at run time, as for a target of no colour: the plain form of the
// evaluator's copies for the target's attacker and for its owner, on and off
// the first line, at the first move of the search and later, which leave out
// the rules of the other side, points and depths.
int eval_search_move_either_side(GoEngine& e, int x, int y, int dol, SearchNodeFacts& facts);
// Shape value of an own stone at (x,y) two points from the candidate.
int own_jump_value(GoEngine& e, int dol, int x, int y);
// Shape value of an enemy stone at (x,y) two points from the candidate.
int enemy_jump_value(GoEngine& e, int dol, int x, int y);
// Shape value of an own stone at (x,y) diagonal to the candidate.
int own_diagonal_value(GoEngine& e, int dol, int x, int y);
// Shape value of an enemy stone at (x,y) diagonal to the candidate.
int enemy_diagonal_value(GoEngine& e, int dol, int x, int y);

}  // namespace tavik
