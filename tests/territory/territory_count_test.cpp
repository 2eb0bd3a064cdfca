// The territory estimate: the marks that stones spread by their groups'
// safety, the value of a point from both colours' marks, and the count.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "board/core.h"
#include "board/points.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

// Counts the board for black with fresh maps; the value map and the contested flags are returned.
struct Count {
  MoveMap values = {};
  MoveMap contested = {};
  float black = 0, white = 0;
  double balance = 0;
};
Count count(GoEngine& e, int colour = 1) {
  Count c;
  c.balance = count_jip(e, colour, c.values, c.contested, &c.black, &c.white);
  return c;
}

TEST(JipPointValue, FromBothColoursMarks) {
  const struct {
    int a, b;
    float force;
    float want;
  } cases[] = {
      {3, -1, 0.0f, 1.0f},   {3, 2, 0.0f, 0.5f},     {2, 3, 0.0f, -0.5f},  {2, 1, 0.0f, 0.1f},
      {1, 2, 0.0f, -0.1f},   {0, 3, 0.0f, -1.0f},    {-1, 3, 0.0f, -1.0f}, {-1, -1, 0.0f, 0.0f},
      {3, 3, 0.0f, 0.0f},    {1, 1, 0.3f, 0.0f},     {1, 0, 0.0f, 0.25f},  {0, 1, 0.0f, -0.25f},
      // Unclaimed points take the force itself; one-sided weak claims the force where it is stronger.
      {0, 0, 0.37f, 0.37f},  {1, 0, 0.33f, 0.33f},   {0, 1, 0.1f, -0.25f}, {0, 1, -0.3f, -0.3f},
      {2, 0, 0.3f, 0.5f},    {2, 0, 0.65f, 1.0f},    {0, 2, -0.25f, -0.5f}, {0, 2, 0.1f, 0.0f},
  };
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  for (const auto& c : cases) {
    MoveMap black = {}, white = {};
    black[10][10] = c.a;
    white[10][10] = c.b;
    e.force_map[10][10] = c.force;
    EXPECT_FLOAT_EQ(jip_point_value(e, 10, 10, black, white), c.want) << c.a << "," << c.b << " f " << c.force;
  }
}

TEST(CountJip, DeadStoneMarksItsPointsForTheOpponent) {
  GoEngine& e = position(". X .", at(9, 10));
  test::set_group(e, 1, {1}, 0.05f);
  const Count c = count(e);
  // The dead black stone's neighbours are white's: -1 for black, 3 for white.
  EXPECT_EQ(c.values[9][10], -100);
  EXPECT_EQ(c.values[11][10], -100);
  EXPECT_EQ(c.values[10][11], -100);
  // Its diagonal points were reached by both spreads too.
  EXPECT_EQ(c.values[9][9], -100);
  // The stone itself counts 2.0 against black.
  EXPECT_LT(c.balance, -2.0);
  const Count w = count(e, -1);
  EXPECT_DOUBLE_EQ(w.balance, -c.balance);
  EXPECT_FLOAT_EQ(w.black, c.black);
  EXPECT_FLOAT_EQ(w.white, c.white);
}

TEST(CountJip, PointsClaimedByBothAreFlaggedAndWorthNothing) {
  GoEngine& e = position("X . O", at(9, 10));
  test::set_group(e, 1, {1}, 0.9f);
  test::set_group(e, 2, {2}, 0.9f);
  const Count c = count(e);
  EXPECT_EQ(c.contested[10][10], 1);
  EXPECT_EQ(c.values[10][10], 0);
  EXPECT_EQ(c.contested[8][10], 0);
  EXPECT_EQ(c.values[8][10], 100);  // black 3, white's spread stopped short
}

TEST(CountJip, EmptyBoardScoresTheForceAndWeighsByPosition) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  e.force_map[10][10] = 0.75f;   // centre: weight 0.4
  e.force_map[2][2] = -0.25f;    // corner: weight 1
  e.force_map[4][10] = 0.3f;     // fourth line: 0.65
  e.force_map[3][12] = 0.05f;    // too small for the weighted totals
  const Count c = count(e);
  EXPECT_EQ(c.values[10][10], 75);
  EXPECT_EQ(c.values[2][2], -25);
  EXPECT_FLOAT_EQ(c.black, 0.75f * 0.4f + 0.3f * 0.65f);
  EXPECT_FLOAT_EQ(c.white, 0.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(c.balance), 0.75f - 0.25f + 0.3f + 0.05f);
}

