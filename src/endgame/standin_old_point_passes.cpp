// Stand-in for the older cut and quiet-point passes: neutral, adds nothing.
#include "endgame/standin_old_point_passes.h"

namespace tavik {

// Merges the cut and connection values near the edges into map; the stand-in adds nothing.
void cut_point_pass(GoEngine& /*e*/, MoveMap /*map*/) {}

// Adds the values of quiet empty points into map; the stand-in adds nothing.
void eval_quiet_points_old(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
