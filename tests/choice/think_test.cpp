// The computer move driver, the ways out of the think and the position
// analysis, on small diagram positions.
#include "choice/think.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "api/game.h"
#include "choice/analysis.h"
#include "choice/check.h"
#include "choice/lookahead.h"
#include "choice/move_driver.h"
#include "groups/weak_pairs.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/territory_maps.h"

namespace tavik::test {
namespace {

// Two walls of black on x = 9 and white on x = 11 across the open column x = 10.
void place_walls(GoEngine& e) {
  for (int y = 1; y <= 19; ++y) {
    play_stone(e, 1, 9, y);
    play_stone(e, -1, 11, y);
  }
}

// White everywhere but 25 lone holes: every hole is suicide for black.
void fill_with_holes(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (x % 4 != 3 || y % 4 != 3) play_stone(e, -1, x, y);
}

TEST(ComputerMove, APassLeavesBoardHistoryAndViewAsTheyWere) {
  auto g = std::make_unique<GoGame>();
  ASSERT_EQ(g->init_game_params(0, 6, 2, 0), 1);
  g->reset_game();
  GoEngine& e = g->engine;
  fill_with_holes(e);
  e.cur_side = -1;  // black, the engine, is to play and has no legal point
  std::memcpy(g->view.board_mirror, e.pan, sizeof e.pan);
  const auto before = copy_engine(e);
  IntMap mirror;
  std::memcpy(mirror, g->view.board_mirror, sizeof mirror);

  play_computer_move(g->view);
  ASSERT_EQ(e.pass_flag, 1);
  EXPECT_EQ(e.cur_side, -before->cur_side);
  EXPECT_EQ(e.move_number, before->move_number);
  EXPECT_EQ(std::memcmp(e.pan, before->pan, sizeof e.pan), 0);
  EXPECT_EQ(std::memcmp(e.move_x, before->move_x, sizeof e.move_x), 0);
  EXPECT_EQ(std::memcmp(g->view.board_mirror, mirror, sizeof mirror), 0);
}

TEST(ComputerMove, AStoneIsRecordedBeforeItGoesOnTheBoard) {
  auto g = std::make_unique<GoGame>();
  ASSERT_EQ(g->init_game_params(0, 6, 1, 0), 1);
  g->reset_game();
  GoEngine& e = g->engine;
  place_walls(e);
  e.cur_side = -1;  // black, the engine, is to play after white's wall
  play_computer_move(g->view);
  ASSERT_EQ(e.pass_flag, 0) << "an open board has points worth a stone";
  const int x = e.move_x[e.move_number];
  const int y = e.move_y[e.move_number];
  ASSERT_TRUE(x >= 1 && x <= 19 && y >= 1 && y <= 19);
  EXPECT_EQ(e.pan[x][y], 1);
  EXPECT_EQ(e.move_pan[x][y], e.move_number);
  EXPECT_EQ(g->view.board_mirror[x][y], 1);
}

// Black fills x <= 9 and white x >= 11, each around ten eyes of its own that
// touch no point of the column x = 10 between them. With fill_column, black
// also holds that column but for its two first-line points, which are dame.
void place_living_halves(GoEngine& e, bool fill_column) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (y % 4 == 3 && (x == 3 || x == 7 || x == 13 || x == 17)) continue;
      if (x == 10 && (!fill_column || y == 1 || y == 19)) continue;
      play_stone(e, x <= 10 ? 1 : -1, x, y);
    }
}

// Only two first-line dame points are left between two living halves: each is
// worth no more than a neutral point on the edge, so the candidate check
// passes the list over and the dame search fills one with value 30.
TEST(Think, FillsADamePointBetweenTwoSafeWalls) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    auto e = new_engine();
    place_living_halves(*e, true);
    e->level = level;
    e->cur_side = 1;
    auto c = std::make_unique<CandidateMaps>();
    think_with(*e, *c);
    EXPECT_EQ(e->pass_flag, 0);
    EXPECT_EQ(e->chosen_x, 10);
    EXPECT_TRUE(e->chosen_y == 1 || e->chosen_y == 19) << e->chosen_y;
    EXPECT_EQ(c->val[1], 30);
    EXPECT_EQ(e->malnumber, 2) << "one group for each half";
  }
}

