#include "territory/mal_carry.h"

#include <gtest/gtest.h>

#include <vector>

#include "groups/mal_build.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// Two black groups in the centre, then two white stones played last in a far corner.
struct CarryTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = new_engine();
  int c1 = 0, c2 = 0;  // the black chains: one stone, two stones
  int old_stones[kMalCap]{};
  int old_mal_of[kDolCap]{};
  int carried[kMalCap]{};

  CarryTest() {
    place(*e, "X . . . X X", at(6, 8));
    place(*e, "O", at(17, 17));
    place(*e, "O", at(18, 15));
    c1 = chain_at(*e, 6, 8);
    c2 = chain_at(*e, 10, 8);
    rebuild_mals(*e);
  }
  // The previous think numbered c1's group old1 and c2's group old2, with these data.
  void previous(int old1, int old2) {
    old_mal_of[c1] = old1;
    old_mal_of[c2] = old2;
    old_stones[old1] = 1;
    old_stones[old2] = 2;
    e->mal_ptr(old1)->gung = 11.0f;
    e->mal_ptr(old1)->life_code = 4;
    e->mal_ptr(old1)->sunsu_move_x[0] = 1;
    e->mal_ptr(old1)->sunsu_move_x[1] = 5;
    e->mal_ptr(old1)->point_value_grid[6][9] = 3.5f;
    e->mal_ptr(old2)->gung = 22.0f;
    e->mal_ptr(old2)->life_code = 7;
    e->mal_ptr(old2)->sunsu_move_x[0] = 0;
    e->mal_ptr(old2)->point_value_grid[6][9] = 0.0f;
    e->mal_ptr(old2)->attack_flag = 2;
    e->mal_ptr(old2)->attack_flag_saved = 1;
  }
};

// Groups whose ids swapped get each other's old data, not their own old record's.
TEST_F(CarryTest, SwappedIdsLandOnTheRightGroup) {
  const int g1 = e->mal_dol[c1], g2 = e->mal_dol[c2];
  previous(g2, g1);
  e->endangered_mal = g2;
  carry_mal_data(*e, old_stones, old_mal_of, carried);
  EXPECT_EQ(carried[g1], g2);
  EXPECT_EQ(carried[g2], g1);
  const MalRecord* r1 = e->mal_ptr(g1);
  const MalRecord* r2 = e->mal_ptr(g2);
  EXPECT_EQ(r1->gung, 11.0f);
  EXPECT_EQ(r1->life_code, 4);
  EXPECT_EQ(r1->sunsu_move_x[0], 1);
  EXPECT_EQ(r1->sunsu_move_x[1], 5);
  EXPECT_EQ(r1->point_value_grid[6][9], 3.5f);
  EXPECT_EQ(r2->gung, 22.0f);
  EXPECT_EQ(r2->life_code, 7);
  EXPECT_EQ(r2->sunsu_move_x[0], 0);
  EXPECT_EQ(r2->attack_flag, 1);  // from the saved attack flag
  EXPECT_EQ(e->endangered_mal, g1);
}

TEST_F(CarryTest, KeptIdKeepsItsDataAndTakesTheSavedAttackFlag) {
  const int g1 = e->mal_dol[c1], g2 = e->mal_dol[c2];
  previous(g1, g2);
  carry_mal_data(*e, old_stones, old_mal_of, carried);
  EXPECT_EQ(carried[g2], g2);
  EXPECT_EQ(e->mal_ptr(g2)->gung, 22.0f);
  EXPECT_EQ(e->mal_ptr(g2)->attack_flag, 1);
  EXPECT_EQ(e->mal_ptr(g1)->gung, 11.0f);
}

// A changed stone count, a chain from another group or a vital move just played
// end the continuation; the endangered group then has no successor.
TEST_F(CarryTest, BrokenContinuationsCarryNothing) {
  const int g1 = e->mal_dol[c1], g2 = e->mal_dol[c2];
  for (int variant = 0; variant < 2; ++variant) {
    previous(g2, g1);
    if (variant == 0) old_stones[g1] = 3;  // c2's old group had three stones
    else {
      e->mal_ptr(g1)->attack_flag = 1;       // c2's old group was attacked at the last move
      e->mal_ptr(g1)->husu_move_x[0] = 1;
      e->mal_ptr(g1)->husu_move_x[1] = 18;
      e->mal_ptr(g1)->husu_move_y[1] = 15;
    }
    e->endangered_mal = g1;
    for (int& c : carried) c = 0;
    carry_mal_data(*e, old_stones, old_mal_of, carried);
    EXPECT_EQ(carried[g2], 0) << variant;
    EXPECT_EQ(e->endangered_mal, 0) << variant;
    EXPECT_EQ(carried[g1], g2) << variant;
  }
}

