// The older ownership estimate: the chains near an empty point in three
// rings, the sums by liberties or strength, and both modes on a finished game.
#include <gtest/gtest.h>

#include <vector>

#include "doc_support.h"
#include "legacy/legacy_ownership.h"

namespace tavik::test {
namespace {

float owner(const LegacyGoDoc& d, int x, int y) { return d.work->ownership[legacy_cell(x, y)]; }

TEST(DocOwnership, AnEmptyBoardOwnsNothing) {
  auto d = new_doc();
  d->work->ownership[legacy_cell(3, 3)] = 0.7f;
  legacy_fill_owner_map(*d, 0);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) ASSERT_EQ(owner(*d, x, y), 0.0f) << x << "," << y;
}

TEST(DocOwnership, ALoneStoneOwnsItsNeighbours) {
  // In the centre area with few stones a lone sum of 1.0 must pass 0.55; near the edge 0.3.
  auto d = doc_position("X", 10, 10);
  legacy_fill_owner_map(*d, 0);
  EXPECT_EQ(owner(*d, 10, 10), 0.0f) << "stones count 0 in mode 0";
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 11}, {10, 9}, {9, 10}, {11, 10}, {9, 9}})
    EXPECT_EQ(owner(*d, x, y), 1.0f) << x << "," << y;
  // Two points away the sum is 0.5 (ring 2): below 0.55 in the centre.
  EXPECT_EQ(owner(*d, 10, 12), 0.5f);
  auto e = doc_position("X", 3, 10);
  legacy_fill_owner_map(*e, 0);
  EXPECT_EQ(owner(*e, 3, 12), 1.0f) << "outside the centre area 0.5 passes 0.3";
  EXPECT_EQ(owner(*e, 3, 14), 0.0f);
}

TEST(DocOwnership, StonesByTheStrengthOfTheirChain) {
  auto d = doc_position("X . O", 5, 5);
  LegacyWorkArea& w = *d->work;
  struct Case {
    float strength;
    float black;
  };
  const Case cases[] = {{0.8f, 0.5f}, {0.5f, -1.0f}, {0.85f, 1.0f}, {0.75f, 0.0f}, {0.76f, 0.5f}, {0.51f, 0.0f}, {0.9f, 1.0f}};
  for (const Case& c : cases) {
    w.chain_strength[1] = c.strength;
    w.chain_strength[2] = c.strength;
    legacy_fill_owner_map(*d, 1);
    EXPECT_EQ(owner(*d, 5, 5), c.black) << c.strength;
    EXPECT_EQ(owner(*d, 7, 5), -c.black) << c.strength;
  }
}

TEST(DocOwnership, EqualSumsGiveNothingAndATinyOneGivesWay) {
  auto d = doc_position(R"(
      X
      .
      O
  )", 10, 9);
  LegacyWorkArea& w = *d->work;
  // Strength 0.8667 is worth 0.6; 0.44 is worth 0.04.
  w.chain_strength[1] = 0.8667f;
  w.chain_strength[2] = 0.8667f;
  legacy_fill_owner_map(*d, 1);
  EXPECT_EQ(owner(*d, 10, 10), 0.0f);
  w.chain_strength[2] = 0.44f;
  legacy_fill_owner_map(*d, 1);
  EXPECT_EQ(owner(*d, 10, 10), 1.0f);
  // A lead over a real sum: 0.39 (B - W) / W, damped while the board holds fewer than 100 stones.
  w.chain_strength[1] = 1.0f;   // worth 1.0
  w.chain_strength[2] = 0.9f;   // worth 0.7
  legacy_fill_owner_map(*d, 1);
  EXPECT_NEAR(owner(*d, 10, 10), 0.39 * 0.3 / 0.7 * 0.25 / (1.2 * 1.2), 1e-6);
  for (int y = 1; y <= 16; ++y)
    for (int x = 1; x <= 3; ++x) ASSERT_EQ(legacy_doc_set_stone(*d, x, y, 1), kLegacyDone);
  legacy_fill_owner_map(*d, 1);  // 50 stones
  EXPECT_NEAR(owner(*d, 10, 10), 0.39 * 0.3 / 0.7 * 0.5 / 1.2, 1e-6);
}

