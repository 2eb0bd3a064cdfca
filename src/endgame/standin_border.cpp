#include "endgame/standin_border.h"

namespace tavik {

void jip_border_moves(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
