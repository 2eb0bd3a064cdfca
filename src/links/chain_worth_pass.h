// The two worth figures of every chain, dol_value and dol_value2, in points:
// the full pass of the position analysis and the fast pass in between.
#pragma once

#include "board/engine.h"

namespace tavik {

// Recomputes both worth figures of every chain; full also weighs the groups around.
void update_dol_values(GoEngine& e, int full);
// The full pass.
void update_dol_values_full(GoEngine& e);
// The fast pass: dol_value2 keeps what it holds.
void update_dol_values_fast(GoEngine& e);
// How alive the listed groups (count in entry 0) are, 0..1, from the best eye
// space and extension among them.
float group_life_factor(GoEngine& e, int list[]);
// 1 when a single stone of two or fewer liberties is sheltered by a friendly
// chain of three or more effective liberties in a fixed shape, else 0.
int single_stone_shelter(GoEngine& e, int dol);

}  // namespace tavik
