// The territory estimate: every stone spreads a mark of its group's safety
// into its colour's mark map, every empty point is scored from both colours'
// marks and the force map, and the board is summed into a balance.
#include "groups/eye_regions.h"
#include "board/core.h"
#include "board/points.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/point_control.h"
#include "groups/attack_target.h"
#include "choice/stone_safety.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// The order (x-1,y), (x+1,y), (x,y-1), (x,y+1) of the spread steps.
constexpr int kSpreadX[4] = {-1, 1, 0, 0};
constexpr int kSpreadY[4] = {0, 0, -1, 1};

// Writes the mark m into the map cell of (x,y): a stronger claim replaces a
// weaker one, and a loss (-1) marks only a point nobody claimed yet.
void write_mark(MoveMap marks, int x, int y, int m) {
  int& cell = marks[x][y];
  if (m > cell) {
    cell = m;
  } else if (m == -1 && cell == 0) {
    cell = -1;
  }
}

// The strong stones of the colour opposite to the spreading stone next to (x,y).
int opposing_strength(const GoEngine& e, int x, int y, int stone_colour) {
  return stone_colour > 0 ? e.strong4_white[x][y] : e.strong4_black[x][y];
}

// Whether (x,y) lies on the first line.
bool first_line(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

// Whether a step from (x,y) by (dx,dy) runs along the first line.
bool along_first_line(int x, int y, int dx, int dy) {
  return (dx != 0 && (y == 1 || y == 19)) || (dy != 0 && (x == 1 || x == 19));
}

// The safety of the group of the stone on (x,y).
float stone_group_saf(const GoEngine& e, int x, int y) { return e.mal_ptr(e.mal_pan[x][y])->saf; }

// The weight of a point in the weighted totals: the middle counts least.
float position_weight(int x, int y) {
  if (x >= 5 && x <= 15 && y >= 5 && y <= 15) return 0.4f;
  if (x == 4 || x == 16 || y == 4 || y == 16) return 0.65f;
  if (x == 3 || x == 17 || y == 3 || y == 17) return 0.8f;
  return 1.0f;
}

// The point value from the pair of marks, before the force correction.
float mark_pair_value(int a, int b, float f) {
  if ((a == 2 && b == 0) || (a == 0 && b == 2) || (a == 0 && b == 0)) {
    if (f > 0.6f) return 1.0f;
    if (f < -0.6f) return -1.0f;
    if (f > 0.2f) return 0.5f;
    if (f < -0.2f) return -0.5f;
    return 0.0f;
  }
  switch (a) {
    case 3:
      if (b == -1 || b == 0) return 1.0f;
      if (b == 1 || b == 2) return 0.5f;
      return 0.0f;
    case 2:
      if (b == 3) return -0.5f;
      if (b == 1) return 0.1f;
      if (b == -1) return 1.0f;
      return 0.0f;
    case 1:
      if (b == 3) return -0.5f;
      if (b == 2) return -0.1f;
      if (b == 0) return 0.25f;
      if (b == -1) return 1.0f;
      return 0.0f;
    case 0:
      if (b == 3) return -1.0f;
      if (b == 1) return -0.25f;
      if (b == -1) return 1.0f;
      return 0.0f;
    case -1:
      return b == -1 ? 0.0f : -1.0f;
    default:
      return 0.0f;
  }
}

// A strong value of colour c at (x,y) checked against an eye of c: where the
// other colour lives around the point, only a real eye keeps most of it.
float eye_checked_value(GoEngine& e, int x, int y, int c, float v) {
  point_mals_square3(e, x, y, -c);
  side_mal_jump_diag(e, -c, x, y);
  bool alive_near = false;
  for (int k = 1; k <= e.found_count && !alive_near; ++k)
    alive_near = e.mal_ptr(e.found_list[k])->saf > 0.15f;
  if (!alive_near) return v;
  const int dx[4] = {1, -1, 1, -1}, dy[4] = {1, 1, -1, -1};
  bool touches = false;
  for (int i = 0; i < 4 && !touches; ++i)
    touches = on_board(x + dx[i], y + dy[i]) && next_to_living_mal(e, x + dx[i], y + dy[i], -c);
  if (!touches) return v;
  false_eye_test(e, x, y, c, 0, 100);
  int& code = e.eye_pan[x][y];
  if (code <= 1) return 0.0f;
  if (code == 2) return v * 0.4f;
  code = 3;
  return v * 0.8f;
}

// Spreads the marks of every stone of the board as count_jip does.
void spread_all_marks(GoEngine& e, MoveMap black_marks, MoveMap white_marks) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int c = e.pan[x][y];
      if (c == 0) continue;
      const float s = stone_group_saf(e, x, y);
      int(*own)[20] = c > 0 ? black_marks : white_marks;
      int(*other)[20] = c > 0 ? white_marks : black_marks;
      if (s < 0.08f) {
        spread_jip_mark(e, x, y, -1, own);
        spread_jip_mark(e, x, y, 3, other);
      } else if (s < 0.4f) {
        spread_jip_mark(e, x, y, 1, own);
        spread_jip_mark(e, x, y, 1, other);
      } else {
        spread_jip_mark(e, x, y, 3, own);
      }
    }
}

}  // namespace

