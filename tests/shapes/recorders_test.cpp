// Recording shape values into move maps, and the link factor of a cut.
#include "shapes/recorders.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/diagram.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(RecordMoveValue, KeepsTheLargerTruncatedValue) {
  GoEngine& e = position(".", at(10, 10));
  MoveMap m = {};
  m[10][10] = 50;
  record_move_value(e, 25.0f, 10, 10, m, 2.0f);
  EXPECT_EQ(m[10][10], 50) << "a value equal to the cell is not written";
  record_move_value(e, 25.2f, 10, 10, m, 2.0f);
  EXPECT_EQ(m[10][10], 50) << "50.4 truncates to the value already there";
  record_move_value(e, 30.9f, 10, 10, m, 2.0f);
  EXPECT_EQ(m[10][10], 61);
  record_move_value(e, 10.0f, 10, 10, m, 1.0f);
  EXPECT_EQ(m[10][10], 61) << "a smaller value leaves the cell";
}

// During a cut follow-up a value of 100 or more is raised by the trial move
// value of the point: fully beside two chains of the side to move, else by 80 %.
TEST(RecordMoveValue, CutFollowUpRaisesValuesFromOneHundred) {
  GoEngine& e = position(R"(
      . X .
      X . .
      . . .
  )", at(9, 9));
  e.cur_side = 1;
  e.cut_followup_flag = 1;
  e.trial_move_value[10][10] = 2.0f;  // beside the two black chains
  e.trial_move_value[11][11] = 2.0f;  // beside none
  struct Case {
    float value;
    int x, y, want;
  } cases[] = {
      {99.9f, 10, 10, 99},   // below 100: as given
      {100.0f, 10, 10, 300}, // 100 x 2 + 100
      {100.0f, 11, 11, 240}, // 0.8 x 300
  };
  for (const Case& c : cases) {
    MoveMap m = {};
    record_move_value(e, c.value, c.x, c.y, m, 1.0f);
    EXPECT_EQ(m[c.x][c.y], c.want) << "value " << c.value << " at " << c.x << "," << c.y;
  }
  e.cut_followup_flag = 0;
  MoveMap m = {};
  record_move_value(e, 100.0f, 10, 10, m, 1.0f);
  EXPECT_EQ(m[10][10], 100) << "without the follow-up nothing is added";
}

TEST(RecordMoveValueShaped, DampsAnEmptyTriangleUnlessItClosesThreeStrongStones) {
  // White to play (1,1)-style triangles: (10,10) makes an empty triangle with
  // black (10,9) and (9,10) for colour +1.
  GoEngine& e = position(R"(
      . . . .
      . . X .
      . X . .
      . . . .
  )", at(8, 8));
  make_strength_maps(e);
  MoveMap m = {};
  record_move_value_shaped(e, 100.0f, 1, 10, 10, m, 1.0f);
  EXPECT_EQ(m[10][10], 70) << "an empty triangle with no enemy stone near keeps 70 %";
  MoveMap plain = {};
  record_move_value_shaped(e, 100.0f, 1, 8, 8, plain, 1.0f);
  EXPECT_EQ(plain[8][8], 100) << "no triangle, no damping";
  // Three strong own neighbours and one strong enemy neighbour: good shape, no damping.
  e.strong4_black[10][10] = 3;
  e.strong4_white[10][10] = 1;
  MoveMap closed = {};
  record_move_value_shaped(e, 100.0f, 1, 10, 10, closed, 1.0f);
  EXPECT_EQ(closed[10][10], 100);
}

TEST(LinkFactor, OneForALooseLinkNoneAboveNinety) {
  GoEngine& e = position("X . X", at(10, 10));
  const int d = e.dol_pan[10][10];
  const int f = e.dol_pan[12][10];
  struct Case {
    float link;
    double want;
  } cases[] = {
      {0.4f, 1.0}, {0.0f, 1.0}, {0.65f, 2.0 * (0.9 - 0.65f)}, {0.9f, 2.0 * (0.9 - 0.9f)},
      {std::nextafter(0.9f, 1.0f), 0.0}, {1.0f, 0.0},
  };
  for (const Case& c : cases) {
    set_dol_link_at(e, d, f, c.link);
    EXPECT_DOUBLE_EQ(link_factor(e, d, f), c.want) << "link " << c.link;
  }
}

}  // namespace
}  // namespace tavik
