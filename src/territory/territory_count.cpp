// The territory estimate: every stone spreads a mark of its group's safety
// into its colour's mark map, every empty point is scored from both colours'
// marks and the force map, and the board is summed into a balance.
#include <cstring>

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

// Whether (x + DX, y + DY) is an empty point of the board. With OnBoard the
// point (x,y) is on the board, so only the coordinates that move can leave it.
template <int DX, int DY, bool OnBoard>
inline bool empty_at(const GoEngine& e, int x, int y) {
  if constexpr (!OnBoard) {
    return empty_point(e, x + DX, y + DY);
  } else {
    if constexpr (DX < 0) {
      if (x + DX < 1) return false;
    } else if constexpr (DX > 0) {
      if (x + DX > 19) return false;
    }
    if constexpr (DY < 0) {
      if (y + DY < 1) return false;
    } else if constexpr (DY > 0) {
      if (y + DY > 19) return false;
    }
    return e.pan[x + DX][y + DY] == 0;
  }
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

// The mark code of a stone by its group's safety: 0 below 0.08, 1 below 0.4, else 2.
int mark_code(const GoEngine& e, int x, int y) {
  const float s = stone_group_saf(e, x, y);
  return s < 0.08f ? 0 : s < 0.4f ? 1 : 2;
}

// Spreads the marks of every stone of column x as count_jip does.
void spread_column_marks(GoEngine& e, int x, MoveMap black_marks, MoveMap white_marks) {
  for (int y = 1; y <= 19; ++y) {
    const int c = e.pan[x][y];
    if (c == 0) continue;
    const int code = mark_code(e, x, y);
    int(*own)[20] = c > 0 ? black_marks : white_marks;
    int(*other)[20] = c > 0 ? white_marks : black_marks;
    if (code == 0) {
      spread_jip_mark(e, x, y, -1, own);
      spread_jip_mark(e, x, y, 3, other);
    } else if (code == 1) {
      spread_jip_mark(e, x, y, 1, own);
      spread_jip_mark(e, x, y, 1, other);
    } else {
      spread_jip_mark(e, x, y, 3, own);
    }
  }
}

// The board score of count_jip from the spread mark maps.
double score_marks(GoEngine& e, int colour, MoveMap black_marks, MoveMap white_marks, MoveMap value_map,
                   MoveMap contested, float* black_total, float* white_total);

}  // namespace