TEST(SpreadJipMark, SecondStrongSpreadRaisesATwoWhereFewEnemiesStand) {
  // A strong spread arriving at (10,10) with no opposing strength carries a
  // 2 on: a point already holding 2 becomes 3 unless two enemy stones are strong next to it.
  GoEngine& e = position(". . .", at(9, 10));
  for (int strength : {0, 1, 2}) {
    MoveMap marks = {};
    marks[9][10] = 2;
    e.strong4_white[9][10] = strength;
    spread_jip_step2(e, 10, 10, 0, 1, 3, marks);
    EXPECT_EQ(marks[9][10], strength <= 1 ? 3 : 2) << strength;
    EXPECT_EQ(marks[11][10], 2);
  }
  // Arriving against one opposing stone, the claim goes on as 1, and a loss as -1.
  MoveMap weak = {}, lost = {};
  spread_jip_step2(e, 10, 10, 2, 1, 3, weak);
  spread_jip_step2(e, 10, 10, 0, 1, -1, lost);
  EXPECT_EQ(weak[9][10], 1);
  EXPECT_EQ(weak[8][10], 0);
  EXPECT_EQ(lost[9][10], -1);
}

TEST(SpreadJipMark, FirstLineSpreadStopsOneEnemyStoneEarlier) {
  GoEngine& e = position(R"(
      . O .
      X . .
      . O .
  )", at(1, 4));
  e.strong4_white[1][6] = 2;  // one step along the line
  e.strong4_white[2][5] = 2;  // one step across it
  MoveMap marks = {};
  spread_jip_mark(e, 1, 5, 3, marks);
  EXPECT_EQ(marks[1][6], 3);
  EXPECT_EQ(marks[1][7], 0);  // 2 + 1 for the first line: the spread stops
  EXPECT_EQ(marks[2][5], 3);
  EXPECT_EQ(marks[3][5], 1);  // 2 strong: the spread goes on, weakened to 1
}

// The spread written as a plain walk over the four steps and the diagonals,
// each point tested against the board's edges: what spread_jip_mark gives.
namespace plain {

constexpr int kStepX[4] = {-1, 1, 0, 0};
constexpr int kStepY[4] = {0, 0, -1, 1};

void write(MoveMap marks, int x, int y, int m) {
  if (m > marks[x][y]) {
    marks[x][y] = m;
  } else if (m == -1 && marks[x][y] == 0) {
    marks[x][y] = -1;
  }
}

int opposing(const GoEngine& e, int x, int y, int c) {
  return c > 0 ? e.strong4_white[x][y] : e.strong4_black[x][y];
}

bool first_line(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

bool along_first_line(int x, int y, int dx, int dy) {
  return (dx != 0 && (y == 1 || y == 19)) || (dy != 0 && (x == 1 || x == 19));
}

void step3(const GoEngine& e, int x, int y, MoveMap marks) {
  for (int i = 0; i < 4; ++i) {
    const int qx = x + kStepX[i], qy = y + kStepY[i];
    if (empty_point(e, qx, qy) && marks[qx][qy] < 1) marks[qx][qy] = 1;
  }
}

void step2(const GoEngine& e, int x, int y, int count, int c, int mark, MoveMap marks) {
  const int m2 = mark < 2 ? mark : count < 2 ? 2 : 1;
  for (int i = 0; i < 4; ++i) {
    const int qx = x + kStepX[i], qy = y + kStepY[i];
    if (!empty_point(e, qx, qy)) continue;
    if (m2 == 2 && marks[qx][qy] == 2 && opposing(e, qx, qy, c) <= 1) {
      marks[qx][qy] = 3;
    } else {
      write(marks, qx, qy, m2);
      if (m2 != 2) continue;
    }
    if (opposing(e, qx, qy, c) + (along_first_line(x, y, kStepX[i], kStepY[i]) ? 1 : 0) < 3)
      step3(e, qx, qy, marks);
    if (kStepX[i] == 0) continue;
    for (int side = 1; side >= -1; side -= 2) {
      const int dy = y + side;
      if (!empty_point(e, qx, dy) || !empty_point(e, x, dy)) continue;
      int& cell = marks[qx][dy];
      if (cell == 2) {
        cell = 3;
      } else if (cell < 2) {
        cell = 2;
      }
      if (opposing(e, qx, dy, c) + 1 + (first_line(qx, dy) ? 1 : 0) < 3) step3(e, qx, dy, marks);
    }
  }
}

void mark(const GoEngine& e, int x, int y, int m, MoveMap marks) {
  const int c = e.pan[x][y];
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kStepX[i], ny = y + kStepY[i];
    if (!empty_point(e, nx, ny)) continue;
    write(marks, nx, ny, m);
    const int k = opposing(e, nx, ny, c) + (along_first_line(x, y, kStepX[i], kStepY[i]) ? 1 : 0);
    if (k < 3) step2(e, nx, ny, k, c, m, marks);
  }
  const int dx[4] = {-1, -1, 1, 1}, dy[4] = {-1, 1, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int px = x + dx[i], py = y + dy[i];
    if (!empty_point(e, px, py) || !empty_point(e, px, y) || !empty_point(e, x, py)) continue;
    write(marks, px, py, m);
    const int k = opposing(e, px, py, c) + (first_line(px, py) ? 1 : 0);
    if (k < 3) step2(e, px, py, k, c, m, marks);
  }
}

}  // namespace plain

