#include "shapes/move_comments.h"

namespace tavik {

// The comment scan of the mode over the points 2..18; only the windows of
// the mode's reference points are filled, since no rule matches elsewhere.
void move_comment_scan(GoEngine& e, int mode, MoveMap map) {
  const int side = e.cur_side;
  if (side != 1 && side != -1) return;
  StrengthPlanes sp;
  build_strength_planes(e, side, kStrengthEdge, sp);
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y)
      if (comment_reference_point(e, mode, x, y)) comment_window_symmetries(e, mode, x, y, sp, map);
}

// Mode 0: the last-move and previous-move rules; mode 1: the chosen-move rules.
void comment_rules_dispatch(GoEngine& e, int mode, const ShapeWindow& w, MoveMap map) {
  if (mode == 0) {
    last_move_comment_rules(e, w);
    previous_move_comment_rules(e, w);
  } else {
    chosen_move_comment_rules(e, w);
  }
  for (int k = 0; k < 5; ++k) comment_rule_hook(e, mode, w, map);
}

// An empty slot for further comment rules.
void comment_rule_hook(GoEngine& /*e*/, int /*mode*/, const ShapeWindow& /*w*/, MoveMap /*map*/) {}

// The area code of group m from the points its zone marks.
int group_kind_code(GoEngine& e, int m) {
  const auto& z = e.mal_ptr(m)->zone;
  const auto marks = [&](int x, int y) { return z[x][y] > 0; };
  if (marks(2, 2)) return 1;
  if (marks(18, 2)) return 3;
  if (marks(2, 18)) return 7;
  if (marks(18, 18)) return 9;
  if (marks(7, 2) || marks(10, 2) || marks(13, 2)) return 2;
  if (marks(2, 7) || marks(2, 10) || marks(2, 13)) return 4;
  if (marks(18, 7) || marks(18, 10) || marks(18, 13)) return 6;
  if (marks(7, 18) || marks(10, 18) || marks(13, 18)) return 8;
  return 5;
}

}  // namespace tavik
