#include "shapes/w3_evaluator.h"

#include "board/board.h"

namespace tavik {

namespace {

// An empty rule slot of the W3 dispatcher.
void empty_rule_slot3(GoEngine& /*e*/, int /*colour*/, const ShapeWindow& /*w*/, MoveMap /*map*/) {}

}  // namespace

// The W3 rules of one window, in their fixed order.
void run_shape_rules3(GoEngine& e, int colour, const ShapeWindow& w, MoveMap value_map) {
  shape3_rule_1(e, colour, w, value_map);
  shape3_rule_2(e, colour, w, value_map);
  shape3_rule_3(e, colour, w, value_map);
  shape3_rule_4(e, colour, w, value_map);
  shape3_rule_5(e, colour, w, value_map);
  shape3_rule_6(e, colour, w, value_map);
  for (int k = 0; k < 3; ++k) empty_rule_slot3(e, colour, w, value_map);
}

// The W3 values of every point where colour may play.
void eval_shape_moves3(GoEngine& e, int colour, MoveMap map) {
  if (colour != 1 && colour != -1) return;
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthEdge, sp);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (!is_illegal_point(e, x, y, colour)) build_shape_window3(e, colour, x, y, sp, map);
}

}  // namespace tavik
