// The territory-gain map: how a stone of the side to move changes the
// diagonal grip of each colour on the points around it, less what it costs
// where it presses on an own point that is nearly enclosed already.
#include "board/core.h"
#include "board/points.h"
#include "links/pair_links.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// The four diagonal steps in the order of the grip counts.
constexpr int kDiagX[4] = {-1, -1, 1, 1};
constexpr int kDiagY[4] = {-1, 1, -1, 1};

// A grip count as a level: 2 from 4, 1 at exactly 3, else 0.
int grip_level(int count) { return count >= 4 ? 2 : count == 3 ? 1 : 0; }

// The safety of the group of the stone on (x,y).
float point_group_saf(const GoEngine& e, int x, int y) { return e.mal_ptr(e.mal_pan[x][y])->saf; }

// Whether a neighbour of (x,y) is a stone of colour c in a group safer than 0.4.
bool next_to_safe_stone(const GoEngine& e, int x, int y, int c) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    found = found || (on_board(nx, ny) && e.pan[nx][ny] == c && point_group_saf(e, nx, ny) > 0.4f);
  });
  return found;
}

// Whether the map point value v is at least 160 in colour c's favour.
bool strongly_held(int v, int c) { return c > 0 ? v >= 160 : v <= -160; }

}  // namespace

// Adds what the diagonal point (x,y) gives to the grip counts of both colours.
void yose_diag_count(GoEngine& e, int x, int y, int* black_count, int* white_count) {
  const int p = e.pan[x][y];
  if (p == 0) {
    if (next_to_safe_stone(e, x, y, 1)) *black_count += 1;
    if (next_to_safe_stone(e, x, y, -1)) *white_count += 1;
    return;
  }
  int* own = p > 0 ? black_count : white_count;
  int* other = p > 0 ? white_count : black_count;
  const float s = point_group_saf(e, x, y);
  if (s > 0.4f) {
    *own += 2;
  } else if (s > 0.2f) {
    *own += 1;
  } else if (s < 0.05f) {
    *other += 2;  // a dead stone holds the point for the other colour
  }
}

// False when two well-connected chains of colour flank a strong enemy stone diagonal to (x,y).
bool yose_point_open(GoEngine& e, int x, int y, int colour, MoveMap value_map) {
  const int c = colour;
  int listed[5];
  bool marked[5] = {};
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kStepX[i], ny = y + kStepY[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] == 0) continue;
    const int d = e.dol_pan[nx][ny];
    if (e.pan[nx][ny] == -c) {
      if (e.dol_ptr(d)->safety > 0.8f) return true;
      continue;
    }
    if (!list_holds(listed, n, d) && n < 4) listed[++n] = d;
  }
  for (int k = 1; k <= n; ++k) {
    const int d = listed[k];
    if (e.dol_ptr(d)->safety <= 0.9f) continue;
    e.point_list.count = 0;
    find_dol_free_side_point(e, d, e.dol_face[d]);
    for (int i = 1; i <= e.point_list.count && i < kPointListCap; ++i) {
      const int lx = e.point_list.x[i], ly = e.point_list.y[i];
      if ((lx == x && ly == y) || !strongly_held(value_map[lx][ly], c)) continue;
      const bool adjacent = (lx == x && (ly == y + 1 || ly == y - 1)) || (ly == y && (lx == x + 1 || lx == x - 1));
      const int free_sides = 4 - e.strong4_both[lx][ly] - (lx == 1 || lx == 19 || ly == 1 || ly == 19 ? 1 : 0);
      if (!adjacent || free_sides >= 2) {
        marked[k] = true;
        break;
      }
    }
  }
  const int dx[4] = {1, -1, 1, -1}, dy[4] = {1, 1, -1, -1};
  for (int i = 0; i < 4; ++i) {
    const int px = x + dx[i], py = y + dy[i];
    if (!on_board(px, py) || e.pan[px][py] != -c || e.dol_ptr(e.dol_pan[px][py])->safety <= 0.6f) continue;
    int count = 0;
    const int between[2][2] = {{px, y}, {x, py}};
    for (const auto& b : between) {
      if (e.pan[b[0]][b[1]] != c) continue;
      const int d = e.dol_pan[b[0]][b[1]];
      for (int k = 1; k <= n; ++k)
        if (listed[k] == d && marked[k]) ++count;
    }
    if (count == 2) return false;
  }
  return true;
}

// The grip that white and black hold on the empty point (x,y).
void yose_point_levels(GoEngine& e, int x, int y, int* white_grip, int* black_grip, MoveMap value_map) {
  const int edge = 2 * ((x == 1 || x == 19) + (y == 1 || y == 19));
  int black = edge, white = edge;
  for (int i = 0; i < 4; ++i) {
    const int px = x + kDiagX[i], py = y + kDiagY[i];
    if (on_board(px, py)) yose_diag_count(e, px, py, &black, &white);
  }
  if (!yose_point_open(e, x, y, 1, value_map)) white -= 2;
  if (!yose_point_open(e, x, y, -1, value_map)) black -= 2;
  *white_grip = grip_level(white);
  *black_grip = grip_level(black);
}

