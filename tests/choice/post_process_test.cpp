// The reshaping of the combined map: contact boost, end clearing and damping
// beside joseki corners, the corner merge and the tiger's-mouth filter.
#include <gtest/gtest.h>

#include "choice/post_process.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(PostProcess, ContactBoostByGroupOfTheLoneStone) {
  struct Case {
    int x, y;          // the contact point
    int group_stones;  // stones of the lone enemy stone's group
    int expected;
  };
  // Black to play at (10,10) under the white stone (10,9), flanked by the black (8,10).
  const Case cases[] = {{10, 10, 1, 1300}, {10, 10, 2, 1150}};
  for (const Case& c : cases) {
    auto f = new_position(R"(
        . . O . .
        X . . . .
    )", at(8, 9));
    GoEngine& g = *f;
    g.cur_side = 1;
    const int d = chain_at(g, 10, 9);
    set_group(g, 1, {d}, 0.5f);
    g.mal_stones[1] = c.group_stones;
    g.strong4_white[c.x][c.y] = 1;
    g.strong8_both[c.x][c.y] = 1;
    g.strong8_both[10][7] = 1;
    MoveMap map = {};
    map[c.x][c.y] = 1000;
    apply_contact_boost(g, map);
    EXPECT_EQ(map[c.x][c.y], c.expected);
  }
}

TEST(PostProcess, ContactBoostNeverOnTheSecondLine) {
  auto e = new_position(R"(
      . O . .
      . . . .
      X . . .
  )", at(8, 1));
  e->cur_side = 1;
  e->strong4_white[9][2] = 1;
  e->strong8_both[9][2] = 1;
  MoveMap map = {};
  map[9][2] = 1000;
  apply_contact_boost(*e, map);
  EXPECT_EQ(map[9][2], 1000);
}

TEST(PostProcess, EndClearedBetweenJosekiCornersAndDamped) {
  auto e = new_engine();
  MoveMap jung = {}, end = {};
  jung[4][4] = 10;   // corner x 1..9, y 1..9
  jung[4][16] = 12;  // corner x 1..9, y 11..19
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) end[x][y] = 100;
  clear_end_between_jung(*e, jung, end);
  EXPECT_EQ(end[8][5], 0);
  EXPECT_EQ(end[8][10], 0);
  EXPECT_EQ(end[9][5], 100);
  EXPECT_EQ(end[15][5], 100);
  damp_end_near_jung(*e, jung, end);
  EXPECT_EQ(end[9][5], 90);    // first corner
  EXPECT_EQ(end[9][15], 90);   // second corner
  EXPECT_EQ(end[15][5], 100);  // a corner without joseki values
  EXPECT_EQ(end[9][10], 100);  // the middle line belongs to no corner
}

TEST(PostProcess, MergeTakesCombinedValuesBelowTheJosekiLimitAndInTheCentre) {
  for (const int best : {76, 77}) {
    SCOPED_TRACE(best);
    auto e = new_engine();
    MoveMap choice = {}, combined = {};
    choice[3][3] = best;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) combined[x][y] = 500;
    merge_by_quadrant(*e, choice, combined);
    EXPECT_EQ(choice[3][3], best == 76 ? 500 : best);
    EXPECT_EQ(choice[2][2], best == 76 ? 500 : 0);
    EXPECT_EQ(choice[7][7], 500);   // the centre always takes the combined value
    EXPECT_EQ(choice[10][2], 500);  // the middle line below 78
    EXPECT_EQ(choice[15][15], 500);  // a corner without joseki values
  }
}

TEST(PostProcess, TigersMouthFilter) {
  // White's tiger's mouth at (10,2) with its one open side (10,3); black to play.
  auto e = new_position(R"(
      . O . O .
      . . O . .
      . . . . .
  )", at(8, 2));
  e->cur_side = 1;
  set_group(*e, 1, {chain_at(*e, 9, 2)}, 0.3f);
  set_group(*e, 2, {chain_at(*e, 11, 2)}, 0.3f);
  set_group(*e, 3, {chain_at(*e, 10, 3)}, 0.3f);
  EXPECT_EQ(eye_point_filter(*e, 10, 2, 99), 99);
  EXPECT_EQ(eye_point_filter(*e, 10, 2, 100), 0);
  e->point_mark[10][2] = 100;
  EXPECT_EQ(eye_point_filter(*e, 10, 2, 100), 100);
}

}  // namespace
}  // namespace tavik::test
