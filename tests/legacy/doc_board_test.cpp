// The board update of the older document's work area: merging chains,
// captures and the ko record, taking a stone off again, the legality tests,
// the full tables, and long random games against an independent rule set.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_board.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

TEST(DocBoard, MergeGoesIntoTheSmallerIdOrIntoKeep) {
  for (const int keep : {1, 2}) {
    SCOPED_TRACE("keep " + std::to_string(keep));
    auto d = doc_position("X . X", 3, 3);
    LegacyWorkArea& w = *d->work;
    ASSERT_EQ(doc_chain(*d, 3, 3), 1);
    ASSERT_EQ(doc_chain(*d, 5, 3), 2);
    ASSERT_TRUE(legacy_set_stone(*d, 4, 3, keep, 1));
    const int gone = keep == 1 ? 2 : 1;
    for (const int x : {3, 4, 5}) EXPECT_EQ(doc_chain(*d, x, 3), keep);
    EXPECT_EQ(w.chain_size[keep], 3);
    EXPECT_EQ(w.chain_size[gone], 0);
    EXPECT_EQ(w.chain_libs[keep], 8);
    // The new stone joined its first neighbour's chain before the merge.
    EXPECT_EQ(w.chain_stone_x[keep][keep == 1 ? 1 : 2], 4);
    ASSERT_EQ(legacy_put_stone(*d, 10, 10, 1), kLegacyDone);
    EXPECT_EQ(doc_chain(*d, 10, 10), 3) << "an absorbed id is not used again";
    EXPECT_EQ(doc_consistency(*d), "");
  }
}

TEST(DocBoard, KoRecordHoldsTheTakerOfALoneStone) {
  auto d = doc_position(kDocKo, 5, 5);
  LegacyWorkArea& w = *d->work;
  ASSERT_EQ(legacy_put_stone(*d, 7, 6, 1), kLegacyDone);
  EXPECT_EQ(w.ko_record[w.move_number], doc_chain(*d, 7, 6));
  EXPECT_EQ(w.captured_white, 1);
  EXPECT_EQ(legacy_ko_test(*d, 6, 6, -1), 1);
  EXPECT_TRUE(legacy_is_ko_stone(*d, doc_chain(*d, 7, 6)));
  EXPECT_FALSE(legacy_is_ko_stone(*d, doc_chain(*d, 8, 6)));
  ASSERT_EQ(legacy_put_stone(*d, 0, 0, -1), kLegacyDone);
  EXPECT_EQ(legacy_ko_test(*d, 6, 6, -1), 0) << "a pass leaves an empty ko record entry";
  EXPECT_EQ(doc_consistency(*d), "");
}

TEST(DocBoard, TakingTwoStonesWritesNoKo) {
  // Two stones in one chain, and two separate lone stones.
  for (const char* diagram : {R"(
      . X X .
      X O O X
      . X . .
  )", R"(
      . X . X .
      X O . O X
      . X . X .
  )"}) {
    auto d = doc_position(diagram, 3, 3);
    // The last liberty of the white stones: (5,5) below the pair, (5,4) between the two.
    const bool pair = d->work->board[legacy_cell(5, 4)] == -1;
    ASSERT_EQ(legacy_put_stone(*d, 5, pair ? 5 : 4, 1), kLegacyDone) << doc_board(*d);
    EXPECT_EQ(d->work->captured_white, 2) << doc_board(*d);
    EXPECT_EQ(d->work->ko_record[d->work->move_number], 0);
    EXPECT_EQ(doc_consistency(*d), "");
  }
}

TEST(DocBoard, RemovingAStoneSplitsItsChain) {
  auto d = doc_position(R"(
      . O . .
      X X X .
      . O . .
  )", 5, 5);
  LegacyWorkArea& w = *d->work;
  const int id = doc_chain(*d, 5, 6);
  const int next = w.chain_count + 1;
  ASSERT_TRUE(legacy_remove_stone(*d, 6, 6));
  EXPECT_EQ(doc_chain(*d, 5, 6), id);
  EXPECT_EQ(doc_chain(*d, 7, 6), next);
  EXPECT_EQ(w.chain_count, next);
  EXPECT_EQ(w.chain_size[id], 1);
  EXPECT_EQ(w.chain_size[next], 1);
  EXPECT_EQ(w.board[legacy_cell(6, 6)], 0);
  EXPECT_EQ(w.chain_libs[doc_chain(*d, 6, 5)], 4) << "the white stones get the point back";
  EXPECT_EQ(doc_consistency(*d), "");

  auto e = doc_position("X X X", 5, 5);
  ASSERT_TRUE(legacy_remove_stone(*e, 7, 5));
  EXPECT_EQ(e->work->chain_size[1], 2);
  EXPECT_EQ(e->work->chain_count, 1);
  EXPECT_EQ(doc_consistency(*e), "");
}

