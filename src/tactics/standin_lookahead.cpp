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


}  // namespace tavik