namespace {

// spread_jip_step3 for a point (x,y) of the board.
inline void jip_step3_on_board(GoEngine& e, int x, int y, MoveMap marks) {
  if (empty_at<-1, 0, true>(e, x, y) && marks[x - 1][y] < 1) marks[x - 1][y] = 1;
  if (empty_at<1, 0, true>(e, x, y) && marks[x + 1][y] < 1) marks[x + 1][y] = 1;
  if (empty_at<0, -1, true>(e, x, y) && marks[x][y - 1] < 1) marks[x][y - 1] = 1;
  if (empty_at<0, 1, true>(e, x, y) && marks[x][y + 1] < 1) marks[x][y + 1] = 1;
}

// The step of spread_jip_step2 from (x,y) to its neighbour (x + DX, y + DY),
// with the mark m2 that the spread carries on; with OnBoard (x,y) is on the board.
template <int DX, int DY, bool OnBoard>
inline void jip_step2_toward(GoEngine& e, int x, int y, int stone_colour, int m2, MoveMap marks) {
  if (!empty_at<DX, DY, OnBoard>(e, x, y)) return;
  const int qx = x + DX, qy = y + DY;
  if (m2 == 2 && marks[qx][qy] == 2 && opposing_strength(e, qx, qy, stone_colour) <= 1) {
    marks[qx][qy] = 3;
  } else {
    write_mark(marks, qx, qy, m2);
    if (m2 != 2) return;
  }
  const int k2 = opposing_strength(e, qx, qy, stone_colour) + (along_first_line(x, y, DX, DY) ? 1 : 0);
  if (k2 < 3) jip_step3_on_board(e, qx, qy, marks);
  if constexpr (DX != 0) {
    // A step in x also claims the two points beside the reached point.
    for (int side = 1; side >= -1; side -= 2) {
      const int dy = y + side;
      if constexpr (OnBoard) {
        // qx is on the board, and so is x.
        if (dy < 1 || dy > 19 || e.pan[qx][dy] != 0 || e.pan[x][dy] != 0) continue;
      } else if (!empty_point(e, qx, dy) || !empty_point(e, x, dy)) {
        continue;
      }
      int& cell = marks[qx][dy];
      if (cell == 2) {
        cell = 3;
      } else if (cell < 2) {
        cell = 2;
      }
      const int k3 = opposing_strength(e, qx, dy, stone_colour) + 1 + (first_line(qx, dy) ? 1 : 0);
      if (k3 < 3) jip_step3_on_board(e, qx, dy, marks);
    }
  }
}

// spread_jip_step2, with OnBoard for a point (x,y) of the board.
template <bool OnBoard>
void jip_step2(GoEngine& e, int x, int y, int count, int stone_colour, int mark, MoveMap marks) {
  const int m2 = mark < 2 ? mark : count < 2 ? 2 : 1;
  jip_step2_toward<-1, 0, OnBoard>(e, x, y, stone_colour, m2, marks);
  jip_step2_toward<1, 0, OnBoard>(e, x, y, stone_colour, m2, marks);
  jip_step2_toward<0, -1, OnBoard>(e, x, y, stone_colour, m2, marks);
  jip_step2_toward<0, 1, OnBoard>(e, x, y, stone_colour, m2, marks);
}

// The mark of the stone of colour c on (x,y) at its neighbour (x + DX, y + DY).
template <int DX, int DY, bool OnBoard>
inline void jip_mark_beside(GoEngine& e, int x, int y, int c, int mark, MoveMap marks) {
  if (!empty_at<DX, DY, OnBoard>(e, x, y)) return;
  const int nx = x + DX, ny = y + DY;
  write_mark(marks, nx, ny, mark);
  const int k = opposing_strength(e, nx, ny, c) + (along_first_line(x, y, DX, DY) ? 1 : 0);
  if (k < 3) jip_step2<true>(e, nx, ny, k, c, mark, marks);
}

// The mark of the stone of colour c on (x,y) at its diagonal point (x + DX,
// y + DY), which it reaches only past two empty points.
template <int DX, int DY, bool OnBoard>
inline void jip_mark_diagonal(GoEngine& e, int x, int y, int c, int mark, MoveMap marks) {
  if (!empty_at<DX, DY, OnBoard>(e, x, y) || !empty_at<DX, 0, OnBoard>(e, x, y) ||
      !empty_at<0, DY, OnBoard>(e, x, y))
    return;
  const int px = x + DX, py = y + DY;
  write_mark(marks, px, py, mark);
  const int k = opposing_strength(e, px, py, c) + (first_line(px, py) ? 1 : 0);
  if (k < 3) jip_step2<true>(e, px, py, k, c, mark, marks);
}

// spread_jip_mark, with OnBoard for a stone on the board.
template <bool OnBoard>
void jip_mark_around(GoEngine& e, int x, int y, int mark, MoveMap marks) {
  const int c = e.pan[x][y];
  jip_mark_beside<-1, 0, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_beside<1, 0, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_beside<0, -1, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_beside<0, 1, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_diagonal<-1, -1, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_diagonal<-1, 1, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_diagonal<1, -1, OnBoard>(e, x, y, c, mark, marks);
  jip_mark_diagonal<1, 1, OnBoard>(e, x, y, c, mark, marks);
}

}  // namespace

// Spreads the territory mark of the stone on (x,y) into the mark map: to the
// four neighbours in the order of the spread steps, then to the diagonal
// points (x-1,y-1), (x-1,y+1), (x+1,y-1) and (x+1,y+1).
void spread_jip_mark(GoEngine& e, int x, int y, int mark, MoveMap marks) {
  if (on_board(x, y)) {
    jip_mark_around<true>(e, x, y, mark, marks);
  } else {
    jip_mark_around<false>(e, x, y, mark, marks);
  }
}

