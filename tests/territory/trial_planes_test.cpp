// The trial-stone planes: room counts, and the safety, territory gain and move
// value of a trial stone of either colour on every legal empty point.
#include <gtest/gtest.h>

#include <cstring>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/force.h"
#include "links/chain_safety.h"
#include "territory/force_fixture.h"
#include "territory/force_internal.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(TrialCount, RoomAroundAPoint) {
  const struct {
    const char* diagram;  // 7x7 around (10,10)
    int colour;
    double want;
  } cases[] = {
      // The open centre: 9 x 0.15 + 16 x 0.8 x 0.15 + 24 x 0.6 x 0.15.
      {"", 1, 5.43},
      // A stone at (x+1,y): its cell, eight cells beyond it and half of two beside it.
      {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . X . .", 1, 5.43 - 0.15 - 0.15 - 0.36 - 0.45},
      // A diagonal neighbour hides the 3x3 block from it outward.
      {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . O . .", 1, 5.43 - 0.96},
      // A stone on the ring at distance 2 hides the three cells beyond it.
      {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X . . .", 1,
       5.43 - 0.12 - 0.27},
      // A corner of that ring hides the 2x2 block and, as a ring stone, two more cells.
      {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . X .", 1,
       5.43 - 0.39 - 0.09 - 0.09},
      // The point itself occupied: its cell is gone and the count is x 0.7.
      {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X . . .", -1, (5.43 - 0.15) * 0.7},
  };
  for (const auto& c : cases) {
    GoEngine& e = position(c.diagram, at(7, 7));
    EXPECT_NEAR(trial_count(e, 10, 10, c.colour), c.want, 1e-5) << test::board_text(e);
  }
}

TEST(TrialCount, ForceEdgesAndEnemyZones) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.force_map[x][y] = 0.1f;
  EXPECT_NEAR(trial_count(e, 10, 10, 1), 5.43 / 0.15 * 0.25, 1e-5);   // black's own force counts
  EXPECT_NEAR(trial_count(e, 10, 10, -1), 5.43 / 0.15 * 0.05, 1e-5);  // against white
  // In the corner only the cells on the board count, and the points off the
  // board hide (1,4) and (4,1) as stones on the ring at distance 2 would.
  EXPECT_NEAR(trial_count(e, 1, 1, 1), (4 * 1.0 + 5 * 0.8 + 5 * 0.6) * 0.25, 1e-5);

  // Inside the zone of a weak white group the room counts by how dead it is,
  // whatever the force.
  e.malnumber = 1;
  e.mal_stones[1] = 3;
  e.color_of_mal[1] = -1;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.mal_ptr(1)->zone[x][y] = 2;
  const struct {
    float saf;
    double term;
  } zones[] = {{0.0f, 1.0}, {0.2f, 0.2}, {0.3f, 0.0}};
  for (const auto& z : zones) {
    e.mal_ptr(1)->saf = z.saf;
    EXPECT_NEAR(trial_count(e, 10, 10, 1), 36.2 * z.term, 1e-4) << z.saf;
  }
  // The zone of a white group does not count for white's own room.
  EXPECT_NEAR(trial_count(e, 10, 10, -1), 5.43 / 0.15 * 0.05, 1e-5);
  e.mal_stones[1] = 0;  // a group without stones has no zone
  EXPECT_NEAR(trial_count(e, 10, 10, 1), 5.43 / 0.15 * 0.25, 1e-5);
}

TEST(TrialCount, ThePlanesCountAsThePointReadsDo) {
  // make_trial_stone_maps takes the zone safeties of the whole board at once;
  // its room counts are the counts of trial_count point by point, with zones
  // of both colours that overlap and groups without stones left out.
  GoEngine& e = position(". X . O\n. . X O\nO . . .", at(8, 8));
  test::analyse_force(e);
  e.malnumber = 4;
  const struct {
    int colour, stones;
    float saf;
    int x0, x1, y0, y1;  // the zone's empty area
  } groups[] = {{1, 2, 0.1f, 3, 12, 3, 12},
                {-1, 2, 0.05f, 6, 16, 7, 17},
                {-1, 1, 0.2f, 9, 11, 1, 19},
                {1, 0, 0.0f, 1, 19, 1, 19}};
  for (int m = 1; m <= 4; ++m) {
    const auto& g = groups[m - 1];
    e.mal_stones[m] = g.stones;
    e.color_of_mal[m] = g.colour;
    e.mal_ptr(m)->saf = g.saf;
    for (int x = g.x0; x <= g.x1; ++x)
      for (int y = g.y0; y <= g.y1; ++y) e.mal_ptr(m)->zone[x][y] = 2;
  }
  make_trial_stone_maps(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_EQ(e.trial_count_black[x][y], static_cast<float>(trial_count(e, x, y, 1))) << x << "," << y;
      EXPECT_EQ(e.trial_count_white[x][y], static_cast<float>(trial_count(e, x, y, -1))) << x << "," << y;
    }
  EXPECT_NE(e.trial_count_black[10][10], e.trial_count_black[18][10]);  // the zones count
}

TEST(TrialCount, OpenSpaceCountsEmptyPoints) {
  GoEngine& e = position(". . . . X . .", at(7, 10));  // a stone at (x+1,y)
  EXPECT_NEAR(open_space_count(e, 10, 10), 49 - 1 - 1 - 8, 1e-6);
  EXPECT_NEAR(open_space_count(e, 1, 1), 16 - 2, 1e-6);
}

TEST(TrialGain, CompressionByPlace) {
  const struct {
    const char* diagram;  // around (10,10), where the trial stone stands
    int x, y;
    float s;
    double want;
  } cases[] = {
      {"X", 10, 10, 30, (30 - 24) * 0.45 + 19.2},  // a lone stone in the open
      {"X", 10, 10, 22, (22 - 15) * 0.6 + 15},
      {"X", 10, 10, 18, (18 - 15) * 0.6 + 15},
      {"X", 10, 10, 15, 15},
      {"X\nX", 10, 10, 30, (30 - 20) * 0.6 + 20},  // a chain of two stones
      {"X", 3, 10, 30, (30 - 20) * 0.6 + 20},      // on the third line
      {"X . . X", 10, 10, 30, (30 - 20) * 0.55 + 19.2},  // a strong own stone two points off
      {"X . . X", 10, 10, 19, (19 - 18) * 0.6 + 18},
      {"X", 4, 10, 30, (30 - 20) * 0.55 + 19.2},  // off the middle
  };
  for (const auto& c : cases) {
    GoEngine& e = position(c.diagram, at(c.x, c.y));
    EXPECT_NEAR(compress_trial_gain(e, c.x, c.y, 1, c.s), c.want, 1e-5)
        << "s " << c.s << " at " << c.x << "," << c.y << "\n" << test::board_text(e);
  }
}

TEST(TrialGain, OnePointJumpFromALoneStone) {
  const struct {
    const char* diagram;  // the own stone, with the trial stone's point at (10,7)
    double factor;
  } cases[] = {
      {"X\n.\n.", 0.1495},        // (10,5): two points toward the edge in line
      {". X", 0.13},                 // (11,5): a knight's move away, not in line
      {"X .\n. .\n. .\n. O", 0.13},  // an enemy stone diagonally near the point
  };
  for (const auto& c : cases) {
    GoEngine& e = position(c.diagram, at(10, 5));
    test::analyse_force(e);
    make_trial_stone_maps(e);
    ASSERT_TRUE(fmake_do(e, 10, 7, 1, 1, kSlotTrial));
    e.cur_side = 1;
    temp_re_force(e, 10, 7, 1);
    const float own = trial_gain(e)[0];
    const float opp = trial_gain(e)[1];
    const float f = c.factor;
    const float a = own * f * 1.08;
    const float b = opp * f * 0.85;
    const double want = compress_trial_gain(e, 10, 7, 1, a + b);
    EXPECT_FLOAT_EQ(trial_territory_gain(e, 10, 7, 1), want) << c.diagram;
    EXPECT_FLOAT_EQ(trial_gain(e)[0] + trial_gain(e)[1], want) << c.diagram;
    recover(e, 10, 7, kSlotTrial);
  }
}

const char* const kPlanes[] = {"trial_count_black", "trial_count_white", "trial_strength",
                               "trial_strength_opp", "jip_sum",           "jip_sum_opp",
                               "trial_move_value",  "trial_move_value_opp"};

GoEngine& middle_game() {
  GoEngine& e = test::board(R"(
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . X . . . . . . . . . O . . . . .
      . . . . . . . . . X . . . . . O . . .
      . . X . O . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . X . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . O O . . . . . . . . . . . . . . .
      . . X O . . . . . . . . . . . . . . .
      . . X X O . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . O . . . . . . . . . . . . X . . .
      . . . X . . . . . . . . . . . . O . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
  )");
  e.move_number = 60;
  e.cur_side = 1;
  test::analyse_force(e);
  return e;
}

TEST(TrialStoneMaps, LeaveTheRestOfTheEngine) {
  GoEngine& e = middle_game();
  auto before = test::copy_engine(e);
  make_trial_stone_maps(e);
  std::vector<std::string> skip(std::begin(kPlanes), std::end(kPlanes));
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, skip), "");

  float best = 0.0f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.trial_move_value[x][y] > best) best = e.trial_move_value[x][y];
      if (e.pan[x][y] != 0) {
        EXPECT_EQ(e.trial_move_value[x][y], 0.0f);
        EXPECT_EQ(e.trial_strength[x][y], 0.0f);
        EXPECT_EQ(e.jip_sum_opp[x][y], 0.0f);
      }
    }
  EXPECT_EQ(e.trial_move_value[0][0], best);
  EXPECT_GT(e.trial_strength[10][10], 0.0f);
  EXPECT_GT(e.trial_strength_opp[10][10], 0.0f);
}

