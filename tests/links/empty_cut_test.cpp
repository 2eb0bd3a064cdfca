#include "links/empty_cut.h"

#include <gtest/gtest.h>

#include "links/cut_tests.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Black on the NW diagonal of (10,10) with two liberties, white on W and N
// with two liberties each; no black stone next to the point.
constexpr const char* kCrossCut = R"(
    . . X .
    . X O .
    X O . .
    . . . .
)";

TEST(EmptyCutTest, DiagonalCrossCutOfTwoShortChains) {
  auto e = strong_position(kCrossCut, at(8, 8));
  EXPECT_EQ(unchanged_but(*e, {"found_count", "found_list", "point_list"},
                          [&] { return empty_cut_test(*e, 10, 10, X); }),
            2)
      << board_text(*e);
  // The quick test stops before the diagonal shapes.
  EXPECT_EQ(empty_cut_test_quick(*e, 10, 10, X), 0);
  // Occupied points give 0 from both.
  EXPECT_EQ(empty_cut_test(*e, 9, 9, X), 0);
  EXPECT_EQ(empty_cut_test_quick(*e, 10, 9, X), 0);
}

TEST(EmptyCutTest, DiagonalCaseNeedsTwoLibertiesOnTheDiagonalStone) {
  // The black stone on the diagonal is in atari: the shape is skipped.
  auto e = strong_position(R"(
      . O X .
      . X O .
      X O . .
      . . . .
  )", at(8, 8));
  EXPECT_EQ(empty_cut_test(*e, 10, 10, X), 0) << board_text(*e);
}

TEST(EmptyCutTest, FirstLineOnlyThroughTheEdgeShape) {
  // Two white stones of 2+ liberties around (10,1) and a black stone of 3 straight in from the edge.
  auto e = strong_position(". O . O .\n. . X . .", at(8, 1));
  EXPECT_EQ(empty_cut_test(*e, 10, 1, X), 1) << board_text(*e);
  EXPECT_EQ(empty_cut_test_quick(*e, 10, 1, X), 1);
  // Without the black stone inside nothing on the first line cuts.
  auto bare = strong_position(". O . O .", at(8, 1));
  EXPECT_EQ(empty_cut_test(*bare, 10, 1, X), 0) << board_text(*bare);
}

TEST(EmptyCutTest, TheEastStoneIsAskedFirst) {
  // From the east stone the cut may work (1), from the west stone it works (2).
  constexpr const char* kEastMild = R"(
      O X O . .
      . O O . .
      . X . X .
      . O . O X
      X . . . X
  )";
  // The same shape mirrored.
  constexpr const char* kEastSure = R"(
      . . O X O
      . . O O .
      . X . X .
      X O . O .
      X . . . X
  )";
  auto mild = strong_position(kEastMild, at(8, 8));
  ASSERT_EQ(cut_point_test(*mild, 11, 10, 10, 10, X, 0), 1);
  ASSERT_EQ(cut_point_test(*mild, 9, 10, 10, 10, X, 0), 2);
  EXPECT_EQ(empty_cut_test(*mild, 10, 10, X), 1) << board_text(*mild);
  EXPECT_EQ(empty_cut_test_quick(*mild, 10, 10, X), 1);
  auto sure = strong_position(kEastSure, at(8, 8));
  EXPECT_EQ(empty_cut_test(*sure, 10, 10, X), 2) << board_text(*sure);
}

TEST(MalCutWeakness, CutsBesideAWeakGroupRaiseItsSafety) {
  auto e = strong_position(kCrossCut, at(8, 8));
  // The black stone on (9,9) is a group of its own with (10,10) in its zone.
  set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.05f);
  set_group(*e, 2, {chain_at(*e, 10, 9)}, 0.5f);
  set_group(*e, 3, {chain_at(*e, 9, 10)}, 0.5f);
  e->mal_ptr(1)->zone[10][10] = 2;
  // Force -0.9 for black around the point: f = -0.9 + 1.2 = 0.3 from each of
  // the two one-stone white groups; a sum of 0.06 is added as it is.
  for (auto& column : e->force_map)
    for (float& v : column) v = -0.9f;
  EXPECT_FLOAT_EQ(mal_cut_weakness(*e, 1, 0.05f), 0.05f + 0.3f * 0.1f * 2);
  // At -0.5: f = 0.7, a sum of 0.14 is bent to (0.14 - 0.1) x 0.5 + 0.1.
  for (auto& column : e->force_map)
    for (float& v : column) v = -0.5f;
  EXPECT_NEAR(mal_cut_weakness(*e, 1, 0.05f), 0.05f + 0.12f, 1e-6);
  // Above 0.2 the value comes back as it was; the sum is capped at 0.2.
  EXPECT_FLOAT_EQ(mal_cut_weakness(*e, 1, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(mal_cut_weakness(*e, 1, 0.19f), 0.2f);
}

}  // namespace
}  // namespace tavik::test
