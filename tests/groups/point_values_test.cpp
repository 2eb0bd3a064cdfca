#include <gtest/gtest.h>

#include "groups/corner_fixture.h"
#include "groups/eyes_fixture.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/life_by_eyes.h"
#include "groups/point_values.h"
#include "tactics/status.h"

namespace tavik::test {
namespace {

TEST(PointValues, TwoTwoPointBesideTheThreeThreeStoneIsVital) {
  auto e = eye_position(R"(
      . . . . .
      . . . . .
      . . X . .
      . O . . .
      . . . . .
  )");
  const int m = eye_group(*e, 1, at(1, 1), at(3, 3));
  e->hogu_face[chain_at(*e, 2, 4)] = 4;
  EXPECT_EQ(dkhjrsa(*e, m, 2, 2, 1), 15);
  EXPECT_EQ(eye_point_trial_value(*e, m, 2, 2, -1), 15);
  e->hogu_face[chain_at(*e, 2, 4)] = 3;  // a weak enemy stone makes nothing of it
  EXPECT_NE(dkhjrsa(*e, m, 2, 2, 1), 15);
}

TEST(PointValues, PointThatNeitherTouchesNorLinksScoresTwo) {
  auto e = eye_position(R"(
      . X .
      X . X
      . X .
  )");
  const int m = eye_group(*e, 1, at(1, 1), at(3, 3));
  // Eye weights beside a far point sum to far more than 2.
  for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}}) e->eye_weight_map[x][y] = 8;
  auto before = copy_engine(*e);
  EXPECT_EQ(dkhjrsa(*e, m, 10, 10, 1), 2);
  keep_eye_scratch(*before, *e);
  EXPECT_EQ(engine_diff(*before, *e), "");
  EXPECT_EQ(dkhjrsa(*e, m, 2, 1, 1), -10) << "an occupied point";
}

// Black's corner group with a tiger's mouth on (3,2) that opens to (3,1).
const char* kMouth = R"(
    X X . X X O
    . X . X . O
    X X X X X O
    O O O O O O
)";

TEST(PointValues, AttackIntoAMouthThatLeavesARealEyeScoresNothing) {
  auto e = eye_position(kMouth);
  const int m = eye_group(*e, 1, at(1, 1), at(6, 4));
  mal_life_by_eyes(*e, m);
  std::memset(e->eye_weight_map, 0, sizeof e->eye_weight_map);
  e->eye_weight_map[3][1] = 8;  // a heavy eye point beside the mouth
  e->eye_weight_map[3][2] = 8;
  auto before = copy_engine(*e);
  // White's stone on (3,2) is captured from (3,1) and leaves a real eye there.
  EXPECT_EQ(eye_point_trial_value(*e, m, 3, 2, -1), 0);
  keep_eye_scratch(*before, *e);
  EXPECT_EQ(engine_diff(*before, *e), "");
  // Without black's (3,3) the point is no mouth and the same weights count.
  auto f = eye_position(R"(
      X X . X X O
      . X . X . O
      X X . X X O
      O O O O O O
  )");
  const int n = eye_group(*f, 1, at(1, 1), at(6, 4));
  mal_life_by_eyes(*f, n);
  std::memset(f->eye_weight_map, 0, sizeof f->eye_weight_map);
  f->eye_weight_map[3][1] = 8;
  f->eye_weight_map[3][2] = 8;
  EXPECT_GT(eye_point_trial_value(*f, n, 3, 2, -1), 0);
}

// White's stone on (2,2) inside black's two-by-five space would be a dead
// single stone worth two eyes to black: only what exceeds 10 of its value is kept.
TEST(PointValues, DeadAttackingStoneOfEyeGainTwoKeepsOnlyTheExcessOverTen) {
  auto e = open_corner();
  const int m = 1;
  mal_life_by_eyes(*e, m);
  ASSERT_TRUE(fmake_do(*e, 2, 2, 1, -1, kSlotTrial));
  const int d = e->dol_pan[2][2];
  read_dol_status(*e, d, 1, 0);
  ASSERT_EQ(e->dol_status[d], 0);
  ASSERT_GE(dol_eye_gain_base(*e, d), 2);
  ASSERT_GE(e->dol_face[d], 3);  // no cut for a short stone
  recover(*e, 2, 2, kSlotTrial);
  struct Case {
    int weight, value;
  };
  // The point's own eye weight is all of its value before the stone is read.
  const Case cases[] = {{25, 15}, {20, 10}, {13, 3}, {12, 3}, {10, 3}, {9, 2}, {8, 2}, {7, 1}, {6, 1}, {5, 0}, {3, 3}};
  for (const Case& c : cases) {
    std::memset(e->eye_weight_map, 0, sizeof e->eye_weight_map);
    e->eye_weight_map[2][2] = c.weight;
    EXPECT_EQ(eye_point_trial_value(*e, m, 2, 2, -1), c.value) << c.weight;
  }
}

}  // namespace
}  // namespace tavik::test