TEST(TrialStoneMaps, SuicideForTheSideToMoveOnly) {
  GoEngine& e = position(R"(
      . O .
      O . O
      . O .
  )", at(9, 9));
  e.cur_side = 1;
  test::analyse_force(e);
  make_trial_stone_maps(e);
  EXPECT_EQ(e.trial_move_value[10][10], 0.0f);
  EXPECT_EQ(e.trial_strength[10][10], 0.0f);
  EXPECT_EQ(e.jip_sum[10][10], 0.0f);
  EXPECT_GT(e.trial_strength_opp[10][10], 0.9f);  // white fills its own eye: one chain of 8 liberties
  EXPECT_NE(e.jip_sum_opp[10][10], 0.0f);
}

TEST(TrialStoneMaps, AReplayedGameGivesTheSamePlanes) {
  // The game played with a think in between, and the same game replayed
  // straight (as an undo does): the planes agree everywhere, also on the
  // points that the later stones took.
  const int later[][2] = {{10, 10}, {11, 10}, {15, 15}, {4, 15}, {12, 14}};
  GoEngine& played = middle_game();
  make_trial_stone_maps(played);
  for (const auto& p : later) ASSERT_TRUE(play_move(played, p[0], p[1]));
  test::analyse_force(played);
  make_trial_stone_maps(played);

  GoEngine& straight = middle_game();
  for (const auto& p : later) ASSERT_TRUE(play_move(straight, p[0], p[1]));
  test::analyse_force(straight);
  make_trial_stone_maps(straight);

  EXPECT_EQ(std::memcmp(played.trial_strength, straight.trial_strength, sizeof(FloatMap)), 0);
  EXPECT_EQ(std::memcmp(played.trial_strength_opp, straight.trial_strength_opp, sizeof(FloatMap)), 0);
  EXPECT_EQ(std::memcmp(played.jip_sum, straight.jip_sum, sizeof(FloatMap)), 0);
  EXPECT_EQ(std::memcmp(played.jip_sum_opp, straight.jip_sum_opp, sizeof(FloatMap)), 0);
  EXPECT_EQ(std::memcmp(played.trial_move_value, straight.trial_move_value, sizeof(FloatMap)), 0);
  EXPECT_EQ(played.trial_strength[10][10], 0.0f);
}

