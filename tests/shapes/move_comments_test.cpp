// The move comment codes of the last moves (mode 0) and of the chosen move (mode 1).
#include "shapes/move_comments.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::board_text;

// The position with black to move; the last moves of the record are given.
std::unique_ptr<GoEngine> comment_position(std::string_view rows, test::At origin, std::pair<int, int> last,
                                           std::pair<int, int> before_last = {16, 16}) {
  auto e = test::new_position(rows, origin);
  e->cur_side = 1;
  if (e->move_number < 3) e->move_number = 3;
  e->move_x[e->move_number] = last.first;
  e->move_y[e->move_number] = last.second;
  e->move_x[e->move_number - 1] = before_last.first;
  e->move_y[e->move_number - 1] = before_last.second;
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  make_strength_maps(*e);
  return e;
}

// White's last move (10,10) pushes against black's bend (10,11)-(10,12)-(9,12).
constexpr const char* kPush = R"(
    . . O
    . O X
    O X X
)";

int scan(GoEngine& e, int mode) {
  MoveMap m = {};
  move_comment_scan(e, mode, m);
  return e.move_comment;
}

TEST(MoveComments, APushAgainstAStrongBendIsCommentedUnlessA27Stands) {
  auto e = comment_position(kPush, at(8, 10), {10, 10});
  e->move_comment = 0;
  EXPECT_EQ(scan(*e, 0), 39) << board_text(*e);
  e->move_comment = 27;
  EXPECT_EQ(scan(*e, 0), 27) << "code 39 never replaces a 27";
  auto other = comment_position(kPush, at(8, 10), {15, 4});
  other->move_comment = 0;
  EXPECT_EQ(scan(*other, 0), 0) << "the rules look only at the last move";
}

// The same shape with its centre on the first line matches when its window
// is offered, but the scan never centres a window there.
TEST(MoveComments, ALastMoveOnTheFirstLineGetsNoComment) {
  // White (12,2) keeps (11,2) from being a tiger's-mouth point of black.
  auto e = comment_position(R"(
      . . O . .
      . O X . O
      O X X . .
  )", at(8, 1), {10, 1});
  StrengthPlanes sp;
  build_strength_planes(*e, 1, kStrengthEdge, sp);
  e->move_comment = 0;
  for_each_orientation(*e, sp, 10, 1, kInitComment, [&](const ShapeWindow& w) { last_move_comment_rules(*e, w); });
  ASSERT_EQ(e->move_comment, 39) << "the window itself shows the shape";
  e->move_comment = 0;
  EXPECT_EQ(scan(*e, 0), 0);
}

// Black's previous move (10,10) between white (11,9) and (11,11), answered far away.
TEST(MoveComments, ThePreviousMoveIsCommentedFromTheThirdMoveOn) {
  constexpr const char* rows = R"(
      . O
      X .
      . O
  )";
  auto e = comment_position(rows, at(10, 9), {16, 4}, {10, 10});
  e->move_comment = 0;
  EXPECT_EQ(scan(*e, 0), 11) << board_text(*e);
  auto near = comment_position(rows, at(10, 9), {12, 10}, {10, 10});
  near->move_comment = 0;
  EXPECT_EQ(scan(*near, 0), 0) << "the last move stands close to it";
  e->move_comment = 0;
  e->move_number = 2;
  e->move_x[2] = 16;
  e->move_y[2] = 4;
  e->move_x[1] = 10;
  e->move_y[1] = 10;
  EXPECT_EQ(scan(*e, 0), 0) << "before the third move only the last move is commented";
}

TEST(MoveComments, TheChosenMoveTakesAReasonAboveForty) {
  auto e = comment_position(". X", at(10, 10), {11, 10});
  e->chosen_x = 5;
  e->chosen_y = 15;
  struct Case {
    int reason, moves, before, want;
  } cases[] = {
      {55, 3, 0, 55},
      {41, 3, 7, 41},
      {40, 3, 7, 7},   // not above 40: nothing matches and the code stays
      {55, 2, 7, 7},   // before the third move no chosen-move rule runs
  };
  for (const Case& c : cases) {
    e->move_reason = c.reason;
    e->move_number = c.moves;
    e->move_x[c.moves] = 11;
    e->move_y[c.moves] = 10;
    e->move_comment = c.before;
    EXPECT_EQ(scan(*e, 1), c.want) << "reason " << c.reason << " at move " << c.moves;
  }
}

TEST(MoveComments, GroupAreaCodesByTheZone) {
  auto e = test::new_engine();
  struct Case {
    int x, y, want;
  } cases[] = {{2, 2, 1}, {18, 2, 3}, {2, 18, 7}, {18, 18, 9}, {10, 2, 2}, {2, 13, 4}, {18, 7, 6}, {7, 18, 8}, {10, 10, 5}};
  for (const Case& c : cases) {
    MalRecord* r = e->mal_ptr(1);
    for (auto& row : r->zone)
      for (int& z : row) z = 0;
    r->zone[c.x][c.y] = 2;
    EXPECT_EQ(group_kind_code(*e, 1), c.want) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tavik
