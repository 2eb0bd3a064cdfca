// The urgent rules: the blend, the value each rule needs to decide the move,
// the answer beside the last stone, and the entry tests by the focus group's
// colour.
#include <gtest/gtest.h>

#include <memory>

#include "choice/urgent_rules.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(UrgentRules, RuleBlend) {
  EXPECT_EQ(rule_blend(1000, 400.0, 0.5), 1200);
  EXPECT_EQ(rule_blend(400, 1000.0, 0.3), 1120);
  EXPECT_EQ(rule_blend(0, 0.0, 0.3), 0);
}

TEST(UrgentRules, RaceReadAcceptance) {
  struct Case {
    int best;
    float size;
    bool decides;
  };
  const Case cases[] = {
      {4999, 200.0f, false}, {5000, 200.0f, true}, {2000, 44.0f, true}, {2000, 45.0f, false},
      {2500, 62.5f, true},   {3300, 94.0f, true},  {4000, 133.0f, true}, {1999, 1.0f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(race_read_decides(c.best, c.size), c.decides) << c.best << " " << c.size;
}

// A weak white stone at (11,11) under a black wall; both groups reach the
// empty point (12,11), where a case puts the value it tests. The group figures
// pass the entry tests of the rule: the attacks see white as the target and the
// black wall as their one weak neighbour, the defences see black as the group
// to defend beside a dead white stone.
enum class Side { kAttack, kDefence };
struct WallFixture {
  std::unique_ptr<GoEngine> e;
  int black = 1, white = 2;
};
WallFixture wall_and_stone(Side side) {
  WallFixture f{new_position(R"(
      . . . . .
      . X X X .
      . X O . .
      . . . . .
  )", at(9, 9))};
  GoEngine& e = *f.e;
  e.cur_side = 1;
  const int b = chain_at(e, 10, 10), w = chain_at(e, 11, 11);
  set_group(e, f.black, {b}, 0.35f);
  set_group(e, f.white, {w}, 0.05f);
  e.dol_status[b] = 4;
  e.dol_status[w] = 4;
  e.dol_ptr(b)->safety = 0.95f;
  MalRecord* rb = e.mal_ptr(f.black);
  rb->trial_delta = 0.3f;  // the black wall moved a lot in the trial: the weak neighbour of attack4
  rb->face_sum = 18;
  MalRecord* rw = e.mal_ptr(f.white);
  rw->ext_value = side == Side::kAttack ? 0.11f : 0.0f;
  rw->face_sum = side == Side::kAttack ? 15 : 3;
  rw->size_weight = 20.0f;
  rb->zone[12][11] = 2;
  rw->zone[12][11] = 2;
  return f;
}

using Rule = bool (*)(GoEngine&, int, MoveMap);

TEST(UrgentRules, AcceptanceLimits) {
  struct Case {
    const char* what;
    Rule rule;
    Side side;
    int value;   // the value at (12,11) before the rule runs
    float size;  // the size of the focus group
    bool decides;
  };
  const Case cases[] = {
      {"attack3 at 1500", attack3, Side::kAttack, 1500, 0.0f, false},
      {"attack3 above 1500", attack3, Side::kAttack, 1501, 0.0f, true},
      {"attack4 at 1500", attack4, Side::kAttack, 1500, 0.0f, false},
      {"attack4 above 1500", attack4, Side::kAttack, 1501, 0.0f, true},
      {"defence5 at 800", defence5, Side::kDefence, 800, 0.0f, false},
      {"defence5 above 800", defence5, Side::kDefence, 801, 0.0f, true},
      {"defence6 below 2000", defence6, Side::kDefence, 1999, 10.0f, false},
      {"defence6 at 2000", defence6, Side::kDefence, 2000, 10.0f, true},
      {"defence6 at 40 x size", defence6, Side::kDefence, 2400, 60.0f, false},
      {"defence6 above 40 x size", defence6, Side::kDefence, 2401, 60.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WallFixture f = wall_and_stone(c.side);
    const int m = c.side == Side::kAttack ? f.white : f.black;
    f.e->mal_ptr(m)->size = c.size;
    MoveMap choice = {};
    choice[12][11] = c.value;
    EXPECT_EQ(c.rule(*f.e, m, choice), c.decides) << map_text(choice);
    EXPECT_EQ(choice[12][11], c.value);
  }
}

TEST(UrgentRules, AttackThreeLeavesItsValuesForAttackFour) {
  // The trial value 15 at (12,11) blends to 1500: attack3 declines, and
  // attack4 blends the same trial value onto what attack3 left.
  WallFixture f = wall_and_stone(Side::kAttack);
  f.e->trial_move_value[12][11] = 15.0f;
  auto alone = std::make_unique<GoEngine>(*f.e);
  MoveMap choice = {};
  EXPECT_FALSE(attack3(*f.e, f.white, choice));
  EXPECT_EQ(choice[12][11], 1500);
  EXPECT_TRUE(attack4(*f.e, f.white, choice));
  EXPECT_EQ(choice[12][11], 1950);  // 1500 + 0.3 x 1500
  MoveMap fresh = {};
  EXPECT_FALSE(attack4(*alone, f.white, fresh));
  EXPECT_EQ(fresh[12][11], 1500);
}

TEST(UrgentRules, AnswerBesideTheLastStoneNeedsOnePassingNeighbour) {
  // White's last stone at (10,10); black connects and cuts at (11,10) between
  // the white stones, and with the second shape also at (9,10).
  struct Case {
    const char* what;
    const char* diagram;
    bool decides;
  };
  const Case cases[] = {
      {"one cut", R"(
          . . . X .
          . . O . O
          . . . X .
      )", true},
      {"two cuts", R"(
          . X . X .
          O . O . O
          . X . X .
      )", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = new_position(c.diagram, at(8, 9));
    e->cur_side = 1;
    e->move_number = 30;
    e->move_x[30] = 10, e->move_y[30] = 10;
    int m = 0;
    for (int d = 1; d <= e->dolnumber; ++d) {
      e->dol_status[d] = 4;
      set_group(*e, ++m, {d}, 0.5f);
    }
    e->trial_move_value[11][10] = 10.0f;
    e->trial_move_value[9][10] = 10.0f;
    MoveMap choice = {};
    EXPECT_EQ(defence8(*e, 0, choice), c.decides);
    int written = 0;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) written += choice[x][y] != 0;
    EXPECT_EQ(written, c.decides ? 1 : 0) << map_text(choice);
    if (c.decides) {
      EXPECT_EQ(choice[11][10], 1500) << map_text(choice);  // 150 x the trial value, the groups' sizes 0
    }
  }
}

TEST(UrgentRules, AttacksNeedAnEnemyFocusAndDefencesAnOwnOne) {
  auto e = new_position(R"(
      . O .
      O X O
      . . .
  )", at(9, 9));
  e->cur_side = 1;
  for (int d = 1; d <= e->dolnumber; ++d) set_group(*e, d, {d}, 0.05f);
  const int own = e->mal_dol[chain_at(*e, 10, 10)];
  const int enemy = e->mal_dol[chain_at(*e, 10, 9)];
  MoveMap choice = {};
  EXPECT_FALSE(attack3(*e, own, choice));
  EXPECT_FALSE(attack4(*e, own, choice));
  EXPECT_FALSE(defence5(*e, enemy, choice));
  EXPECT_FALSE(defence6(*e, enemy, choice));
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) EXPECT_EQ(choice[x][y], 0);
}

TEST(UrgentRules, AnswerBesideTheLastStoneClearsTheMapFirst) {
  auto e = new_position(R"(
      . O .
      . X .
  )", at(9, 9));
  e->cur_side = 1;
  e->move_number = 30;
  e->move_x[30] = 10, e->move_y[30] = 9;
  e->dol_status[chain_at(*e, 10, 9)] = 2;  // the last stone is not safe: no answer
  MoveMap choice = {};
  choice[4][4] = 700;
  EXPECT_FALSE(defence8(*e, 0, choice));
  EXPECT_EQ(choice[4][4], 0);
}

}  // namespace
}  // namespace tavik::test