// Spreads the territory mark of the stone on (x,y) into the mark map.
void spread_jip_mark(GoEngine& e, int x, int y, int mark, MoveMap marks) {
  const int c = e.pan[x][y];
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSpreadX[i], ny = y + kSpreadY[i];
    if (!empty_point(e, nx, ny)) continue;
    write_mark(marks, nx, ny, mark);
    const int k = opposing_strength(e, nx, ny, c) + (along_first_line(x, y, kSpreadX[i], kSpreadY[i]) ? 1 : 0);
    if (k < 3) spread_jip_step2(e, nx, ny, k, c, mark, marks);
  }
  const int dx[4] = {-1, -1, 1, 1}, dy[4] = {-1, 1, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int px = x + dx[i], py = y + dy[i];
    if (!empty_point(e, px, py) || !empty_point(e, px, y) || !empty_point(e, x, py)) continue;
    write_mark(marks, px, py, mark);
    const int k = opposing_strength(e, px, py, c) + (first_line(px, py) ? 1 : 0);
    if (k < 3) spread_jip_step2(e, px, py, k, c, mark, marks);
  }
}

// Carries a spread on from (x,y): a strong claim arrives weakened by the
// opposing stones it met, and a weak claim or a loss stops one step further.
void spread_jip_step2(GoEngine& e, int x, int y, int count, int stone_colour, int mark, MoveMap marks) {
  const int m2 = mark < 2 ? mark : count < 2 ? 2 : 1;
  for (int i = 0; i < 4; ++i) {
    const int qx = x + kSpreadX[i], qy = y + kSpreadY[i];
    if (!empty_point(e, qx, qy)) continue;
    if (m2 == 2 && marks[qx][qy] == 2 && opposing_strength(e, qx, qy, stone_colour) <= 1) {
      marks[qx][qy] = 3;
    } else {
      write_mark(marks, qx, qy, m2);
      if (m2 != 2) continue;
    }
    const int k2 = opposing_strength(e, qx, qy, stone_colour) +
                   (along_first_line(x, y, kSpreadX[i], kSpreadY[i]) ? 1 : 0);
    if (k2 < 3) spread_jip_step3(e, qx, qy, m2, k2, stone_colour, marks);
    if (kSpreadX[i] == 0) continue;
    // A step in x also claims the two points beside the reached point.
    for (int side = 1; side >= -1; side -= 2) {
      const int dy = y + side;
      if (!empty_point(e, qx, dy) || !empty_point(e, x, dy)) continue;
      int& cell = marks[qx][dy];
      if (cell == 2) {
        cell = 3;
      } else if (cell < 2) {
        cell = 2;
      }
      const int k3 = opposing_strength(e, qx, dy, stone_colour) + 1 + (first_line(qx, dy) ? 1 : 0);
      if (k3 < 3) spread_jip_step3(e, qx, dy, m2, k3, stone_colour, marks);
    }
  }
}