// Carries a spread on from (x,y): a strong claim arrives weakened by the
// opposing stones it met, and a weak claim or a loss stops one step further.
// The steps go to (x-1,y), (x+1,y), (x,y-1) and (x,y+1) in turn.
void spread_jip_step2(GoEngine& e, int x, int y, int count, int stone_colour, int mark, MoveMap marks) {
  if (on_board(x, y)) {
    jip_step2<true>(e, x, y, count, stone_colour, mark, marks);
  } else {
    jip_step2<false>(e, x, y, count, stone_colour, mark, marks);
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
  MoveMap black_marks = {};
  MoveMap white_marks = {};
  for (int x = 1; x <= 19; ++x) spread_column_marks(e, x, black_marks, white_marks);
  return score_marks(e, colour, black_marks, white_marks, value_map, contested, black_total, white_total);
}

// Spreads the marks of every stone into the fresh maps as count_jip does, and
// keeps in starts the maps at the start of every column and what the
// spreads read of the board.
void start_jip_marks(GoEngine& e, MoveMap black_marks, MoveMap white_marks, JipMarkStarts& starts) {
  std::memcpy(starts.pan, e.pan, sizeof(IntMap));
  std::memcpy(starts.strong4_black, e.strong4_black, sizeof(IntMap));
  std::memcpy(starts.strong4_white, e.strong4_white, sizeof(IntMap));
  for (int x = 1; x <= 19; ++x) {
    std::memcpy(starts.black[x - 1], black_marks, sizeof(MoveMap));
    std::memcpy(starts.white[x - 1], white_marks, sizeof(MoveMap));
    for (int y = 1; y <= 19; ++y)
      starts.code[x][y] = static_cast<signed char>(e.pan[x][y] != 0 ? mark_code(e, x, y) : -1);
    spread_column_marks(e, x, black_marks, white_marks);
  }
  std::memcpy(starts.final_black, black_marks, sizeof(MoveMap));
  std::memcpy(starts.final_white, white_marks, sizeof(MoveMap));
}

// The mark maps of count_jip for the board as it is now, into black_marks and
// white_marks: the stones before the first column whose spreads can read a
// change from the board of starts spread as they did then, so the spread
// starts from the kept maps of that column.
void resume_jip_marks(GoEngine& e, const JipMarkStarts& starts, MoveMap black_marks, MoveMap white_marks) {
  // A spread reads and writes points at most kReach steps and kReachAcross
  // columns from its stone: a step, a step on in the same line, a step to
  // the side and a last step of one.
  constexpr int kReach = 5;
  constexpr int kReachAcross = 3;
  // The first and the last column of a stone whose spread can differ.
  int first = 20, last = 0;
  // The first column with a stone, now or on the kept board, that can read (cx,cy).
  auto first_reader = [&](int cx, int cy) {
    const int hi_x = cx + kReachAcross > 19 ? 19 : cx + kReachAcross;
    for (int x = cx - kReachAcross < 1 ? 1 : cx - kReachAcross; x <= hi_x && x < first; ++x) {
      const int span = kReach - (x < cx ? cx - x : x - cx);
      const int lo = cy - span < 1 ? 1 : cy - span;
      const int hi = cy + span > 19 ? 19 : cy + span;
      for (int y = lo; y <= hi; ++y)
        if (e.pan[x][y] != 0 || starts.pan[x][y] != 0) return x;
    }
    return first;
  };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int p = e.pan[x][y];
      if (p != starts.pan[x][y] || e.strong4_black[x][y] != starts.strong4_black[x][y] ||
          e.strong4_white[x][y] != starts.strong4_white[x][y]) {
        first = first_reader(x, y);
        if (x + kReachAcross > last) last = x + kReachAcross;
      } else if (p != 0 && mark_code(e, x, y) != starts.code[x][y]) {
        if (x < first) first = x;
        if (x > last) last = x;
      }
    }
  if (last > 19) last = 19;
  if (first > last) {
    // Nothing a spread reads has changed.
    std::memcpy(black_marks, starts.final_black, sizeof(MoveMap));
    std::memcpy(white_marks, starts.final_white, sizeof(MoveMap));
    return;
  }
  std::memcpy(black_marks, starts.black[first - 1], sizeof(MoveMap));
  std::memcpy(white_marks, starts.white[first - 1], sizeof(MoveMap));
  // Past the columns the changed spreads reach every point has the marks of
  // the kept board; the stones that reach no nearer than that need no spread.
  const int kept_from = last + kReachAcross + 1;
  const int spread_to = last + 2 * kReachAcross < 19 ? last + 2 * kReachAcross : 19;
  for (int x = first; x <= spread_to; ++x) spread_column_marks(e, x, black_marks, white_marks);
  if (kept_from <= 19) {
    const std::size_t bytes = sizeof(MoveMap) - sizeof(black_marks[0]) * kept_from;
    std::memcpy(black_marks[kept_from], starts.final_black[kept_from], bytes);
    std::memcpy(white_marks[kept_from], starts.final_white[kept_from], bytes);
  }
}

// count_jip for a board that differs from the one of starts only where the
// board tells: the marks are spread again from the first column that can differ.
double count_jip_resumed(GoEngine& e, int colour, const JipMarkStarts& starts, MoveMap value_map,
                         MoveMap contested, float* black_total, float* white_total) {
  MoveMap black_marks, white_marks;
  resume_jip_marks(e, starts, black_marks, white_marks);
  return score_marks(e, colour, black_marks, white_marks, value_map, contested, black_total, white_total);
}

// count_jip that keeps in starts what a later count_jip_resumed starts from.
double count_jip_started(GoEngine& e, int colour, JipMarkStarts& starts, MoveMap value_map,
                         MoveMap contested, float* black_total, float* white_total) {
  MoveMap black_marks = {};
  MoveMap white_marks = {};
  start_jip_marks(e, black_marks, white_marks, starts);
  return score_marks(e, colour, black_marks, white_marks, value_map, contested, black_total, white_total);
}

namespace {

// The board score of count_jip from the spread mark maps.
double score_marks(GoEngine& e, int colour, MoveMap black_marks, MoveMap white_marks, MoveMap value_map,
                   MoveMap contested, float* black_total, float* white_total) {
  *black_total = 0.0f;
  *white_total = 0.0f;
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

}  // namespace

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
