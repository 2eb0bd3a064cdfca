// Eye and gain figures of points for a group.
#include "board/liberty.h"
#include "board/points.h"
#include "choice/candidates.h"

namespace tavik {

namespace {

// The eye figure of an empty point: the classes of its neighbours, x 1.5
// (x 1.3 with three closed sides), 0 when an enemy stone or an own chain in
// atari without a capture touches it.
int empty_point_figure(GoEngine& e, int x, int y, int m) {
  int flag = 0, closed = 0, sum = 0;
  each_neighbour(x, y, [&](int nx, int ny) { sum += side_stone_class(e, nx, ny, m, &flag, &closed); });
  if (flag != 0) return 0;
  return static_cast<int>(static_cast<float>(sum) * (closed == 3 ? 1.3f : 1.5f));
}

}  // namespace

int side_stone_class(GoEngine& e, int x, int y, int m, int* flag, int* count) {
  if (!on_board(x, y)) {
    ++*count;
    return 3;
  }
  const int own = valid_mal(m) ? e.color_of_mal[m] : 0;
  const int c = e.pan[x][y];
  if (c == 0) return 0;
  if (c != own) {
    *flag = 1;
    return 0;
  }
  ++*count;
  const int d = e.dol_pan[x][y];
  const int libs = e.dol_face[d];
  if (libs >= 3) return 3;
  if (libs == 2 || (libs == 1 && e.dol_dansu[d][0] > 0)) return 2;
  *flag = 1;
  return 0;
}

int eye_gain_point(GoEngine& e, int x, int y, int m) {
  if (!on_board(x, y) || e.pan[x][y] != 0) return 0;
  const int v = empty_point_figure(e, x, y, m);
  e.eye_weight_map[x][y] = v;
  return v;
}

int point_side_gain(GoEngine& e, int x, int y, int m, int colour) {
  if (!on_board(x, y)) return 0;
  const int c = e.pan[x][y];
  if (c == 0) return empty_point_figure(e, x, y, m);
  const int d = e.dol_pan[x][y];
  const int libs = e.dol_face[d];
  if (c == -colour) return libs > 0 ? 7 / libs : 7;
  // An own stone: the liberties its chain could still win by extending.
  const int gain = max_face_after_move(e, d) - libs;
  return gain > 0 ? gain : 0;
}

int point_gain(GoEngine& e, int x, int y, int m, int colour) {
  int sum = 0;
  each_neighbour(x, y, [&](int nx, int ny) { sum += point_side_gain(e, nx, ny, m, colour); });
  return sum - point_side_gain(e, x, y, m, colour);
}

void gain_candidates(GoEngine& e, int m, const int xs[], const int ys[]) {
  SearchCandidateTable& t = e.search_cand;
  const int colour = valid_mal(m) ? e.color_of_mal[m] : 0;
  auto append = [&](int v, int x, int y) {
    if (t.count >= kSearchCandCap - 1) {
      debug_trace("candidate table full");
      return;
    }
    ++t.count;
    t.value[t.count] = v;
    t.x[t.count] = x;
    t.y[t.count] = y;
  };
  for (int i = 1; i <= xs[0]; ++i) {
    const int x = xs[i], y = ys[i];
    if (!on_board(x, y) || e.pan[x][y] != 0) continue;
    const int g = point_gain(e, x, y, m, colour);
    if (g >= 5) append(g, x, y);
  }
  if (t.count <= 3) append(5, 0, 0);
  sort_candidates(e, t.count, t.value, t.x, t.y);
}

}  // namespace tavik
