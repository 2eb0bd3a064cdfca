// The final group safety: weak groups are raised by what surrounds them
// (weak enemy groups they can attack, a ko stone, an escape, a dead enemy
// chain), and the raise is kept in the group record.
#pragma once

#include <cstdint>
#include <cstring>

#include "board/engine.h"

namespace tavik {

// Raises every weak group against one snapshot of all safeties, then seeds
// each chain's group safety for the next think.
void final_mal_safety_pass(GoEngine& e);

// out := the group's final safety against the snapshot; writes its raise
// (saf_penalty) and whether a dead enemy chain raised it.
void final_make_mal_safety(GoEngine& e, int mal, float snapshot[], float* out);

// The capturing-race liberty scores of the groups (mal_neighbour_dol_check)
// on one board, each with what its reading left in the found set and the face
// list, kept while the board, the chains, their statuses and the groups'
// chain lists stand still (the trial raises of one move-safety evaluation).
struct NeighbourScores {
  static constexpr int kFound = 16;   // a reading that left more found ids keeps no entry
  static constexpr int kPoints = 24;  // nor one that left a longer face list
  std::uint8_t known[kMalCap];        // 1: the group's entry holds
  int score[kMalCap];
  std::int16_t found[kMalCap][kFound + 1];      // count, then the found set
  std::int8_t points[kMalCap][2 * kPoints + 1];  // count (-1: the reading listed none), then x and y

  // Forgets every entry.
  void clear() { std::memset(known, 0, sizeof known); }
};

// The group's capturing-race liberty score (mal_neighbour_dol_check), kept
// in scores at its first reading; a kept score puts back the found set and
// the face list entries that its reading left.
int mal_neighbour_score(GoEngine& e, int mal, NeighbourScores& scores);

// The raise that the final pass would give the group on the current (trial) board.
double final_make_mal_safety_trial(GoEngine& e, int mal, float snapshot[]);
// The same raise, the groups' liberty scores read through the kept ones.
double final_make_mal_safety_trial(GoEngine& e, int mal, float snapshot[], NeighbourScores& scores);

// How much a chain in danger gains from escaping through its saving moves (0..0.15).
double dol_escape_value(GoEngine& e, int dol);

// Whether a stone of the chain crosscuts two enemy groups against a safe chain of its own.
bool dol_safe_crosscut(GoEngine& e, int dol);

}  // namespace tavik
