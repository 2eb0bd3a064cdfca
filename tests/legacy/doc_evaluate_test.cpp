// The whole-board evaluation of the older document on finished games: dead
// stones, owner marks, totals, the margin and the result in all three modes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_analysis.h"
#include "legacy/legacy_count.h"
#include "legacy/legacy_evaluation.h"
#include "legacy/legacy_groups.h"

namespace tavik::test {
namespace {

// Black walls off columns 1 to 8 with the column 9, white columns 11 to 19
// with the column 10; an invading white stone in atari may lie inside black's side.
std::unique_ptr<LegacyGoDoc> split_game(bool invader) {
  auto d = new_doc();
  for (int y = 1; y <= 19; ++y) {
    EXPECT_EQ(legacy_doc_set_stone(*d, 9, y, 1), kLegacyDone);
    EXPECT_EQ(legacy_doc_set_stone(*d, 10, y, -1), kLegacyDone);
  }
  for (const int y : {4, 10, 16}) {
    EXPECT_EQ(legacy_doc_set_stone(*d, 4, y, 1), kLegacyDone);
    EXPECT_EQ(legacy_doc_set_stone(*d, 15, y, -1), kLegacyDone);
  }
  if (invader) {
    for (const auto& [x, y] : {std::pair{5, 7}, std::pair{7, 7}, std::pair{6, 6}})
      EXPECT_EQ(legacy_doc_set_stone(*d, x, y, 1), kLegacyDone);
    EXPECT_EQ(legacy_doc_set_stone(*d, 6, 7, -1), kLegacyDone);
  }
  d->komi = 0.0;
  return d;
}

// The board part of the work area: stones, chains, liberties, captures and the ko record.
struct BoardState {
  std::vector<int32_t> board, map, size, libs, ko;
  int32_t chains, move, black, white;
  std::vector<int32_t> stones;
  explicit BoardState(const LegacyWorkArea& w)
      : board(w.board, w.board + kLegacyCells),
        map(w.chain_map, w.chain_map + kLegacyCells),
        size(w.chain_size, w.chain_size + kLegacyChainIds + 1),
        libs(w.chain_libs, w.chain_libs + kLegacyChainIds + 1),
        ko(w.ko_record, w.ko_record + kLegacyKoMoves),
        chains(w.chain_count),
        move(w.move_number),
        black(w.captured_black),
        white(w.captured_white),
        stones(&w.chain_stone_x[0][0], &w.chain_stone_x[0][0] + (kLegacyChainIds + 1) * kLegacyChainStones) {}
  bool operator==(const BoardState&) const = default;
};

TEST(DocEvaluate, TheFinalCountOfASplitGame) {
  auto d = split_game(false);
  LegacyWorkArea& w = *d->work;
  w.count_mode = 1;
  legacy_group_strength(*d);
  legacy_evaluate_board(*d, 2);
  // Each side's empty points: 8 and 9 columns less the three stones inside.
  EXPECT_EQ(w.black_total, 8 * 19 - 3);
  EXPECT_EQ(w.white_total, 9 * 19 - 3);
  EXPECT_EQ(d->result, 2);
  EXPECT_EQ(d->score_margin, 19);
  EXPECT_EQ(w.total_margin, 19 + 6) << "seen from white, who has 6 points more";
  for (int y = 1; y <= 19; ++y) {
    EXPECT_EQ(legacy_point_owner(*d, 1, y), 1) << y;
    EXPECT_EQ(legacy_point_owner(*d, 19, y), -1) << y;
  }
  // Seen from black the margin changes sign.
  w.side_colour = 1;
  legacy_evaluate_board(*d, 2);
  EXPECT_EQ(w.total_margin, -19 - 6);
}

TEST(DocEvaluate, ADeadInvaderCountsForTheOwnerOfTheArea) {
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    auto d = split_game(true);
    LegacyWorkArea& w = *d->work;
    w.count_mode = 1;
    legacy_group_strength(*d);
    const int invader = doc_chain(*d, 6, 7);
    if (mode == 2) legacy_toggle_dead_chain(*d, 6, 7);
    const BoardState before(w);
    const auto strength = std::vector<float>(w.chain_strength, w.chain_strength + kLegacyChainIds + 1);
    const auto support = std::vector<float>(w.group_support, w.group_support + kLegacyGroupIds + 1);
    legacy_evaluate_board(*d, mode);
    EXPECT_EQ(w.chain_dead[invader], 1) << "support " << w.group_support[w.chain_group[invader]] << " safety "
                                        << w.group_safety[w.chain_group[invader]] << " life "
                                        << w.group_life[w.chain_group[invader]] << " status " << w.chain_status[invader]
                                        << " strength " << w.chain_strength[invader];
    EXPECT_EQ(w.owner_marks[legacy_cell(6, 7)], 2);
    EXPECT_EQ(legacy_point_owner(*d, 6, 7), 1);
    EXPECT_GT(w.black_total, 0);
    EXPECT_GT(w.white_total, 0);
    // Nothing of the board changes, and the values the call shifts come back.
    EXPECT_TRUE(BoardState(w) == before);
    EXPECT_EQ(std::vector<float>(w.chain_strength, w.chain_strength + kLegacyChainIds + 1), strength);
    EXPECT_EQ(std::vector<float>(w.group_support, w.group_support + kLegacyGroupIds + 1), support);
    // No point of one side is marked for the other.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const int m = w.owner_marks[legacy_cell(x, y)];
        if (w.board[legacy_cell(x, y)] != 0) continue;
        if (x < 9) {
          EXPECT_GE(m, 0) << x << "," << y;
        }
        if (x > 10) {
          EXPECT_LE(m, 0) << x << "," << y;
        }
      }
    if (mode == 2) {
      // The empty points, the invader's point and the invader as a prisoner.
      EXPECT_EQ(w.black_total, (8 * 19 - 7) + 1 + 1);
      EXPECT_EQ(w.white_total, 9 * 19 - 3);
      EXPECT_EQ(d->black_prisoners, 1);
    }
  }
}

