// Weighted trial stones of the capture search: placed like plain trial
// stones, with the relevance weights around the point kept and given back.
#include <gtest/gtest.h>

#include "board/core.h"
#include "board/trial_weighted.h"
#include "random_play.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

constexpr int kBlack = 1, kWhite = -1;

// White's three stones in atari at (4,3): their last liberty.
constexpr const char* kThreeInAtari = R"(
    . X X X . .
    X O O O . .
    . X X X . .
)";

TEST(WeightedTrials, CaptureResultComesFromTheStonesColour) {
  struct Case {
    const char* name;
    int colour, cur_side;
    int expected;
  };
  const Case cases[] = {
      {"the enemy captures", kBlack, kBlack, 3},
      {"the enemy captures while the other side is to move", kBlack, kWhite, 3},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(kThreeInAtari, at(1, 1));
    const int target = chain_at(e, 2, 2);
    e.cur_side = c.cur_side;
    EXPECT_EQ(fmake_do_capture(e, 5, 2, target, c.colour, 1), c.expected) << c.name;
    EXPECT_EQ(e.pan[2][2], 0) << c.name;
    recover_w(e, 5, 2, 1);
    EXPECT_EQ(e.pan[2][2], kWhite) << c.name;
  }
  // The target's own colour extending gains liberties and captures nothing.
  GoEngine& own = position(kThreeInAtari, at(1, 1));
  EXPECT_EQ(fmake_do_capture(own, 5, 2, chain_at(own, 2, 2), kWhite, 1), 0);
  recover_w(own, 5, 2, 1);
}

TEST(WeightedTrials, RefusedStonesPlaceNothing) {
  GoEngine& e = position(kThreeInAtari, at(1, 1));
  const int target = chain_at(e, 2, 2);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 3 * d;
  struct Case {
    const char* name;
    int x, y, colour;
  };
  const Case cases[] = {
      {"occupied", 2, 2, kBlack},
      {"suicide", 1, 1, kWhite},
      {"off the board", 20, 3, kBlack},
  };
  for (const Case& c : cases) {
    auto before = copy_engine(e);
    EXPECT_EQ(fmake_do_capture(e, c.x, c.y, target, c.colour, 2), 0) << c.name;
    recover_w(e, c.x, c.y, 2);
    EXPECT_EQ(engine_diff(*before, e), "") << c.name;
  }
}

TEST(WeightedTrials, CapturedStonesRaiseAndRestoreWeights) {
  GoEngine& e = position(kThreeInAtari, at(1, 1));
  const int target = chain_at(e, 2, 2);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 20;
  auto before = copy_engine(e);
  ASSERT_EQ(fmake_do_capture(e, 5, 2, target, kBlack, 1), 3);
  // The black chains around the captured stones come out with 3+ liberties: weight 20 becomes 2.
  EXPECT_EQ(e.dol_weight[chain_at(e, 2, 1)], 2);
  recover_w(e, 5, 2, 1);
  EXPECT_EQ(engine_diff(*before, e), "");
}

// Nested weighted trial stones on random positions, taken back in reverse
// order, leave the whole engine as it was, weights included.
TEST(WeightedTrials, NestedTrialsComeBackExactly) {
  int placed = 0, captures = 0;
  for (unsigned seed : {3u, 11u}) {
    auto owned = new_engine();
    GoEngine& e = *owned;
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(e, pick, 50);
      for (int nest = 0; nest < 6; ++nest) {
        for (int d = 1; d <= e.dolnumber; ++d) {
          e.dol_weight[d] = pick.below(31);
          e.dol_urgency[d] = pick.below(60);
          e.dol_status[d] = pick.below(5);
        }
        auto start = copy_engine(e);
        const int target = 1 + pick.below(e.dolnumber);
        int xs[16], ys[16];
        const int depth = 1 + pick.below(8);
        for (int i = 0; i < depth; ++i) {
          auto [x, y] = pick.next(e, 0.85);
          xs[i] = x;
          ys[i] = y;
          const int colour = i % 2 == 0 ? kBlack : kWhite;
          const int before = e.dolnumber;
          captures += fmake_do_capture(e, x, y, target, colour, i + 1) > 0;
          placed += e.slot_played[i + 1];
          if (e.slot_played[i + 1] == 0) {
            ASSERT_EQ(e.dolnumber, before);
          }
          ASSERT_EQ(check_consistency(e), "") << board_text(e);
        }
        for (int i = depth - 1; i >= 0; --i) recover_w(e, xs[i], ys[i], i + 1);
        ASSERT_EQ(engine_diff(*start, e), "") << board_text(e);
      }
    }
  }
  EXPECT_GT(placed, 100);
  EXPECT_GT(captures, 0);
}

}  // namespace
}  // namespace tavik::test
