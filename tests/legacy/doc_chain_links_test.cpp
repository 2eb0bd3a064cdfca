// Chain links of the older evaluator: the connection shapes, the links from
// shared points, the enemies around a weak chain, and chains in atari.
#include <gtest/gtest.h>

#include "doc_support.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_links.h"

namespace tavik::test {
namespace {

void own_everything(LegacyGoDoc& d, float v) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) d.work->ownership[legacy_cell(x, y)] = v;
}

TEST(DocChainLinks, SharedPointsLinkByTheirOwnership) {
  for (const float own : {-1.0f, 1.0f}) {
    auto d = doc_position("X . X O", 9, 10);
    own_everything(*d, own);
    legacy_make_strong_maps(*d);
    const int a = doc_chain(*d, 9, 10);
    const int b = doc_chain(*d, 11, 10);
    const int white = doc_chain(*d, 12, 10);
    ASSERT_EQ(legacy_chain_link_value(*d, a, b), 0.0f) << "no connection shape";
    legacy_make_chain_links(*d);
    const LegacyWorkArea& w = *d->work;
    EXPECT_EQ(w.chain_link[a][b], own > 0 ? 1.0f : 0.0f) << own;
    EXPECT_EQ(w.chain_link[b][a], w.chain_link[a][b]);
    EXPECT_EQ(w.chain_link[a][a], 1.0f);
    EXPECT_EQ(w.chain_link[a][white], 0.0f) << "chains of different colours";
    EXPECT_EQ(w.chain_link[white][white], 1.0f);
  }
}

TEST(DocChainLinks, ConnectionShapes) {
  // A bamboo joint and a diagonal step.
  auto d = doc_position(R"(
      X . X . . .
      X . X . X .
      . . . . . X
  )", 5, 5);
  const int a = doc_chain(*d, 5, 5);
  const int b = doc_chain(*d, 7, 5);
  const int c = doc_chain(*d, 9, 6);
  const int e = doc_chain(*d, 10, 7);
  EXPECT_EQ(legacy_bamboo_link(*d, a, b), 1.0f);
  EXPECT_EQ(legacy_bamboo_link(*d, b, c), 0.0f);
  EXPECT_EQ(legacy_diagonal_link(*d, c, e), 1.0f);
  EXPECT_EQ(legacy_diagonal_link(*d, e, c), 1.0f);
  EXPECT_EQ(legacy_diagonal_link(*d, b, c), 0.0f);
  EXPECT_EQ(legacy_chain_link_value(*d, a, b), 1.0f);
  // A shared liberty that the enemy cannot take: white would be in atari there.
  auto s = doc_position(R"(
      X . X
      X O X
      . X .
  )", 9, 10);
  const int l = doc_chain(*s, 9, 10);
  const int r = doc_chain(*s, 11, 10);
  ASSERT_EQ(s->work->chain_libs[doc_chain(*s, 10, 11)], 1);
  EXPECT_EQ(legacy_shared_liberty_link(*s, l, r), 1.0f);
  EXPECT_TRUE(legacy_point_joins_chains(*s, 10, 10, l, r));
}

// Two stones of a side by side, b two steps from the lower one: the hanging
// connection belongs to a, not to b.
TEST(DocChainLinks, HangingLinksAreOneWay) {
  auto d = doc_position(R"(
      X . X
      X . .
  )", 9, 10);
  const int a = doc_chain(*d, 9, 10);
  const int b = doc_chain(*d, 11, 10);
  EXPECT_EQ(legacy_hanging_link(*d, a, b), 1.0f);
  EXPECT_EQ(legacy_hanging_link(*d, b, a), 0.0f);
  EXPECT_EQ(legacy_chain_link_value(*d, b, a), 1.0f) << "the link value asks both ways";
  // An enemy stone with three liberties at the cut and nothing beyond: no hanging connection.
  doc_place(*d, "O", 10, 9);
  doc_place(*d, "O", 11, 11);
  doc_place(*d, "O", 12, 11);
  EXPECT_EQ(legacy_hanging_link(*d, a, b), 0.0f) << doc_board(*d);
}

TEST(DocChainLinks, EnemiesAroundAWeakChainAreJoinedAndAtariHalvesLinks) {
  auto d = doc_position(R"(
      . O . .
      O X O .
      . . O .
  )", 9, 9);
  LegacyWorkArea& w = *d->work;
  own_everything(*d, -1.0f);
  legacy_make_strong_maps(*d);
  const int black = doc_chain(*d, 10, 10);
  const int up = doc_chain(*d, 10, 9);
  const int left = doc_chain(*d, 9, 10);
  const int right = doc_chain(*d, 11, 10);
  for (const int c : {up, left, right}) w.chain_status[c] = 4;
  legacy_make_chain_links(*d);
  EXPECT_EQ(w.chain_link[up][left], 0.9f) << "safe enemies of a weak chain are joined";
  EXPECT_EQ(w.chain_link[left][up], 0.9f);
  EXPECT_EQ(w.chain_link[black][up], 0.0f);
  // A chain in atari keeps no link above 0.5.
  auto e = doc_position(R"(
      . O .
      O X .
      . O .
  )", 9, 9);
  doc_place(*e, "X", 12, 10);
  own_everything(*e, 1.0f);
  legacy_make_strong_maps(*e);
  const int atari = doc_chain(*e, 10, 10);
  const int friend_chain = doc_chain(*e, 12, 10);
  ASSERT_EQ(e->work->chain_libs[atari], 1);
  e->work->chain_status[atari] = 2;  // not a weak chain: its enemies are not joined
  legacy_make_chain_links(*e);
  EXPECT_EQ(e->work->chain_link[atari][friend_chain], 0.5f);
  EXPECT_EQ(e->work->chain_link[atari][atari], 1.0f);
}

TEST(DocChainLinks, NoSharedLibertyLinkBetweenChainsWithTenLiberties) {
  auto d = doc_position(R"(
      X X X X . X X X X
  )", 2, 10);
  const int a = doc_chain(*d, 2, 10);
  const int b = doc_chain(*d, 7, 10);
  ASSERT_GE(d->work->chain_libs[a], 10);
  ASSERT_GE(d->work->chain_libs[b], 10);
  doc_place(*d, "X", 6, 9);
  doc_place(*d, "X", 6, 11);  // (6,10) is held by black now
  EXPECT_EQ(legacy_shared_liberty_link(*d, a, b), 0.0f);
}

}  // namespace
}  // namespace tavik::test
