// The territory estimate: the marks that stones spread by their groups'
// safety, the value of a point from both colours' marks, and the count.
#include <gtest/gtest.h>

#include "board/core.h"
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

}  // namespace
}  // namespace tavik
