// Atari lists kept by game stones.
#include <gtest/gtest.h>

#include <vector>

#include "board/core.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

constexpr int kBlack = 1, kWhite = -1;

// A white stone in atari at (3,3) with its liberty at (3,2); the black chain
// at (3,1) touches only the liberty.
constexpr const char* kAtari = R"(
    . . X . .
    . . . . .
    . X O X .
    . . X . .
)";

TEST(AtariLists, ChainInAtariGoesIntoTheListOfEveryEnemyAroundIt) {
  GoEngine& e = position(kAtari, at(1, 1));
  const int white = chain_at(e, 3, 3);
  ASSERT_EQ(e.dol_face[white], 1);
  for (auto [x, y] : Points{{3, 1}, {2, 3}, {4, 3}, {3, 4}})
    EXPECT_EQ(atari_list(e, chain_at(e, x, y)), std::vector<int>{white}) << x << "," << y;
  EXPECT_TRUE(atari_list(e, white).empty());
  EXPECT_EQ(check_consistency(e), "");
}

TEST(AtariLists, ExtendingOutOfAtariLeavesEveryList) {
  GoEngine& e = position(kAtari, at(1, 1));
  play_stone(e, kWhite, 3, 2);
  EXPECT_EQ(e.dol_face[chain_at(e, 3, 2)], 2);
  for (int d = 1; d <= e.dolnumber; ++d) EXPECT_TRUE(atari_list(e, d).empty()) << d;
  EXPECT_EQ(check_consistency(e), "");
}

TEST(AtariLists, CapturedChainLeavesTheListsOfItsCaptors) {
  GoEngine& e = position(kAtari, at(1, 1));
  play_stone(e, kBlack, 3, 2);
  EXPECT_EQ(e.pan[3][3], 0);
  for (int d = 1; d <= e.dolnumber; ++d) EXPECT_TRUE(atari_list(e, d).empty()) << d;
  EXPECT_EQ(check_consistency(e), "");
}

TEST(AtariLists, StonePlayedNextToTheLibertyListsTheChain) {
  GoEngine& e = position(R"(
      . . .
      . . .
      O X .
      X . .
  )", at(1, 1));
  // (1,1) touches no stone; the white stone in atari stands two points away in line.
  play_stone(e, kBlack, 1, 1);
  const int white = chain_at(e, 1, 3);
  const std::vector<int> list = atari_list(e, chain_at(e, 1, 1));
  EXPECT_EQ(list, std::vector<int>{white});
  EXPECT_EQ(check_consistency(e), "");
}

TEST(AtariLists, AddKeepsEachChainOnceAndAFullListTakesNoMore) {
  auto e = new_engine();
  for (int a = 1; a <= kDansuCap + 1; ++a) {
    add_dansu(*e, 7, a);
    add_dansu(*e, 7, a);
  }
  ASSERT_EQ(e->dol_dansu[7][0], kDansuCap);
  EXPECT_EQ(e->dol_dansu[7][kDansuCap], kDansuCap);
  remove_dansu(*e, 7, 2);  // the last entry takes its place
  EXPECT_EQ(e->dol_dansu[7][0], kDansuCap - 1);
  EXPECT_EQ(e->dol_dansu[7][2], kDansuCap);
  remove_dansu(*e, 7, kDansuCap - 1);
  remove_dansu(*e, 7, 99);  // not listed: nothing happens
  EXPECT_EQ(e->dol_dansu[7][0], kDansuCap - 2);
}

// A journal record gives back every word of a list: the count, the largest
// chain ids, and the entries left past the count.
// The list steps that take an owner from their caller change nothing for an
// id past the chain tables (the board's own steps take owners from the chain
// plane, which holds chain ids only).
TEST(AtariLists, StepsGivenAnIdPastTheTablesChangeNothing) {
  GoEngine& e = position(kAtari, at(1, 1));
  const int white = chain_at(e, 3, 3);
  const auto before = copy_engine(e);
  for (const int owner : {-1, kDolCap}) {
    add_dansu(e, owner, white);
    add_near_dansu(e, 2, 2, owner);
  }
  EXPECT_EQ(engine_diff(*before, e, every_byte()), "");
}

TEST(AtariLists, JournalRecordGivesTheListBackWordForWord) {
  int list[kDansuCap + 1];
  list[0] = kDansuCap;
  for (int i = 1; i <= kDansuCap; ++i) list[i] = kDolCap - i;
  list[3] = 0;
  std::int16_t record[kDansuCap + 1];
  pack_atari_list(list, record);
  int back[kDansuCap + 1];
  for (int& v : back) v = -1;
  unpack_atari_list(record, back);
  for (int i = 0; i <= kDansuCap; ++i) EXPECT_EQ(back[i], list[i]) << i;
}

}  // namespace
}  // namespace tavik::test
