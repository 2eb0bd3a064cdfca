// Helpers shared by the force-model sources; not for callers outside them.
#pragma once

#include "board/engine.h"

namespace tavik {

// The force sum of colour c: black_force_sum for +1, white_force_sum for -1.
inline FloatMap& force_sum_of(GoEngine& e, int c) {
  return c > 0 ? e.black_force_sum : e.white_force_sum;
}

// The room count plane of colour c.
inline FloatMap& trial_count_of(GoEngine& e, int c) {
  return c > 0 ? e.trial_count_black : e.trial_count_white;
}

// Whether a coordinate lies on lines 5 to 15.
constexpr bool in_middle(int v) { return v >= 5 && v <= 15; }

// The bound past which force_at halves a value, by the number of the point's
// coordinates on lines 5 to 15 (0, 1 or 2): it follows from the move number
// alone, so one set serves every point of a board.
struct ForceLimits {
  float by_middles[3];
};

// The bounds of force_at for the engine's move number.
ForceLimits force_limits(const GoEngine& e);

// force_at with the bounds of force_limits for this move.
double force_at(const GoEngine& e, int x, int y, const ForceLimits& limits);

// The bounds of force_at for every cell of a row: by whether the row lies on
// lines 5 to 15 and by run of four cells from cell 1 on.
struct ForceRowLimits {
  float v[2][5][4];
};

// The bounds of force_limits laid out for force_row.
ForceRowLimits force_row_limits(const ForceLimits& limits);

// The force values of the cells 1..20 of row x into out[1..20], each as
// force_at gives it (cell 20 lies off the board; its value is left unused).
void force_row(const GoEngine& e, int x, const ForceRowLimits& limits, float out[21]);

// Sets both force sums to 0 at every point of the board.
void clear_force_sums(GoEngine& e);

// Gives every stone its stone force and every empty point its force value.
void refresh_force_map(GoEngine& e);

// Writes the spread of a stone of colour cur_side on (x,y) into oriented_force
// and lets every stone of the re-spread list shadow it.
void spread_shadowed_by_list(GoEngine& e, int x, int y);

// Appends (x,y) to the re-spread list unless it is full; true when appended.
bool append_respread(GoEngine& e, int x, int y);

// The weight of a point for the trial measures: a corner square counts 1.3
// times, the middle of the board less in the opening.
float point_position_weight(GoEngine& e, int x, int y, float w);

// Forgets the spreads that the measure of several trial stones keeps, which
// a write of the records makes stale.
void forget_kept_spreads(GoEngine& e);

// Saves the liberty safety of every chain with stones and the safety of every chain.
void save_chain_safeties(GoEngine& e, float liberty_safeties[kDolCap], float safeties[kDolCap]);

// Puts back the safety of every chain.
void restore_chain_safeties(GoEngine& e, const float safeties[kDolCap]);

}  // namespace tavik
