// Stand-ins for framework services that group safety calls before their
// builders' routines are merged; see each function.
#pragma once

#include "board/engine.h"

namespace tavik {

// The best extension value of the group. Stand-in: its stored ext_value; the
// side-extension rules are not read and no move list is kept.
float mal_extension_moves(GoEngine& e, int mal, int flag);

// Scales *value down by the support of the groups linked to the group.
void surrounding_mal_pressure(GoEngine& e, int mal, float* value);

// The chain safety gained by own chains and lost by enemy chains between the
// figures other[] (other[new_dol] for the listed chains) and the current ones.
void chain_safety_change_value(GoEngine& e, int x, int y, int new_dol, int list[],
                               float other[], float* out_own, float* out_enemy);

}  // namespace tavik
