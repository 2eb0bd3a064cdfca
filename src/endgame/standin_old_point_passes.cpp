// Stand-in for the older quiet-point, side-cut, point-rule and third-line passes: neutral, adds nothing.
#include "endgame/standin_old_point_passes.h"

namespace tavik {

// Adds the values of quiet empty points into map; the stand-in adds nothing.
void eval_quiet_points_old(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

// Adds the values of cuts along the second and third lines beside short enemy chains; the stand-in adds nothing.
void side_cut_values_old(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

// Runs the older point rules at every empty inner point into map; the stand-in adds nothing.
void eval_point_rules_old(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

// Adds contact values under lone enemy third-line stones near safe own chains; the stand-in adds nothing.
void third_line_contact_values(GoEngine& /*e*/, MoveMap /*map*/, float /*weight*/) {}

}  // namespace tavik
