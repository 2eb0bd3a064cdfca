// Move values of pattern candidates and their merge into a move map.
#include <gtest/gtest.h>

#include "joseki/jung_map.h"
#include "support/diagram.h"

namespace tavik {
namespace {

struct BandCase {
  float value;
  int move;
  int expected;
};

// The scaled band above 8 and the fixed bands below it, single-precision
// values against double limits, truncation toward zero.
TEST(MergeBands, CandidateValuesGiveTheirMoveValues) {
  const BandCase cases[] = {
      {8.0f, 10, 880},    // (8 - 4) x 1.1 x 200
      {7.9f, 10, 7090},   // 200 + 790 + 6100: just below 8 ranks far above 8
      {17.8f, 0, 2759},   // 17.8 is held just below 17.8
      {17.7f, 0, 2740},   // 17.7 is held just above 17.7: the empty corner
      {40.5f, 0, 7300},   // the largest rule value
      {40.5f, 15, 8395},
      {8.0f, 100, 1600},  // f = 2.0 from move 100 on
      {8.0f, 101, 1600},
      {8.0f, 250, 1600},
      {2.6f, 0, 3859},    // 2.6 is held below 2.6: the 3600 band
      {2.61f, 0, 6360},  // 2.61 is held below 2.61
      {2.0f, 5, 2900},    // 2.0 is exact: the 2600 band
      {1.95f, 0, 2795},
      {1.9f, 0, 2189},    // 1.9 is held below 1.9: the 2000 band
      {1.0f, 30, 2700},   // the empty 3-3 corner: 2100 + 20 m
      {1.0f, 150, 5100},  // the low bands take m without the cap
  };
  for (const BandCase& c : cases)
    EXPECT_EQ(static_cast<int>(pattern_move_value(c.value, c.move)), c.expected)
        << c.value << " at move " << c.move;
  for (int m = 0; m <= 300; m += 7) EXPECT_GE(pattern_move_value(8.0f, m), 800.0);
}

// A point keeps its largest move value; equal or smaller later ones leave it.
TEST(MergeBands, APointKeepsItsLargestValue) {
  auto e = test::new_engine();
  e->move_number = 10;
  MoveMap map = {};
  const float values[] = {0, 8.0f, 7.9f, 8.0f, 30.0f, 17.7f};
  const int xs[] = {0, 4, 4, 16, 16, 16};
  const int ys[] = {0, 4, 4, 3, 3, 3};
  merge_pattern_candidates(*e, 5, values, xs, ys, map);
  EXPECT_EQ(map[4][4], 7090);
  EXPECT_EQ(map[16][3], static_cast<int>(26.0 * 110 * 2));
  map[5][5] = 100;
  merge_pattern_candidates(*e, 0, values, xs, ys, map);  // no entries: nothing written
  EXPECT_EQ(map[5][5], 100);
}

}  // namespace
}  // namespace tavik