// Lowers the map at (x,y) when the stone there would press on its nearly enclosed neighbour (nx,ny).
void yose_fill_penalty(GoEngine& e, int x, int y, int nx, int ny, int white_grip, int black_grip,
                       MoveMap value_map, MoveMap map) {
  const int c = e.cur_side;
  const int k = (c > 0 ? e.strong4_black[nx][ny] : e.strong4_white[nx][ny]) +
                (nx == 1 || nx == 19 || ny == 1 || ny == 19 ? 1 : 0);
  if (k < 3) return;
  const int v = value_map[nx][ny];
  if (c > 0 && v >= 0) {
    const int d = 200 - v;
    if (white_grip == 2) map[x][y] = map[x][y] - d;
    if (white_grip == 1) map[x][y] = static_cast<int>(map[x][y] - d * 0.5f);
  } else if (c < 0 && v <= 0) {
    const int d = v + 200;
    if (black_grip == 2) map[x][y] = map[x][y] - d;
    if (black_grip == 1) map[x][y] = static_cast<int>(map[x][y] - d * 0.5f);
  }
}

// The grip that the trial stone wins at the diagonal point (x,y), against its old levels.
float yose_diag_gain(GoEngine& e, int x, int y, int old_white_grip, int old_black_grip, MoveMap value_map) {
  int a1 = 0, b1 = 0;
  yose_point_levels(e, x, y, &a1, &b1, value_map);
  const int a0 = old_white_grip, b0 = old_black_grip;
  const float v = static_cast<float>(value_map[x][y]);
  float g = 0.0f;
  if (e.cur_side > 0) {
    if (v <= -1 && b1 >= 1) {
      if (b1 == 2 && b0 == 1) g = -0.5f * v;
      if (b1 == 2 && b0 == 0) g = -v;
      if (b1 == 1 && b0 == 0) g = -0.3f * v;
    }
    if (a1 <= 1 && v >= 0 && a0 - a1 >= 1) g += (v + 100) * (a0 - a1) * 0.5f;
  } else {
    if (v >= 1 && a1 >= 1) {
      if (a1 == 2 && a0 == 1) g = 0.5f * v;
      if (a1 == 2 && a0 == 0) g = v;
      if (a1 == 1 && a0 == 0) g = 0.3f * v;
    }
    if (b1 <= 1 && v <= 0 && b0 - b1 >= 1) g -= (v - 100) * (b0 - b1) * 0.5f;
  }
  return g;
}

// Adds to the map how a stone of the side to move changes the diagonal grip around every empty point.
void yose_gain_map(GoEngine& e, MoveMap map) {
  const int c = e.cur_side;
  MoveMap black_marks = {}, white_marks = {}, values = {}, white_grips = {}, black_grips = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int p = e.pan[x][y];
      if (p == 0) continue;
      const float s = point_group_saf(e, x, y);
      spread_jip_mark(e, x, y, s < 0.1f ? -1 : s < 0.4f ? 1 : 3, p > 0 ? black_marks : white_marks);
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) values[x][y] = static_cast<int>(200 * jip_point_value(e, x, y, black_marks, white_marks));
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) yose_point_levels(e, x, y, &white_grips[x][y], &black_grips[x][y], values);

  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) continue;
      if (!fmake_do(e, x, y, 1, c, kSlotTrial)) continue;
      float gain = 0.0f;
      const int t = e.dol_pan[x][y];
      if (e.dol_stones[t] == 1) {
        // A new lone stone is as safe as the chains it is firmly linked to.
        float s = 0.0f;
        if (e.dol_face[t] >= 2) {
          s = 0.2f;
          for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
            if (d != t && e.dol_stones[d] > 0 && e.color_of_dol[d] == c && dol_pair_link(e, d, t) > 0.95f &&
                e.dol_ptr(d)->safety > s)
              s = e.dol_ptr(d)->safety;
        }
        e.dol_ptr(t)->safety = s;
      }
      const bool atari = e.dol_dansu[t][0] > 0;
      if (!atari)
        for (int i = 0; i < 4; ++i) {
          const int nx = x + kJoinX[i], ny = y + kJoinY[i];
          if (empty_point(e, nx, ny))
            yose_fill_penalty(e, x, y, nx, ny, white_grips[nx][ny], black_grips[nx][ny], values, map);
        }
      const int order_x[4] = {-1, 1, -1, 1}, order_y[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        const int px = x + order_x[i], py = y + order_y[i];
        if (empty_point(e, px, py)) gain += yose_diag_gain(e, px, py, white_grips[px][py], black_grips[px][py], values);
      }
      recover(e, x, y, kSlotTrial);
      if (atari) gain = gain <= 200 ? gain * 2 : gain + 200;
      map[x][y] = static_cast<int>(map[x][y] + 2 * gain);
    }
}

}  // namespace tavik
