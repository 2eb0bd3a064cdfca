#include "shapes/recorders.h"

#include "board/queries.h"
#include "links/cut_tests.h"

namespace tavik {

namespace {

// Whether (x,y) is a point of the map.
bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// The cell takes v, truncated, when v is strictly above it.
void keep_larger(MoveMap map, int x, int y, float v) {
  if (v > static_cast<float>(map[x][y])) map[x][y] = static_cast<int>(v);
}

}  // namespace

// Records value x coef, raised during a cut follow-up.
void record_move_value(GoEngine& e, float value, int x, int y, MoveMap map, float coef) {
  if (!on_board(x, y)) return;
  float v = value * coef;
  if (e.cut_followup_flag == 1 && v >= 100.0f) {
    const float raised = 100.0f * e.trial_move_value[x][y] + v;
    e.found_count = 0;
    side_dol_cross(e, e.cur_side, x, y);
    v = e.found_count >= 2 ? raised : 0.8f * raised;
  }
  keep_larger(map, x, y, v);
}

// Records value x coef for colour c, damped in an empty triangle.
void record_move_value_shaped(GoEngine& e, float value, int c, int x, int y, MoveMap map, float coef) {
  if (!on_board(x, y)) return;
  float v = value * coef;
  const int own4 = c == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y];
  const int other4 = c == 1 ? e.strong4_white[x][y] : e.strong4_black[x][y];
  // A stone that closes three strong own neighbours against one enemy is good shape.
  if (!(own4 >= 3 && other4 == 1) && count_empty_triangles(e, x, y, c) >= 1) {
    const int kb = count_safe_cross(e, x, y, 1);
    const int kw = count_safe_cross(e, x, y, -1);
    if ((kb >= 2 && kw >= 1) || (kb >= 1 && kw >= 2)) {
      e.found_count = 0;
      side_dol_cross(e, -c, x, y);
      float m = 1.0f;
      for (int k = 1; k <= e.found_count; ++k) {
        const float s = e.dol_ptr(e.found_list[k])->safety;
        if (s < m) m = s;
      }
      if (m > 0.99f)
        v = 0.8f * v;
      else if (m > 0.975f)
        v = 0.87f * v;
      else
        v = 0.95f * v;
    } else {
      v = 0.7f * v;
    }
  }
  keep_larger(map, x, y, v);
}

// The weight of a cut between d and f by d's link towards f.
double link_factor(GoEngine& e, int d, int f) {
  const float l = dol_link_at(e, d, f);
  if (l > 0.9f) return 0.0;
  if (l <= 0.4f) return 1.0;
  return 2.0 * (0.9 - l);
}

}  // namespace tavik
