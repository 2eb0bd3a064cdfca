#include "tactics/cut_values.h"

#include <gtest/gtest.h>

#include "groups/search_scratch.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

TEST(CutValues, PressureByLibertiesAndWorth) {
  struct Case {
    int libs;
    float worth;
    int want;
  };
  const Case cases[] = {{2, 35.0f, 7}, {2, 20.0f, 6}, {2, 19.9f, 5}, {3, 40.0f, 5}, {3, 20.0f, 4},
                        {3, 5.0f, 3},  {4, 35.0f, 3}, {4, 25.0f, 2}, {4, 10.0f, 1}, {1, 50.0f, 0}, {5, 50.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(cut_pressure_term(c.libs, c.worth), c.want) << c.libs << " " << c.worth;
}

// White stones of two liberties on both sides of (10,10).
constexpr const char* kBetween = R"(
    . X . X .
    X O . O X
    . . . . .
)";

TEST(CutValues, OnlyEnoughPressureIsRead) {
  // Two neighbours of two liberties and worth 20: a pressure of 12, the cut is played and read.
  auto e = strong_position(kBetween, at(8, 9));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  for (At p : {at(9, 10), at(11, 10)}) e->dol_value2[chain_at(*e, p.x, p.y)] = 20.0f;
  e->search_result = 99;
  MoveMap map = {};
  auto before = copy_engine(*e);
  shape_point_value(*e, 10, 10, X, map, 2.2f);
  EXPECT_NE(e->search_result, 99);
  // The statuses, move lists and worth figures of the chains around are put back.
  keep_search_scratch(*before, *e);
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"found_count", "found_list", "point_list"}}), "");
  // One neighbour of four liberties and worth 10: a pressure of 1, nothing is tried.
  auto lone = strong_position(". O .", at(9, 10));
  lone->dol_status[1] = 4;
  lone->dol_value2[1] = 10.0f;
  lone->search_result = 99;
  EXPECT_EQ(unchanged(*lone, [&] { return shape_point_value(*lone, 11, 10, X, map, 2.2f); }), 0);
  EXPECT_EQ(lone->search_result, 99);
}

TEST(CutValues, ACutInTheEnemysMouthAddsNothing) {
  // (10,10) is walled by white on three sides: a black stone there would be
  // captured at once, and the cut is not valued; no value, no mark.
  auto e = strong_position(R"(
      . . O . .
      . O . O .
      . O . O .
      . . O . .
  )", at(8, 8));
  for (int d = 1; d <= e->dolnumber; ++d) {
    e->dol_status[d] = 4;
    e->dol_value2[d] = 40.0f;
  }
  MoveMap map = {};
  EXPECT_EQ(shape_point_value(*e, 10, 10, X, map, 2.2f), 0) << board_text(*e);
  EXPECT_EQ(e->point_mark[10][10], 0);
  EXPECT_EQ(map[10][10], 0);
}

TEST(CutValues, AWorkingCutOfValueTenAdds770Or440) {
  // The cutting stone stands between the two white stones.
  auto e = strong_position(". . .\nO X O\n. . .", at(9, 9));
  const int t = chain_at(*e, 9, 10);
  e->cur_side = X;
  MoveMap map = {};
  EXPECT_EQ(cut_point_map_value(*e, 10, 10, X, t, 10.0f, map, 2.2f), 770);
  EXPECT_EQ(map[10][10], 770);
  EXPECT_EQ(e->point_mark[10][10], 4);
  // For the opponent of the side to move the value also goes to the empty neighbours.
  e->cur_side = O;
  MoveMap opp = {};
  EXPECT_EQ(cut_point_map_value(*e, 10, 10, X, t, 10.0f, opp, 2.2f), 440);
  EXPECT_EQ(opp[10][10], 440);
  EXPECT_EQ(opp[10][9], 440);
  EXPECT_EQ(opp[10][11], 440);
  // The other colour's trial figure at the probe point counts twice.
  e->trial_count_white[10][10] = 2.0f;
  MoveMap more = {};
  EXPECT_EQ(cut_point_map_value(*e, 10, 10, X, t, 6.0f, more, 1.0f), 200);
}

}  // namespace
}  // namespace tavik::test
