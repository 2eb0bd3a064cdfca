#include "endgame/side_values.h"

#include <cstdlib>

#include "board/queries.h"

namespace tavik {
namespace {

// The board cell of (along, across) for a walk along x (axis_x) or along y.
struct Axis {
  bool along_x;
  int x(int a, int c) const { return along_x ? a : c; }
  int y(int a, int c) const { return along_x ? c : a; }
};

// The stone on a cell, 0 beyond the padded border.
int stone_at(const GoEngine& e, int x, int y) {
  // Looking two points ahead or behind can leave even the padded array, for example to -1 from
  // column 1, so the range is tested before indexing.
  if (x < 0 || x > 20 || y < 0 || y > 20) return 0;
  return e.pan[x][y];
}

bool on_board(int v) { return v >= 1 && v <= 19; }

// Whether the blocker's stone at (a, c) stands in the way of the walk (see the header).
bool undercut_ok(GoEngine& e, Axis ax, int s, int a, int c, int blocker) {
  if (c <= 3 || c >= 17) return true;
  if (c >= 6 && c <= 14) return false;
  const int w = -blocker;
  const bool low_edge = c <= 10;
  // W on the point of along coordinate a2, line l2 of the stone's own edge.
  auto W = [&](int a2, int l2) {
    const int c2 = low_edge ? l2 : 20 - l2;
    return stone_at(e, ax.x(a2, c2), ax.y(a2, c2)) == w;
  };
  // b1 and b2 lie behind the stone, where the walk comes from, f1 and f2 ahead of it.
  const int b1 = a - s, b2 = a - 2 * s, f1 = a + s, f2 = a + 2 * s;
  const bool room_ahead = on_board(f2);
  const bool room_behind = on_board(b2);
  const int l = low_edge ? c : 20 - c;
  if (l == 4) {
    if (W(a, 3)) return false;
    if (W(b1, 3)) {
      if (W(a, 2) || W(f1, 3) || W(f1, 2)) return false;
      if (!room_ahead) return true;
      return !W(f2, 2);
    }
    if (!room_behind) return true;
    if (!W(b2, 3)) return true;
    return !W(a, 2);
  }
  // line 5
  if (W(a, 4) || W(a, 3)) return false;
  if (W(b1, 4)) {
    if (W(f1, 4) || W(f1, 3)) return false;
    if (!room_ahead) return true;
    return !(W(f2, 4) || W(f2, 3));
  }
  if (room_behind && W(b2, 4)) return !(W(f1, 4) || W(f1, 3));
  if (room_behind && W(b2, 3)) return !(W(f1, 4) || W(f1, 3) || W(a, 2) || W(f1, 2));
  if (!W(b1, 3)) return true;
  if (W(f1, 3) || W(f1, 4)) return false;
  if (room_ahead && W(f2, 3)) return false;
  if (W(a, 2) || W(f1, 2)) return false;
  if (!room_ahead) return true;
  return !W(f2, 2);
}

// Whether the walk ends at (a, c) (see the header).
bool blocked(GoEngine& e, Axis ax, int s, int a, int c, int blocker) {
  const int w = -blocker;
  e.found_count = 0;
  auto consider = [&](int qa, int qc) {
    const int qx = ax.x(qa, qc), qy = ax.y(qa, qc);
    // The colour test also guards the mal_pan index, since a cell outside the padded board reads 0
    // and never equals the blocker.
    if (stone_at(e, qx, qy) != blocker) return;
    if (!undercut_ok(e, ax, s, qa, qc, blocker)) return;
    add_found_id(e, e.mal_pan[qx][qy]);
  };
  auto empty = [&](int qa, int qc) { return stone_at(e, ax.x(qa, qc), ax.y(qa, qc)) == 0; };
  const int px = ax.x(a, c), py = ax.y(a, c);
  const int here = e.pan[px][py];
  // An empty point on the fourth line, with no strong stones around and hardly any force for the
  // walker, ends the walk without a blocking stone.
  if (here == 0 && e.strong8_both[px][py] == 0 && (c == 4 || c == 16) && w * e.force_map[px][py] < 0.15f)
    return true;
  if (here == blocker) consider(a, c);
  // The walker's own stone keeps the point open before the neighbours are looked at.
  if (here == w) return false;
  const int a1 = a + s, a2 = a + 2 * s;
  if (on_board(a2) && empty(a1, c)) {
    // A stone two steps ahead counts only if the points between are empty. The same cell may be
    // offered twice, which does no harm because the final loop only asks whether some group
    // qualifies.
    if (c <= 18 && empty(a1, c + 1)) consider(a2, c), consider(a2, c + 1);
    if (c >= 2 && empty(a1, c - 1)) consider(a2, c), consider(a2, c - 1);
  }
  if (c <= 17 && empty(a1, c + 1) && empty(a, c + 1)) consider(a1, c + 2);
  if (c >= 3 && empty(a1, c - 1) && empty(a, c - 1)) consider(a1, c - 2);
  consider(a1, c);
  // A diagonal stone counts if at least one of the two points joining it to (a, c) is empty.
  if (empty(a1, c) || empty(a, c + 1)) consider(a1, c + 1);
  if (empty(a1, c) || empty(a, c - 1)) consider(a1, c - 1);
  consider(a, c + 1);
  consider(a, c - 1);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.mal_ptr(e.found_list[i])->saf > 0.1f) return true;
  return false;
}

// The board point of (a, l) on the edge.
void edge_point(Edge edge, int a, int l, int* x, int* y) {
  switch (edge) {
    case Edge::kY1: *x = a, *y = l; break;
    case Edge::kY19: *x = a, *y = 20 - l; break;
    case Edge::kX1: *x = l, *y = a; break;
    case Edge::kX19: *x = 20 - l, *y = a; break;
  }
}

}  // namespace

