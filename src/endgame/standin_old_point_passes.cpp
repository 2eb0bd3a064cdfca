// Stand-in for the older quiet-point pass: neutral, adds nothing.
#include "endgame/standin_old_point_passes.h"

namespace tavik {

// Adds the values of quiet empty points into map; the stand-in adds nothing.
void eval_quiet_points_old(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
