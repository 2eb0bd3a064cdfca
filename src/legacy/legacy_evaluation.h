// The whole-board evaluation of the older document: dead chains, capturing
// races, owner marks and the count, seen from the work area's colour word.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Counts the board: dead marks, owner marks, totals, margin and the result.
// Mode 0 judges during play; mode 1 also takes the chain values from the
// final dead marks; mode 2 counts a finished game with the dead marks as
// they stand and the empty regions by their bordering colours.
void legacy_evaluate_board(LegacyGoDoc& d, int mode);

// The values of one evaluation, kept nowhere after it.
struct LegacyEvaluation {
  int mode = 0;
  int stone_count = 0;
  float chain_value[kLegacyChainIds + 1] = {};
  float support_backup[kLegacyGroupIds + 1] = {};
  float strength_backup[kLegacyChainIds + 1] = {};
  float stage_factor = 0.0f;
  float black_points = 0.0f;
  float white_points = 0.0f;
};

// Shifts the support of the group that matters most: up for the side the
// evaluation works for, down for the other.
void legacy_shift_urgent_group(LegacyGoDoc& d);
// How far the game has come toward its end, 0..1, from the move number and
// the weakness of the groups.
float legacy_stage_factor(const LegacyGoDoc& d, int mode);
// The capturing races between weak chains, played out on the work area and
// taken back; the dead marks follow the winners.
void legacy_capturing_races(LegacyGoDoc& d);
// Dead chains beside larger dead enemy groups come alive.
void legacy_revive_beside_dead_groups(LegacyGoDoc& d);
// Near the end of the game, small weak groups beside strong enemies are dead.
void legacy_small_groups_dead(LegacyGoDoc& d);
// The owner mark of every point and the two point sums.
void legacy_mark_owners(LegacyGoDoc& d, LegacyEvaluation& ev);
// Points the opponent can still break into, dead stones, enclosed points,
// the totals, the region count, neutral points, the margin and the result.
void legacy_finish_count(LegacyGoDoc& d, LegacyEvaluation& ev);

}  // namespace tavik
