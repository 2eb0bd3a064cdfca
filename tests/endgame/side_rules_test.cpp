// The side rules on small diagrams along the edge: own stones are X (black to
// move), enemy stones O; the first diagram row is the edge line, its columns
// the rows of the window that starts at the corner.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "endgame/side_window.h"
#include "groups/weight_curves.h"
#include "side_fixture.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

struct RuleCase {
  const char* name;
  SideWindowRun rule;
  const char* diagram;
  std::function<void(GoEngine&)> setup;
  int r, l;       // the window point that must be raised
  double value;   // its value; 0: any positive value
  double slack;   // tolerance of the value
  int quiet_r = 0, quiet_l = 0;  // a window point that must stay 0, if any
};

void run_case(const RuleCase& c, SideTurn turn) {
  GoEngine& e = side_position(c.diagram, turn);
  e.level = 5;
  if (c.setup) c.setup(e);
  auto before = copy_engine(e);
  MoveMap map = {};
  eval_side_shapes_with(e, map, 1.0f, c.rule);
  const int got = side_value(map, turn, c.r, c.l);
  if (c.value == 0)
    EXPECT_GT(got, 0) << c.name << " turn " << turn.k << "\n" << map_text(map);
  else
    EXPECT_NEAR(got, c.value, c.slack) << c.name << " turn " << turn.k << "\n" << map_text(map);
  if (c.quiet_r > 0) EXPECT_EQ(side_value(map, turn, c.quiet_r, c.quiet_l), 0) << c.name << "\n" << map_text(map);
  EXPECT_EQ(engine_diff(*before, e), "") << c.name;
}

// Sets the group safety of the stone on board point (x,y).
void side_saf_at(GoEngine& e, int x, int y, float s) { e.mal_ptr(e.mal_pan[x][y])->saf = s; }
void fill_force(GoEngine& e, float f) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.force_map[x][y] = f;
}

const RuleCase kCases[] = {
    // An invader between two own stones: with the invader's chain safety 0.91 or more, (5,2).
    {"invader, firm chain", side_rule_1, R"(
      . . . . . . . . .
      . . . . . . . . .
      . X X . O . X . .
      . . O . . . . . .
    )", [](GoEngine& e) { side_saf_at(e, 5, 3, 0.4f); e.dol_ptr(e.dol_pan[5][3])->safety = 0.91f; }, 5, 2, 330, 1, 0, 0},
    {"invader, weak chain, stone above the own side", side_rule_1, R"(
      . . . . . . . . .
      . . . . . . . . .
      . X X . O . X . .
      . . O . . . . . .
    )", [](GoEngine& e) { side_saf_at(e, 5, 3, 0.4f); e.dol_ptr(e.dol_pan[5][3])->safety = 0.9f; }, 4, 3, 0, 0, 5, 2},
    // An own invader between enemy stones of equal safety, both very weak: (4,2).
    {"own invader, equal safeties", side_rule_1, R"(
      . . . . . . . . .
      . . . . O . . . .
      . . O . X . O . .
    )", [](GoEngine& e) { side_saf_at(e, 3, 3, 0.1f); side_saf_at(e, 7, 3, 0.1f); }, 4, 2, 420, 1},
    {"own invader, the stronger first group", side_rule_1, R"(
      . . . . . . . . .
      . . . . O . . . .
      . . O . X . O . .
    )", [](GoEngine& e) { side_saf_at(e, 3, 3, 0.5f); side_saf_at(e, 7, 3, 0.3f); }, 6, 2, 0, 0},
    // A lone own stone in own influence: the fifth-line point, strictly above 0.7 for the larger value.
    {"lone stone, influence above 0.7", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
    )", [](GoEngine& e) { fill_force(e, 0.71f); }, 5, 5, 3400, 0},
    {"lone stone, influence exactly 0.7", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
    )", [](GoEngine& e) { fill_force(e, 0.7f); }, 5, 5, 3000, 0},
    // An enemy fourth-line stone between own third-line stones.
    {"enemy fourth-line stone pressed", side_rule_8, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . O . X . . .
      . . . . . O O . .
    )", nullptr, 5, 3, 2500, 0},
    // The fifth-line point above an own third-line stone.
    {"fifth-line point", side_rule_7, R"(
      . . . . . . . . .
      . . . . . . . . .
      O O X . . . . X . O
      . X . X . . . . . .
    )", nullptr, 8, 5, 2500, 0},
};

