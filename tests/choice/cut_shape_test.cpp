// The cut-shape pass: the raise by kind of shape, the move to the cut or the
// push-through point, and the candidates it never touches.
#include <gtest/gtest.h>

#include "choice/cut_shape.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

TEST(CutShape, RaiseByKind) {
  struct Case {
    int kind, flag, ha, hb;
    int expected;
  };
  const Case cases[] = {
      {1, 0, 9, 0, 1700},  // kind 1 does not use ha and hb
      {2, 1, 0, 0, 2000}, {2, 0, 0, 6, 1800}, {2, 0, 0, 4, 1500}, {2, 0, 0, 2, 1200},
      {3, 1, 2, 4, 1800}, {3, 1, 3, 4, 1600}, {3, 1, 4, 4, 1400},
      {4, 0, 1, 4, 1300}, {4, 0, 2, 4, 1200}, {4, 0, 3, 4, 1100},
  };
  auto e = new_engine();
  for (const Case& c : cases) {
    int vals[20] = {100000, 1000};
    cut_shape_scale(*e, c.kind, 1, c.flag, c.ha, c.hb, vals);
    EXPECT_EQ(vals[1], c.expected) << "kind " << c.kind << " hb " << c.hb;
  }
}

TEST(CutShape, FirstLineAndStrongMapPointsStay) {
  // The shape around (10,2) and around (10,10): black (10,3)/(10,11) below, white (11,2)/(11,10) beside, white (9,1)/(9,9).
  auto e = new_position(R"(
      O . . .
      . . O .
      . X . .
  )", at(9, 9));
  e->cur_side = 1;
  e->candidate_count = 2;
  int vals[20] = {100000, 1000, 1000};
  int xs[20] = {0, 10, 10};
  int ys[20] = {0, 1, 10};
  MoveMap map = {};
  map[10][10] = 1400;  // above 1300 and above 0.65 x 1000
  cut_shape_pass(*e, vals, xs, ys, map);
  EXPECT_EQ(vals[1], 1000);
  EXPECT_EQ(ys[1], 1);
  EXPECT_EQ(vals[2], 1000);
  EXPECT_EQ(xs[2], 10);
  EXPECT_EQ(ys[2], 10);
}

TEST(CutShape, MovesToTheCutOrThePush) {
  // Candidate (10,10) between black's (10,11) and white's two-liberty chain
  // (11,9)-(11,11), white's tiger's mouth (10,9) above it.
  struct Case {
    const char* what;
    const char* diagram;
    int value, x, y, mark;  // the candidate afterwards, and the mark at the cut (10,9)
  };
  const Case cases[] = {
      // Black's chain has five liberties and (9,11) beside the push: black cuts at (10,9).
      {"cut", R"(
          . . O X X .
          . O . O X .
          . . . O X .
          . X X O X .
          . . . X X .
      )", 1700, 10, 9, 100},
      // Cutting leaves white more liberties than the black stone: black pushes at (9,10).
      {"push", R"(
          . . O X X .
          . O . O X .
          . . . O X .
          . . X O X .
          . . . X X .
      )", 1350, 9, 10, 0},
      // The trial stones merge white's chain with the stones around the cut: the
      // merged chain keeps three liberties, as many as black's chain beside it,
      // so the cut is no better than the push, though black's chain is the safer.
      {"push beside the merged chain", R"(
          . . O X X .
          . O . O X .
          . . . O X .
          . . X O X .
          . . X O X .
          . . . X . .
      )", 1350, 9, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = new_position(c.diagram, at(8, 8));
    e->cur_side = 1;
    for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
    e->dol_ptr(chain_at(*e, 10, 11))->safety = 0.9f;
    e->dol_ptr(chain_at(*e, 11, 10))->safety = 0.5f;
    e->candidate_count = 1;
    int vals[20] = {100000, 1000};
    int xs[20] = {0, 10};
    int ys[20] = {0, 10};
    MoveMap map = {};
    cut_shape_pass(*e, vals, xs, ys, map);
    EXPECT_EQ(vals[1], c.value);
    EXPECT_EQ(xs[1], c.x);
    EXPECT_EQ(ys[1], c.y);
    EXPECT_EQ(e->point_mark[10][9], c.mark);
  }
}

}  // namespace
}  // namespace tavik::test
