// Stand-in for the move-value recorder of the local shape rules.
#include "shapes/standin_eyes.h"

namespace tavik {

// Records value x coef at (x,y) in the map when it exceeds what the cell holds.
// Stand-in: the shape value mode of the shape rules does not exist yet, so
// the raise by the trial move value in that mode is not made.
void record_move_value(GoEngine& /*e*/, float value, int x, int y, MoveMap map, float coef) {
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  const float v = value * coef;
  if (static_cast<float>(map[x][y]) < v) map[x][y] = static_cast<int>(v);
}

}  // namespace tavik