TEST(SideRules, BlocksFireOnTheirShapes) {
  for (const RuleCase& c : kCases) run_case(c, {0});
}

TEST(SideRules, ShapesAreFoundOnEverySideAndMirrored) {
  for (int k = 0; k < 8; ++k) run_case(kCases[6], {k});
}

TEST(SideRules, OwnGapValueUnscaledWithTwoEnemyStonesAbove) {
  // Own stones on (3,3) and (7,4), enemy stones on line 5 around (5,4).
  const char* diagram = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . X . . . . . .
    . . . . . . X . .
    . . . O . O . . .
  )";
  int value[2];
  for (int i = 0; i < 2; ++i) {
    GoEngine& e = side_position(diagram);
    MoveMap map = {};
    eval_side_shapes_with(e, map, i == 0 ? 1.0f : 0.5f, side_rule_3);
    value[i] = map[5][3];
    const double G = 2 * weight_curve_38(e, 0.5f) * 10 * 100;
    EXPECT_EQ(value[i], static_cast<int>(G + 1400)) << map_text(map);
  }
  EXPECT_EQ(value[0], value[1]);
}

TEST(SideRules, FirstLineEndgameGainWithoutTerritoryBehind) {
  // The enemy's second-line stone (2,2) and first-line stone (5,1) against own (4,3)-(5,3).
  const char* diagram = R"(
    . . . . O . . . . .
    . O . . . . . . . .
    . . . X X . . . . .
    . . . . . . . X . .
  )";
  for (float t : {0.0f, 2.0f}) {
    GoEngine& e = side_position(diagram);
    side_saf_at(e, 2, 2, 0.6f);
    e.jip_sum_opp[8][2] = t;
    MoveMap map = {};
    eval_side_shapes_with(e, map, 1.0f, side_rule_6);
    const double bonus = weight_curve_11(e, 0.5f) * 10 * 60;
    EXPECT_EQ(map[4][2], static_cast<int>((t + 1) * 200 + bonus)) << t << "\n" << map_text(map);
  }
}

TEST(SideRules, SecondLineCutReadsOnlyFromLevelTwo) {
  const char* diagram = R"(
    . . . . O . . . .
    . . O O X O O . .
    . . . . X . . . .
  )";
  for (int level : {1, 2}) {
    GoEngine& e = side_position(diagram);
    for (int x : {3, 4, 5, 6, 7}) side_saf_at(e, x, 2, x == 5 ? 0.5f : 0.7f);
    e.level = level;
    MoveMap map = {};
    eval_side_shapes_with(e, map, 1.0f, side_rule_7);
    EXPECT_EQ(map[4][1], level == 1 ? 0 : 1000) << level << "\n" << map_text(map);
    EXPECT_EQ(map[6][1], level == 1 ? 0 : 1000) << level;
  }
}

TEST(SideRules, WedgedEnemyStoneWithoutTheFirstCaptureGivesNothing) {
  // The own stone on (4,3) has a long tail: the enemy's push at (4,2) captures nothing.
  GoEngine& e = side_position(R"(
    . . . . . . . . .
    . . . . X . . . .
    . . . X O X . . .
    . . . X . . . . .
    . . . X . . . . .
  )");
  e.level = 5;
  auto before = copy_engine(e);
  MoveMap map = {};
  eval_side_shapes_with(e, map, 1.0f, side_rule_2);
  MoveMap zero = {};
  EXPECT_EQ(std::memcmp(map, zero, sizeof map), 0) << map_text(map);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(SideRules, CutReadingOnlyFromLevelThree) {
  GoEngine& e = side_position(R"(
    . . . . . . . . .
    . . . O . . . . .
    . . . O . . . . .
    . . . X O . . . .
  )");
  e.level = 2;
  MoveMap map = {};
  eval_side_shapes_with(e, map, 1.0f, side_rule_9);
  MoveMap zero = {};
  EXPECT_EQ(std::memcmp(map, zero, sizeof map), 0);
}

}  // namespace
}  // namespace tavik::test
