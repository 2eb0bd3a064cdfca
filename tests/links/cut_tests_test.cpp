#include "links/cut_tests.h"

#include <gtest/gtest.h>

#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Empty triangles a black stone at (5,5) would make; the diagram covers
// (4,4)..(6,6) unless the case says otherwise.
TEST(EmptyTriangles, CountsEachSquareThroughThePoint) {
  struct Case {
    const char* name;
    const char* diagram;
    int x, y, want;
  };
  const Case cases[] = {
      {"west and north, corner empty", ". X .\nX . .\n. . .", 5, 5, 1},
      {"three stones fill the square", "X X .\nX . .\n. . .", 5, 5, 0},
      {"corner and north, west empty", "X X .\n. . .\n. . .", 5, 5, 1},
      {"four neighbours, empty corners", ". X .\nX . X\n. X .", 5, 5, 4},
      {"white stones make no black triangle", ". O .\nO . .\n. . .", 5, 5, 0},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(4, 4));
    EXPECT_EQ(count_empty_triangles(*e, c.x, c.y, X), c.want) << c.name << board_text(*e);
  }
}

TEST(EmptyTriangles, SquaresOffTheBoardAddNothing) {
  // On the first column only the squares to the east exist.
  auto e = strong_position(R"(
      X X
      . .
  )", at(1, 4));
  EXPECT_EQ(count_empty_triangles(*e, 1, 5, X), 1);
  EXPECT_EQ(count_empty_triangles(*e, 0, 5, X), 0);
  EXPECT_EQ(count_empty_triangles(*e, 20, 5, X), 0);
}

// A hane against the black stone P = (10,10) at Q = (11,10): white at (11,9)
// and (10,11), black behind P at (8,10) and beyond Q at (12,10)-(12,11).
constexpr const char* kHane = R"(
    . . . O .
    X . X . X
    . . O . X
)";

TEST(CutPointTest, HaneOnOneSideWorks) {
  auto e = strong_position(kHane, at(8, 9));
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 1), 2) << board_text(*e);
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 0), 2);
  // The point between P and (8,10) is closed by two strong black stones.
  EXPECT_EQ(cut_point_test(*e, 10, 10, 9, 10, X, 1), 0);
  // An occupied point or one that is no neighbour of the stone.
  EXPECT_EQ(cut_point_test(*e, 10, 10, 10, 11, X, 1), 0);
  EXPECT_EQ(cut_point_test(*e, 10, 10, 12, 9, X, 1), 0);
}

TEST(CutPointTest, BothSidesOpenNeedsSupportBehindTheStoneWhenFlagged) {
  // White on both sides of P = (10,10); the push at (11,10) has both sides open.
  auto e = strong_position(R"(
      . O .
      . X .
      . O .
  )", at(9, 9));
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 0), 2) << board_text(*e);
  // Flagged: a single strong black stone around the point behind P is not enough.
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 1), 0);
  add_stones(*e, "X", at(8, 10));
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 1), 2) << board_text(*e);
}

TEST(CutPointTest, PincerFromTheEastNeedsRoomBeyond) {
  // White on both sides of the push point Q, a black stone beyond it on R.
  const char* pincer = R"(
      . O .
      X . X
      . O .
  )";
  auto inside = strong_position(pincer, at(16, 9));  // P = (16,10), R = (18,10)
  EXPECT_EQ(cut_point_test(*inside, 16, 10, 17, 10, X, 0), 2) << board_text(*inside);
  auto edge = strong_position(pincer, at(17, 9));  // P = (17,10), R = (19,10) on the first line
  EXPECT_EQ(cut_point_test(*edge, 17, 10, 18, 10, X, 0), 0) << board_text(*edge);
  // The guard reads the stone's x only: the same shape near the top edge still counts.
  auto top = strong_position(pincer, at(16, 2));
  EXPECT_EQ(cut_point_test(*top, 16, 3, 17, 3, X, 0), 2) << board_text(*top);
}

TEST(CutPointTest, NoCutOnTheFirstLineOrForAChainInAtari) {
  auto e = strong_position(R"(
      . O . . .
      X . . . .
      . O . . .
      . . O . .
      . O X O .
      . . . . .
  )", at(1, 9));
  // Stone on the first line, and a neighbour on the first line.
  EXPECT_EQ(cut_point_test(*e, 1, 10, 2, 10, X, 0), 0) << board_text(*e);
  // The black stone (3,13) has one liberty.
  ASSERT_EQ(e->dol_face[chain_at(*e, 3, 13)], 1);
  EXPECT_EQ(cut_point_test(*e, 3, 13, 3, 14, X, 0), 0);
}

