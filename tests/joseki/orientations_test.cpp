// The eight orientations of the corner and half-board frames.
#include <gtest/gtest.h>

#include <set>

#include "joseki/pattern.h"
#include "support/diagram.h"

namespace tavik {
namespace {

struct TransformCase {
  int k;
  BoardPoint corner;  // T(3,4) in the corner order
  BoardPoint side;    // T(3,4) in the half-board order
};

// Each orientation's image of the local point (3,4), in both orders.
TEST(Orientations, EachOrientationMapsTheLocalPointAsItsTableSays) {
  const TransformCase cases[] = {
      {0, {3, 4}, {3, 4}},   {1, {4, 3}, {17, 4}},  {2, {17, 4}, {3, 16}}, {3, {16, 3}, {17, 16}},
      {4, {3, 16}, {4, 3}},  {5, {4, 17}, {4, 17}}, {6, {17, 16}, {16, 3}}, {7, {16, 17}, {16, 17}},
  };
  for (const TransformCase& t : cases) {
    const BoardPoint c = corner_transform(t.k, 3, 4);
    const BoardPoint s = side_transform(t.k, 3, 4);
    EXPECT_EQ(c.x, t.corner.x) << "corner k=" << t.k;
    EXPECT_EQ(c.y, t.corner.y) << "corner k=" << t.k;
    EXPECT_EQ(s.x, t.side.x) << "side k=" << t.k;
    EXPECT_EQ(s.y, t.side.y) << "side k=" << t.k;
  }
}

// Every orientation is a bijection of the board that keeps the centre, and the
// corner order examines (1,1), (19,1), (1,19), (19,19) twice each.
TEST(Orientations, EveryOrientationIsASymmetryOfTheBoard) {
  const BoardPoint corners[8] = {{1, 1}, {1, 1}, {19, 1}, {19, 1}, {1, 19}, {1, 19}, {19, 19}, {19, 19}};
  for (Orientations o : {Orientations::Corner, Orientations::Side})
    for (int k = 0; k < 8; ++k) {
      std::set<int> seen;
      for (int a = 1; a <= 19; ++a)
        for (int b = 1; b <= 19; ++b) {
          const BoardPoint p = orient_point(o, k, a, b);
          ASSERT_TRUE(p.x >= 1 && p.x <= 19 && p.y >= 1 && p.y <= 19);
          seen.insert(20 * p.x + p.y);
        }
      EXPECT_EQ(seen.size(), 361u);
      const BoardPoint c = orient_point(o, k, 10, 10);
      EXPECT_EQ(c.x, 10);
      EXPECT_EQ(c.y, 10);
      if (o == Orientations::Corner) {
        const BoardPoint p = corner_transform(k, 1, 1);
        EXPECT_EQ(p.x, corners[k].x) << k;
        EXPECT_EQ(p.y, corners[k].y) << k;
      }
    }
}

// The corner board and the oriented planes show the board point T(a,b) at (a,b).
TEST(Orientations, CornerBoardAndPlanesFollowTheTransform) {
  GoEngine& e = test::position("X O", test::at(16, 3));  // black (16,3), white (17,3)
  e.force_map[16][3] = 0.25f;
  e.strength_map[16][3] = 40;
  e.near4_map[16][3] = 2;
  e.near8_map[16][3] = 3;
  CornerBoard board = {};
  build_corner_board(e, Orientations::Corner, 3, board);
  orient_maps(e, Orientations::Corner, 3);
  EXPECT_EQ(board[3][4], 1);   // T3(3,4) = (16,3)
  EXPECT_EQ(board[3][3], -1);  // T3(3,3) = (17,3)
  EXPECT_FLOAT_EQ(e.oriented_force[3][4], 0.25f);
  EXPECT_EQ(e.oriented_strength[3][4], 40);
  EXPECT_EQ(e.oriented_near4[3][4], 2);
  EXPECT_EQ(e.oriented_near8[3][4], 3);
}

// Appends stop at 79 entries: the 80th is refused and the lists keep their contents.
TEST(PatternCandidatesList, AFullListTakesNoMoreEntries) {
  auto e = test::new_engine();
  PatternCandidates c = {};
  e->pattern_count = 0;
  for (int i = 1; i <= kPatternSlots - 1; ++i) EXPECT_TRUE(append_candidate(*e, c.values, c.xs, c.ys, 1.0f * i, i % 19 + 1, 1));
  EXPECT_FALSE(append_candidate(*e, c.values, c.xs, c.ys, 99.0f, 5, 5));
  EXPECT_EQ(e->pattern_count, kPatternSlots - 1);
  EXPECT_FLOAT_EQ(c.values[kPatternSlots - 1], 79.0f);
  EXPECT_FALSE(append_book_point(*e, c.xs, c.ys, 5, 5));
}

}  // namespace
}  // namespace tavik