TEST(DocBoard, SuicideAndCornerTests) {
  auto d = doc_position(R"(
      . O .
      O . .
  )");
  EXPECT_TRUE(legacy_is_illegal_point(*d, 1, 1, 1));
  EXPECT_FALSE(legacy_is_illegal_point(*d, 1, 1, -1));
  EXPECT_TRUE(legacy_is_illegal_point(*d, 2, 1, -1)) << "a taken point";
  ASSERT_EQ(legacy_doc_set_stone(*d, 3, 1, 1), kLegacyDone);
  ASSERT_EQ(legacy_doc_set_stone(*d, 2, 2, 1), kLegacyDone);  // white (2,1) in atari
  EXPECT_FALSE(legacy_is_illegal_point(*d, 1, 1, 1));
}

// A stone that would be left without liberties is taken off with its chain,
// and the chains around it get the liberty back.
TEST(DocBoard, APlayedStoneWithoutLibertiesLeavesNoTrace) {
  auto d = doc_position(R"(
      . X .
      X . .
  )");
  ASSERT_TRUE(legacy_play_stone(*d, 1, 1, 1, -1));
  EXPECT_EQ(d->work->board[legacy_cell(1, 1)], 0);
  EXPECT_EQ(d->work->chain_libs[doc_chain(*d, 2, 1)], 3);
  EXPECT_EQ(doc_consistency(*d), "");
}