// Every chain in a group of its own.
void own_groups(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  w.group_count = 0;
  for (int c = 1; c <= w.chain_count; ++c)
    if (w.chain_size[c] > 0) legacy_add_chain_to_groups(d, c);
}

TEST(DocEvaluate, TheUrgentGroupIsShifted) {
  struct Case {
    float own_support;
    int own_stones;
    float other_support;
    int other_stones;
    float own_after, other_after;
  };
  const Case cases[] = {
      {0.25f, 6, 0.9f, 7, 0.25f, 0.75f},  // 6.0 loses to 6.3: the other side's group goes down
      {0.1f, 3, 0.0f, 1, 0.15f, 0.0f},    // an own group of 0.1 becomes 0.15
      {0.6f, 3, 0.0f, 1, 0.75f, 0.0f},    // one of 0.6 becomes 0.75
      {0.8f, 9, 0.0f, 1, 0.8f, 0.0f},     // a settled own group is never urgent
  };
  for (const Case& c : cases) {
    auto d = new_doc();
    for (int k = 0; k < c.own_stones; ++k) legacy_doc_set_stone(*d, 1 + k, 1, -1);   // white: the side to work for
    for (int k = 0; k < c.other_stones; ++k) legacy_doc_set_stone(*d, 1 + k, 19, 1);
    own_groups(*d);
    LegacyWorkArea& w = *d->work;
    ASSERT_EQ(w.group_count, 2);
    w.group_support[1] = c.own_support;
    w.group_support[2] = c.other_support;
    legacy_shift_urgent_group(*d);
    EXPECT_FLOAT_EQ(w.group_support[1], c.own_after) << c.own_support;
    EXPECT_FLOAT_EQ(w.group_support[2], c.other_after) << c.own_support;
  }
}

TEST(DocEvaluate, StageFactorByMovesAndSettledGroups) {
  auto d = doc_position("X X", 3, 3);  // one group of two stones
  own_groups(*d);
  LegacyWorkArea& w = *d->work;
  // Weakness 2 x (0.8 - 0.425) x 0.4 = 0.3 for a two-stone group of support 0.425.
  w.group_support[1] = 0.425f;
  struct Case {
    int move;
    float factor;
  };
  for (const Case& c : {Case{100, 0.0f}, Case{160, 0.0f}, Case{210, 0.7f}, Case{261, 1.0f}}) {
    w.move_number = c.move;
    EXPECT_NEAR(legacy_stage_factor(*d, 0), c.factor, 1e-5) << c.move;
  }
  // In the final count a group whose first chain is dead weighs as one of support 0.
  w.move_number = 210;
  w.chain_dead[1] = 1;
  EXPECT_NEAR(legacy_stage_factor(*d, 2), 1.0, 1e-5);
}

