#include "tactics/standin_lookahead.h"

namespace tavik {
namespace {

// The trial value of the stone on (x,y) for the side to move: its own value,
// minus the opponent's value for an opponent stone, 0 for an empty point.
double stone_trial_value(const GoEngine& e, int x, int y) {
  if (x < 1 || x > 19 || y < 1 || y > 19) return 0.0;
  if (e.pan[x][y] == e.cur_side) return e.trial_move_value[x][y];
  if (e.pan[x][y] == -e.cur_side) return -e.trial_move_value_opp[x][y];
  return 0.0;
}

// Two territory values together: a soft sum when they have the same sign.
double combine(double u, double w) {
  if (u > 0 && w > 0) return u > w ? u + w * 0.5 : w + u * 0.5;
  if (u < 0 && w < 0) return u < w ? u + w * 0.5 : w + u * 0.5;
  return u + w;
}

}  // namespace

// The signed territory value for colour of the stones on up to three points ((0,0) adds nothing).
float jip_ft(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int colour, float weight) {
  const double v = combine(combine(stone_trial_value(e, x1, y1), stone_trial_value(e, x2, y2)),
                           stone_trial_value(e, x3, y3));
  const double r = v * weight * 0.7;
  return static_cast<float>(e.cur_side == colour ? r : -r);
}

}  // namespace tavik
