#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "legacy/old_engine.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// The 9x9 window of a cost map around (x,y), one row per x, as text.
std::string window(const IntMap& m, int x, int y) {
  std::ostringstream s;
  for (int i = x - 4; i <= x + 4; ++i) {
    for (int j = y - 4; j <= y + 4; ++j) s << m[i][j] << (j < y + 4 ? " " : "");
    s << "\n";
  }
  return s.str();
}

// Rows x = 6..14 of the window around (10,10), columns y = 6..14.
constexpr const char* kEmptyTwoColour =
    "100 100 100 10 8 10 100 100 100\n"
    "100 100 100 8 6 8 100 100 100\n"
    "100 100 8 6 4 6 8 100 100\n"
    "10 8 6 3 0 3 6 8 10\n"
    "8 6 4 0 0 0 4 6 8\n"
    "10 8 6 3 0 3 6 8 10\n"
    "100 100 8 6 4 6 8 100 100\n"
    "100 100 100 8 6 8 100 100 100\n"
    "100 100 100 10 8 10 100 100 100\n";
constexpr const char* kEmptyOneColour =
    "100 100 100 5 4 5 100 100 100\n"
    "100 100 100 4 3 4 100 100 100\n"
    "100 100 4 3 2 3 4 100 100\n"
    "5 4 3 2 0 2 3 4 5\n"
    "4 3 2 0 0 0 2 3 4\n"
    "5 4 3 2 0 2 3 4 5\n"
    "100 100 4 3 2 3 4 100 100\n"
    "100 100 100 4 3 4 100 100 100\n"
    "100 100 100 5 4 5 100 100 100\n";

TEST(ObstacleCostMap, EmptyBoardWindowsAroundTheCentre) {
  auto e = new_engine();
  IntMap m = {};
  obstacle_cost_map(*e, 10, 10, m);
  EXPECT_EQ(window(m, 10, 10), kEmptyTwoColour);
  IntMap n = {};
  enemy_obstacle_cost_map(*e, 10, 10, 1, n);
  EXPECT_EQ(window(n, 10, 10), kEmptyOneColour);
}

// A black stone of three liberties ahead of (10,10) (White on the point itself
// takes its fourth liberty; the point is never an obstacle).
TEST(ObstacleCostMap, AStoneAheadCutsTheArmBehindIt) {
  GoEngine& e = position(". O X", at(9, 10));
  // The point (10,10) holds the white stone; (9,10) stays empty.
  IntMap m = {};
  obstacle_cost_map(e, 10, 10, m);
  EXPECT_EQ(m[12][10], 104);
  EXPECT_EQ(m[12][9], 11);
  EXPECT_EQ(m[12][11], 11);
  EXPECT_EQ(m[13][10], 106);
  EXPECT_EQ(m[13][9], 16);
  EXPECT_EQ(m[13][11], 16);
  EXPECT_EQ(m[14][10], 108);
  EXPECT_EQ(m[14][9], 110);
  EXPECT_EQ(m[14][11], 110);
  EXPECT_EQ(m[11][9], 6);
  EXPECT_EQ(m[11][11], 6);
  // Only White's stones block in the one-colour map of black; for white the black stone does.
  IntMap black = {}, white = {};
  enemy_obstacle_cost_map(e, 10, 10, 1, black);
  EXPECT_EQ(window(black, 10, 10), kEmptyOneColour);
  enemy_obstacle_cost_map(e, 10, 10, -1, white);
  EXPECT_EQ(white[12][10], 102);
  EXPECT_EQ(white[11][9], 2 + 3);
}

TEST(ObstacleCostMap, AChainInAtariBlocksNothing) {
  GoEngine& e = position("X", at(11, 10));
  e.dol_face[e.dol_pan[11][10]] = 1;
  IntMap m = {};
  obstacle_cost_map(e, 10, 10, m);
  EXPECT_EQ(window(m, 10, 10), kEmptyTwoColour);
}

TEST(ObstacleCostMap, CornerAndEdgePoints) {
  auto e = new_engine();
  IntMap m = {};
  for (auto& row : m)
    for (int& c : row) c = -7;
  obstacle_cost_map(*e, 19, 19, m);
  EXPECT_EQ(m[18][18], 3);
  EXPECT_EQ(m[20][18], 3);
  EXPECT_EQ(m[18][20], 3);
  EXPECT_EQ(m[20][20], 3);
  EXPECT_EQ(m[15][19], 8);
  EXPECT_EQ(m[15][15], 100);
  EXPECT_EQ(m[14][19], -7) << "outside the window the caller's cells stay";
  // On the first line the -x arm has no room; the cells of the border row
  // beside the point get the diagonal value, the rest of it stays.
  IntMap n = {};
  for (auto& row : n)
    for (int& c : row) c = -7;
  obstacle_cost_map(*e, 1, 10, n);
  EXPECT_EQ(n[1][10], 0);
  EXPECT_EQ(n[3][10], 4);
  EXPECT_EQ(n[5][10], 8);
  EXPECT_EQ(n[0][9], 3);
  EXPECT_EQ(n[0][10], -7);
}

struct SumCase {
  const char* name;
  const char* diagram;
  At origin;
  At point;
  float black, white;
  double support_black;
};

TEST(CostWeightedStoneSums, SumsAndSupport) {
  const SumCase cases[] = {
      {"nothing in reach", ".", at(10, 10), at(10, 10), 0.0f, 0.0f, 0.0},
      // Three liberties at cost 0; the white stone behind it costs 104.
      {"stone beside the point", ". X O", at(10, 10), at(10, 10), 2.0f, 0.0f, 0.5},
      // Two liberties at cost 4.
      {"stone two points ahead", ". . X O\n. . O .", at(10, 10), at(10, 10), 0.5f, 0.5f, 0.15},
      // The same stone as the first case on the first line: 0.5 x 0.3.
      {"first line", ". X O", at(1, 10), at(1, 10), 2.0f, 0.0f, 0.15},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.name);
    GoEngine& e = position(c.diagram, c.origin);
    float b = -1, w = -1;
    cost_weighted_stone_sums(e, c.point.x, c.point.y, &b, &w);
    EXPECT_FLOAT_EQ(b, c.black);
    EXPECT_FLOAT_EQ(w, c.white);
    EXPECT_NEAR(cost_weighted_support(e, c.point.x, c.point.y, 1), c.support_black, 1e-9);
  }
}

TEST(CostWeightedStoneSums, LibertyWeights) {
  auto e = new_engine();
  const float want[] = {0, 0, 1.0f, 2.0f, 2.5f, 2.8f, 3.0f, 3.2f, 3.2f};
  for (int l = 2; l <= 8; ++l) EXPECT_FLOAT_EQ(liberty_weight(*e, l), want[l]) << l;
}

}  // namespace
}  // namespace tavik::test
