#include <gtest/gtest.h>

#include "groups/atari_points.h"
#include "groups/eye_regions.h"
#include "groups/eyes_fixture.h"

namespace tavik::test {
namespace {

TEST(AtariPoints, HalvingAndDoublingMoveTheRegionTotal) {
  auto e = eye_position("");
  int values[kEyeRegionCap] = {0, 20};
  int labels[21 * 21];
  for (int& l : labels) l = kNoRegion;
  labels[21 * 10 + 10] = 1;
  struct Case {
    bool halve;
    int weight, after, region;
  };
  const Case cases[] = {{true, 5, 2, 18}, {true, 12, 8, 16}, {false, 3, 6, 23}, {false, 6, 10, 24}};
  for (const Case& c : cases) {
    values[1] = 20;
    e->eye_weight_map[10][10] = c.weight;
    if (c.halve)
      halve_eye_weight(*e, 10, 10, values, labels);
    else
      double_eye_weight(*e, 10, 10, values, labels);
    EXPECT_EQ(e->eye_weight_map[10][10], c.after) << c.weight;
    EXPECT_EQ(values[1], c.region) << c.weight;
  }
}

TEST(AtariPoints, TheListTakesTwentyNineEntriesEachPointOnce) {
  auto e = eye_position("");
  for (int k = 1; k <= 35; ++k) add_atari_point(*e, 1 + k % 19, 1 + k / 19, 5, 5);
  EXPECT_EQ(e->atari_point_count, kAtariPointCap - 1);
  EXPECT_FALSE(add_atari_point(*e, 19, 19, 5, 5));
  EXPECT_EQ(e->atari_point_count, 29);
  EXPECT_TRUE(atari_point_listed(*e, 2, 1));
}

// Black's two-liberty stone pair at (10,10),(11,10) inside its group; white
// can atari from above or below.
// Two black chains of four stones in white's net share the liberty (8,9); a
// white stone there joins the wall and lives, and neither chain may escape
// (four stones in mode 0). Each chain lists both its liberties, the shared
// one only once.
TEST(AtariPoints, SearchListsAnAtariOnceAndTakesItsStonesBack) {
  auto e = eye_position(R"(
      . O O O O O O O O O .
      . X X X X . X X X X .
      . O O O O O O O O O .
  )", at(3, 8));
  const int m = eye_group(*e, 1, at(3, 9), at(13, 9));
  e->eye_read_mode = 0;
  e->atari_point_count = 0;
  unchanged_but(*e, {"atari_point_count", "atari_x1", "atari_y1", "atari_x2", "atari_y2"},
                [&] { find_mal_atari_points_simple(*e, m); return 0; });
  ASSERT_EQ(e->atari_point_count, 3);
  int shared = 0;
  for (int i = 1; i <= e->atari_point_count; ++i) shared += e->atari_x1[i] == 8 && e->atari_y1[i] == 9;
  EXPECT_EQ(shared, 1);
}

TEST(AtariPoints, ChainSizeLimitsTheEscapeByMode) {
  auto e = eye_position("X X X X", at(5, 10));
  const int d = chain_at(*e, 5, 10);
  const int m = eye_group(*e, 1, at(5, 10), at(8, 10));
  e->eye_read_mode = 0;
  EXPECT_FALSE(atari_escape_test(*e, m, d, 0, 0, 9, 10));
  e->eye_read_mode = 1;
  EXPECT_TRUE(atari_escape_test(*e, m, d, 0, 0, 9, 10));  // no size limit: the open side escapes
}

}  // namespace
}  // namespace tavik::test