TEST(SpreadJipMark, AgreesWithThePlainWalkOnRandomBoards) {
  // Every stone of crowded random boards, edge stones among them, spreads each
  // mark over marks that earlier spreads left; the steps from a point off the
  // board are taken as the plain walk takes them.
  GoEngine& e = position(".", at(10, 10));
  std::mt19937 rng(53);
  for (int board = 0; board < 12; ++board) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const unsigned r = rng() % 8;
        e.pan[x][y] = r < 2 ? 1 : r < 4 ? -1 : 0;
        e.strong4_black[x][y] = static_cast<int>(rng() % 4);
        e.strong4_white[x][y] = static_cast<int>(rng() % 4);
      }
    MoveMap fast = {}, slow = {};
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (e.pan[x][y] == 0) continue;
        const int m = std::array<int, 4>{-1, 1, 2, 3}[rng() % 4];
        spread_jip_mark(e, x, y, m, fast);
        plain::mark(e, x, y, m, slow);
      }
    for (int y = 1; y <= 19; ++y) {
      const int count = static_cast<int>(rng() % 3), m = 3;
      spread_jip_step2(e, 0, y, count, 1, m, fast);
      plain::step2(e, 0, y, count, 1, m, slow);
      spread_jip_step2(e, y, 20, count, -1, m, fast);
      plain::step2(e, y, 20, count, -1, m, slow);
    }
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) ASSERT_EQ(fast[x][y], slow[x][y]) << "board " << board << " at " << x << "," << y;
  }
}

TEST(CountJip, StrongPointNextToLivingEnemyNeedsARealEye) {
  // The black point (10,10) has a white stone on the diagonal (11,11) and a
  // living white stone beside the empty diagonal (9,11), which white controls.
  GoEngine& e = position(R"(
      . . . . .
      . X X X .
      . X . X .
      . . X O O
      . O . O .
  )", at(8, 8));
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_status[d] = 4;
    if (e.dol_stones[d] > 0) test::set_group(e, ++m, {d}, 0.9f);
  }
  // A settled diagonal stone makes the eye doubtful; a weaker one leaves a real eye.
  const struct {
    int diagonal_status;
    float want;
    int code;
  } cases[] = {{4, 0.4f, 2}, {3, 0.8f, 3}};
  for (const auto& c : cases) {
    e.dol_status[e.dol_pan[11][11]] = c.diagonal_status;
    e.eye_pan[10][10] = 0;
    MoveMap black = {}, white = {};
    black[10][10] = 3;
    EXPECT_FLOAT_EQ(jip_point_value(e, 10, 10, black, white), c.want) << c.diagonal_status;
    EXPECT_EQ(e.eye_pan[10][10], c.code) << c.diagonal_status;
  }
  // Without a living white group in the square around it the value stands.
  MoveMap black = {}, white = {};
  black[10][10] = 3;
  test::group_at(e, 11, 11).saf = 0.1f;
  EXPECT_FLOAT_EQ(jip_point_value(e, 10, 10, black, white), 1.0f);
}