// Black (5,5)-(5,6) with four liberties against white (6,5)-(6,6) with two,
// among firm black stones: white fills black's liberties and runs out first.
TEST(DocEvaluate, ACapturingRaceIsPlayedOutAndTakenBack) {
  for (const bool short_of_liberties : {false, true}) {
    SCOPED_TRACE(short_of_liberties ? "black with three liberties" : "black with four liberties");
    auto d = new_doc();
    for (const auto& [x, y, c] : {std::tuple{5, 5, 1}, std::tuple{5, 6, 1}, std::tuple{6, 5, -1}, std::tuple{6, 6, -1},
                                  std::tuple{7, 5, 1}, std::tuple{7, 6, 1}, std::tuple{6, 3, 1}, std::tuple{6, 8, 1}})
      ASSERT_EQ(legacy_doc_set_stone(*d, x, y, c), kLegacyDone);
    if (short_of_liberties) {
      ASSERT_EQ(legacy_doc_set_stone(*d, 4, 5, -1), kLegacyDone);
    }
    own_groups(*d);
    LegacyWorkArea& w = *d->work;
    const int black = doc_chain(*d, 5, 5);
    const int white = doc_chain(*d, 6, 5);
    for (int c = 1; c <= w.chain_count; ++c) w.chain_status[c] = 4;
    w.chain_status[black] = 2;
    w.chain_status[white] = 2;
    w.group_support[w.chain_group[doc_chain(*d, 7, 5)]] = 0.9f;
    ASSERT_EQ(w.chain_libs[black], short_of_liberties ? 3 : 4);
    ASSERT_EQ(w.chain_libs[white], 2);
    const BoardState before(w);
    legacy_capturing_races(*d);
    EXPECT_EQ(w.chain_dead[white], short_of_liberties ? 0 : 1);
    EXPECT_EQ(w.chain_dead[black], 0);
    EXPECT_TRUE(BoardState(w) == before) << "every stone the play-out set is taken back\n" << doc_board(*d);
  }
}

// A lone black stone of life code 0 beside a white group of ten stones.
TEST(DocEvaluate, SmallWeakGroupsNearTheEnd) {
  struct Case {
    int move;
    float support;
    bool white_dead;
    int dead;
  };
  const Case cases[] = {
      {240, 0.3f, false, 1},   // T = 10 + 5
      {240, 0.25f, false, 1},  // T = 10: 0.25 is not above 0.25
      {239, 0.3f, false, 0},   // too early
      {240, 0.3f, true, 0},    // a dead enemy group takes 100
  };
  for (const Case& c : cases) {
    auto d = doc_position("X", 10, 10);
    for (int x = 1; x <= 10; ++x) ASSERT_EQ(legacy_doc_set_stone(*d, x, 11, -1), kLegacyDone);
    own_groups(*d);
    LegacyWorkArea& w = *d->work;
    const int black = doc_chain(*d, 10, 10);
    const int white = doc_chain(*d, 1, 11);
    w.chain_status[black] = 4;
    w.group_life[w.chain_group[white]] = 5;
    w.group_support[w.chain_group[white]] = c.support;
    w.chain_dead[white] = c.white_dead ? 1 : 0;
    w.move_number = c.move;
    legacy_small_groups_dead(*d);
    EXPECT_EQ(w.chain_dead[black], c.dead) << c.move << " " << c.support << " " << c.white_dead;
  }
}

// A dead black stone beside dead white stones comes alive when they are
// more; beside two it stays dead when a dead black friend of three stones
// stands diagonally, cut off by a dead white stone.
TEST(DocEvaluate, DeadChainsBesideLargerDeadGroupsComeAlive) {
  struct Case {
    const char* name;
    int white_stones;
    bool diagonal_friend;
    int dead;
  };
  const Case cases[] = {
      {"three dead enemies", 3, false, 0},
      {"two dead enemies", 2, false, 0},
      {"two dead enemies and a cut-off dead friend", 2, true, 1},
  };
  for (const Case& c : cases) {
    auto d = doc_position("X", 10, 10);
    for (int k = 0; k < c.white_stones; ++k) ASSERT_EQ(legacy_doc_set_stone(*d, 11 + k, 10, -1), kLegacyDone);
    if (c.diagonal_friend) {
      for (const int y : {11, 12, 13}) ASSERT_EQ(legacy_doc_set_stone(*d, 11, y, 1), kLegacyDone);
    }
    own_groups(*d);
    LegacyWorkArea& w = *d->work;
    for (int ch = 1; ch <= w.chain_count; ++ch) w.chain_dead[ch] = 1;
    legacy_revive_beside_dead_groups(*d);
    EXPECT_EQ(w.chain_dead[doc_chain(*d, 10, 10)], c.dead) << c.name;
  }
}

