// The 9x9 4-3 corner with nine more stones: the figures of the rule, of its
// families and of the two-wing family recomputed from its rows, and its edge
// cases for both key colours.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"

namespace tavik {
namespace corner43_9x9_rule10_cases {

using test::Plane;

// Recomputes the rule's figures from its nodes, then splits the known positions into families by
// the stones on (3,5) and (4,5). The two-wing table is counted separately here and by wing case in
// the next test, and the last test plays chosen positions through the rule itself. A changed row
// can therefore shift several of these totals at once.
TEST(Corner43Rule10, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule10);
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 680);
  EXPECT_EQ(f.answers, 714);
  // The written count of 716 answers takes the answer that row 33 writes twice,
  // and the answer (10,3) 20.5 that G2 writes in two of its steps, as two each.
  EXPECT_EQ(f.written_answers, 716);
  // One call can append two answers, even on the same point: "row 71 twice" below gives (2,1) at
  // 26 and at 29.
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(test::points_text(f.points),
            "(1,3) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (2,8) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) "
            "(3,9) (3,10) (4,2) (4,4) (4,5) (4,6) (4,8) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (6,2) (6,3) (6,4) "
            "(6,5) (7,2) (7,3) (7,4) (7,6) (8,3) (9,3) (9,4) (10,3)");
  EXPECT_EQ(f.low, 17.0f);
  EXPECT_EQ(f.high, 40.0f);
  // N4 is absent, so a row that starts to read it fails here.
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
  // The fifth slot takes positions with none of the four stones. It has no check of its own, but
  // 95 + 45 + 352 + 188 = 680 leaves it empty.
  int family[5] = {};
  for (const auto& [stones, answers] : f.by_position) {
    // The init-capture is needed because a structured binding cannot be captured directly before
    // C++20.
    auto has = [&position = stones](int a, int b, int colour) {
      for (auto& [x, y, c] : position)
        if (x == a && y == b && c == colour) return true;
      return false;
    };
    // The first match wins, so the order defines the families: kRow55 has X on both (3,5) and
    // (4,5) and counts under X (3,5).
    ++family[has(3, 5, -1) ? 0 : has(4, 5, -1) ? 1 : has(3, 5, 1) ? 2 : has(4, 5, 1) ? 3 : 4];
  }
  EXPECT_EQ(family[0], 95);
  EXPECT_EQ(family[1], 45);
  EXPECT_EQ(family[2], 352);
  EXPECT_EQ(family[3], 188);
  // The two-wing family, a table of its own within the chain.
  const test::TreeFigures wings = test::tree_figures(kTree43Rule10Wings);
  EXPECT_TRUE(wings.miscounted.empty()) << wings.miscounted.front();
  EXPECT_EQ(wings.positions, 496);
}

// Whether the node has a test of the probe on exactly these points (KAll: on these among others).
bool tests(const TreeNode& n, Probe p, std::initializer_list<std::pair<int, int>> points) {
  for (int k = 0; k < n.nc; ++k) {
    const TreeCond& t = n.c[k];
    // Except for KAll, the sizes must agree: a K test on (9,3) and (9,4) does not match a query
    // for (9,3) alone.
    if (t.probe != p || (p != Probe::KAll && t.n != static_cast<int>(points.size()))) continue;
    int found = 0;
    for (auto [a, b] : points)
      for (int i = 0; i < t.n; ++i) found += t.at[i].a == a && t.at[i].b == b;
    if (found == static_cast<int>(points.size())) return true;
  }
  return false;
}

// The wing case of a node of the two-wing family, by its enclosure stone and far stones.
std::string wing_case(const TreeNode& n) {
  const bool high = !tests(n, Probe::KAll, {{3, 5}});  // an inner shape may hold K (4,5) beside K (3,5)
  const bool far = tests(n, Probe::K, {{9, 3}, {9, 4}});
  const bool third = tests(n, Probe::K, {{3, 8}, {4, 8}});
  const bool fourth = tests(n, Probe::K, {{3, 9}, {4, 9}});
  // Only the node's own conditions are read, not those below it. The X tests come first, so they
  // decide the case before the K far stones do.
  if (tests(n, Probe::X, {{9, 3}})) return "W7";
  if (tests(n, Probe::X, {{3, 8}, {4, 8}, {3, 9}, {4, 9}})) return far ? "W2" : "W1";
  // The label "?" is not in the expected map, so a node that fits no case fails the test.
  if (!third && !fourth) return "?";
  if (high) return third ? (far ? "W9" : "W8") : (far ? "W11" : "W10");
  return third ? (far ? "W5" : "W3") : (far ? "W6" : "W4");
}

TEST(Corner43Rule10, TheWingCases) {
  const TreeRule& r = kTree43Rule10Wings;
  std::map<std::string, int> positions;
  for (int i = 0; i < r.count; i = tree_subtree_end(r, i)) {
    // A view of one top-level node and its subtree as a rule of its own. It keeps the stone count
    // and key stone, which tree_figures needs to check the paths and set up the board.
    const TreeRule cell{r.stones, r.key, r.nodes + i, tree_subtree_end(r, i) - i};
    positions[wing_case(r.nodes[i])] += test::tree_figures(cell).positions;
  }
  // The cases add up to 496, the family's total of distinct positions, so no position is known to
  // two cells.
  EXPECT_EQ(positions, (std::map<std::string, int>{{"W1", 80}, {"W2", 40}, {"W3", 64}, {"W4", 60}, {"W5", 36},
                                                   {"W6", 36}, {"W7", 12}, {"W8", 56}, {"W9", 28}, {"W10", 56},
                                                   {"W11", 28}}));
}