float side_point_value(GoEngine& e, int x, int y, int colour) {
  const float f = static_cast<float>(colour) * e.force_map[x][y];
  if (f > 0.8f) return 1.0f;
  // The factor 1.25 reaches 1.0 at f = 0.8, so the value does not jump at the limit above. With f
  // = 0.4 and n = 6 the terms are 0.5 and 0.4, giving 0.5.
  const float p = f > 0 ? 1.25f * f : 0.0f;
  const float n = colour == 1 ? e.trial_count_black[x][y] : e.trial_count_white[x][y];
  if (n > 15) return 1.0f;
  const float q = 0.0667f * n;
  return p > q ? p : q;
}

double side_ext_value(GoEngine& e, Edge edge, int s, int start, int colour) {
  const int w = colour;
  const int b = -colour;
  const Axis ax{edge == Edge::kY1 || edge == Edge::kY19};
  e.found_count = 0;
  float sum = 0.0f;
  // Weak enemy groups near the start.
  for (int k = 0; k <= 2; ++k) {
    const int a = start + k * s;
    if (!on_board(a)) continue;
    int x = 0, y = 0;
    edge_point(edge, a, 2, &x, &y);
    if (e.pan[x][y] == w) break;
    if (on_board(a + s)) side_mal_jump(e, b, x, y);
  }
  for (int i = 1; i <= e.found_count; ++i) {
    const MalRecord* g = e.mal_ptr(e.found_list[i]);
    float z = g->size_weight;
    if (z > 15) z = 15 + (z - 15) * 0.5f;
    if (z > 25) z = 25;
    // Safety 0.05 and size_weight 25 give z = 20 and add 10 * 0.10 * 20 = 20, which the damping
    // below reduces to 15.
    if (g->saf < 0.15f) sum += 10 * (0.15f - g->saf) * z;
  }
  if (sum > 10) sum = 10 + (sum - 10) * 0.5f;
  if (sum > 20) sum = 20;
  // Start clamp.
  if ((s > 0 && start >= 20) || (s < 0 && start <= 0)) return 0.0;
  if (s > 0 && start <= 0) start = 1;
  if (s < 0 && start >= 20) start = 19;
  const int last = s > 0 ? 19 : 1;
  float limit = 4;
  for (int a = start;; a += s) {
    float line_sum = 0.0f;
    int f = 3;
    for (int l = 1; l <= 4; ++l) {
      int x = 0, y = 0;
      edge_point(edge, a, l, &x, &y);
      const int c = ax.along_x ? y : x;
      if (blocked(e, ax, s, a, c, b)) return static_cast<double>(sum) * 1.2;
      if (e.pan[x][y] != 0) {
        f = l - 2;
        break;
      }
      const float v = side_point_value(e, x, y, w);
      line_sum += l == 1 ? v * 0.35f : v;
    }
    if (f < limit) limit = static_cast<float>(f);
    const float factor = limit > 1.0f ? 1.0f : 0.6f;
    if (limit < 0.1f) break;
    const int d = std::abs(a - start);
    // Columns fade with distance. A fully open column has line_sum 3.35 and adds 4.02 at the
    // start, where it is halved, and 6.7 one step on.
    const float column = 2.0f * 6.0f / static_cast<float>(d + 5) * factor * line_sum;
    sum += d == 0 ? column * 0.5f : column;
    if (a == last) break;
  }
  return static_cast<double>(sum) * 1.2;
}

double side_ext_value_y1_up(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kY1, 1, start, colour); }
double side_ext_value_y1_down(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kY1, -1, start, colour); }
double side_ext_value_y19_up(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kY19, 1, start, colour); }
double side_ext_value_y19_down(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kY19, -1, start, colour); }
double side_ext_value_x1_up(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kX1, 1, start, colour); }
double side_ext_value_x1_down(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kX1, -1, start, colour); }
double side_ext_value_x19_up(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kX19, 1, start, colour); }
double side_ext_value_x19_down(GoEngine& e, int start, int colour) { return side_ext_value(e, Edge::kX19, -1, start, colour); }

bool side_blocked_x_up(GoEngine& e, int x, int y, int blocker) { return blocked(e, Axis{true}, 1, x, y, blocker); }
bool side_blocked_x_down(GoEngine& e, int x, int y, int blocker) { return blocked(e, Axis{true}, -1, x, y, blocker); }
// The y walks swap their arguments because blocked and undercut_ok take the along coordinate
// first.
bool side_blocked_y_up(GoEngine& e, int x, int y, int blocker) { return blocked(e, Axis{false}, 1, y, x, blocker); }
bool side_blocked_y_down(GoEngine& e, int x, int y, int blocker) { return blocked(e, Axis{false}, -1, y, x, blocker); }

bool side_undercut_ok_x_up(GoEngine& e, int x, int y, int blocker) { return undercut_ok(e, Axis{true}, 1, x, y, blocker); }
bool side_undercut_ok_x_down(GoEngine& e, int x, int y, int blocker) { return undercut_ok(e, Axis{true}, -1, x, y, blocker); }
bool side_undercut_ok_y_up(GoEngine& e, int x, int y, int blocker) { return undercut_ok(e, Axis{false}, 1, y, x, blocker); }
bool side_undercut_ok_y_down(GoEngine& e, int x, int y, int blocker) { return undercut_ok(e, Axis{false}, -1, y, x, blocker); }

}  // namespace tavik