TEST(DocOwnership, NearChainsRingByRing) {
  auto d = doc_position(R"(
      . . . . . . .
      . . . . . . .
      . . X O . . .
      . . . . X . .
      . . . . . . .
      . . . . . . .
      . . . . . . .
      . . . X . . .
  )", 7, 7);
  // p = (10,10). (9,9) is diagonal with (10,9) taken: not ring 1 but ring 2 through (9,10).
  // (11,10) touches p: ring 1. (10,14) stands four points down: ring 3 only from 150 stones on.
  int r1 = 0;
  int r2 = 0;
  int r3 = 0;
  legacy_near_chains(*d, 149, 10, 10, 1, &r1, &r2, &r3);
  const LegacyWorkArea& w = *d->work;
  std::vector<int> ids(w.found_list + 1, w.found_list + 1 + w.found_count);
  EXPECT_EQ(ids, (std::vector<int>{doc_chain(*d, 11, 10), doc_chain(*d, 9, 9)}));
  EXPECT_EQ(r1, 1);
  EXPECT_EQ(r2, 2);
  EXPECT_EQ(r3, 2);
  legacy_near_chains(*d, 150, 10, 10, 1, &r1, &r2, &r3);
  EXPECT_EQ(r3, 3);
  EXPECT_EQ(w.found_list[3], doc_chain(*d, 10, 14));
  // Two strong enemy stones beside the way block ring 3.
  doc_place(*d, "O . O", 9, 12);
  legacy_near_chains(*d, 150, 10, 10, 1, &r1, &r2, &r3);
  EXPECT_EQ(r3, 2);
}

// A finished game: black walls off the left side, white the right; inside
// black's side a dead white stone.
TEST(DocOwnership, BothModesOnAFinishedGame) {
  auto d = new_doc();
  for (int y = 1; y <= 19; ++y) {
    ASSERT_EQ(legacy_doc_set_stone(*d, 9, y, 1), kLegacyDone);
    ASSERT_EQ(legacy_doc_set_stone(*d, 10, y, -1), kLegacyDone);
  }
  doc_place(*d, "X", 4, 4);
  doc_place(*d, "X", 4, 15);
  doc_place(*d, "O", 16, 4);
  doc_place(*d, "O", 15, 15);
  doc_place(*d, "O", 6, 10);
  LegacyWorkArea& w = *d->work;
  auto check_sides = [&](const char* mode) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (w.board[legacy_cell(x, y)] != 0) continue;
        if (x < 9) {
          EXPECT_GE(owner(*d, x, y), 0.0f) << mode << " " << x << "," << y;
        }
        if (x > 10) {
          EXPECT_LE(owner(*d, x, y), 0.0f) << mode << " " << x << "," << y;
        }
      }
    for (int y = 1; y <= 19; ++y) {
      if (y == 10) continue;
      EXPECT_EQ(owner(*d, 8, y), 1.0f) << mode << " " << y;
      EXPECT_EQ(owner(*d, 11, y), -1.0f) << mode << " " << y;
    }
  };
  legacy_fill_owner_map(*d, 0);
  EXPECT_LT(owner(*d, 7, 10), 0.0f) << "the white stone still counts by its liberties";
  // Mode 0 counts the lone white stone: the black side is not checked around it.
  for (int y = 1; y <= 19; ++y) {
    if (y >= 8 && y <= 12) continue;
    EXPECT_EQ(owner(*d, 8, y), 1.0f) << y;
    EXPECT_EQ(owner(*d, 11, y), -1.0f) << y;
  }
  for (int c = 1; c <= w.chain_count; ++c) w.chain_strength[c] = 0.95f;
  w.chain_strength[doc_chain(*d, 6, 10)] = 0.1f;
  legacy_fill_owner_map(*d, 1);
  check_sides("mode 1");
  EXPECT_EQ(owner(*d, 6, 10), 1.0f) << "a dead white stone's point is black's";
  EXPECT_EQ(owner(*d, 9, 5), 1.0f);
  EXPECT_EQ(owner(*d, 10, 5), -1.0f);
  // The dead stone weighs nothing: only the wall two points away counts.
  EXPECT_EQ(owner(*d, 7, 10), 0.5f);
}

}  // namespace
}  // namespace tavik::test