TEST(CutPointTest, ClosedPointAndDeadCutterGiveNothing) {
  auto e = strong_position(kHane, at(8, 9));
  // A white group next to the push point that is as good as dead.
  e->mal_pan[11][9] = 1;
  e->mal_stones[1] = 1;
  e->malnumber = e->real_malnumber = 1;
  e->mal_ptr(1)->saf = 0.05f;
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 1), 0);
  e->mal_ptr(1)->saf = 0.1f;  // 0.1 as a float lies just above the double 0.1
  EXPECT_EQ(cut_point_test(*e, 10, 10, 11, 10, X, 1), 2);
}

TEST(StoneCutRisk, AnEmptyTriangleMakesTheCutMilder) {
  auto e = strong_position(kHane, at(8, 9));
  // The answer at (11,10) would make an empty triangle with (12,10), (12,11).
  ASSERT_EQ(count_empty_triangles(*e, 11, 10, X), 1);
  EXPECT_EQ(stone_cut_risk(*e, 10, 10, X), 1) << board_text(*e);
  EXPECT_EQ(stone_cut_risk_b(*e, 10, 10, X), 1);
  EXPECT_EQ(stone_cut_risk(*e, 11, 10, X), 0);  // an empty point
  // Without the triangle the push works outright.
  auto plain = strong_position(R"(
      . . . O .
      X . X . X
      . . O . .
  )", at(8, 9));
  EXPECT_EQ(stone_cut_risk(*plain, 10, 10, X), 2) << board_text(*plain);
  const int chain = chain_at(*plain, 10, 10);
  EXPECT_EQ(dol_cut_risk_sum(*plain, chain), 2);
}

TEST(CutSideGrade, HowFirmlyThePointIsHeld) {
  auto e = strong_position(R"(
      . . . . . . .
      . X X . O O .
      . . X . O . .
      . . . . . . .
      . O . O . . .
      . . O . . . .
  )", at(1, 1));
  struct Case {
    int weak, x, y, want;
  };
  const Case cases[] = {
      {0, 5, 2, 0},  // a white stone with two or more liberties
      {0, 2, 2, 2},  // a black chain with three or more liberties
      {1, 2, 2, 1},
      {0, 4, 3, 2},  // empty, next to that chain: 2 for it, 1 for no strong enemy
      {1, 4, 3, 1},
      {0, 7, 7, 1},  // empty and alone: only the missing pressure
      {1, 7, 7, 0},
      {0, 3, 5, 0},  // three white chains of three or more liberties press on it
  };
  for (const Case& c : cases)
    EXPECT_EQ(cut_side_grade(*e, c.weak, c.x, c.y, X), c.want)
        << "(" << c.x << "," << c.y << ") weak " << c.weak << board_text(*e);
}

TEST(CutPointList, AddsRaisesAndAges) {
  int xs[kCutPointCap] = {0}, ys[kCutPointCap] = {0};
  float values[kCutPointCap] = {0};
  auto e = strong_position(kHane, at(8, 9));
  add_cut_point(*e, 4, 4, xs, ys, values);
  ASSERT_EQ(xs[0], 1);
  EXPECT_FLOAT_EQ(values[1], 7.0f);
  // Two passes that find no cut near (2,2) age the entry to -19.
  int flag = 1;
  mark_cut_points_near(*e, 2, 2, X, xs, ys, values, &flag);
  mark_cut_points_near(*e, 2, 2, X, xs, ys, values, &flag);
  EXPECT_FLOAT_EQ(values[1], -19.0f);
  EXPECT_EQ(flag, 1);
  // The hane point next to the black stone north of (10,11) works: listed, then raised.
  mark_cut_points_near(*e, 10, 11, X, xs, ys, values, &flag);
  ASSERT_EQ(xs[0], 2);
  EXPECT_EQ(xs[2], 11);
  EXPECT_EQ(ys[2], 10);
  EXPECT_FLOAT_EQ(values[2], 7.0f);
  EXPECT_EQ(flag, 0);
  mark_cut_points_near(*e, 10, 11, X, xs, ys, values, &flag);
  EXPECT_EQ(xs[0], 2);
  EXPECT_FLOAT_EQ(values[2], 7.0f - 13.0f + 20.0f);
  EXPECT_EQ(cut_point_near(*e, 10, 11, X), 2);
  EXPECT_EQ(cut_point_near(*e, 2, 2, X), 0);
}

TEST(CutPointList, AFullListTakesNoMorePoints) {
  int xs[kCutPointCap] = {0}, ys[kCutPointCap] = {0};
  float values[kCutPointCap] = {0};
  auto e = strong_position("");
  xs[0] = kCutPointCap - 1;
  add_cut_point(*e, 3, 3, xs, ys, values);
  EXPECT_EQ(xs[0], kCutPointCap - 1);
}

}  // namespace
}  // namespace tavik::test
