#include "endgame/standin_side_extensions.h"

namespace tavik {

void eval_side_extensions(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
