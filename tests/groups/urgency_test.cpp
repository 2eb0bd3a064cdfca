#include <gtest/gtest.h>

#include "groups/corner_fixture.h"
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

// Black's own group, black to move: white's best attack is the killing move of
// black's chain on (8,1), which white's wall makes safe. At level 5 it lowers
// the eye space by what it is worth, never below 20.0; below level 5 nothing.
TEST(Urgency, OwnGroupEyeSpaceFloor) {
  struct Case {
    int level;
    float eye_space, expected;
  };
  for (const Case& c : {Case{5, 30.0f, 20.0f}, Case{5, 22.5f, 20.0f}, Case{5, 35.0f, 22.0f}, Case{4, 30.0f, 30.0f}}) {
    auto e = open_corner();
    const int m = 1;
    const int d = chain_at(*e, 1, 3);
    e->dol_status[d] = 3;
    DolRecord* rec = e->dol_ptr(d);
    rec->kill_count = 1;
    rec->kill_x[1] = 8;
    rec->kill_y[1] = 1;
    e->cur_side = 1;
    e->level = c.level;
    e->mal_ptr(m)->eye_space = c.eye_space;
    e->mal_ptr(m)->p = 0.5f;
    auto before = copy_engine(*e);
    eval_mal_urgency(*e, m);
    EXPECT_EQ(e->mal_ptr(m)->life_code, 4);
    EXPECT_EQ(e->mal_ptr(m)->eye_space, c.expected) << c.level << " " << c.eye_space;
    EXPECT_EQ(e->cur_side, 1);
    keep_eye_scratch(*before, *e);
    std::memcpy(before->mal_ptr(m), e->mal_ptr(m), sizeof(MalRecord));
    EXPECT_EQ(engine_diff(*before, *e), "");
  }
}

// Black's wide corner with two weak, cut-off white stones inside: read in the
// mode that counts capturing them, the life code is 7 and no point is urgent
// for either side; in the plain mode (code 6) the grid is filled.
TEST(Urgency, GroupOfLifeCodeSevenKeepsAnEmptyGrid) {
  struct Case {
    int side, mode;
    bool empty;
  };
  for (const Case& c : {Case{1, 1, true}, Case{-1, 1, true}, Case{1, 0, false}}) {
    auto e = eye_position(R"(
        . . . . . . . X O
        . . . . . . . X O
        . . . O O . . X O
        . . . . . . . X O
        X X X X X X X X O
        O O O O O O O O O
    )");
    const int m = eye_group(*e, 1, at(1, 1), at(9, 6));
    const int w = chain_at(*e, 4, 3);
    e->dol_status[w] = 2;
    e->dol_ptr(w)->status_cache = 2;
    e->cur_side = c.side;
    e->point_word1 = c.mode;
    MalRecord* r = e->mal_ptr(m);
    r->eye_space = 30.0f;
    r->p = 0.5f;
    r->point_value_grid[4][2] = 5.0f;  // stale from an earlier think
    eval_mal_urgency(*e, m);
    EXPECT_EQ(r->life_code, c.empty ? 7 : 6) << c.side << " " << c.mode;
    int marked = 0;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) marked += r->point_value_grid[x][y] != 0.0f;
    EXPECT_EQ(marked == 0, c.empty) << c.side << " " << c.mode;
    EXPECT_EQ(r->eye_space, 30.0f);
  }
}

}  // namespace
}  // namespace tavik::test
