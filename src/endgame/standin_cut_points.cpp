#include "endgame/standin_cut_points.h"

namespace tavik {

void cut_point_pass(GoEngine& /*e*/, MoveMap /*map*/) {}

}  // namespace tavik
