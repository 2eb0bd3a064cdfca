// Search targets: before the candidates of a search node are generated, every
// chain gets a class (dol_tx_class: 2 safe, 0 lost, 1 otherwise), an urgency
// (dol_urgency: how much killing or saving it is worth at this node) and a
// weight factor (dol_target_weight), from the relevance weights, the fixed-depth
// reads and the capturing-race rules.
#pragma once

#include "board/engine.h"
#include "tactics/race_urgency.h"

namespace tavik {

// The class a target pass leaves for a weighted chain of one or two
// liberties: it is read when the node first asks for it (tx_class).
inline constexpr int kTxClassUnread = -1;

// Prepares the class, urgency and weight factor of every chain for a node of
// the search of chain dol. The found set is overwritten. The class of a
// weighted chain of one or two liberties may be left unread: ask tx_class.
// With a list given, the chains on the board left with urgency 2 or more go
// into urgent[1..n] in chain order, at most kFoundCap - 1 of them, and n is
// answered (0 without a list).
int tx_target_pass(GoEngine& e, int dol, int urgent[] = nullptr);
// The first step of the target pass over the chains 1..n: the class of
// every chain that needs no read (2 for three or more liberties on the
// board, else 1), its first urgency by search weight and liberties and weight
// factor 1. Lists in weighted, in chain order, the chains on the board with
// search weight; returns their number.
int first_classes(GoEngine& e, int n, int weighted[]);
// Reads the class that the target pass left unread for chain c, on the
// board of the pass, leaving the found set and the point list as they stand.
int read_tx_class(GoEngine& e, int c);
// Leaves the point list, and every other part of the engine, as the safety
// test of chain d by its liberties (dol_safe_by_faces) leaves them, without
// its tiger's-mouth tests, for a pass that does not need its answer.
void list_safety_liberties(GoEngine& e, int d);
// The class of chain c at the node of the last target pass (2 safe, 0 lost,
// 1 otherwise), read now when the pass left it unread.
inline int tx_class(GoEngine& e, int c) {
  const int k = e.dol_tx_class[c];
  return k != kTxClassUnread ? k : read_tx_class(e, c);
}
// The race rules for a target of at most one liberty: urgency 100, and 200 for
// every listed one-liberty enemy when the side to move owns the target.
void matching_life_short(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                         int enemy_count, const int enemies[]);

}  // namespace tavik
