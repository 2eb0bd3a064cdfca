// The urgent rules: the blend, the acceptance of the race read, and the
// entry tests by the focus group's colour.
#include <gtest/gtest.h>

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
