// The 9x9 4-3 corner with seven more stones: the figures of the rule, of its
// blocks, families and family tables recomputed from its rows, its edge cases
// for both key colours, and the rule reached through the driver.
#include <gtest/gtest.h>

#include "corner43_9x9_case.h"
#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"
#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "support/diagram.h"

namespace tavik {
namespace corner43_9x9_rule8_cases {

using test::Plane;

// Checks the rule from two sides. The first two tests work from kTree43Rule8 alone, counting it
// once as a whole and once split into blocks and families, and both must arrive at 3334 positions.
// The edge cases call joseki43_9x9_rule_8 directly on written positions with chosen map values.
// The last test plays row 1 onto full boards and goes through joseki43_9x9_drive, so it also
// depends on corner_transform and pattern_move_value. A changed row has to be followed through the
// totals, the block and family counts and the cases that quote it.
TEST(Corner43Rule8, FiguresFromTheRows) {
  const test::TreeFigures f = test::tree_figures(kTree43Rule8);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(f.miscounted.empty()) << f.miscounted.front();
  EXPECT_EQ(f.positions, 3334);
  // 121 more than the positions, since a position can hold several answers, as row 7 does with
  // (2,3) and (5,3).
  EXPECT_EQ(f.answers, 3455);
  EXPECT_EQ(f.most_appends, 2);
  EXPECT_EQ(test::points_text(f.points),
            "(2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (2,8) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) "
            "(4,2) (4,4) (4,5) (4,6) (4,7) (4,8) (4,9) (4,10) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (6,2) (6,3) "
            "(6,4) (6,5) (7,2) (7,3) (7,4) (8,3) (8,4) (8,5) (9,3) (9,4) (10,3)");
  EXPECT_EQ(f.low, 12.0f);
  EXPECT_EQ(f.high, 40.0f);
  EXPECT_EQ(f.planes, (std::set<Probe>{Probe::KF, Probe::S, Probe::N8}));
  EXPECT_EQ(f.reason_answers, 0);
}

TEST(Corner43Rule8, BlocksAndFamilies) {
  const test::BlockFigures f = test::block_figures(kTree43Rule8);
  // Fatal on purpose: the code below indexes blocks[8], which would run past the end if fewer
  // blocks came back.
  ASSERT_EQ(f.blocks.size(), 18u);
  for (size_t b = 0; b < f.blocks.size(); ++b)
    EXPECT_TRUE(f.blocks[b].miscounted.empty()) << "block " << b + 1 << " " << f.blocks[b].miscounted.front();
  EXPECT_EQ(f.positions, 3334);
  EXPECT_EQ(f.in_two, 51);
  // The four low-valued rows of block 9.
  int low = 0;
  // Indices start at 0 and block numbers at 1, so blocks[8] is block 9.
  for (const auto& [p, answers] : f.blocks[8].by_position)
    for (const auto& [a, b, v] : answers)
      if (v < 14.0f) {
        ++low;
        // Leaves the answers of this position after the first low one, so 2304 counts positions
        // and not answers.
        break;
      }
  EXPECT_EQ(low, 2304);
  // The four families, by their blocks.
  EXPECT_EQ(test::family_positions(f, {1, 6, 7, 8}), 170);
  // The four lists name each of the 18 blocks once, and 170 + 70 + 2895 + 199 gives the 3334 of
  // the whole rule.
  EXPECT_EQ(test::family_positions(f, {2, 3, 4, 5, 15, 16, 17, 18}), 70);
  EXPECT_EQ(test::family_positions(f, {9, 10, 11, 12}), 2895);
  EXPECT_EQ(test::family_positions(f, {13, 14}), 199);
}

// Seven stones are written and the key stone on (4,3) is implied, which makes the eight of the
// rule. The driver test below repeats row 1 as coordinates with (4,3) spelled out, so the two must
// change together.
constexpr const char* kRow1 = "K (4,4) (4,8) (5,5) X (3,5) (4,5) (5,3) (5,4)";
constexpr const char* kRow7 = "K (3,2) (4,8) (7,3) X (3,3) (3,5) (4,4) (6,5)";
constexpr const char* kTwoBlocks = "K (3,2) (4,5) (5,2) (5,3) X (3,3) (4,2) (4,4)";
constexpr const char* kA4 = "K (3,2) (3,5) (5,2) (7,3) X (3,3) (3,8) (4,2)";
constexpr const char* kA1 = "K (3,2) (3,5) (5,2) (8,4) X (3,8) (4,2) (5,3)";
constexpr const char* kB2 = "K (3,5) (4,8) (5,2) (5,3) (7,4) X (3,3) (4,2)";
constexpr const char* kG1Row = "K (3,2) (4,8) (5,3) X (2,3) (3,3) (3,5) (4,4)";
constexpr const char* kG3Row = "K (5,3) (7,3) (8,3) X (3,5) (5,4) (6,4) (7,4)";
constexpr const char* kG4Row = "K (3,2) (5,3) (6,4) X (2,3) (3,3) (3,5) (4,4)";
constexpr const char* kG6Row = "K (3,6) (3,7) (4,8) X (3,5) (4,5) (4,7) (5,7)";
constexpr const char* kG7Row = "K (3,2) (5,2) (6,4) X (3,3) (3,4) (4,5) (9,4)";

TEST(Corner43Rule8, EdgeCases) {
  auto e = test::new_engine();
  // Named strings keep the c_str() pointers in the table valid while the loop runs. The added
  // stones stand on x = 10 or 11, outside the 9x9 corner, so the corner still holds its own eight.
  const std::string g1_k103 = std::string(kG1Row) + " K (10,3)";
  const std::string g1_k104 = std::string(kG1Row) + " K (10,4)";
  const std::string g1_x103 = std::string(kG1Row) + " X (10,3)";
  const std::string g4_x114 = std::string(kG4Row) + " X (11,4)";
  const std::string g4_x114_k103 = std::string(kG4Row) + " X (11,4) K (10,3)";
  const std::string g4_far = std::string(kG4Row) + " X (10,3) K (11,3)";
  // Sends G4 to the answers that depend on stones beyond the corner: with none there neither side
  // gets one, while X on (11,4) gives 23.00 at (9,3) or (7,3).
  const test::PlaneValue strong{Plane::S, 10, 3, 60};
  // The flag is true when the key colour is to move, and a map point that is not listed counts as
  // 0. Neighbouring cases pin which side of a threshold a value falls on: in G6, -0.25 still
  // answers (6,4) and -0.26 already (6,3).
  const test::Corner43Case cases[] = {
      {"a position no row names", "K (3,2) (4,4) (5,2) X (3,3) (3,5) (5,3) (6,3)", true, {}, ""},
      {"a position no row names, other to move", "K (3,2) (4,4) (5,2) X (3,3) (3,5) (5,3) (6,3)", false, {}, ""},
      {"row 1", kRow1, true, {}, "33.00@(5,2)"},
      {"row 1, other to move", kRow1, false, {}, "33.00@(4,2)"},
      {"row 7 appends two points", kRow7, true, {}, "28.00@(2,3) 27.90@(5,3)"},
      {"row 7, other to move", kRow7, false, {}, ""},
      {"two blocks answer one position", kTwoBlocks, false, {}, "25.00@(3,4) 30.00@(3,4)"},
      {"two blocks, key to move", kTwoBlocks, true, {}, ""},
      {"row 104 and core A4", kA4, false, {{Plane::N8, 8, 4, 1}}, "25.00@(4,4) 25.00@(4,4)"},
      {"row 104 alone", kA4, false, {{Plane::N8, 8, 4, 2}}, "25.00@(4,4)"},
      {"core A1 under 1a", kA1, false, {{Plane::N8, 8, 4, 1}}, "22.00@(4,4)"},
      {"core A1, (8,4) not alone", kA1, false, {{Plane::N8, 8, 4, 2}}, ""},
      {"core A1, key to move", kA1, true, {{Plane::N8, 8, 4, 1}}, ""},
      {"core B2 under 3a appends twice", kB2, false, {}, "25.00@(3,4) 25.00@(3,4)"},
      {"a low row of block 9", "K (3,2) (3,5) (4,6) X (3,9) (4,2) (5,5) (9,4)", false, {}, "13.50@(5,3)"},
      {"a low row of block 9, key to move", "K (3,2) (3,5) (4,6) X (3,9) (4,2) (5,5) (9,4)", true, {}, ""},
      {"G1, nothing beyond", kG1Row, true, {}, "24.50@(8,3)"},
      {"G1, K on (10,3) alone", g1_k103.c_str(), true, {{Plane::N8, 10, 3, 1}}, "24.50@(7,4)"},
      {"G1, K on (10,4) not alone", g1_k104.c_str(), true, {{Plane::N8, 10, 3, 2}}, ""},
      {"G1, X on (10,3)", g1_x103.c_str(), true, {}, "24.50@(8,3)"},
      {"G1, other to move", kG1Row, false, {}, ""},
      {"G3 at -0.6", kG3Row, false, {{Plane::KF, 3, 8, -0.6f}}, "20.00@(4,10)"},
      {"G3 at -0.7", kG3Row, false, {{Plane::KF, 3, 8, -0.7f}}, "20.00@(8,4)"},
      {"G3 at -0.6, key to move", kG3Row, true, {{Plane::KF, 3, 8, -0.6f}}, ""},
      {"G3 at 0, key to move", kG3Row, true, {}, "20.00@(3,7)"},
      {"G3 at -0.14, other to move", kG3Row, false, {{Plane::KF, 3, 8, -0.14f}}, "20.00@(3,9)"},
      {"G4 without strength", g4_far.c_str(), true, {}, "22.50@(10,3)"},
      {"G4 without strength, other to move", g4_far.c_str(), false, {}, "22.50@(8,4)"},
      {"G4, X on (11,4)", g4_x114.c_str(), true, {strong}, "23.00@(9,3)"},
      {"G4, K on (10,3) is not looked at", g4_x114_k103.c_str(), true, {strong}, "23.00@(9,3)"},
      {"G4, X on (11,4), other to move", g4_x114.c_str(), false, {strong, {Plane::N8, 11, 3, 1}}, "23.00@(7,3)"},
      {"G4, X on (10,3) not alone", g4_far.c_str(), true, {strong, {Plane::N8, 10, 3, 2}}, ""},
      {"G4, nothing beyond", kG4Row, true, {strong}, ""},
      {"G4, nothing beyond, other to move", kG4Row, false, {strong}, ""},
      {"G6 at -0.25", kG6Row, true, {{Plane::KF, 9, 3, -0.25f}}, "25.00@(6,4)"},
      {"G6 at -0.26", kG6Row, true, {{Plane::KF, 9, 3, -0.26f}}, "25.00@(6,3)"},
      {"G7, key to move", kG7Row, true, {}, "23.00@(4,7)"},
      {"G7 at -0.5", kG7Row, false, {{Plane::KF, 3, 9, -0.5f}}, "23.00@(4,8)"},
      {"G7 at 0.05", kG7Row, false, {{Plane::KF, 3, 9, 0.05f}}, "23.00@(3,9)"},
      {"G7 at 0.2", kG7Row, false, {{Plane::KF, 3, 9, 0.2f}}, "23.00@(3,8)"},
  };
  for (const test::Corner43Case& t : cases) test::run_corner43(*e, joseki43_9x9_rule_8, t);
}

// Row 1 in each corner and mirror image through the driver: the four corners in one position
// with black as the key colour, their mirror images in another with white.
TEST(Corner43Rule8, ThroughTheDriverInEachCorner) {
  const int ks[][2] = {{4, 3}, {4, 4}, {4, 8}, {5, 5}};
  const int xs[][2] = {{3, 5}, {4, 5}, {5, 3}, {5, 4}};
  for (int mirror : {0, 1}) {
    // The key colour follows the mirror: 1 for the orientations 0, 2, 4, 6 and -1 for 1, 3, 5, 7.
    const int v = mirror == 0 ? 1 : -1;
    // A new engine per mirror, because both images of a corner need the same area of the board.
    auto e = test::new_engine();
    // Steps by two because orientations k and k + 1 share a corner; four corners of eight stones
    // put 32 on the board.
    for (int k = mirror; k < 8; k += 2) {
      for (auto [a, b] : ks) test::play_stone(*e, v, corner_transform(k, a, b).x, corner_transform(k, a, b).y);
      for (auto [a, b] : xs) test::play_stone(*e, -v, corner_transform(k, a, b).x, corner_transform(k, a, b).y);
    }
    for (int side : {v, -v}) {
      // Cleared for each side, so that an answer left by the first side cannot satisfy the check
      // of the second.
      MoveMap m = {};
      joseki43_9x9_drive(*e, m, side);
      for (int k = mirror; k < 8; k += 2) {
        // Row 1 answers (5,2) for the key colour and (4,2) for the other, both at 33.00, so only
        // the first coordinate depends on the side.
        const BoardPoint answer = corner_transform(k, side == v ? 5 : 4, 2);
        EXPECT_EQ(m[answer.x][answer.y], static_cast<int>(pattern_move_value(33.0f, e->move_number)))
            << "orientation " << k << " key " << v << " to move " << side;
      }
    }
  }
}

}  // namespace
}  // namespace tavik
