#include "endgame/standin_weak_groups.h"

namespace tavik {

void attack_enemy_mal(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

void weak_mal_value(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
