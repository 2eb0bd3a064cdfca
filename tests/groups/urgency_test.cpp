#include <gtest/gtest.h>

#include "groups/eyes_fixture.h"
#include "groups/urgency.h"

namespace tavik::test {
namespace {

// Black's small corner group with one eye space of three points; white to move.
const char* kBentThree = R"(
    . . . X O
    X X X X O
    O O O O O
)";

TEST(Urgency, OpponentGroupGridAndEyeSpaceCeiling) {
  auto e = eye_position(kBentThree);
  const int m = eye_group(*e, 1, at(1, 1), at(5, 3));
  ASSERT_EQ(e->cur_side, -1);
  e->level = 5;
  e->mal_ptr(m)->eye_space = 12.9f;
  e->mal_ptr(m)->point_value_grid[10][10] = 5.0f;  // stale from an earlier think
  auto before = copy_engine(*e);
  eval_mal_urgency(*e, m);
  const MalRecord* r = e->mal_ptr(m);
  EXPECT_LE(r->eye_space, 14.0f);
  EXPECT_EQ(r->point_value_grid[10][10], 0.0f);
  EXPECT_GT(r->point_value_grid[2][1], 0.0f) << "the middle of the three points is where white kills";
  keep_eye_scratch(*before, *e);
  std::memcpy(before->mal_ptr(m), e->mal_ptr(m), sizeof(MalRecord));  // grid, code and eye space are the results
  EXPECT_EQ(engine_diff(*before, *e), "");
}

TEST(Urgency, EnemyGridMarksOnlyRaise) {
  auto e = eye_position(R"(
      . X O .
      . X O .
  )", at(5, 5));
  set_group(*e, 1, {chain_at(*e, 6, 5)}, 0.5f);
  set_group(*e, 2, {chain_at(*e, 7, 5)}, 0.5f);
  const int black = chain_at(*e, 6, 5);
  e->dol_status[black] = 1;
  e->mal_ptr(2)->point_value_grid[5][5] = 9.0f;
  e->cur_side = 1;
  mark_enemy_mal_point_value(*e, black, 5, 5);
  EXPECT_EQ(e->mal_ptr(2)->point_value_grid[5][5], 9.0f);
  mark_enemy_mal_point_value(*e, black, 5, 6);
  const float v = e->mal_ptr(2)->point_value_grid[5][6];
  EXPECT_TRUE(v == 0.0f || v == 3.0f || v == 6.0f);
  e->mal_ptr(2)->point_value_grid[5][6] = 0.0f;
  mark_enemy_mal_point_value2(*e, black, 5, 6);  // black is the side to move: the twin marks nothing
  EXPECT_EQ(e->mal_ptr(2)->point_value_grid[5][6], 0.0f);
}

}  // namespace
}  // namespace tavik::test
