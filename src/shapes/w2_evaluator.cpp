#include "shapes/w2_evaluator.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "choice/candidates.h"
#include "shapes/point_copy.h"
#include "shapes/window.h"

namespace tavik {

namespace {

// The groups around one stone whose safety a local entry raises, with the
// safeties they had; room for every group the found set can hold.
struct RaisedGroups {
  int count = 0;
  int id[kFoundCap];
  float saf[kFoundCap];
};

// Lists the groups of the colour on (x,y) around it and raises each safety
// below 0.6 by the share f of its distance to 0.6.
void raise_groups_near(GoEngine& e, int x, int y, float f, RaisedGroups& g) {
  e.found_count = 0;
  side_mal_jump(e, e.pan[x][y], x, y);
  g.count = 0;
  for (int k = 1; k <= e.found_count && g.count < kFoundCap - 1; ++k) {
    const int m = e.found_list[k];
    if (m < 1 || m >= kMalCap) continue;
    g.id[++g.count] = m;
    g.saf[g.count] = e.mal_ptr(m)->saf;
  }
  for (int k = 1; k <= g.count; ++k) {
    float& s = e.mal_ptr(g.id[k])->saf;
    if (s < 0.6f) s = s + (0.6f - s) * f;
  }
}

// Writes the saved safeties back.
void restore_groups(GoEngine& e, const RaisedGroups& g) {
  for (int k = 1; k <= g.count; ++k) e.mal_ptr(g.id[k])->saf = g.saf[k];
}

// Runs the W2 windows of colour at the points of the face list into a fresh
// map and lists the best of them: the leading entries of 3.0 and more.
void list_shape_moves(GoEngine& e, int colour, int xs[], int ys[], float values[]) {
  // The rules' reading reuses the face list: the points are kept apart.
  int px[kPointListCap], py[kPointListCap];
  const int n = copy_point_list(e, px, py);
  MoveMap local = {};
  if (colour == 1 || colour == -1) {
    StrengthPlanes sp;
    build_strength_planes(e, colour, kStrengthW2, sp);
    for (int i = 1; i <= n; ++i) build_shape_window2(e, colour, px[i], py[i], sp, local);
  }
  const int filled = take_top_candidates_float(e, local, values, xs, ys);
  const int first = filled < 20 ? filled : 20;
  int count = 0;
  while (count < first && values[count + 1] >= 3.0f) ++count;
  xs[0] = count;
  values[0] = count >= 1 ? values[1] : 0.0f;
}

}  // namespace

// The W2 values of every point where colour may play.
void eval_shape_moves2(GoEngine& e, int colour, MoveMap map) {
  if (colour != 1 && colour != -1) return;
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthW2, sp);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (!is_illegal_point(e, x, y, colour)) build_shape_window2(e, colour, x, y, sp, map);
}

// The best W2 moves around the chain on (x,y), the groups beside it a little safer meanwhile.
void shape_moves_near_chain(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]) {
  RaisedGroups g;
  raise_groups_near(e, x, y, 0.16f, g);
  collect_dol_faces2(e, e.dol_pan[x][y]);
  add_faces_squares(e, x, y);
  list_shape_moves(e, colour, xs, ys, values);
  restore_groups(e, g);
}

// The best W2 moves around the chain on (x1,y1) and the point (x2,y2).
void shape_moves_near_two(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int xs[], int ys[],
                          float values[]) {
  RaisedGroups first, second;
  raise_groups_near(e, x1, y1, 0.1f, first);
  raise_groups_near(e, x2, y2, 0.1f, second);
  e.point_list.count = 0;
  collect_dol_faces2(e, e.dol_pan[x1][y1]);
  add_faces_squares(e, x1, y1);
  add_point_faces2(e, x2, y2);
  list_shape_moves(e, colour, xs, ys, values);
  // A group raised twice gets back what it had before either raise.
  restore_groups(e, second);
  restore_groups(e, first);
}

// The best W2 moves at the empty neighbours of the stone on (x,y).
void shape_moves_near_point(GoEngine& e, int x, int y, int colour, int xs[], int ys[], float values[]) {
  RaisedGroups g;
  raise_groups_near(e, x, y, 0.1f, g);
  e.point_list.count = 0;
  add_point_faces(e, x, y);
  list_shape_moves(e, colour, xs, ys, values);
  restore_groups(e, g);
}

}  // namespace tavik