TEST(CountJip, ResumedMarksEqualAFreshSpreadAfterEveryKindOfChange) {
  // Crowded random boards keep their spread; then one thing a spread reads
  // changes: a stone is played or taken, a strong-stone count moves, or a
  // lone stone's group moves to another safety band. The maps spread again
  // from the first column that can differ must equal a fresh spread.
  GoEngine& e = position(".", at(10, 10));
  std::mt19937 rng(71);
  const float bands[3] = {0.05f, 0.3f, 0.9f};
  constexpr int kLone = 5;  // the group of a single stone, whose safety the third kind moves
  for (int board = 0; board < 60; ++board) {
    // Every other board is sparse with few strong stones, where spreads run their full reach.
    const bool sparse = board % 2 == 1;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const unsigned r = rng() % (sparse ? 24 : 8);
        e.pan[x][y] = r < 2 ? 1 : r < 4 ? -1 : 0;
        e.mal_pan[x][y] = e.pan[x][y] != 0 ? 1 + static_cast<int>(rng() % 3) : 0;
        e.strong4_black[x][y] = sparse ? 0 : static_cast<int>(rng() % 4);
        e.strong4_white[x][y] = sparse ? 0 : static_cast<int>(rng() % 4);
      }
    for (int m = 1; m <= 3; ++m) e.mal_ptr(m)->saf = bands[m - 1];
    for (int change = 0; change < 30; ++change) {
      const int px = 1 + static_cast<int>(rng() % 19), py = 1 + static_cast<int>(rng() % 19);
      const int kind = change % 3;
      if (kind == 2) {
        e.pan[px][py] = 1;
        e.mal_pan[px][py] = kLone;
        e.mal_ptr(kLone)->saf = 0.9f;
      }
      MoveMap kept_black = {}, kept_white = {};
      JipMarkStarts starts;
      start_jip_marks(e, kept_black, kept_white, starts);
      const int held_pan = e.pan[px][py], held_mal = e.mal_pan[px][py];
      const int held_strong = e.strong4_white[px][py];
      if (kind == 0) {
        e.pan[px][py] = held_pan != 0 ? 0 : 1;
        e.mal_pan[px][py] = held_pan != 0 ? 0 : 3;
      } else if (kind == 1) {
        e.strong4_white[px][py] = (held_strong + 2) % 4;
      } else {
        e.mal_ptr(kLone)->saf = 0.05f;
      }
      MoveMap resumed_black, resumed_white, fresh_black = {}, fresh_white = {};
      resume_jip_marks(e, starts, resumed_black, resumed_white);
      JipMarkStarts unused;
      start_jip_marks(e, fresh_black, fresh_white, unused);
      for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
          ASSERT_EQ(resumed_black[x][y], fresh_black[x][y])
              << "board " << board << " kind " << kind << " change at " << px << "," << py << " black at " << x << "," << y;
          ASSERT_EQ(resumed_white[x][y], fresh_white[x][y])
              << "board " << board << " kind " << kind << " change at " << px << "," << py << " white at " << x << "," << y;
        }
      e.pan[px][py] = held_pan;
      e.mal_pan[px][py] = held_mal;
      e.strong4_white[px][py] = held_strong;
    }
  }
}

TEST(CountJip, ResumedCountEqualsTheFullCountOnATrialBoard) {
  // A kept count, then a black stone beside the white chain: the resumed count
  // gives the same balance, totals, values and contested points as the full one.
  GoEngine& e = position(R"(
      . . . . . . .
      . X X . O . .
      . X . . O O .
      . . X . . O .
      . . . . . . .
  )", at(8, 8));
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) test::set_group(e, ++m, {d}, m == 1 ? 0.9f : 0.3f);
  Count kept;
  JipMarkStarts starts;
  kept.balance = count_jip_started(e, 1, starts, kept.values, kept.contested, &kept.black, &kept.white);
  const Count full_before = count(e);
  EXPECT_EQ(kept.balance, full_before.balance);
  e.pan[11][9] = 1;
  e.mal_pan[11][9] = 1;
  Count resumed;
  resumed.balance = count_jip_resumed(e, 1, starts, resumed.values, resumed.contested, &resumed.black, &resumed.white);
  const Count full = count(e);
  EXPECT_EQ(resumed.balance, full.balance);
  EXPECT_EQ(resumed.black, full.black);
  EXPECT_EQ(resumed.white, full.white);
  EXPECT_NE(resumed.balance, kept.balance);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      ASSERT_EQ(resumed.values[x][y], full.values[x][y]) << x << "," << y;
      ASSERT_EQ(resumed.contested[x][y], full.contested[x][y]) << x << "," << y;
    }
}

}  // namespace
}  // namespace tavik