TEST(DocBoard, EditingModesAcceptTheirPoints) {
  auto d = doc_position(kDocKo, 5, 5);
  ASSERT_EQ(legacy_doc_set_stone(*d, 2, 1, 1), kLegacyDone);
  ASSERT_EQ(legacy_doc_set_stone(*d, 1, 2, 1), kLegacyDone);  // (1,1) is a suicide for white
  ASSERT_EQ(legacy_put_stone(*d, 7, 6, 1), kLegacyDone);  // (6,6) is now a ko point for white
  struct Case {
    int mode, x, y;
    bool want;
  };
  const Case cases[] = {
      {0, 6, 5, true},  {0, 10, 10, false}, {7, 10, 10, true}, {7, 6, 5, false},
      {7, 1, 1, false}, {7, 6, 6, false},   {5, 6, 5, true},   {6, 1, 1, true},
      {8, 6, 6, true},  {9, 6, 5, true},    {10, 6, 5, true},  {1, 6, 6, false},
      {0, 0, 0, true},  {7, 0, 0, true},    {5, 0, 0, true},   {5, 0, 3, false},
      {5, 3, 0, false}, {5, 20, 3, false},  {5, -1, 3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(legacy_point_allowed(*d, c.mode, c.x, c.y, -1), c.want) << c.mode << " " << c.x << "," << c.y;
}

TEST(DocBoard, FullTablesRefuseTheMoveAndChangeNothing) {
  // Chain ids: a lone stone needs a new one, a stone that joins a chain does not.
  {
    auto d = doc_position("X", 4, 4);
    d->work->chain_count = kLegacyChainIds;
    const std::string before = doc_board(*d);
    EXPECT_EQ(legacy_put_stone(*d, 10, 10, -1), kLegacyNoRoom);
    EXPECT_EQ(legacy_doc_set_stone(*d, 10, 10, -1), kLegacyNoRoom);
    EXPECT_EQ(doc_board(*d), before);
    EXPECT_EQ(d->move_count, 0);
    EXPECT_EQ(legacy_put_stone(*d, 4, 5, 1), kLegacyDone);
  }
  // A split that needs more ids than are left.
  {
    auto d = doc_position(R"(
        . X .
        X X X
    )", 5, 5);
    d->work->chain_count = kLegacyChainIds - 1;
    const std::string before = doc_board(*d);
    EXPECT_FALSE(legacy_remove_stone(*d, 6, 6));
    EXPECT_EQ(doc_board(*d), before);
    EXPECT_EQ(doc_consistency(*d), "");
  }
  // Stones of a chain: 350 black stones in one chain, with 11 empty points.
  {
    auto d = new_doc();
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (x < 19 || y > 11) {
          ASSERT_EQ(legacy_doc_set_stone(*d, x, y, 1), kLegacyDone);
        }
    ASSERT_EQ(d->work->chain_size[doc_chain(*d, 1, 1)], kLegacyChainStones);
    EXPECT_EQ(legacy_put_stone(*d, 19, 11, 1), kLegacyNoRoom);
    EXPECT_EQ(legacy_put_stone(*d, 19, 5, -1), kLegacyDone) << "a white stone has room";
    EXPECT_EQ(doc_consistency(*d), "");
  }
  // The ko record: one entry per move.
  {
    auto d = new_doc();
    for (int k = 1; k < kLegacyKoMoves; ++k) ASSERT_EQ(legacy_put_stone(*d, 0, 0, k % 2 ? 1 : -1), kLegacyDone);
    EXPECT_EQ(d->work->move_number, kLegacyKoMoves - 1);
    EXPECT_EQ(legacy_put_stone(*d, 4, 4, 1), kLegacyNoRoom);
    EXPECT_EQ(legacy_put_stone(*d, 0, 0, 1), kLegacyNoRoom);
    EXPECT_EQ(d->move_count, kLegacyKoMoves - 1);
  }
}

// A capture next to more chains than the recount list holds recounts every chain.
TEST(DocBoard, ACaptureBesideMoreChainsThanTheRecountListHolds) {
  auto d = new_doc();
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if ((x % 2 == 0 || y % 2 == 0) && !(x == 2 && y == 2)) {
        ASSERT_EQ(legacy_doc_set_stone(*d, x, y, -1), kLegacyDone);
      }
  for (int x = 1; x <= 19; x += 2)
    for (int y = 1; y <= 19; y += 2) ASSERT_EQ(legacy_doc_set_stone(*d, x, y, 1), kLegacyDone);
  ASSERT_EQ(d->work->chain_libs[doc_chain(*d, 2, 1)], 1);
  ASSERT_EQ(legacy_put_stone(*d, 2, 2, 1), kLegacyDone);
  EXPECT_EQ(d->work->captured_white, 260);
  EXPECT_EQ(doc_consistency(*d), "") << doc_board(*d);
  EXPECT_EQ(d->work->chain_libs[doc_chain(*d, 1, 1)], 2);
  EXPECT_EQ(d->work->chain_libs[doc_chain(*d, 2, 2)], 4);
}

// Random legal games: the document takes and refuses what the reference
// rules take and refuse, keeps the same board, and its chain tables agree
// with the board after every move.
TEST(DocBoard, RandomGamesAgreeWithTheReferenceRules) {
  std::mt19937 rng(20261215);
  for (int game = 0; game < 4; ++game) {
    auto d = new_doc();
    RefGo ref;
    int colour = 1;
    for (int turn = 0; turn < 600; ++turn) {
      int x = 0;
      int y = 0;
      int got = 0;
      for (int tries = 0; tries < 40; ++tries) {
        x = static_cast<int>(rng() % 19) + 1;
        y = static_cast<int>(rng() % 19) + 1;
        const int want = ref.check(x, y, colour);
        got = legacy_put_stone(*d, x, y, colour);
        if (got == kLegacyNoRoom) break;
        const int mapped = want == 0 ? kLegacyDone : want == -6 ? kLegacyOccupied : want == -7 ? kLegacySuicide : kLegacyKo;
        ASSERT_EQ(got, mapped) << "game " << game << " turn " << turn << " at " << x << "," << y << "\n" << ref.diagram();
        if (got == kLegacyDone) break;
      }
      if (got == kLegacyNoRoom) break;
      if (got != kLegacyDone) continue;
      ref.play(x, y, colour);
      colour = -colour;
      for (int px = 1; px <= 19; ++px)
        for (int py = 1; py <= 19; ++py)
          ASSERT_EQ(d->work->board[legacy_cell(px, py)], ref.board[px][py]) << px << "," << py << "\n" << ref.diagram();
      ASSERT_EQ(doc_consistency(*d), "") << "game " << game << " turn " << turn;
    }
  }
}

}  // namespace
}  // namespace tavik::test
