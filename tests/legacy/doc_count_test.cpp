// The end count of the older document: dead marks on chains and groups,
// the region fills and their totals, the result and the owner queries.
#include <gtest/gtest.h>

#include "doc_support.h"
#include "legacy/legacy_count.h"

namespace tavik::test {
namespace {

// Runs both region fills from (x,y) as the whole-board count does.
void count_region(LegacyGoDoc& d, int x, int y) {
  LegacyWorkArea& w = *d.work;
  // Both maps go back to 100 on the whole board before each run, while owner_marks and the totals
  // are left alone. That lets the tests below run a region twice and see how the second run treats
  // what the first one counted.
  for (int px = 1; px <= 19; ++px)
    for (int py = 1; py <= 19; ++py) {
      w.visit_map[legacy_cell(px, py)] = 100;
      w.region_marks[legacy_cell(px, py)] = 100;
    }
  // Cell 0 holds the verdict on the region: 1 for black, -1 for white, 0 for neutral. It stays at
  // -10 when the region meets no stone.
  w.visit_map[0] = -10;
  legacy_region_owner(d, x, y);
  legacy_assign_region(d, x, y);
}

TEST(DocCount, MarkingAGroupDeadRevivesTheDeadEnemyBesideIt) {
  auto d = doc_position(R"(
      . . . . .
      . X X O .
      . . . O .
  )");
  LegacyWorkArea& w = *d->work;
  const int white = doc_chain(*d, 4, 2);
  EXPECT_EQ(legacy_toggle_dead_chain(*d, 4, 3), white);
  // Mark 2 lies on a dead stone of either colour, so the owner also depends on the stone: the same
  // 2 reads as 1 here and as -1 on the dead black stone at (2,2).
  EXPECT_EQ(w.owner_marks[legacy_cell(4, 3)], 2);
  EXPECT_EQ(legacy_point_owner(*d, 4, 3), 1) << "black owns the point of a dead white stone";
  EXPECT_EQ(legacy_chain_life_at(*d, 4, 3), -1);
  const int black = doc_chain(*d, 2, 2);
  EXPECT_EQ(legacy_mark_dead_group(*d, 3, 2), black);
  EXPECT_EQ(w.chain_dead[black], 1);
  // Marking black dead has to clear both the chain flag and the owner marks of the white chain
  // beside it.
  EXPECT_EQ(w.chain_dead[white], 0);
  EXPECT_EQ(w.owner_marks[legacy_cell(4, 2)], 0);
  EXPECT_EQ(w.owner_marks[legacy_cell(2, 2)], 2);
  EXPECT_EQ(legacy_point_owner(*d, 2, 2), -1);
  EXPECT_EQ(legacy_chain_life_at(*d, 4, 2), 1);
  EXPECT_EQ(legacy_chain_life_at(*d, 1, 1), 0);
  EXPECT_EQ(legacy_mark_dead_group(*d, 1, 1), -1);
  EXPECT_EQ(legacy_toggle_dead_chain(*d, 1, 1), -1);
}

TEST(DocCount, UnmarkingTakesTheMarkOffTheWholeGatheredGroup) {
  auto d = doc_position("X . X . . O", 2, 2);
  LegacyWorkArea& w = *d->work;
  legacy_toggle_neutral_mark(*d, 3, 3);
  legacy_mark_dead_group(*d, 2, 2);
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 2, 2)], 1);
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 4, 2)], 1);
  EXPECT_EQ(w.neutral_marks[legacy_cell(3, 3)], 1) << "count mode 0 keeps neutral marks away from the stones";
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 7, 2)], 0);
  // The second call starts from the other chain: a gathered group can be unmarked from a different
  // member than the one that marked it.
  legacy_mark_dead_group(*d, 4, 2);
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 2, 2)], 0);
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 4, 2)], 0);
  EXPECT_EQ(w.owner_marks[legacy_cell(2, 2)], 0);
}

// Chains one point apart along row 2, then down the side to row 6 and back:
// ten sweeps reach ten chains beyond the first.
TEST(DocCount, TheGatheringStopsAfterTenSweeps) {
  auto d = new_doc();
  for (int x = 1; x <= 19; x += 2) {
    ASSERT_EQ(legacy_doc_set_stone(*d, x, 2, 1), kLegacyDone);
    ASSERT_EQ(legacy_doc_set_stone(*d, x, 6, 1), kLegacyDone);
  }
  // Rows 2 and 6 are linked only through this stone. Nine sweeps take x = 3 to 19 along row 2, the
  // tenth takes (19,4), and (19,6) would need an eleventh.
  ASSERT_EQ(legacy_doc_set_stone(*d, 19, 4, 1), kLegacyDone);
  legacy_mark_dead_group(*d, 1, 2);
  const LegacyWorkArea& w = *d->work;
  for (int x = 1; x <= 19; x += 2) EXPECT_EQ(w.chain_dead[doc_chain(*d, x, 2)], 1) << x;
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 19, 4)], 1) << "the tenth sweep";
  for (int x = 1; x <= 19; x += 2) EXPECT_EQ(w.chain_dead[doc_chain(*d, x, 6)], 0) << x;
}