// A whole open column between two living halves holds 19 dame points: the
// dame search takes only the 18 the candidate lists hold and fills one.
TEST(CandidateCheck, DameSearchTakesNoMorePointsThanTheListsHold) {
  auto e = new_engine();
  place_living_halves(*e, false);
  e->level = 1;
  e->cur_side = 1;
  auto c = std::make_unique<CandidateMaps>();
  think_with(*e, *c);  // reads the chains and rates both groups safe
  ASSERT_EQ(e->malnumber, 2);
  std::memset(c->val, 0, sizeof c->val);
  e->candidate_count = 0;  // nothing worth a stone
  e->pass_flag = 0;
  check_candidates(*e, c->val, c->cand_x, c->cand_y);
  EXPECT_EQ(e->candidate_count, 18);
  EXPECT_EQ(e->pass_flag, 0);
  EXPECT_EQ(c->cand_x[1], 10);
  EXPECT_EQ(c->val[1], 30);
}

// White's last stone (10,13) puts black's three stones on the column x = 10
// in atari; extending at (10,9) gives them three liberties again. The think
// leaves by the rescue of that group and plays the extension.
TEST(Think, RescuesTheChainTheLastStonePutInAtari) {
  auto e = new_engine();
  const int moves[][2] = {{3, 3},   {17, 17}, {3, 17}, {17, 3},  {10, 10}, {9, 10},
                          {10, 11}, {11, 10}, {16, 10}, {9, 11}, {10, 12}, {11, 11},
                          {4, 10},  {9, 12},  {16, 14}, {11, 12}, {3, 12}, {10, 13}};
  int colour = 1;
  for (const auto& m : moves) {
    play_stone(*e, colour, m[0], m[1]);
    colour = -colour;
  }
  e->level = 3;
  e->cur_side = 1;
  auto c = std::make_unique<CandidateMaps>();
  think_with(*e, *c);
  EXPECT_EQ(e->urgent_move_flag, 1);
  EXPECT_EQ(e->chosen_x, 10);
  EXPECT_EQ(e->chosen_y, 9);
  EXPECT_EQ(e->mal_pan[10][10], e->endangered_mal);
}

// The answer next to the last stone stands above 50 times the best trial move
// value on the board, or from 1000 whatever that value.
TEST(Think, AnswerNextToTheLastStoneStandsByValue) {
  struct Case {
    int best;
    float board_best;
    bool stands;
  };
  const Case cases[] = {{999, 20.0f, false}, {999, 19.97f, true}, {1000, 20.0f, true}, {1000, 40.0f, true},
                        {501, 10.0f, true},  {500, 10.0f, false}};
  auto e = new_engine();
  for (const Case& c : cases) {
    e->trial_move_value[0][0] = c.board_best;
    EXPECT_EQ(defence8_answer_stands(*e, c.best), c.stands) << c.best << " against " << c.board_best;
  }
}

// White to move in a small fight. Without the look-ahead (level 1) the think
// plays (7,10) under black's stone (7,9), its best value by 42; with it
// (level 2) the read of that move finds it refuted (factor -1, a sente value
// of 188 against 3225 for the connection at (8,8), which joins white's three
// stones and keeps black's (9,8) apart), and the think plays elsewhere.
TEST(Think, TheLookAheadChangesTheMove) {
  const char* fight = R"(
      . . . . . . .
      . X X O . . .
      . X O O . X .
      . X O . X . .
      . . X O . . .
      . . . . . . .
  )";
  int chosen[3][2] = {};
  for (int level : {1, 2}) {
    GoEngine& e = position(fight, at(5, 5));
    e.cur_side = -1;
    e.level = level;
    e.move_number = 40;  // past the opening moves, where a joseki point may be played outright
    auto c = std::make_unique<CandidateMaps>();
    think_with(e, *c);
    chosen[level][0] = e.chosen_x, chosen[level][1] = e.chosen_y;
    if (level == 2) {
      // The look-ahead's own verdict on the two moves, from the think's maps.
      e.candidate_count = 2;
      int xs[20] = {0, 7, 8}, ys[20] = {0, 10, 8}, sunsu[20] = {};
      float shape[20] = {};
      lookahead_top_candidates(e, xs, ys, sunsu, c->rec, c->pierce, c->kill, shape);
      EXPECT_EQ(e.lookahead_factor[1], -1.0f);
      EXPECT_LT(sunsu[1], sunsu[2] - 1000);
    }
  }
  EXPECT_EQ(chosen[1][0], 7);
  EXPECT_EQ(chosen[1][1], 10);
  EXPECT_FALSE(chosen[2][0] == 7 && chosen[2][1] == 10) << "the refuted move is not played";
  EXPECT_NE(chosen[2][0], 0) << "the think plays a stone";
}

