#include "groups/map_corrections.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// An enemy chain's second killing move loses half its shortfall to the best
// one, at most 50 x its value for status 1; chains of status 4 are left alone.
TEST(MapCorrections, SecondaryKillingMoveLosesHalfItsShortfall) {
  for (int status : {1, 4}) {
    auto e = new_position(". O .", at(9, 9));
    e->cur_side = 1;
    const int d = chain_at(*e, 10, 9);
    e->dol_status[d] = status;
    e->dol_value2[d] = 3.0f;
    DolRecord* r = e->dol_ptr(d);
    r->kill_count = 2;
    r->kill_x[1] = 9, r->kill_y[1] = 9;
    r->kill_x[2] = 11, r->kill_y[2] = 9;
    MoveMap kill = {}, life = {};
    kill[9][9] = kill[11][9] = 1000;
    life[9][9] = 900;
    life[11][9] = 500;
    add_kill_values(*e, kill, life);
    EXPECT_EQ(kill[9][9], 1000) << status;
    EXPECT_EQ(kill[11][9], status == 1 ? 925 : 1000) << status;  // 0.5 x min(400, 150) = 75
  }
}

// The liberty factor 50 / (w + 50) + 0.05 stays within 0.7..1.0.
TEST(MapCorrections, LibertyFactorBounds) {
  for (float w : {0.0f, 1000.0f}) {
    auto e = new_position(R"(
        . . . . .
        . X O . .
        . . X O .
        . . . . .
    )", at(9, 9));
    // The white stone at (11,10) has two liberties, (11,9) and (12,10), not adjacent.
    e->trial_move_value[11][9] = w;
    e->trial_move_value[12][10] = w;
    e->recheck_index = 3;
    e->recheck_factor[3] = 1.2f;
    weak_dol_liberty_factor(*e, chain_at(*e, 10, 10));
    EXPECT_NEAR(e->recheck_factor[3], w == 0 ? 1.0f : 0.7f, 1e-6) << w;
  }
}

// A candidate whose gain lies beside it loses 0.4 of the best ring value;
// a gain of 200 or more on the point keeps it.
TEST(MapCorrections, RingCheck) {
  auto e = new_engine();
  e->cur_side = 1;
  MoveMap map = {};
  map[10][11] = 99;
  int vals[20] = {};
  vals[2] = 1000;
  candidate_ring_check(*e, 10, 10, 2, vals, map);
  EXPECT_EQ(vals[2], 960);  // 960.4 truncated
  map[10][10] = 200;
  map[10][11] = 150;
  vals[2] = 1000;
  candidate_ring_check(*e, 10, 10, 2, vals, map);
  EXPECT_EQ(vals[2], 1000);
}

// A cut point beside an own stone and a diagonal enemy stone gives up 0.7 of
// the type value behind it, down to 0 and never below.
TEST(MapCorrections, PierceGivesWayToTypeValue) {
  for (int start : {1000, 100}) {
    auto e = new_position(R"(
        O . .
        X . .
    )", at(9, 9));
    e->cur_side = 1;
    MoveMap pierce = {}, type = {};
    pierce[10][10] = start;
    type[10][9] = 900;  // the point touching both stones
    adjust_pierce_map(*e, pierce, type);
    EXPECT_EQ(pierce[10][10], start == 1000 ? 370 : 0) << start;
  }
}

}  // namespace
}  // namespace tavik::test
