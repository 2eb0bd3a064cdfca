// Moves around very weak groups: the answer rating of a liberty and the
// value ramp of the room a weak own group needs.
#include "endgame/weak_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "endgame/dol_gain.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Black's chain (10, 10) answers at (10, 11): joined there it has 3
// liberties, next to the white chains (9, 10)-(9, 11) and (11, 11); (11, 11) is the target.
TEST(WeakGroups, AttackGainRatesTheAnswerPoint) {
  GoEngine& e = position(R"(
    O X .
    O . O
    . . .
  )", at(9, 10));
  const int black = e.dol_pan[10][10];
  EXPECT_NEAR(attack_gain(e, e.dol_pan[11][11], black, 10, 11), 0.7 * 1.3 * 1.2, 1e-9);
  EXPECT_NEAR(attack_gain(e, 0, black, 10, 11), 0.7 * 1.3, 1e-9);
  // A point where the stone would have one liberty rates 0 whatever its neighbours.
  GoEngine& tight = position(R"(
    O X O
    O . O
    . O .
  )", at(9, 10));
  EXPECT_EQ(attack_gain(tight, tight.dol_pan[11][11], tight.dol_pan[10][10], 10, 11), 0.0);
}

// Black's very weak group on (10, 10) with room at (12, 12): the value ramps from 2000 to 4000.
TEST(WeakGroups, RoomForAWeakGroupRampsWithThePointValue) {
  struct Case {
    float G;
    int final2;
    int expected;
  };
  for (const Case& c : {Case{6.0f, 0, 500}, Case{8.0f, 0, 1000}, Case{9.0f, 0, 1000}, Case{3.984f, 7, 7}}) {
    GoEngine& e = position("X", at(10, 10));
    set_group(e, 1, {e.dol_pan[10][10]}, 0.1f);
    MalRecord* g = e.mal_ptr(1);
    g->eye_space = 5.0f;
    g->p = 0.1f;
    g->size = 10.0f;
    g->zone[12][12] = 2;
    g->point_value_grid[12][12] = c.G;
    e.final_map2[12][12] = c.final2;
    e.cur_side = 1;
    const auto before = copy_engine(e);
    MoveMap map = {};
    weak_mal_value(e, map, 1.0f);
    EXPECT_EQ(map[12][12], c.expected) << c.G;
    EXPECT_EQ(engine_diff(*before, e), "");
  }
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// White's weak chain (10..12, 10) in danger, white's safe friend (8, 11):
// white's cut at (9, 11) between black's (10, 11) and (9, 12) keeps the
// chain alive and gains 5 + 5; with p_size 2.0, v = 720: 1152 at the cut,
// 720 at a killing move and 936 at a killing move on a diagonal point.
TEST(WeakGroups, CuttingPointNextToAWeakChain) {
  GoEngine& e = position(R"(
    . . . . . .
    . . O O O .
    O . X . . .
    . X . . . .
  )", at(8, 9));
  for (int d = 1; d <= e.dolnumber; ++d) {
    set_group(e, d, {d}, 0.5f);
    e.dol_status[d] = 4;
    e.dol_value[d] = 5.0f;
    e.dol_ptr(d)->safety = 0.5f;
  }
  const int weak = e.dol_pan[10][10];
  e.dol_status[weak] = 2;
  e.mal_ptr(e.mal_dol[weak])->saf = 0.1f;
  e.mal_ptr(e.mal_dol[weak])->p_size = 2.0f;
  e.dol_ptr(e.dol_pan[8][11])->safety = 0.95f;
  DolRecord* r = e.dol_ptr(weak);
  r->kill_count = 2;
  r->kill_x[1] = 13, r->kill_y[1] = 10;
  r->kill_x[2] = 12, r->kill_y[2] = 9;
  e.cur_side = 1;
  const auto before = copy_engine(e);
  MoveMap map = {};
  attack_enemy_mal(e, map, 1.0f);
  EXPECT_EQ(map[9][11], 1152) << map_text(map);
  EXPECT_EQ(map[13][10], 720);
  EXPECT_EQ(map[12][9], 936);
  EXPECT_EQ(engine_diff(*before, e), "");
}

// Black's chain (9..11, 11) dies if attacked first; its saving move (12, 10)
// also presses white's chains: the weak-group producer takes the chain gain
// of that move (above 200) times 0.3 times the group's size.
TEST(WeakGroups, SavingMoveOfADyingChainCarriesItsChainGain) {
  GoEngine& e = position(R"(
    . O O . .
    X X X O .
  )", at(9, 10));
  for (int d = 1; d <= e.dolnumber; ++d) {
    set_group(e, d, {d}, e.color_of_dol[d] == 1 ? 0.05f : 0.3f);
    e.dol_value[d] = 30.0f;
    e.dol_ptr(d)->safety = 0.5f;
    e.dol_status[d] = 4;
  }
  const int black = e.dol_pan[10][11];
  e.dol_status[black] = 2;
  e.mal_ptr(e.mal_dol[black])->size = 10.0f;
  DolRecord* r = e.dol_ptr(black);
  r->save_count = 1;
  r->save_x[1] = 12, r->save_y[1] = 10;
  e.cur_side = 1;
  std::vector<float> values(e.dolnumber + 2, 0.0f);
  for (int d = 1; d <= e.dolnumber; ++d) values[d] = dol_face_safety(e, d);
  spread_face_safety(e, values.data());
  float gain = 0.0f;
  trial_move_dol_gain(e, 12, 10, black, values.data(), &gain);
  ASSERT_GT(gain, 200.0f);
  const auto before = copy_engine(e);
  MoveMap map = {};
  weak_mal_value(e, map, 1.0f);
  EXPECT_EQ(map[12][10], static_cast<int>(10.0f * gain * 0.3));
  EXPECT_EQ(engine_diff(*before, e), "");
}

}  // namespace
}  // namespace tavik::test