TEST(TrialStoneMaps, TheOtherSideReadsTheVisibleStonesOfTheFirst) {
  // The second side's trial stones reuse the stones visible from their point
  // that the first side's trial stones found: every gain equals a fresh read,
  // also where one of the two trial stones captures (a black and a white stone
  // stand in atari on the right).
  GoEngine& e = test::board(R"(
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . X . . . . . . . . . O . . . . .
      . . . . . . . . . X . . . . . O . . .
      . . X . O . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . X . . .
      . . . . . . . . . . . . . O . . . . .
      . . . . . . . . . . . . O X O . . . .
      . . . . . . . . . . . . . . . . . . .
      . . O O . . . . . . . . . . . . . . .
      . . X O . . . . . . . . . . . . . . .
      . . X X O . . . . . . . . . . . . . .
      . . . . . . . . . . . . . X . . . . .
      . . . . . . . . . . . . X O X . . . .
      . . . . . . . . . . . . . . . . . . .
      . . O . . . . . . . . . . . . X . . .
      . . . X . . . . . . . . . . . . O . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
  )");
  e.move_number = 60;
  e.cur_side = 1;
  test::analyse_force(e);
  make_trial_stone_maps(e);

  float liberty_safeties[kDolCap];
  float safeties[kDolCap];
  save_chain_safeties(e, liberty_safeties, safeties);
  e.cur_side = -1;
  FloatMap weights;
  trial_gain_weights(e, weights);
  int read = 0, captures = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, -1) || !fmake_do(e, x, y, 1, -1, kSlotTrial))
        continue;
      if (e.slot_captured_count[kSlotTrial] > 0) ++captures;
      find_dolm_safety1(e, x, y, liberty_safeties, safeties);
      const float fresh = static_cast<float>(trial_territory_gain(e, x, y, -1, weights));
      recover(e, x, y, kSlotTrial);
      EXPECT_EQ(std::memcmp(&fresh, &e.jip_sum_opp[x][y], sizeof(float)), 0)
          << "(" << x << "," << y << ") " << fresh << " " << e.jip_sum_opp[x][y];
      ++read;
    }
  e.cur_side = 1;
  restore_chain_safeties(e, safeties);
  EXPECT_GT(read, 300);
  EXPECT_EQ(captures, 1);
}

}  // namespace
}  // namespace tavik