// Gives the empty unclaimed neighbours of (x,y) the weakest claim.
void spread_jip_step3(GoEngine& e, int x, int y, int /*mark*/, int /*count*/, int /*stone_colour*/,
                      MoveMap marks) {
  for (int i = 0; i < 4; ++i) {
    const int qx = x + kSpreadX[i], qy = y + kSpreadY[i];
    if (empty_point(e, qx, qy) && marks[qx][qy] < 1) marks[qx][qy] = 1;
  }
}

// How much the empty point (x,y) belongs to black (positive) or white.
float jip_point_value(GoEngine& e, int x, int y, MoveMap black_marks, MoveMap white_marks) {
  const int a = black_marks[x][y], b = white_marks[x][y];
  const float f = e.force_map[x][y];
  float v = mark_pair_value(a, b, f);
  if (a == 0 && b == 0) {
    v = f;
  } else if (a == 0 && (b == 1 || b == 2)) {
    if (f < v) v = f;
  } else if (b == 0 && (a == 1 || a == 2)) {
    if (f > v) v = f;
  }
  if (v > 0.4f) return eye_checked_value(e, x, y, 1, v);
  if (v < -0.4f) return eye_checked_value(e, x, y, -1, v);
  return v;
}

// The territory balance of the board for colour.
double count_jip(GoEngine& e, int colour, MoveMap value_map, MoveMap contested, float* black_total,
                 float* white_total) {
  *black_total = 0.0f;
  *white_total = 0.0f;
  MoveMap black_marks = {};
  MoveMap white_marks = {};
  spread_all_marks(e, black_marks, white_marks);

  float total = 0.0f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int c = e.pan[x][y];
      if (c != 0) {
        // A weak stone counts as a loss for its colour.
        const float s = stone_group_saf(e, x, y);
        const float loss = s < 0.06f ? 2.0f : s < 0.15f ? 1.5f : s < 0.35f ? 1.0f : s < 0.45f ? 0.5f : 0.0f;
        total -= c * loss;
        continue;
      }
      if (black_marks[x][y] == 3 && white_marks[x][y] == 3) contested[x][y] = 1;
      const float v = jip_point_value(e, x, y, black_marks, white_marks);
      total += v;
      value_map[x][y] = static_cast<int>(v * 100);
      if (v > 0.1f || v < -0.1f) {
        const float w = v * position_weight(x, y);
        if (w > 0) {
          *black_total += w;
        } else {
          *white_total += -w;
        }
      }
    }
  return colour == 1 ? total : -total;
}

// The older whole-board count of both colours' territory.
void count_house_by_marks(GoEngine& e) {
  e.black_house = e.captured_white;
  e.white_house = e.captured_black;
  MoveMap black_marks = {};
  MoveMap white_marks = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int c = e.pan[x][y];
      if (c == 0) continue;
      const float s = stone_group_saf(e, x, y);
      spread_jip_mark(e, x, y, s < 0.1f ? -1 : s < 0.4f ? 1 : 3, c > 0 ? black_marks : white_marks);
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const float v = jip_point_value(e, x, y, black_marks, white_marks);
      if (v > 0.1f) e.black_house = static_cast<int>(e.black_house + v);
      if (v < -0.1f) e.white_house = static_cast<int>(e.white_house - v);
    }
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    const float s = e.mal_ptr(m)->saf;
    int& house = e.color_of_mal[m] > 0 ? e.white_house : e.black_house;
    if (s < 0.05f) house += 2 * e.mal_stones[m];
    if (s < 0.55f) house = static_cast<int>(house + e.mal_stones[m] * (0.55f - s) * 4);
  }
}

}  // namespace tavik
