// The capture-chance figures of the balance reading read their liberty
// safeties as one run per board: a reset starts a new run, which brings the
// memo up to the board again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "board/trial.h"
#include "choice/reader_state.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// The whole-board figures of the capture-chance pass on a copy of the engine.
std::vector<float> whole_board_chances(const GoEngine& e) {
  auto copy = copy_engine(e);
  std::vector<float> whole(kDolCap, 0.0f);
  const int n = std::min(copy->dolnumber, kDolCap - 1);
  for (int d = 1; d <= n; ++d)
    if (copy->dol_stones[d] >= 1) whole[d] = dol_face_safety(*copy, d);
  add_capture_chance(*copy, whole.data());
  return whole;
}

// One set of figures asked on the board, then, reset, on the board with two
// trial stones and again with them taken back: the first liberty safety of
// each set brings the memo up to its board, and every figure is the
// whole-board figure of its board, though the memo was last kept for the
// board before.
TEST(ChanceRun, AResetStartsANewRunOnTheBoardAsItStands) {
  GoEngine& e = position(R"(
      . . . . . . . .
      . X O O X . . .
      . X O X . O . .
      . . X O O X . .
      . . . X O . . .
      . . . . . . . .
  )", at(5, 5));
  const int last = std::min(e.dolnumber, kDolCap - 1);
  for (int d = 1; d <= last; ++d) e.dol_status[d] = d % 5;
  auto cv = std::make_unique<ChanceValues>();
  const auto ask_all = [&](const char* when) {
    const std::vector<float> whole = whole_board_chances(e);
    cv->reset(e);
    // The first liberty safety through the memo brings the memo up to the board.
    int first = 0;
    for (int d = 1; d <= std::min(e.dolnumber, kDolCap - 1) && first == 0; ++d)
      if (e.dol_stones[d] >= 1 && e.dol_dansu[d][0] == 0 && e.dol_face[d] < 10) first = d;
    ASSERT_NE(first, 0) << when;
    cv->base_of(e, first);
    EXPECT_EQ(std::memcmp(e.face_memo.pan, e.pan, sizeof e.pan), 0) << when;
    int asked = 0;
    for (int d = 1; d <= std::min(e.dolnumber, kDolCap - 1); ++d) {
      if (e.dol_stones[d] < 1) continue;
      cv->ask(e, d);
      EXPECT_EQ(cv->v[d], whole[d]) << when << " chain " << d;
      ++asked;
    }
    EXPECT_GE(asked, 8) << when;
  };
  ask_all("board");
  ASSERT_TRUE(fmake_do(e, 9, 7, 1, 1, 26));
  ASSERT_TRUE(fmake_do(e, 10, 9, 1, -1, 27));
  ask_all("trial stones");
  recover(e, 10, 9, 27);
  recover(e, 9, 7, 26);
  ask_all("stones taken back");
}

}  // namespace
}  // namespace tavik::test
