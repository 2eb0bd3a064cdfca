#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/board.h"
#include "board/random_play.h"
#include "board/slots.h"
#include "board/trial.h"
#include "links/link_fixture.h"
#include "links/pair_links.h"
#include "support/engine_compare.h"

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

// The kept copy of the links by the plain rule (save) or back from it: for
// every chain 1..dolnumber with stones, its effective liberties, its link
// with itself and the entries of its row at every slot of the matrix whose
// owner is one of those ids.
void plain_copy_links(GoEngine& e, bool save) {
  const int n = std::min(e.dolnumber, kDolCap - 1);
  if (save) e.dol_links_saved = 1;
  for (int d = 1; d <= n; ++d) {
    if (e.dol_stones[d] < 1) continue;
    if (save) {
      e.hogu_face_prev[d] = e.hogu_face[d];
      e.link_prev_self[d] = e.link_self[d];
    } else {
      e.hogu_face[d] = e.hogu_face_prev[d];
      e.link_self[d] = e.link_prev_self[d];
    }
    const int s = e.link_slot[d];
    if (s == 0) continue;
    for (int k = 1; k < kLinkSlotCap; ++k) {
      const int owner = e.link_slot_owner[k];
      if (owner >= 1 && owner <= n) (save ? e.link_prev_rows : e.link_rows)[s][k] = (save ? e.link_rows : e.link_prev_rows)[s][k];
    }
  }
}

// Whether a slot above those handed out has an owner.
bool owner_above_opened(const GoEngine& e) {
  for (int k = e.link_slots_opened + 1; k < kLinkSlotCap; ++k)
    if (e.link_slot_owner[k] != 0) return true;
  return false;
}

// Every entry of the matrix and its kept copy, slots without owners too, set
// to values drawn from rng.
void scramble_links(GoEngine& e, std::mt19937& rng) {
  std::uniform_real_distribution<float> value(0.0f, 1.0f);
  for (int a = 0; a < kLinkSlotCap; ++a)
    for (int b = 0; b < kLinkSlotCap; ++b) {
      e.link_rows[a][b] = value(rng);
      e.link_prev_rows[a][b] = value(rng);
    }
}

// Over random games whose captures give slots back and hand them out again,
// with trial stones that open chains of their own between the keeping of the
// links and their putting back, both leave every byte as the plain copy over
// the whole matrix does; no slot above those handed out ever has an owner.
TEST(LinkSlots, KeptLinksAreThePlainCopyOnRandomGames) {
  int top_slot_live = 0, slots_given_back = 0;
  for (const unsigned seed : {4u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    std::mt19937 rng(seed);
    for (int stage = 0; stage < 6; ++stage) {
      random_stones(*e, pick, 30);
      ASSERT_FALSE(owner_above_opened(*e));
      const int top = e->link_slot_owner[e->link_slots_opened];
      top_slot_live += top >= 1 && top <= e->dolnumber && e->dol_stones[top] > 0;
      slots_given_back += e->link_slot_free_count > 0;
      scramble_links(*e, rng);
      auto plain = copy_engine(*e);
      save_dol_links(*e);
      plain_copy_links(*plain, true);
      ASSERT_EQ(engine_diff(*plain, *e, every_byte()), "") << "save, stage " << stage;
      // Trial stones of both colours, the links changed under them, taken back.
      std::vector<std::pair<int, int>> played;
      for (int tries = 0; tries < 40 && played.size() < 4; ++tries) {
        const auto [x, y] = pick.next(*e);
        const int colour = played.size() % 2 == 0 ? 1 : -1;
        if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, colour)) continue;
        const int slot = kSlotTrialSeqFirst + static_cast<int>(played.size());
        const bool both = fmake_do(*e, x, y, 1, colour, slot);
        ASSERT_EQ(fmake_do(*plain, x, y, 1, colour, slot), both);
        if (both) played.emplace_back(x, y);
        ASSERT_FALSE(owner_above_opened(*e));
      }
      std::mt19937 again = rng;
      scramble_links(*e, rng);
      scramble_links(*plain, again);
      for (int i = static_cast<int>(played.size()) - 1; i >= 0; --i) {
        recover(*e, played[i].first, played[i].second, kSlotTrialSeqFirst + i);
        recover(*plain, played[i].first, played[i].second, kSlotTrialSeqFirst + i);
      }
      restore_dol_links(*e);
      plain_copy_links(*plain, false);
      ASSERT_EQ(engine_diff(*plain, *e, every_byte()), "") << "restore, stage " << stage;
    }
  }
  EXPECT_GT(top_slot_live, 0);
  EXPECT_GT(slots_given_back, 0);
}

}  // namespace
}  // namespace tavik::test
