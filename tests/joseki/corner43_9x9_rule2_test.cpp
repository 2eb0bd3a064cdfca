// The 9x9 4-3 corner with one more stone: the figures of the rule recomputed
// from its nodes, and its edge cases for both key colours.
#include <gtest/gtest.h>

#include <cmath>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace {

using test::Plane;

// The node table is summarised once and the figures are then compared with non-fatal checks, so a
// single run reports all the mismatches. Whoever adds, drops or edits a node has to bring the
// affected figures here along with it.
TEST(Corner43Rule2, FiguresFromTheNodes) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule2);
  // The streamed message is evaluated only when the check fails, so front() is not reached while
  // the list is empty.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 31);
  EXPECT_EQ(f.answers, 214);
  EXPECT_EQ(f.most_appends, 2);
  // The points come in numeric order, first by the first coordinate and then by the second, which
  // is why (3,10) follows (3,9). One point gained or lost anywhere in the tree changes this text.
  EXPECT_EQ(test::points_text(f.points),
            "(3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (3,10) (4,2) (4,5) (4,8) (4,9) (4,10) (5,3) (5,4) (6,3) "
            "(6,4) (7,3) (8,3) (8,4) (9,3) (9,4) (10,3) (10,4)");
  // Exact comparison is sound because 16 and 25 have exact float forms. The edge cases below reach
  // both ends: 16.00@(4,2) and 25.00@(3,4).
  EXPECT_EQ(f.low, 16.0f);
  EXPECT_EQ(f.high, 25.0f);
  // Comparing the whole set also catches a node that starts to read a further plane, such as S.
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::N8}));
  int x_positions = 0;
  int graded = 0;  // answers of the enclosures, the near approaches and X (4,6)
  for (const auto& [stones, answers] : f.by_position) {
    const auto& [a, b, colour] = stones.front();
    // The comparison adds 0 or 1. X is -1 here, so 21 of the 31 positions have an X stone.
    x_positions += colour == -1;
    // (3,5) and (4,5) count for both colours but (4,6) only for X. Together they hold 163 of the
    // 214 answers.
    if ((a == 3 && b == 5) || (a == 4 && b == 5) || (a == 4 && b == 6 && colour == -1))
      graded += static_cast<int>(answers.size());
  }
  EXPECT_EQ(x_positions, 21);
  EXPECT_EQ(graded, 163);
}

// The next float above 0.5 pins a strict bound: KF(3,8) at 0.5 gives K (8,3) the value 19.00, and
// this one gives 21.00.
const float kJustAbove05 = std::nextafter(0.5f, 1.0f);
// For X (3,5) this smallest step turns two answers, (3,7) and (4,8), into the single 18.40@(5,4).
const float kJustAbove025 = std::nextafter(0.25f, 1.0f);

TEST(Corner43Rule2, EdgeCases) {
  auto e = test::new_engine();
  // A row holds a name, the added stones, whether the key side moves, the plane values, the
  // expected appends in order and, optionally, the reason mark. An empty expectation means that
  // nothing is appended. The row for 0.4 depends on rounding: 0.4f is about 0.400000006, so it
  // passes a bound written as the double 0.4, while 0.39f falls to the else answer.
  const test::Corner43Case cases[] = {
      {"X (5,5) is unknown, key to move", "X (5,5)", true, {}, ""},
      {"X (5,5) is unknown, other to move", "X (5,5)", false, {}, ""},
      {"contact X (3,3), key to move", "X (3,3)", true, {}, "25.00@(3,4)"},
      {"contact X (3,3), other to move", "X (3,3)", false, {}, ""},
      {"K (8,3), KF(3,8) at 0.5 exactly", "K (8,3)", false, {{Plane::KF, 3, 8, 0.5f}}, "19.00@(3,6)"},
      {"K (8,3), KF(3,8) just above 0.5", "K (8,3)", false, {{Plane::KF, 3, 8, kJustAbove05}}, "21.00@(3,6)"},
      {"X (3,5), KF(3,9) 0.25 exactly", "X (3,5)", true, {{Plane::KF, 3, 9, 0.25f}, {Plane::KF, 9, 3, 0.3f}},
       "18.00@(3,7) 17.90@(4,8)"},
      {"X (3,5), KF(3,9) just above 0.25", "X (3,5)", true,
       {{Plane::KF, 3, 9, kJustAbove025}, {Plane::KF, 9, 3, 0.3f}}, "18.40@(5,4)"},
      {"X (3,5), KF(3,9) 0", "X (3,5)", true, {{Plane::KF, 9, 3, 0.3f}}, "18.60@(3,7) 18.50@(4,8)"},
      {"K (3,5), far edge open", "K (3,5)", true, {{Plane::KF, 3, 9, 0.7f}, {Plane::KF, 9, 3, 0.3f}},
       "22.00@(10,3)"},
      {"K (3,5), far edge guarded", "K (3,5)", true,
       {{Plane::KF, 3, 9, 0.7f}, {Plane::KF, 9, 3, 0.3f}, {Plane::N8, 10, 3, 1}}, ""},
      {"K (3,5), the low play under the key stone", "K (3,5)", false,
       {{Plane::KF, 3, 9, 0.5f}, {Plane::KF, 9, 3, 0.6f}}, "16.00@(4,2)", 1},
      {"K (9,3), key to move", "K (9,3)", true, {{Plane::N8, 9, 3, 1}}, ""},
      {"K (9,3) not alone", "K (9,3)", false, {{Plane::N8, 9, 3, 2}, {Plane::KF, 3, 8, -0.2f}}, ""},
      {"K (9,3) alone", "K (9,3)", false, {{Plane::N8, 9, 3, 1}, {Plane::KF, 3, 8, -0.2f}}, "19.00@(4,5)"},
      {"K (3,5), the guard reads (3,10) beside a weak stone on (4,10)", "K (3,5) X (4,10)", true,
       {{Plane::KF, 3, 9, 0.3f}, {Plane::N8, 4, 10, 1}}, "18.50@(4,10)"},
      {"K (3,5), a strong stone beside (3,10)", "K (3,5)", true, {{Plane::KF, 3, 9, 0.3f}, {Plane::N8, 3, 10, 1}},
       ""},
      {"X (7,4): the single 0.4 lies above the double 0.4", "X (7,4)", true, {{Plane::KF, 3, 9, 0.4f}},
       "18.50@(4,5)"},
      {"X (7,4), the else answer", "X (7,4)", true, {{Plane::KF, 3, 9, 0.39f}}, "18.30@(3,5)"},
      {"X (4,6), other to move", "X (4,6)", false, {}, "17.20@(3,3)"},
      {"X (4,9) needs N8(3,9) = 1", "X (4,9)", true, {{Plane::N8, 3, 9, 2}}, ""},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_2, t);
}

// An unknown position appends nothing and leaves the move reason as it was.
TEST(Corner43Rule2, AnUnknownPositionKeepsTheMoveReason) {
  auto e = test::new_engine();
  CornerBoard board;
  test::corner43_board("X (5,5)", 1, board);
  PatternCandidates c = {};
  e->pattern_count = 0;
  // A nonzero start is needed, since a rule that wrongly cleared the reason to 0 could not be
  // noticed if it had been 0 already.
  e->move_reason = 1;
  joseki43_9x9_rule_2(*e, c.values, c.xs, c.ys, board, -1);
  EXPECT_EQ(e->pattern_count, 0);
  EXPECT_EQ(e->move_reason, 1);
}

}  // namespace
}  // namespace tavik
