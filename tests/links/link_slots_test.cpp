#include <gtest/gtest.h>

#include "board/board.h"
#include "board/slots.h"
#include "board/trial.h"
#include "links/link_fixture.h"

namespace tavik::test {
namespace {

// A white chain of two stones in atari in the corner (black captures on
// (3,1)), a second white chain and the black stones below the first.
constexpr const char* kCorner = R"(
    O O . . . . O
    X X . . . . .
)";

struct CornerChains {
  int caught, other;
};

CornerChains corner_chains(GoEngine& e) { return {chain_at(e, 1, 1), chain_at(e, 7, 1)}; }

// A chain captured in the game gives its slot back: the links to it read 0,
// and the chain that takes the slot next starts with no links at all, in the
// matrix and in its kept copy.
TEST(LinkSlots, ACapturedChainsSlotComesBackEmpty) {
  auto e = link_position(kCorner, at(1, 1));
  const CornerChains c = corner_chains(*e);
  set_dol_link_at(*e, c.other, c.caught, 0.7f);
  set_dol_link_at(*e, c.caught, c.other, 0.7f);
  set_dol_link_prev_at(*e, c.other, c.caught, 0.6f);
  play_stone(*e, 1, 3, 1);  // captures the corner chain
  const int opened = e->link_slots_opened;
  ASSERT_EQ(e->dol_stones[c.caught], 0);
  EXPECT_EQ(e->link_slot[c.caught], 0);
  EXPECT_EQ(dol_link_at(*e, c.other, c.caught), 0.0f);
  play_stone(*e, -1, 10, 10);  // a new chain takes the slot given back
  const int n = chain_at(*e, 10, 10);
  EXPECT_EQ(e->link_slots_opened, opened);
  for (int j = 1; j <= e->dolnumber; ++j) {
    if (j == n) continue;
    EXPECT_EQ(dol_link_at(*e, n, j), 0.0f) << j;
    EXPECT_EQ(dol_link_at(*e, j, n), 0.0f) << j;
    EXPECT_EQ(dol_link_prev_at(*e, j, n), 0.0f) << j;
  }
}

// A chain captured by a trial stone keeps its slot: after the take-back its
// links read as they did before the trial.
TEST(LinkSlots, ATrialCaptureKeepsTheLinks) {
  auto e = link_position(kCorner, at(1, 1));
  const CornerChains c = corner_chains(*e);
  set_dol_link_at(*e, c.other, c.caught, 0.7f);
  ASSERT_TRUE(fmake_do(*e, 3, 1, 1, 1, kSlotTrial));
  ASSERT_EQ(e->dol_stones[c.caught], 0);
  recover(*e, 3, 1, kSlotTrial);
  ASSERT_EQ(e->dol_stones[c.caught], 2);
  EXPECT_EQ(dol_link_at(*e, c.other, c.caught), 0.7f);
}

// With every slot taken, a stone that would open a chain is refused as when
// the chain ids run out; a stone joining a chain still plays.
TEST(LinkSlots, AFullMatrixRefusesNewChains) {
  auto e = link_position(kCorner, at(1, 1));
  e->link_slot_free_count = 0;
  e->link_slots_opened = kLinkSlotCap - 1;
  const int chains = e->dolnumber;
  EXPECT_FALSE(fmake_do(*e, 12, 12, 1, 1, kSlotTrial));
  EXPECT_EQ(e->pan[12][12], 0);
  EXPECT_EQ(e->dolnumber, chains);
  EXPECT_FALSE(play_move(*e, 12, 12));
  EXPECT_EQ(e->pan[12][12], 0);
  ASSERT_TRUE(fmake_do(*e, 3, 2, 1, 1, kSlotTrial));  // joins the black chain beside it
  EXPECT_EQ(e->dolnumber, chains);
  recover(*e, 3, 2, kSlotTrial);
}

}  // namespace
}  // namespace tavik::test