TEST(DocEvaluate, StonesCountByTheirDeadness) {
  struct Case {
    float value;
    double white_points;
  };
  for (const Case& c : {Case{0.7f, 0.0}, Case{0.6f, 0.0001}, Case{0.45f, 0.50005}}) {
    auto d = doc_position("X", 10, 10);
    auto ev = std::make_unique<LegacyEvaluation>();
    ev->stone_count = 1;
    ev->chain_value[1] = c.value;
    legacy_mark_owners(*d, *ev);
    EXPECT_NEAR(ev->white_points, c.white_points, 1e-5) << c.value;
    EXPECT_EQ(ev->black_points, 0.0f) << c.value;
  }
}

// Between a black and a white chain the weaker side loses the point only
// when its best chain is weak enough against the other's.
TEST(DocEvaluate, APointBetweenBothColours) {
  for (const float black : {0.1f, 0.05f}) {
    auto d = doc_position(R"(
        X
        .
        O
    )", 10, 9);
    auto ev = std::make_unique<LegacyEvaluation>();
    ev->stone_count = 2;
    ev->chain_value[doc_chain(*d, 10, 9)] = black;
    ev->chain_value[doc_chain(*d, 10, 11)] = 0.9f;
    legacy_mark_owners(*d, *ev);
    // (0.2 - 0.1) x 2.5 + 0.5 = 0.75, x 0.9 = 0.675; (0.2 - 0.05) x 2.5 + 0.5 = 0.875, x 0.9 = 0.7875.
    EXPECT_EQ(d->work->owner_marks[legacy_cell(10, 10)], black == 0.1f ? 0 : -1) << black;
  }
}

TEST(DocEvaluate, TotalsEnclosedPointsAndTheMargin) {
  struct Case {
    float black_points, white_points;
    int side, black_total, white_total, margin;
  };
  const Case cases[] = {
      {60.7f, 0.0f, -1, 64, 0, -58},  // 60.7 + 0.4 + 3 prisoners
      {60.5f, 0.0f, -1, 63, 0, -57},  // 63.9 truncated
      {69.7f, 61.7f, 1, 73, 62, 5},
      {69.7f, 61.7f, -1, 73, 62, -5},
  };
  for (const Case& c : cases) {
    auto d = new_doc();
    LegacyWorkArea& w = *d->work;
    w.captured_white = 3;
    w.side_colour = c.side;
    auto ev = std::make_unique<LegacyEvaluation>();
    ev->black_points = c.black_points;
    ev->white_points = c.white_points;
    legacy_finish_count(*d, *ev);
    EXPECT_EQ(w.black_total, c.black_total) << c.black_points;
    EXPECT_EQ(w.white_total, c.white_total) << c.white_points;
    EXPECT_EQ(w.total_margin, c.margin) << c.black_points << " " << c.side;
  }
  // A first-line point closed by three black marks, and a corner by two, become black;
  // an inner point with two marks does not.
  auto d = new_doc();
  LegacyWorkArea& w = *d->work;
  for (const auto& [x, y] : {std::pair{4, 1}, std::pair{6, 1}, std::pair{5, 2}, std::pair{2, 1}, std::pair{1, 2},
                             std::pair{9, 10}, std::pair{11, 10}})
    w.owner_marks[legacy_cell(x, y)] = 1;
  auto ev = std::make_unique<LegacyEvaluation>();
  ev->black_points = 7.0f;
  legacy_finish_count(*d, *ev);
  EXPECT_EQ(w.owner_marks[legacy_cell(5, 1)], 1);
  EXPECT_EQ(w.owner_marks[legacy_cell(1, 1)], 1);
  EXPECT_EQ(w.owner_marks[legacy_cell(3, 1)], 1) << "closed by (2,1), (4,1) and the edge";
  EXPECT_EQ(w.owner_marks[legacy_cell(10, 10)], 0);
  EXPECT_EQ(w.black_total, 7 + 3);
}

}  // namespace
}  // namespace tavik::test
