#include "links/relink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "board/slots.h"
#include "board/trial.h"
#include "links/link_fixture.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Chain i's link to chain j.
DolLinkRef relink_value(GoEngine& e, int i, int j) { return DolLinkRef{&e, i, j}; }

// Links chains i and j at v both ways.
void set_relink_value(GoEngine& e, int i, int j, float v) { relink_value(e, i, j) = relink_value(e, j, i) = v; }

// A white chain of status 2 that cannot be saved links the black stones a
// jump away from it at least by a floor that its liberties set: 0.2 from 5
// liberties, 0.5 with 3 or fewer (0.35 with 4).
TEST(Relink, FloorOfTheLinksThroughAnUnsaveableChainFollowsItsLiberties) {
  struct Case {
    const char* diagram;
    int liberties;
    float floor;
  } cases[] = {
      {R"(
          . X . .
          . . . .
          . O . X
          . O . .
      )", 6, 0.2f},
      {R"(
          . X . .
          . . . .
          X O . X
          . . . .
      )", 3, 0.5f},
  };
  for (const Case& k : cases) {
    auto e = link_position(k.diagram, at(9, 8));
    const int w = chain_at(*e, 10, 10), a = chain_at(*e, 10, 8), b = chain_at(*e, 12, 10);
    ASSERT_EQ(e->dol_face[w], k.liberties) << board_text(*e);
    e->dol_status[w] = 2;
    set_relink_value(*e, a, b, 0.05f);
    relink_around_urgent_dol(*e, w);
    EXPECT_FLOAT_EQ(relink_value(*e, a, b), k.floor) << k.liberties;
    EXPECT_EQ(relink_value(*e, b, a), relink_value(*e, a, b)) << k.liberties;
  }
}

// A white chain of status 2 with a saving move: after the move, a short white
// chain touching two black chains around it links them, at 0.97 from one
// liberty; with two liberties that hold it links them no more than the floor.
TEST(Relink, AShortChainBetweenTwoEnemiesOfASaveableChainLinksThem) {
  struct Case {
    const char* diagram;
    float want;
  } cases[] = {
      {R"(
          . . . .
          . X O X
          . O X .
          . . . .
      )", 0.97f},
      {R"(
          . . . .
          . X O .
          . O X .
          . . . .
      )", 0.5f},
  };
  for (const Case& k : cases) {
    auto e = link_position(k.diagram, at(9, 9));
    const int w = chain_at(*e, 10, 11), q = chain_at(*e, 11, 10);
    const int a = chain_at(*e, 10, 10), b = chain_at(*e, 11, 11);
    ASSERT_EQ(e->dol_face[w], 2) << board_text(*e);
    e->dol_status[w] = 2;
    DolRecord* r = e->dol_ptr(w);
    r->save_count = 1;
    r->save_x[1] = 9, r->save_y[1] = 11;
    set_relink_value(*e, a, b, 0.0f);
    relink_around_urgent_dol(*e, w);
    EXPECT_FLOAT_EQ(relink_value(*e, a, b), k.want) << e->dol_face[q] << " liberties" << board_text(*e);
  }
}

// Four black stones linked in a chain of 0.99 links: one pass links the stones
// two steps apart (0.99 x 0.99), a second pass, reading those, the ends.
TEST(Relink, IndirectLinksRunTwiceReachOneStepFurther) {
  auto e = link_position(R"(
      X . . . X . . . X . . . X
  )", at(3, 10));
  const int a = chain_at(*e, 3, 10), b = chain_at(*e, 7, 10), c = chain_at(*e, 11, 10), d = chain_at(*e, 15, 10);
  for (int p : {a, b, c, d})
    for (int q : {a, b, c, d}) relink_value(*e, p, q) = p == q ? 1.0f : 0.0f;
  set_relink_value(*e, a, b, 0.99f);
  set_relink_value(*e, b, c, 0.99f);
  set_relink_value(*e, c, d, 0.99f);
  indirect_links(*e);
  EXPECT_FLOAT_EQ(relink_value(*e, a, c), 0.9801f);
  EXPECT_FLOAT_EQ(relink_value(*e, b, d), 0.9801f);
  EXPECT_EQ(relink_value(*e, a, d), 0.0f) << "links do not chain within one pass";
  indirect_links(*e);
  EXPECT_FLOAT_EQ(relink_value(*e, a, d), 0.9801f);
  EXPECT_EQ(relink_value(*e, d, a), relink_value(*e, a, d));
}

