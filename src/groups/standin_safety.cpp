#include "groups/standin_safety.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {





// The group's attack value on the trial board (stand-in: 0).
float mal_attack_value2(GoEngine& /*e*/, int /*mal*/, int /*x*/, int /*y*/) { return 0.0f; }

// May lower the examined candidate's recheck factor (stand-in: unchanged).
void weak_dol_liberty_factor(GoEngine& /*e*/, int /*dol*/) {}

// The enemy chains around the chain: 0 for none, else those next to it plus 1.
int dol_enemy_count(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  const int first = e.found_count;
  dol_side_enemy_diag(e, dol);
  return e.found_count == 0 ? 0 : first + 1;
}

}  // namespace tavik
