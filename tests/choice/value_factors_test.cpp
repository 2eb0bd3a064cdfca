// The value factors of the combiner: the tiger's-mouth gap left to weak enemy
// groups, the reply to the last move, nearly dead enemy groups, and the
// boards these reads leave.
#include "choice/value_factors.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// Black's stone on (10,9) closes a tiger's mouth at (10,10) whose opening
// (10,11) faces a white group of safety 0.15.
TEST(HoguGapFactor, OneMouthFacingAWeakGroup) {
  struct Case {
    const char* what;
    const char* diagram;
    double want;
  } cases[] = {
      {"no back stone", R"(
          . . . . .
          . . . . .
          . X . X .
          . . . . .
          . . O . .
      )", 0.95},
      {"an enemy stone behind the mouth", R"(
          . . . . .
          . O . . .
          . X . X .
          . . . . .
          . . O . .
      )", 0.9},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, at(8, 8));
    make_strength_maps(e);
    e.cur_side = 1;
    set_group(e, 1, {chain_at(e, 10, 12)}, 0.15f);
    if (e.pan[9][9] == -1) set_group(e, 2, {chain_at(e, 9, 9)}, 0.9f);
    e.trial_move_value_opp[10][11] = 6.0f;
    const auto before = copy_engine(e);
    EXPECT_NEAR(hogu_gap_factor(e, 10, 9), c.want, 1e-6) << c.what;
    EXPECT_EQ(engine_diff(*before, e), "") << c.what;
  }
}

// White's last move on (3,10) next to black's previous stone, which is in
// danger and saved at (2,11).
TEST(LastMoveReplyFactor, SavingThePreviousStone) {
  struct Case {
    At previous;
    int value, shape, third;
    double want;
  } cases[] = {
      {at(2, 10), 100, 0, 0, 2.0},   // the previous stone on the second line
      {at(4, 10), 100, 0, 0, 1.45},  // elsewhere
  };
  for (const Case& c : cases) {
    GoEngine& e = position("X O", at(c.previous.x, 10));
    e.cur_side = 1;
    const int mine = chain_at(e, c.previous.x, 10);
    const int x = c.previous.x;
    const int y = 11;
    e.dol_status[mine] = 2;
    DolRecord* r = e.dol_ptr(mine);
    r->save_count = 1;
    r->save_x[1] = x;
    r->save_y[1] = y;
    e.move_number = 40;
    e.move_x[39] = c.previous.x;
    e.move_y[39] = 10;
    e.move_x[40] = c.previous.x + 1;
    e.move_y[40] = 10;
    EXPECT_NEAR(last_move_reply_factor(e, x, y, c.value, c.shape, c.third), c.want, 1e-9) << c.previous.x;
  }
}

TEST(LastMoveReplyFactor, TheScoreAloneGivesAtMost1_35) {
  GoEngine& e = position("X O", at(9, 10));
  e.cur_side = 1;
  e.move_number = 40;
  e.move_x[40] = 10;
  e.move_y[40] = 10;
  // Next to the last move, with the connection and end terms both carrying the value.
  EXPECT_NEAR(last_move_reply_factor(e, 10, 11, 100, 90, 90), 1.35, 1e-9);
  EXPECT_NEAR(last_move_reply_factor(e, 15, 15, 100, 0, 0), 1.0, 1e-9);
}

TEST(DeadEnemyFactor, ByTheBestEnemyGroupNear) {
  struct Case {
    float saf;
    double want;
  } cases[] = {{0.02f, 0.7}, {0.0f, 0.4}, {0.05f, 1.0}, {0.6f, 1.0}};
  for (const Case& c : cases) {
    GoEngine& e = position("O", at(11, 10));
    e.cur_side = 1;
    set_group(e, 1, {chain_at(e, 11, 10)}, c.saf);
    EXPECT_NEAR(dead_enemy_factor(e, 10, 10), c.want, 1e-6) << c.saf;
  }
  GoEngine& e = position("O", at(3, 3));
  e.cur_side = 1;
  set_group(e, 1, {chain_at(e, 3, 3)}, 0.0f);
  EXPECT_EQ(dead_enemy_factor(e, 12, 12), 1.0) << "no enemy group near";
}

TEST(LibertyLinkBonus, NothingWhereAFinalValueStands) {
  GoEngine& e = position("O", at(11, 10));
  e.cur_side = 1;
  e.final_map1[10][10] = 1;
  EXPECT_EQ(liberty_link_bonus(e, 10, 10), 0.0);
}

}  // namespace
}  // namespace tavik::test