TEST(DocCount, TheRegionFormGathersWhatTheFloodReachesWithoutCrossingTheEnemy) {
  auto d = new_doc();
  for (int y = 1; y <= 19; ++y) ASSERT_EQ(legacy_doc_set_stone(*d, 5, y, -1), kLegacyDone);
  doc_place(*d, "X . X . . X");
  // The mode must be set before the marking call, which picks its way of gathering by it.
  d->work->count_mode = 1;
  legacy_toggle_neutral_mark(*d, 10, 10);
  legacy_mark_dead_group(*d, 3, 1);
  const LegacyWorkArea& w = *d->work;
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 1, 1)], 1);
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 3, 1)], 1);
  // This chain is black too, but it stands behind the white wall in column 5.
  EXPECT_EQ(w.chain_dead[doc_chain(*d, 6, 1)], 0);
  EXPECT_EQ(w.neutral_marks[legacy_cell(10, 10)], 0) << "count mode 1 clears every neutral mark";
}

TEST(DocCount, RegionFillsMoveTheTotalsWithTheMarks) {
  auto d = doc_position(R"(
      . . X O
      . . X O
      X X X O
      O O O O
  )");
  LegacyWorkArea& w = *d->work;
  count_region(*d, 1, 1);
  EXPECT_EQ(w.visit_map[0], 1);
  EXPECT_EQ(w.black_total, 4);
  count_region(*d, 1, 1);
  EXPECT_EQ(w.black_total, 4) << "a second fill counts nothing twice";
  EXPECT_EQ(w.white_total, 0);
  EXPECT_EQ(legacy_point_owner(*d, 2, 2), 1);
  // With the black wall dead its corner is white's.
  legacy_toggle_dead_chain(*d, 3, 1);
  count_region(*d, 1, 1);
  EXPECT_EQ(w.visit_map[0], -1);
  // The four points leave black's total as they enter white's. The five dead wall stones are not
  // in the 4.
  EXPECT_EQ(w.black_total, 0);
  EXPECT_EQ(w.white_total, 4);
  EXPECT_EQ(legacy_point_owner(*d, 1, 1), -1);
  // An empty board region that meets no stone changes nothing.
  auto e = new_doc();
  count_region(*e, 10, 10);
  EXPECT_EQ(e->work->visit_map[0], -10);
  EXPECT_EQ(e->work->black_total + e->work->white_total, 0);
}

TEST(DocCount, ARegionBetweenLiveStonesOfBothColoursIsNeutral) {
  auto d = doc_position(R"(
      X . O
      X X O
  )");
  LegacyWorkArea& w = *d->work;
  legacy_toggle_dead_chain(*d, 3, 1);
  count_region(*d, 2, 1);
  EXPECT_EQ(w.black_total, 1);
  // This toggle brings white back to life. The point then touches live stones of both colours, so
  // the next fill must take back the 1 it gave black.
  legacy_toggle_dead_chain(*d, 3, 1);
  count_region(*d, 2, 1);
  EXPECT_EQ(w.visit_map[0], 0);
  EXPECT_EQ(w.black_total, 0);
  EXPECT_EQ(w.owner_marks[legacy_cell(2, 1)], 0);
}

TEST(DocCount, ResultAndMarginFromTheTotalsAndKomi) {
  struct Case {
    double komi;
    int black, white;
    double margin;
    int result;
  };
  // With a komi other than 0, white gets half a point more: 70 - 63 - 6.5 = 0.5 for black, and 60
  // - 60 - 6 leaves white ahead by 6. With komi 0 nothing is added, so 50:50 is a draw. The margin
  // has no sign; the result names the winner, 1 for black and 2 for white.
  const Case cases[] = {
      {6.0, 70, 63, 0.5, 1}, {0.0, 50, 50, 0.0, 0}, {5.5, 60, 60, 6.0, 2}, {0.0, 41, 40, 1.0, 1},
  };
  for (const Case& c : cases) {
    auto d = new_doc();
    d->komi = c.komi;
    d->work->black_total = c.black;
    d->work->white_total = c.white;
    legacy_count_result(*d);
    // Exact comparison works because these margins are multiples of 0.5, which floating point
    // holds without rounding.
    EXPECT_EQ(d->score_margin, c.margin) << c.komi << " " << c.black << ":" << c.white;
    EXPECT_EQ(d->result, c.result) << c.komi << " " << c.black << ":" << c.white;
    EXPECT_EQ(d->black_score, c.black);
  }
  // Stones of dead chains count as prisoners of the other side.
  auto d = doc_position("X X . O");
  // Captured white stones are black's prisoners. White has no dead chain here, so the 3 stays 3,
  // while white's 2 comes only from the dead pair.
  d->work->captured_white = 3;
  legacy_toggle_dead_chain(*d, 1, 1);
  legacy_count_result(*d);
  EXPECT_EQ(d->black_prisoners, 3);
  EXPECT_EQ(d->white_prisoners, 2);
}

TEST(DocCount, NeutralMarksOnlyOnEmptyPoints) {
  auto d = doc_position("X");
  legacy_toggle_neutral_mark(*d, 2, 1);
  EXPECT_EQ(d->work->neutral_marks[legacy_cell(2, 1)], 1);
  legacy_toggle_neutral_mark(*d, 2, 1);
  EXPECT_EQ(d->work->neutral_marks[legacy_cell(2, 1)], 0);
  // The mark is written by hand under a stone, to check that the toggle can still take it off
  // there.
  d->work->neutral_marks[legacy_cell(1, 1)] = 1;
  legacy_toggle_neutral_mark(*d, 1, 1);
  EXPECT_EQ(d->work->neutral_marks[legacy_cell(1, 1)], 0);
}

}  // namespace
}  // namespace tavik::test
