// The territory count: certainty by move number, dead chains and their owner
// marks, the group at stake, the margin with the game's komi, and the marks a
// host reads after a think.
#include "choice/house_count.h"

#include <gtest/gtest.h>

#include <memory>

#include "api/game.h"
#include "platform/local_clock.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(HouseCount, CertaintyFollowsTheMoveNumberWithoutGroups) {
  const std::pair<int, float> cases[] = {{0, 0.0f},   {160, 0.0f}, {161, 0.02f}, {185, 0.5f},
                                         {210, 1.0f}, {260, 1.0f}, {300, 1.0f}};
  for (const auto& [move, want] : cases) {
    auto e = new_engine();
    e->move_number = move;
    count_house(*e, 0);
    EXPECT_NEAR(e->result_certainty, want, 1e-6) << move;
  }
}

TEST(HouseCount, EmptyBoardGivesThePrisonersAndTheKomi) {
  // Black's 5 prisoners against white's 2, the komi to white, seen from the side to move.
  for (const auto& [komi, side, margin] : {std::tuple{6, 1, -3}, std::tuple{6, -1, 3}, std::tuple{0, 1, 3},
                                           std::tuple{3, -1, 0}}) {
    auto e = new_engine();
    e->komi_points = komi;
    e->cur_side = side;
    e->captured_white = 5;
    e->captured_black = 2;
    count_house(*e, 0);
    EXPECT_EQ(e->black_house, 5);
    EXPECT_EQ(e->white_house, 2);
    EXPECT_EQ(e->house_margin, margin) << komi << " " << side;
  }
}

// A weak black stone (group safety 0.05) is dead; the empty points it touches
// count for white; a safe white group keeps mark 0 on its stones.
TEST(HouseCount, DeadChainIsMarkedTwoAndCountsForTheOpponent) {
  GoEngine& e = position(R"(
    . . . . .
    . . X . .
    . . . . .
    . . O O .
  )", at(8, 8));
  const int black = chain_at(e, 10, 9);
  const int white = chain_at(e, 10, 11);
  set_group(e, 1, {black}, 0.05f);
  set_group(e, 2, {white}, 0.9f);
  e.cur_side = 1;
  e.move_number = 200;  // certainty (200 - 160) x 0.02 = 0.8 less the unsettled 0.05 x 0.2
  count_house(e, 0);
  EXPECT_EQ(e.dol_dead[black], 1);
  EXPECT_EQ(e.dol_dead[white], 0);
  EXPECT_EQ(e.owner_pan[10][9], 2);
  EXPECT_EQ(e.owner_pan[10][11], 0) << "a safe stone keeps mark 0";
  EXPECT_EQ(e.owner_pan[10][10], -1) << "between a dead and a safe chain the point is white's";
  EXPECT_NEAR(e.result_certainty, 0.79f, 1e-5);
  EXPECT_FLOAT_EQ(e.mal_ptr(1)->saf, 0.05f) << "the group safeties are put back";
}

TEST(HouseCount, GroupAtStakeChangesSides) {
  // A lone own group at 0.12 is the group at stake: 2 x 0.12 - 0.05 = 0.19, not dead.
  // An enemy group at 0.25 falls to 0.125 and is dead.
  struct Case {
    int side;
    float saf;
    int dead;
  };
  for (const Case c : {Case{1, 0.12f, 0}, Case{-1, 0.25f, 1}, Case{-1, 0.12f, 1}, Case{1, 0.04f, 1}}) {
    GoEngine& e = position("X", at(10, 10));
    set_group(e, 1, {chain_at(e, 10, 10)}, c.saf);
    e.mal_ptr(1)->p_size = 5.0f;
    e.cur_side = c.side;
    count_house(e, 0);
    EXPECT_EQ(e.dol_dead[chain_at(e, 10, 10)], c.dead) << c.side << " " << c.saf;
    EXPECT_FLOAT_EQ(e.mal_ptr(1)->saf, c.saf);
  }
}

TEST(HouseCount, EqualChainsAroundAPointCountForNobody) {
  GoEngine& e = position("X . O", at(9, 10));
  set_group(e, 1, {chain_at(e, 9, 10)}, 0.5f);
  set_group(e, 2, {chain_at(e, 11, 10)}, 0.5f);
  e.cur_side = 1;
  count_house(e, 0);
  EXPECT_EQ(e.owner_pan[10][10], 0);
}

// Through the game: after the engine's think a black stone in atari in the
// corner is counted dead, and the host reads it as white's.
TEST(HouseCount, OwnerAfterAThinkReportsADeadStoneAsTheOpponents) {
  hold_local_clock(LocalTime{2031, 2, 28, 9, 15, 10});
  auto g = std::make_unique<GoGame>();
  // Level 5: at the lower levels the first moves come from the joseki map alone, without a count.
  ASSERT_EQ(g->init_game_params(0, 6, 5, 0), 1);
  g->reset_game();
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{10, 10}}) ASSERT_EQ(g->put_stone(x, y), 1);
  int x = 0;
  int y = 0;
  ASSERT_EQ(g->play_computer(&x, &y), 1);  // the engine is white
  release_local_clock();
  ASSERT_EQ(g->get_pan(1, 1), 1) << "the stone is still there";
  EXPECT_EQ(g->engine.owner_pan[1][1], 2);
  EXPECT_EQ(g->get_owner(1, 1), -1);
  EXPECT_EQ(g->get_owner(2, 1), -1);
}

}  // namespace
}  // namespace tavik::test
