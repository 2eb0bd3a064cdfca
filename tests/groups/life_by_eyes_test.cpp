#include <gtest/gtest.h>

#include "groups/eye_regions.h"
#include "groups/eyes_fixture.h"
#include "groups/life_by_eyes.h"
#include "groups/small_dol_eyes.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// One region without a weak part read through both tables and both counts.
TEST(LifeByEyes, SingleRegionCodes) {
  struct Case {
    int value, a1, b1, s1, s2, code;
  };
  const Case cases[] = {
      {23, 4, 4, 4, 4, 4},  // two eyes either way
      {17, 4, 2, 2, 4, 3},  // lives only when the owner moves first
      {7, 2, 0, 0, 2, 1},   // one eye at best
      {36, 6, 6, 6, 6, 6},
      {11, 2, 2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    const EyeEntry first = region_eye_entry(c.value, 0, false, false);
    EXPECT_EQ(first.a, c.a1) << c.value;
    EXPECT_EQ(first.b, c.b1) << c.value;
    int A[2] = {0, first.a}, B[2] = {0, first.b}, D[2] = {0, first.a - first.b};
    const int s1 = alternate_eye_count(A, B, D, 1, false);
    const int s2 = alternate_eye_count(A, B, D, 1, true);
    EXPECT_EQ(s1, c.s1) << c.value;
    EXPECT_EQ(s2, c.s2) << c.value;
    EXPECT_EQ(life_code_from_counts(s1, s2, 0), c.code) << c.value;
  }
  // A weak part moves the owner's count: a = 5 from 26 in the first table, 27 in the second.
  EXPECT_EQ(region_eye_entry(26, 5, false, false).a, 5);
  EXPECT_EQ(region_eye_entry(26, 5, true, false).a, 4);
  EXPECT_TRUE(region_eye_entry(11, 0, false, false).odd);
}

TEST(LifeByEyes, ParityOfTheCountsIsCorrectedOnce) {
  // Entries (3,0) and (1,1): the enemy takes the first (owner 0), the owner the second (1).
  int A[3] = {0, 3, 1}, B[3] = {0, 0, 1}, D[3] = {0, 3, 0};
  EXPECT_EQ(alternate_eye_count(A, B, D, 2, false), 1);  // 0 before the D = 0 entry: no correction
  EXPECT_EQ(alternate_eye_count(A, B, D, 2, true), 3);   // 3 at an even entry: lowered to 2, then +1
}

TEST(LifeByEyes, SpaceGrade) {
  struct Case {
    float sum;
    int grade;
  };
  const Case cases[] = {{49.0f, 9}, {45.4f, 8}, {6.3f, 0}, {6.4f, 1}, {20.0f, 3}, {21.0f, 4}};
  for (const Case& c : cases) {
    auto e = eye_position("X", at(10, 10));
    const int m = eye_group(*e, 1, at(9, 9), at(11, 11));
    e->eye_value_black[9][9] = c.sum;
    EXPECT_EQ(mal_space_grade(*e, m), c.grade) << c.sum;
  }
}

// The life code of black's corner group drawn over the rectangle (1,1)..to.
int corner_code(const char* diagram, At to, int mode = 0) {
  auto e = eye_position(diagram);
  const int m = eye_group(*e, 1, at(1, 1), to);
  e->point_word1 = e->eye_read_mode = mode;
  auto before = copy_engine(*e);
  const int code = mal_life_by_eyes(*e, m);
  keep_eye_scratch(*before, *e);
  before->point_word1 = before->eye_read_mode = 0;  // the mode words are cleared on return
  EXPECT_EQ(engine_diff(*before, *e), "") << diagram;
  return code;
}

TEST(LifeByEyes, CornerGroups) {
  EXPECT_EQ(corner_code(R"(
      . X . X O
      X X X X O
      O O O O O
  )", at(5, 3)), 6) << "two separate eyes, each of two strong eye cells";
  EXPECT_LE(corner_code(R"(
      . X O
      X X O
      O O O
  )", at(3, 3)), 2) << "one real eye";
  EXPECT_EQ(corner_code(R"(
      . . . X O
      X X X X O
      O O O O O
  )", at(5, 3)), 3) << "a straight three lives only when black moves first";
}

TEST(LifeByEyes, FalseEyeInTheCorner) {
  auto e = eye_position(R"(
      X . X O
      O X X O
      O O O O
  )");
  EXPECT_EQ(diag_eye_test(*e, 2, 1, 1), -12);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Every reading mode on groups with doubtful points, short chains and enemy
// stones inside: a code in range, trial stones taken back, statuses restored.
TEST(LifeByEyes, EveryModeLeavesThePositionAsItWas) {
  const char* diagrams[] = {
      R"(
      . X . . X O .
      X . X X . X O
      . X O . X X O
      X X X X X O O
      O O O O O O .
  )",
      R"(
      . . X O . .
      . O X O . .
      X X X O . .
      O O O O . .
  )",
      R"(
      . . . X . X O
      X O X . X X O
      . X X X X O O
      X X O O O O .
      O O O . . . .
  )",
  };
  for (const char* d : diagrams)
    for (int mode : {0, 1, 2}) {
      auto e = eye_position(d);
      init_force(*e);
      for (int c = 1; c <= e->dolnumber; ++c) {
        if (e->color_of_dol[c] == -1 && e->dol_stones[c] <= 2) e->dol_status[c] = 1;
        e->dol_ptr(c)->status_cache = 2;
      }
      const int m = eye_group(*e, 1, at(1, 1), at(6, 4));
      e->mal_ptr(m)->eye_space = 20.0f;
      e->life_eval_pass = 1;
      e->point_word1 = e->eye_read_mode = mode;
      auto before = copy_engine(*e);
      const int code = mal_life_by_eyes(*e, m);
      EXPECT_GE(code, 0) << d << mode;
      EXPECT_LE(code, 12) << d << mode;
      keep_eye_scratch(*before, *e);
      before->point_word1 = before->eye_read_mode = 0;
      before->mal_ptr(m)->eye_class = e->mal_ptr(m)->eye_class;
      EXPECT_EQ(engine_diff(*before, *e), "") << d << " mode " << mode;
    }
}

TEST(IsolatedDol, ALoneChainInsideOneGroup) {
  auto e = eye_position(R"(
      X X X X X X
      X . . . . X
      X . O O . X
      X . . . . X
      X X X X X X
  )", at(5, 5));
  const int w = chain_at(*e, 7, 7);
  const int black = eye_group(*e, 1, at(5, 5), at(10, 9));
  set_group(*e, 2, {w}, 0.1f);
  EXPECT_TRUE(is_isolated_dol(*e, w, black));
  EXPECT_FALSE(is_isolated_dol(*e, w, 2));  // the enemy group around it is black's, not group 2
  e->dol_status[chain_at(*e, 5, 5)] = 3;    // a shaky enemy chain around it
  EXPECT_FALSE(is_isolated_dol(*e, w, black));
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

TEST(LifeByEyes, SmallSpaceDecidedByTheTigersMouthRead) {
  // A dead white stone in black's two-point space: no region above 5, the
  // tiger's-mouth read holds, and the stone's eye gains (2 + 2) give code 2.
  auto e = eye_position(R"(
      X X X X O
      X O . X O
      X X X X O
      O O O O O
  )");
  const int w = chain_at(*e, 2, 2);
  e->dol_status[w] = 0;
  const int m = eye_group(*e, 1, at(1, 1), at(4, 3));
  int a = 0, b = 0;
  EXPECT_EQ(dol_eye_gain(*e, w, &a, &b, 0), 4);
  auto before = copy_engine(*e);
  EXPECT_EQ(mal_life_by_eyes(*e, m), 2);
  EXPECT_EQ(e->life_read_path, 2);
  keep_eye_scratch(*before, *e);
  EXPECT_EQ(engine_diff(*before, *e), "");
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Whether a 6-region counts: the reading mode and the side to move decide, and
// late in the game (or for a big group) the answer turns for the side's groups.
TEST(LifeByEyes, WhenASixRegionCounts) {
  struct Case {
    int mode, eye_mode;
    bool to_move, late, counts;
  };
  const Case cases[] = {
      {1, 0, false, false, true},  {1, 1, false, true, true},   // mode 1 with the eye code at 0 or 1
      {1, 2, false, false, false}, {1, 2, true, false, true},   {1, 2, true, true, false},
      {2, 0, false, false, false}, {2, 0, false, true, true},   {2, 1, true, false, true},
      {2, 2, true, true, true},    {0, 1, false, false, true},  {0, 1, true, true, true},
      {0, 2, true, false, false},  {0, 0, false, true, true},
  };
  for (const Case& c : cases) {
    auto e = eye_position("X", at(10, 10));
    const int m = eye_group(*e, 1, at(10, 10), at(10, 10));
    e->cur_side = c.to_move ? 1 : -1;
    e->move_number = c.late ? 201 : 20;
    e->point_word1 = c.mode;
    e->eye_read_mode = c.eye_mode;
    EXPECT_EQ(six_region_counts(*e, m), c.counts)
        << "mode " << c.mode << " eye mode " << c.eye_mode << " to move " << c.to_move << " late " << c.late;
  }
  // A 17-region beside a 6-region: two eyes for the owner when the 6 counts, else only
  // when the owner moves first.
  for (bool six : {true, false}) {
    const EyeEntry r17 = region_eye_entry(17, 0, false, false), r6 = region_eye_entry(6, 0, false, six);
    int A[3] = {0, r17.a, r6.a}, B[3] = {0, r17.b, r6.b}, D[3] = {0, r17.a - r17.b, r6.a - r6.b};
    const int s1 = alternate_eye_count(A, B, D, 2, false), s2 = alternate_eye_count(A, B, D, 2, true);
    EXPECT_EQ(life_code_from_counts(s1, s2, 0), six ? 4 : 3);
  }
}

}  // namespace
}  // namespace tavik::test
