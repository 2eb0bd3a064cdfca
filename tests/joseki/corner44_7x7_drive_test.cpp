// The 7x7 4-4 rules through their driver: a corner position in each corner
// and orientation gives the correspondingly moved proposals, and the mirror
// comparisons of the influence answer in one orientation of a corner only.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "move_map_text.h"
#include "support/diagram.h"

namespace tavik {
namespace corner44_7x7_drive_cases {

using test::cells;

// A freshly reset engine, made once for the tests of this file.
const GoEngine& fresh() {
  static const auto e = test::new_engine();
  return *e;
}

// The engine the tests of this file play their corners on.
GoEngine* scratch() {
  static const auto e = test::new_engine();
  return e.get();
}

std::string cell(BoardPoint p, float v, int move_number) {
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")=" +
         std::to_string(static_cast<int>(pattern_move_value(v, move_number)));
}

// A lone 4-4 stone with the key side to move: with more influence at (7,3)
// than at (3,7) of one orientation, only the transposed one answers, on the
// point (6,3) it sees, which is (3,6) of the first; with equal influence no
// orientation answers.
TEST(Corner44Drive, TheMirrorComparisonAnswersInOneOrientation) {
  GoEngine* e = scratch();
  for (int k = 0; k < 8; ++k) {
    for (int v : {1, -1}) {
      *e = fresh();
      const BoardPoint key = corner_transform(k, 4, 4);
      test::play_stone(*e, v, key.x, key.y);
      const BoardPoint p37 = corner_transform(k, 3, 7);
      const BoardPoint p73 = corner_transform(k, 7, 3);
      e->force_map[p37.x][p37.y] = static_cast<float>(v) * 0.3f;
      e->force_map[p73.x][p73.y] = static_cast<float>(v) * 0.2f;
      MoveMap m = {};
      joseki44_7x7_drive(*e, m, v);
      EXPECT_EQ(cells(m), cell(corner_transform(k, 3, 6), 16.0f, e->move_number)) << "orientation " << k;
      e->force_map[p73.x][p73.y] = static_cast<float>(v) * 0.3f;
      MoveMap equal = {};
      joseki44_7x7_drive(*e, equal, v);
      EXPECT_EQ(cells(equal), "") << "orientation " << k;
    }
  }
}

// The low approach X (3,6) with X to move and no influence is answered on
// (5,6) in every corner and orientation; its mirror image X (6,3), which the
// rule does not list, is seen as X (3,6) by the transposed orientation.
TEST(Corner44Drive, EachCornerAndOrientationMovesTheProposal) {
  GoEngine* e = scratch();
  for (int k = 0; k < 8; ++k) {
    *e = fresh();
    const BoardPoint key = corner_transform(k, 4, 4);
    const BoardPoint stone = corner_transform(k, 3, 6);
    test::play_stone(*e, 1, key.x, key.y);
    test::play_stone(*e, -1, stone.x, stone.y);
    MoveMap m = {};
    joseki44_7x7_drive(*e, m, -1);
    EXPECT_EQ(cells(m), cell(corner_transform(k, 5, 6), 18.0f, e->move_number)) << "orientation " << k;
  }
}

// K (3,3); X (3,6) (5,5) (6,3) is its own mirror image, so both orientations
// of its corner see it: with more key influence at (7,4) than at (4,7) both
// name the same board point, (5,2) of the first; with equal influence each
// names its own (2,5), so both mirror points are proposed.
TEST(Corner44Drive, AMirrorComparisonOfASymmetricPosition) {
  GoEngine* e = scratch();
  for (int k = 0; k < 8; ++k) {
    for (int v : {1, -1}) {
      *e = fresh();
      test::play_stone(*e, v, corner_transform(k, 4, 4).x, corner_transform(k, 4, 4).y);
      test::play_stone(*e, v, corner_transform(k, 3, 3).x, corner_transform(k, 3, 3).y);
      for (auto [a, b] : {std::pair{3, 6}, {5, 5}, {6, 3}})
        test::play_stone(*e, -v, corner_transform(k, a, b).x, corner_transform(k, a, b).y);
      const BoardPoint p74 = corner_transform(k, 7, 4);
      const BoardPoint p47 = corner_transform(k, 4, 7);
      e->force_map[p74.x][p74.y] = static_cast<float>(v) * 0.3f;
      e->force_map[p47.x][p47.y] = static_cast<float>(v) * 0.1f;
      MoveMap m = {};
      joseki44_7x7_drive(*e, m, v);
      EXPECT_EQ(cells(m), cell(corner_transform(k, 5, 2), 14.0f, e->move_number)) << "orientation " << k;
      e->force_map[p47.x][p47.y] = static_cast<float>(v) * 0.3f;
      MoveMap equal = {};
      joseki44_7x7_drive(*e, equal, v);
      const BoardPoint a = corner_transform(k, 2, 5);
      const BoardPoint b = corner_transform(k, 5, 2);
      EXPECT_NE(equal[a.x][a.y], 0) << "orientation " << k;
      EXPECT_EQ(equal[a.x][a.y], equal[b.x][b.y]) << "orientation " << k;
    }
  }
}

}  // namespace
}  // namespace tavik