// Among many chains with links of every size, each pair of one colour takes
// the best of its own link and the links through any third chain whose links
// to both are above 0.3 (0.93 x each, 0.99 for a link above 0.98); pairs of
// two colours end at 0.
TEST(Relink, IndirectLinksTakeTheBestPathThroughAnyThirdChain) {
  auto e = link_position(R"(
      X . O . X . O . X
      . . . . . . . . .
      O . X . O . X . O
      . . . . . . . . .
      X . O . X . O . X
  )", at(3, 5));
  std::vector<int> chains;
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) chains.push_back(d);
  ASSERT_EQ(chains.size(), 15u);
  unsigned seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xffff; };
  const float sizes[] = {0.0f, 0.1f, 0.3f, 0.31f, 0.5f, 0.8f, 0.99f};
  for (int i : chains)
    for (int j : chains) {
      if (j <= i) continue;
      set_relink_value(*e, i, j, sizes[next() % 7]);
    }
  auto step = [](float x) { return x > 0.98f ? 0.99f : 0.93f * x; };
  std::map<std::pair<int, int>, float> want;
  for (int i : chains)
    for (int j : chains) {
      if (j <= i) continue;
      float best = 0.0f;
      if (e->color_of_dol[i] == e->color_of_dol[j]) {
        best = relink_value(*e, i, j);
        for (int k : chains) {
          if (k == i || k == j || e->color_of_dol[k] != e->color_of_dol[i]) continue;
          const float a = relink_value(*e, std::min(i, k), std::max(i, k));
          const float b = relink_value(*e, std::min(j, k), std::max(j, k));
          if (a > 0.3f && b > 0.3f) best = std::max(best, step(a) * step(b));
        }
      }
      want[{i, j}] = best;
    }
  indirect_links(*e);
  int raised = 0;
  for (const auto& [pair, v] : want) {
    EXPECT_EQ(relink_value(*e, pair.first, pair.second), v) << pair.first << "-" << pair.second;
    EXPECT_EQ(relink_value(*e, pair.second, pair.first), v) << pair.first << "-" << pair.second;
  }
  for (int i : chains)
    for (int j : chains)
      if (j > i && e->color_of_dol[i] == e->color_of_dol[j]) raised += want[{i, j}] > 0.0f;
  EXPECT_GT(raised, 10);
}

// Linking the older chains through a trial stone among those linked to it
// above 0.1 leaves the engine as the walk over every pair does, byte for
// byte, for links of every size (0.1 itself, those of both colours, pairs
// above 0.45 with the crowded shape or without); with two of those chains on
// one link slot it declines and changes nothing.
TEST(Relink, LinksThroughATrialStoneAmongItsLinkedChainsMatchEveryPair) {
  auto e = link_position(R"(
      X . O . X . O . X
      . . . . . . . . .
      O . X . . . X . O
      . . . . . . . . .
      X . O . X . O . X
  )", at(3, 5));
  const int real = e->dolnumber;
  ASSERT_TRUE(fmake_do(*e, 7, 7, 1, 1, kSlotTrial));
  const int n = chain_at(*e, 7, 7);
  ASSERT_GT(n, real);
  ASSERT_NE(e->link_slot[n], 0);
  std::vector<int> chains;
  for (int d = 1; d <= real; ++d)
    if (e->dol_stones[d] > 0) chains.push_back(d);
  ASSERT_EQ(chains.size(), 14u);
  unsigned seed = 2024;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xffff; };
  const float sizes[] = {0.0f, 0.1f, 0.10001f, 0.3f, 0.5f, 0.9f, 0.99f, 1.0f};
  for (int round = 0; round < 6; ++round) {
    for (int i : chains) {
      set_relink_value(*e, i, n, sizes[next() % 8]);
      for (int j : chains)
        if (j > i) set_relink_value(*e, i, j, sizes[next() % 8]);
    }
    const bool crowded = round % 2 == 1;
    auto every = copy_engine(*e), linked = copy_engine(*e);
    connect_every_pair(*every, n, real, crowded);
    EXPECT_TRUE(connect_linked_pairs(*linked, n, real, crowded));
    EXPECT_EQ(engine_diff(*every, *linked), "") << "round " << round;
    EXPECT_NE(engine_diff(*e, *every), "") << "round " << round << " links no pair";
  }

  // Two chains linked to the stone on one slot: a write for one is a read of the other.
  const int a = chains[0], b = chains[1];
  set_relink_value(*e, a, n, 0.9f);
  set_relink_value(*e, b, n, 0.9f);
  e->link_slot[b] = e->link_slot[a];
  auto before = copy_engine(*e);
  EXPECT_FALSE(connect_linked_pairs(*e, n, real, false));
  EXPECT_EQ(engine_diff(*before, *e), "");
  e->link_slot[b] = before->link_slot[b];
  recover(*e, 7, 7, kSlotTrial);
}

}  // namespace
}  // namespace tavik::test
