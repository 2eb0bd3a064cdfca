#include "shapes/standin_cut_rules.h"

namespace tavik {

// The cutting shapes of one window; the stand-in matches none.
void cut_shape_rule(GoEngine& /*e*/, int /*colour*/, const ShapeWindow& /*w*/, MoveMap /*map*/,
                    MoveMap /*other_map*/) {}

// The cut-defending shapes of one window; the stand-in matches none.
void cut_defence_rule(GoEngine& /*e*/, int /*colour*/, const ShapeWindow& /*w*/, MoveMap /*map*/,
                      MoveMap /*other_map*/) {}

}  // namespace tavik
