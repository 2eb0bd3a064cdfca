#include "groups/weak_pairs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Two weak black groups linked at 0.5, black to move.
std::unique_ptr<GoEngine> weak_pair() {
  auto e = new_position("X X . X X", at(9, 9));
  e->cur_side = 1;
  set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.1f);
  set_group(*e, 2, {chain_at(*e, 12, 9)}, 0.05f);
  for (int m : {1, 2}) {
    MalRecord* r = e->mal_ptr(m);
    r->mal_link[3 - m] = 0.5f;
    r->size = 10.0f;
    r->p_size = 4.0f;
    r->gung = 6.0f;
    r->life_code = 1;
    r->eye_space = 3.0f;
    r->zone[e->mal_ptr(m)->mal_stone_x[1]][9] = 1;
    r->zone[e->mal_ptr(m)->mal_stone_x[2]][9] = 1;
  }
  e->mal_ptr(1)->zone[11][9] = 2;
  e->mal_ptr(2)->zone[11][9] = -1;
  return e;
}

// The joint record holds both groups' stones, chains and summed figures; the
// zone keeps the stronger code of the two.
TEST(WeakPairs, UniteTwoGroups) {
  auto e = weak_pair();
  unite_mal_maps(*e, 1, 2, kMalScratchPair);
  const MalRecord* j = e->mal_ptr(kMalScratchPair);
  EXPECT_EQ(e->mal_stones[kMalScratchPair], 4);
  EXPECT_EQ(e->mal_dol_count[kMalScratchPair], 2);
  EXPECT_EQ(j->zone[11][9], -1);
  EXPECT_EQ(j->zone[9][9], 1);
  EXPECT_FLOAT_EQ(j->saf, 0.15f);
  EXPECT_FLOAT_EQ(j->gung, 12.0f);
  EXPECT_EQ(j->life_code, 2);
  // (10 + 4) x 2 x 0.5 = 14 against max(10 - 0, 10 - 0) + 2 x max(6, 4) = 22.
  EXPECT_FLOAT_EQ(j->size, 22.0f);
}

// A pair whose joint grade shows no danger adds nothing and leaves every
// chain and group table as it was; a flagged group never enters a pair.
TEST(WeakPairs, PairOutsideDangerLeavesNoTrace) {
  for (int flag : {0, 1}) {
    auto e = weak_pair();
    e->mal_ptr(2)->attack_flag = flag;
    auto before = copy_engine(*e);
    MoveMap life = {}, kill = {};
    weak_mal_pair_values(*e, life, kill, 1.0f);
    // Only the joint scratch record may differ.
    const int J = kMalScratchPair;
    e->mal_stones[J] = before->mal_stones[J];
    e->mal_dol_count[J] = before->mal_dol_count[J];
    e->color_of_mal[J] = before->color_of_mal[J];
    std::memcpy(e->mal_ptr(J), before->mal_ptr(J), sizeof(MalRecord));
    EXPECT_EQ(engine_diff(*before, *e), "") << flag;
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) ASSERT_EQ(life[x][y] + kill[x][y], 0);
  }
}

// The saving moves of a weak chain of the pair that the joint group does not
// list lose 80 x the chain's value in the kill map, down to 0.
TEST(WeakPairs, UnlistedSavingMovesLeaveTheKillMap) {
  auto e = weak_pair();
  const int d = chain_at(*e, 12, 9);
  e->dol_status[d] = 2;
  e->dol_value2[d] = 2.0f;
  DolRecord* r = e->dol_ptr(d);
  r->save_count = 2;
  r->save_x[1] = 11, r->save_y[1] = 9;
  r->save_x[2] = 14, r->save_y[2] = 9;
  MalRecord* j = e->mal_ptr(kMalScratchPair);
  j->husu_move_x[0] = 1, j->husu_move_x[1] = 14, j->husu_move_y[1] = 9;
  MoveMap kill = {};
  kill[11][9] = 500;
  kill[14][9] = 500;
  pair_save_moves_unkill(*e, kMalScratchPair, 1, 2, kill);
  EXPECT_EQ(kill[11][9], 340);
  EXPECT_EQ(kill[14][9], 500);
}

}  // namespace
}  // namespace tavik::test
