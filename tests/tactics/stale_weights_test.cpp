// A capture search's answer and weights do not depend on the weights an
// earlier search left on chain ids above the board's chains.
#include <gtest/gtest.h>

#include "board/slots.h"
#include "board/trial.h"
#include "reading.h"
#include "support/chain_fights.h"
#include "tactics/search.h"
#include "tactics/search_weights.h"

namespace tavik::test {
namespace {

// What a search of the ladder chain leaves: its answer, best move and the weights of every chain.
struct Outcome {
  int result, best_x, best_y;
  std::vector<int> weights;
};

// Weighs the ladder chain, puts a plain trial X stone at (4,16) (a new chain
// no mark has weighed) and searches the ladder with O first, unmarked.
Outcome read_with_new_stone(GoEngine& e, int d) {
  mark_related_dols(e, d);
  EXPECT_TRUE(fmake_do_twin(e, 4, 16, 1, X, kSlotExtendedSearch));
  const int fresh = e.dol_pan[4][16];
  EXPECT_EQ(e.dol_weight[fresh], 0) << "new chain " << fresh;
  search(e, d, O, 1, 0);
  Outcome o{e.search_result, e.search_best_x, e.search_best_y, {}};
  for (int c = 1; c <= e.dolnumber; ++c) o.weights.push_back(e.dol_weight[c]);
  recover(e, 4, 16, kSlotExtendedSearch);
  return o;
}

TEST(StaleWeights, EarlierSearchLeavesNoTraceInALaterOne) {
  auto clean = strong_position(kLadder, at(12, 14));
  clean->level = 3;
  auto used = copy_engine(*clean);
  const int d = chain_at(*clean, 15, 15);

  // The earlier search plays the ladder out with chains above the board's.
  mark_related_dols(*used, d);
  search(*used, d, O, 1, 0);
  int left = 0;
  for (int c = used->dolnumber + 1; c < kDolCap; ++c) left += used->dol_weight[c] != 0;
  ASSERT_GT(left, 0) << "the earlier search left no weights above the board's chains";

  const Outcome a = read_with_new_stone(*clean, d);
  const Outcome b = read_with_new_stone(*used, d);
  EXPECT_EQ(b.result, a.result);
  EXPECT_EQ(b.best_x, a.best_x);
  EXPECT_EQ(b.best_y, a.best_y);
  EXPECT_EQ(b.weights, a.weights);
}

}  // namespace
}  // namespace tavik::test
