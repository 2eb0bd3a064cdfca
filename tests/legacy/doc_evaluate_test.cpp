// The whole-board evaluation of the older document on finished games: dead
// stones, owner marks, totals, the margin and the result in all three modes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_analysis.h"
#include "legacy/legacy_count.h"
#include "legacy/legacy_evaluation.h"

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
        if (x < 9) EXPECT_GE(m, 0) << x << "," << y;
        if (x > 10) EXPECT_LE(m, 0) << x << "," << y;
      }
    if (mode == 2) {
      // The empty points, the invader's point and the invader as a prisoner.
      EXPECT_EQ(w.black_total, (8 * 19 - 7) + 1 + 1);
      EXPECT_EQ(w.white_total, 9 * 19 - 3);
      EXPECT_EQ(d->black_prisoners, 1);
    }
  }
}

}  // namespace
}  // namespace tavik::test
