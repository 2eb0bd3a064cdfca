// Atari lists kept by game stones.
#include <gtest/gtest.h>

#include <vector>

#include "board/core.h"
#include "board/points.h"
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


// A white chain of three in atari: black chains above, left, right and on
// both sides of its liberty (3,3), and a black stone beside the liberty only.
constexpr const char* kSpread = R"(
    . X X X .
    X O O O X
    . X . X .
    . . X . .
)";

// The spread of a chain in atari made with the plain steps: the enemy chains
// beside its stones in walking order, its first liberty, then a put into the
// list of each enemy beside the liberty and of each chain found.
void plain_spread(GoEngine& e, int a) {
  const int enemy = -e.color_of_dol[a];
  const DolRecord* r = e.dol_ptr(a);
  int n = 0;
  int lx = -1, ly = -1;
  for (int k = 1; k <= e.dol_stones[a]; ++k) {
    for (int s = 0; s < 4; ++s) {
      const int x = r->stone_x[k] + kSlotX[s], y = r->stone_y[k] + kSlotY[s];
      const bool on_board = x >= 1 && x <= 19 && y >= 1 && y <= 19;
      if (e.pan[x][y] == enemy) {
        bool seen = false;
        for (int i = 1; i <= n; ++i) seen = seen || e.found_list[i] == e.dol_pan[x][y];
        if (!seen) e.found_list[++n] = e.dol_pan[x][y];
      } else if (e.pan[x][y] == 0 && lx < 0 && on_board) {
        lx = x;
        ly = y;
      }
    }
  }
  e.found_count = n;
  for (int s = 0; s < 4 && lx >= 0; ++s) {
    const int x = lx + kSlotX[s], y = ly + kSlotY[s];
    if (e.pan[x][y] == enemy) add_dansu(e, e.dol_pan[x][y], a);
  }
  for (int i = 1; i <= n; ++i) add_dansu(e, e.found_list[i], a);
}

// The spread of a chain into atari and the drop of a chain out of it leave
// every byte as the plain list steps do: the lists, the found set, and the
// journal, which takes a list the first time the newest trial stone changes
// it (again when a stone below took it), and nothing without a trial stone.
TEST(AtariLists, SpreadAndDropWriteWhatThePlainStepsWrite) {
  GoEngine& e = position(kSpread, at(1, 1));
  const int white = chain_at(e, 2, 2);
  ASSERT_EQ(e.dol_face[white], 1);
  const int top = chain_at(e, 2, 1), left = chain_at(e, 1, 2), right = chain_at(e, 5, 2);
  const int below = chain_at(e, 2, 3), below_right = chain_at(e, 4, 3), beside = chain_at(e, 3, 4);
  ASSERT_EQ(atari_list(e, beside), std::vector<int>{white});
  auto compare = [&](const char* when) {
    auto fast = copy_engine(e), plain = copy_engine(e);
    spread_dansu(*fast, white);
    plain_spread(*plain, white);
    EXPECT_EQ(engine_diff(*plain, *fast, every_byte()), "") << "spread " << when;
    fast = copy_engine(*plain);
    drop_dansu(*fast, white, nullptr);
    plain->found_count = 0;
    dol_side_enemy_jump(*plain, white);
    for (int i = 1; i <= plain->found_count; ++i) remove_dansu(*plain, plain->found_list[i], white);
    EXPECT_EQ(engine_diff(*plain, *fast, every_byte()), "") << "drop " << when;
  };
  // Without a trial stone nothing is journalled.
  remove_dansu(e, left, white);
  remove_dansu(e, beside, white);
  compare("on the game board");
  // A list the stone below took is taken again; one the newest stone took is not.
  const auto game = copy_engine(e);
  ASSERT_TRUE(fmake_do(e, 10, 10, 1, kBlack, kSlotTrialSeqFirst));
  remove_dansu(e, top, white);
  remove_dansu(e, below_right, white);  // taken by the stone below only
  add_dansu(e, below_right, white);
  ASSERT_TRUE(fmake_do(e, 12, 12, 1, kWhite, kSlotTrial));
  remove_dansu(e, right, white);
  remove_dansu(e, below, white);
  ASSERT_GT(e.atari_log_count, e.atari_epoch_mark);
  compare("under two trial stones");
  recover(e, 12, 12, kSlotTrial);
  recover(e, 10, 10, kSlotTrialSeqFirst);
  EXPECT_EQ(engine_diff(*game, e), "");
}

}  // namespace
}  // namespace tavik::test
