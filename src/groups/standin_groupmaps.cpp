#include "groups/standin_groupmaps.h"

#include "board/points.h"

namespace tavik {

// The defence value of (x,y) for the group of colour c: -10 occupied, else 2.
int dkhjrsa(GoEngine& e, int /*mal*/, int x, int y, int /*c*/) { return empty_point(e, x, y) ? 2 : -10; }

// The attack value of (x,y) against the group: -10 occupied, else 2.
int eye_point_trial_value(GoEngine& e, int /*mal*/, int x, int y, int /*a*/) {
  return empty_point(e, x, y) ? 2 : -10;
}

}  // namespace tavik
