#include "joseki/pattern.h"

namespace tavik {

// An empty wide corner: the 4-3 and the 4-4 point, 17.7 each.
void joseki_empty_corner(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& /*board*/) {
  append_candidate(e, values, xs, ys, 17.7f, 4, 3);
  append_candidate(e, values, xs, ys, 17.7f, 4, 4);
}

// An empty 7x7 corner with an empty 3-3 point: the 3-3 point, 1.0.
void joseki33_7x7_rule_0(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& /*board*/) {
  append_candidate(e, values, xs, ys, 1.0f, 3, 3);
}

}  // namespace tavik