// The passes the think runs only from a level on leave their mark in its maps.
// The connection factors come only from the connection map, built from level
// 2: at level 1 they stay 0 on every point. The rec map is filled by the
// milder reading below level 5 and refilled by the full reading at 5: where
// the two readings differ, the think's rec map keeps the milder one's values
// below level 5 and the full one's at 5 (the later passes add to a few points).
TEST(Think, GatedPassesLeaveTheirMarkFromTheirLevel) {
  const auto start = new_position(R"(
      . . . . . . .
      . X X O . . .
      . X O O . X .
      . X O . X . .
      . . X O . . .
      . . . . . . .
  )", at(5, 5));
  start->cur_side = 1;
  start->move_number = 40;  // past the opening moves, where a joseki point may be played outright
  auto c = std::make_unique<CandidateMaps>();
  auto any_connf = [&c] {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (c->connf[x][y] != 0.0f) return true;
    return false;
  };
  ASSERT_EQ(start->level, 1);
  think_with(*start, *c);  // the first think of the game also reads every chain once
  EXPECT_FALSE(any_connf()) << "level 1";
  auto e = copy_engine(*start);
  auto a = copy_engine(*start);
  auto b = copy_engine(*start);
  for (int level : {2, 4, 5}) {
    SCOPED_TRACE(level);
    // Both readings of the rec map on the position as the analysis leaves it.
    std::memcpy(a.get(), start.get(), sizeof(GoEngine));
    a->level = level;
    analyse_position(*a, c->jung);
    std::memcpy(b.get(), a.get(), sizeof(GoEngine));
    MoveMap full = {}, mild = {};
    fill_rec_map(*a, full, 1.0f);
    fill_rec_map_b(*b, mild, 1.4f);
    std::memcpy(e.get(), start.get(), sizeof(GoEngine));
    e->level = level;
    think_with(*e, *c);
    EXPECT_TRUE(any_connf());
    int differ = 0, as_full = 0, as_mild = 0;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (full[x][y] == mild[x][y]) continue;
        ++differ;
        as_full += c->rec[x][y] == full[x][y];
        as_mild += c->rec[x][y] == mild[x][y];
      }
    ASSERT_GE(differ, 20) << "the two readings differ on many points";
    EXPECT_GE(4 * (level == 5 ? as_full : as_mild), 3 * differ);
    EXPECT_EQ(level == 5 ? as_mild : as_full, 0);
  }
}

// White to move; black can take white's lone stone inside its four. From
// level 3 the think's saving-move passes weigh what black's taking stone would
// cost white besides the stone and raise its worth above the analysis's; at
// level 2 they do not run and the worth stays. (The cost found here is one of
// the reads the passes make only from level 3, so the level-2 half holds
// whether or not the gate is shut.)
TEST(Think, SavingMovesRaiseTheWorthOfAChainInDangerFromLevelThree) {
  const auto start = new_position(R"(
      . . . . . . . . .
      . . . O O O . . .
      . . O X X X O . .
      . . O X O X O . .
      . . . X . X . . .
      . . . . O . . . .
      . . . . . . . . .
  )", at(5, 5));
  start->cur_side = -1;
  start->move_number = 40;  // past the opening moves, where a joseki point may be played outright
  auto c = std::make_unique<CandidateMaps>();
  think_with(*start, *c);  // the first think of the game also reads every chain once
  const int d = chain_at(*start, 9, 8);
  ASSERT_EQ(start->color_of_dol[d], -1);
  auto e = copy_engine(*start);
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    std::memcpy(e.get(), start.get(), sizeof(GoEngine));
    e->level = level;
    analyse_position(*e, c->jung);
    const float analysed = e->dol_value2[d];
    ASSERT_GT(analysed, 7.0f);
    std::memcpy(e.get(), start.get(), sizeof(GoEngine));
    e->level = level;
    think_with(*e, *c);
    if (level == 2) EXPECT_EQ(e->dol_value2[d], analysed);
    else EXPECT_GT(e->dol_value2[d], analysed + 1.0f);
  }
}

// White's two weak groups inside black's wall, on either side of black's stone,
// are linked but each too small to live. From level 2 the think reads them as one pair (the pass unites them in
// its scratch group) and max-merges the pair's values into the life map; at
// level 1 the pass does not run and the scratch group stays empty.
TEST(Think, WeakPairsAreReadTogetherFromLevelTwo) {
  const auto start = new_position(R"(
      . . . . . . . . . . .
      . X X X X X X X X X .
      . X O O O . O O O X .
      . X O . . X . . O X .
      . X O O O . O O O X .
      . X X X X X X X X X .
      . . . . . . . . . . .
  )", at(4, 4));
  start->cur_side = -1;
  start->move_number = 40;  // past the opening moves, where a joseki point may be played outright
  const int left = chain_at(*start, 6, 6), right = chain_at(*start, 10, 6);
  auto c = std::make_unique<CandidateMaps>();
  auto e = copy_engine(*start);
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    std::memcpy(e.get(), start.get(), sizeof(GoEngine));
    e->level = level;
    think_with(*e, *c);
    const int pair = e->mal_stones[kMalScratchPair];
    if (level == 1) {
      EXPECT_EQ(pair, 0);
      continue;
    }
    const int m1 = e->mal_dol[left], m2 = e->mal_dol[right];
    ASSERT_NE(m1, m2) << "two groups";
    EXPECT_EQ(pair, e->mal_stones[m1] + e->mal_stones[m2]);
    // The pair's own values, read again on the position the think leaves.
    MoveMap own = {}, kill = {};
    weak_mal_pair_values(*e, own, kill, 1.0f);
    int valued = 0;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        valued += own[x][y] > 0;
        EXPECT_GE(c->mal_life[x][y], own[x][y]) << x << "," << y;
      }
    EXPECT_GT(valued, 0);
  }
}