// kRow11 and kWings hold nine stones with the key stone and get their tenth in the test; the other
// rows are already complete.
constexpr const char* kRow11 = "X (3,4) (3,5) (4,4) (5,3) (5,7) K (4,5) (4,8) (5,4)";
constexpr const char* kWings = "X (4,2) (5,3) (6,3) K (3,3) (3,5) (5,4) (6,4) (4,9)";
constexpr const char* kW1 = "X (2,3) (3,3) (4,2) (3,8) K (2,4) (3,4) (3,5) (5,3) (7,3)";
constexpr const char* kG2Row = "X (2,3) (3,3) (3,5) (4,4) (4,6) K (3,2) (4,8) (5,3) (6,4)";
constexpr const char* kG5Row = "X (3,3) (4,2) (4,5) (5,3) (5,4) K (5,2) (6,1) (6,3) (7,2)";
constexpr const char* kRow55 = "X (3,5) (4,5) (4,7) (5,4) (5,7) K (3,6) (3,7) (4,8) (6,3)";

TEST(Corner43Rule10, EdgeCases) {
  auto e = test::new_engine();
  const std::string row11 = std::string(kRow11) + " X (9,9)";
  const std::string wings_a = std::string(kWings) + " K (7,3)";
  const std::string wings_b = std::string(kWings) + " K (8,3)";
  const std::string g2_far = std::string(kG2Row) + " X (10,4) (11,3) K (12,4)";
  const std::string g2_x = std::string(kG2Row) + " X (10,3)";
  // The planes are set by hand, not derived from the stones: K on (4,9) does not raise N8(3,9), so
  // the case must give the 1 itself. For G5 with the key colour to move, influence 0.1 on (9,3)
  // answers (9,3) while N8(9,3) is 0 and nothing once it is 1.
  const test::Corner43Case cases[] = {
      {"a position no row names", "X (3,3) (3,4) (3,5) (3,6) K (2,3) (2,4) (2,5) (2,6) (5,3)", true, {}, ""},
      {"row 11 with a free stone far out", row11.c_str(), true, {}, "33.00@(3,3)"},
      {"row 11, other to move", row11.c_str(), false, {}, ""},
      {"row 71 twice", "X (3,2) (4,2) (5,3) (6,3) K (2,2) (3,3) (3,5) (5,4) (8,3)", false, {},
       "26.00@(2,1) 29.00@(2,1)"},
      {"two wings, (7,3)", wings_a.c_str(), false, {{Plane::N8, 3, 9, 1}}, "30.00@(7,2)"},
      {"two wings, (8,3)", wings_b.c_str(), false, {{Plane::N8, 3, 9, 1}}, ""},
      {"two wings, (3,9) not alone", wings_a.c_str(), false, {{Plane::N8, 3, 9, 2}}, ""},
      {"two wings W1", kW1, false, {{Plane::N8, 8, 4, 1}}, "29.00@(2,2)"},
      {"two wings W1 without N8(8,4)", kW1, false, {}, ""},
      {"two wings W1, key to move", kW1, true, {{Plane::N8, 8, 4, 1}}, ""},
      {"G2 without strength", g2_far.c_str(), true, {}, "20.50@(10,3)"},
      {"G2, X on (10,3)", g2_x.c_str(), true, {{Plane::S, 10, 3, 100}, {Plane::N8, 10, 3, 1}}, "20.50@(8,3)"},
      {"G5 at 0.01", kG5Row, true, {{Plane::KF, 9, 3, 0.01f}, {Plane::N8, 9, 3, 1}}, "24.50@(6,4)"},
      {"G5 at 0.1, open", kG5Row, true, {{Plane::KF, 9, 3, 0.1f}}, "24.50@(9,3)"},
      {"G5 at 0.1, not open", kG5Row, true, {{Plane::KF, 9, 3, 0.1f}, {Plane::N8, 9, 3, 1}}, ""},
      {"G5 at 0.4", kG5Row, true, {{Plane::KF, 9, 3, 0.4f}}, ""},
      {"G5, other to move", kG5Row, false, {{Plane::KF, 9, 3, 0.2f}}, "24.50@(8,3)"},
      {"G4 at 0.69", kRow55, true, {{Plane::KF, 2, 9, 0.69f}}, "25.00@(3,10)"},
      {"G4 at 0.71", kRow55, true, {{Plane::KF, 2, 9, 0.71f}}, ""},
      {"G4, other to move", kRow55, false, {{Plane::KF, 2, 9, 0.71f}}, "24.00@(5,3)"},
  };
  // No case sets a move reason, so each also checks that the rule leaves it at 0.
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_10, t);
}

}  // namespace
}  // namespace tavik