// Groups around the last two moves are evaluated afresh; at levels 1 and 2
// their zones are left out of the mark map, at higher levels the map is empty.
TEST_F(CarryTest, GroupsNearTheLastMovesStartAfresh) {
  const int w1 = e->mal_pan[17][17], w2 = e->mal_pan[18][15];
  const int d1 = chain_at(*e, 17, 17), d2 = chain_at(*e, 18, 15);
  previous(e->mal_dol[c1], e->mal_dol[c2]);
  old_mal_of[d1] = w1;
  old_mal_of[d2] = w2;
  old_stones[w1] = old_stones[w2] = 1;
  e->level = 1;
  carry_mal_data(*e, old_stones, old_mal_of, carried);
  EXPECT_EQ(carried[w1], 0);
  EXPECT_EQ(carried[w2], 0);
  EXPECT_EQ(carried[e->mal_dol[c1]], e->mal_dol[c1]);
  EXPECT_EQ(e->mal_mark_map[17][17], 0);
  EXPECT_EQ(e->mal_mark_map[16][16], 0);
  EXPECT_EQ(e->mal_mark_map[6][8], 1);
  EXPECT_EQ(e->mal_mark_map[2][2], 1);
  e->level = 3;
  carry_mal_data(*e, old_stones, old_mal_of, carried);
  EXPECT_EQ(e->mal_mark_map[6][8], 0);
}

// The carry-over has room for every group id a whole game can use.
TEST_F(CarryTest, HighIdsCarry) {
  const int g1 = e->mal_dol[c1];
  previous(kMalLast, g1);
  carry_mal_data(*e, old_stones, old_mal_of, carried);
  EXPECT_EQ(carried[g1], kMalLast);
  EXPECT_EQ(e->mal_ptr(g1)->gung, 11.0f);
}

struct LoneCase {
  const char* name;
  std::vector<std::pair<int, int>> black;  // the first is the tested stone
  std::vector<std::pair<int, int>> white;
  float white_saf;
  int want;
};

class LoneTest : public ::testing::TestWithParam<LoneCase> {};

TEST_P(LoneTest, EdgeSingle) {
  const LoneCase& c = GetParam();
  auto e = new_engine();
  for (auto [x, y] : c.black) place(*e, "X", at(x, y));
  for (auto [x, y] : c.white) place(*e, "O", at(x, y));
  rebuild_mals(*e);
  for (auto [x, y] : c.white) e->mal_ptr(e->mal_pan[x][y])->saf = c.white_saf;
  const auto [x, y] = c.black[0];
  if (c.want == -1) e->strong8_both[x][y] = 2;
  flag_lone_side_stones(*e);
  EXPECT_EQ(e->mal_ptr(e->mal_pan[x][y])->edge_single, c.want < 0 ? 0 : c.want) << board_text(*e);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, LoneTest,
    ::testing::Values(LoneCase{"FreeBothWays", {{3, 10}}, {}, 0.0f, 0},
                      LoneCase{"StrongEnemyStopsOneWay", {{3, 10}}, {{2, 12}}, 0.5f, 1},
                      LoneCase{"WeakEnemyDoesNotStop", {{3, 10}}, {{2, 12}}, 0.3f, 0},
                      LoneCase{"StopOnTheFifthStepCountsAsFree", {{3, 10}}, {{4, 15}}, 0.5f, 0},
                      LoneCase{"OwnStoneAlongTheSide", {{3, 10}, {4, 7}}, {{2, 12}}, 0.5f, 0},
                      LoneCase{"ThreeFourRunsOffTheBoard", {{3, 4}}, {}, 0.0f, 1},
                      LoneCase{"ThreeFourOwnStoneAlongTheOtherEdge", {{3, 4}, {7, 2}}, {}, 0.0f, 0},
                      LoneCase{"NoRoomAboveTheEighteenthLine", {{3, 18}}, {}, 0.0f, 0},
                      LoneCase{"Centre", {{10, 10}}, {}, 0.0f, 0},
                      LoneCase{"CrowdedByStrongStones", {{3, 10}}, {{2, 12}}, 0.5f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each chain reads the weak, large enemy group beside it; a neighbour of no
// value is never chosen.
TEST(ChainBestNeighbourMal, WeakLargeGroupsWeighMost) {
  auto e = new_position(R"(
      . O . .
      O X O .
      . . . .
  )", at(8, 8));
  place(*e, "X", at(2, 17));
  place(*e, "O", at(17, 2));
  rebuild_mals(*e);
  const int b = chain_at(*e, 9, 9);
  const int strong = chain_at(*e, 9, 8), weak = chain_at(*e, 10, 9), empty = chain_at(*e, 8, 9);
  e->dol_ptr(strong)->mal_safety = 0.9f;
  e->dol_ptr(weak)->mal_safety = 0.2f;
  e->dol_ptr(empty)->mal_safety = 0.2f;
  e->mal_ptr(e->mal_dol[strong])->size = 8.0f;
  e->mal_ptr(e->mal_dol[weak])->size = 8.0f;
  e->mal_ptr(e->mal_dol[empty])->size = 0.0f;
  chain_best_neighbour_mal(*e);
  EXPECT_EQ(e->dol_read_mal[b], e->mal_dol[weak]);
  EXPECT_EQ(e->dol_read_mal[chain_at(*e, 2, 17)], 0);
  e->mal_ptr(e->mal_dol[weak])->size = 0.0f;
  e->mal_ptr(e->mal_dol[strong])->size = 0.0f;
  chain_best_neighbour_mal(*e);
  EXPECT_EQ(e->dol_read_mal[b], 0);
}

}  // namespace
}  // namespace tavik::test