TEST(Analysis, BookShortcutByMoveAndLevel) {
  struct Case {
    int move;
    int level;
    int value;
    bool taken;
  };
  const Case cases[] = {
      {10, 4, 10000, true}, {11, 4, 10000, false}, {10, 3, 10000, true}, {15, 2, 10000, true},
      {16, 1, 10000, false}, {15, 3, 10000, false}, {10, 5, 10000, false}, {1, 1, 9, false},
      {1, 1, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.move << " level " << c.level << " value " << c.value);
    auto e = new_position("X", at(4, 4));
    e->move_number = c.move;
    e->level = c.level;
    e->cur_side = -1;
    MoveMap jung = {};
    jung[4][4] = 20000;  // occupied: never the move
    jung[16][4] = c.value;
    jung[16][16] = c.value;  // equal: the first met stands
    EXPECT_EQ(opening_book_shortcut(*e, jung), c.taken);
    EXPECT_EQ(e->urgent_move_flag, c.taken ? 1 : 0);
    if (c.taken) {
      EXPECT_EQ(e->chosen_x, 16);
      EXPECT_EQ(e->chosen_y, 4);
    }
  }
}

TEST(Analysis, BookShortcutSkipsAPointTheBoardRefuses) {
  // White to play; (2,1) is suicide for white, (5,5) is fine.
  GoEngine& e = position(R"(
    X . X
    . X .
  )", at(1, 1));
  e.cur_side = -1;
  e.level = 1;
  MoveMap jung = {};
  jung[2][1] = 10000;
  jung[5][5] = 500;
  ASSERT_TRUE(opening_book_shortcut(e, jung));
  EXPECT_EQ(e.chosen_x, 5);
  EXPECT_EQ(e.chosen_y, 5);
}

TEST(Analysis, LevelOneWorthFollowsTheEyeSpace) {
  const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {30.0f, 30.0f}, {35.0f, 40.0f},
                                           {40.0f, 50.0f}, {45.0f, 50.0f}, {12.5f, 12.5f}};
  for (const auto& [space, gung] : cases) EXPECT_FLOAT_EQ(level1_gung(space), gung) << space;
}

// Every analysis starts from the position: the group table is rebuilt, the
// capture values of the last position are gone, the chains carry their
// group's safety, and the mal mark map is cleared only through move 26.
TEST(Analysis, RebuildsThePositionState) {
  for (const int move : {26, 27}) {
    SCOPED_TRACE(move);
    GoEngine& e = position(R"(
      . X X .
      . O . .
      . . . O
    )", at(3, 3));
    e.cur_side = 1;
    e.level = 2;
    e.move_number = move;
    e.capture_value_map[10][10] = 900;
    e.mal_mark_map[12][12] = 3;
    e.malnumber = 40;  // a stale table from some earlier think
    MoveMap jung = {};
    analyse_position(e, jung);
    EXPECT_EQ(e.malnumber, 3);
    EXPECT_EQ(e.real_malnumber, 3);
    EXPECT_EQ(e.real_dolnumber, e.dolnumber);
    EXPECT_EQ(e.capture_value_map[10][10], 0);
    if (move <= 26) EXPECT_EQ(e.mal_mark_map[12][12], 0);
    else EXPECT_NE(e.mal_mark_map[12][12], 0) << "the stale mark is not cleared";
    for (int d = 1; d <= e.dolnumber; ++d) {
      if (e.dol_stones[d] == 0) continue;
      const int m = e.mal_dol[d];
      ASSERT_GE(m, 1);
      EXPECT_EQ(e.color_of_mal[m], e.color_of_dol[d]);
      EXPECT_EQ(e.dol_ptr(d)->mal_safety, e.mal_ptr(m)->saf);
    }
    EXPECT_EQ(e.urgent_move_flag, 0);
    EXPECT_EQ(e.candidate_count, 18);
  }
}

}  // namespace
}  // namespace tavik::test
