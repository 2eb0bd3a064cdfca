#include <gtest/gtest.h>

#include "groups/eyes_fixture.h"
#include "groups/point_values.h"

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

}  // namespace
}  // namespace tavik::test
