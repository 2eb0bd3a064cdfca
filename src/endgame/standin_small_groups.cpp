#include "endgame/standin_small_groups.h"

namespace tavik {

void eval_small_enemy_groups(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

void eval_small_own_groups(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
