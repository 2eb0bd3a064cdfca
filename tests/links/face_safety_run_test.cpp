// Liberty safeties read as one run across reads that take their stones back:
// the run brings the memo up to the board at its first read only, and must
// leave every value and every engine byte as reads that each compare the
// memo with the board do.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/slots.h"
#include "board/trial.h"
#include "links/life_value.h"
#include "links/liberty_safety.h"
#include "support/engine_compare.h"
#include "tactics/liberty_reads.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Chains of both colours in contact: two with two liberties, one in atari
// held by a black chain, and a long black chain the stale stone touches.
constexpr const char* kRunFight = R"(
    . . . . . . . . . .
    . X X X X X . O . .
    . O . . . . X . . .
    . . . X . O . . X O
    . O X O X . . . . .
    . . . . . . . . O .
)";

// A white stone beside the long black chain: its liberty safety changes with it.
constexpr int kStaleX = 6, kStaleY = 5;

// Leaves the memo kept for the board with the white stone beside the long
// chain, the stone taken back: the next read must compare the memo with the board.
void leave_memo_stale(GoEngine& e) {
  ASSERT_TRUE(fmake_do(e, kStaleX, kStaleY, 1, -1, kSlotTrialSeqLast));
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) dol_face_safety(e, d);
  recover(e, kStaleX, kStaleY, kSlotTrialSeqLast);
}

// The chains with stones.
std::vector<int> live_chains(const GoEngine& e) {
  std::vector<int> ids;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) ids.push_back(d);
  return ids;
}

// A chain with two liberties.
int two_liberty_chain(const GoEngine& e) {
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0 && e.dol_face[d] == 2) return d;
  return 0;
}

// Between two reads: a stone played and taken back, and a liberty read of a
// chain with two liberties, as the readers of a run do.
void reads_between(GoEngine& e, int two_liberty_chain) {
  ASSERT_TRUE(fmake_do(e, 12, 7, 1, 1, kSlotTrialSeqFirst));
  recover(e, 12, 7, kSlotTrialSeqFirst);
  face2_alive(e, two_liberty_chain);
}

TEST(FaceSafetyRun, ARunAcrossTakenBackStonesLeavesWhatSingleReadsLeave) {
  auto e = strong_position(kRunFight, at(3, 3));
  const int two = two_liberty_chain(*e);
  ASSERT_NE(two, 0) << board_text(*e);
  leave_memo_stale(*e);
  if (HasFatalFailure()) return;
  auto single = copy_engine(*e);
  bool synced = false;
  int kept = 0;
  for (int d : live_chains(*e)) {
    const float want = dol_face_safety(*single, d);
    const float got = dol_face_safety_in_run(*e, d, synced);
    EXPECT_EQ(got, want) << "chain " << d << board_text(*e);
    reads_between(*single, two);
    reads_between(*e, two);
    if (HasFatalFailure()) return;
    kept += e->face_memo.known[d] != 0 ? 1 : 0;
  }
  EXPECT_GE(kept, 8);
  EXPECT_EQ(engine_diff(*single, *e, every_byte()), "");
}

// The life value reads the chain's own safety and those of its neighbours
// in one run, across its liberty reads: it leaves the values and bytes that
// the same value leaves after a single read of the chain has compared the
// memo with the board (but the liberty marks and their round, which the single
// read moves on).
TEST(FaceSafetyRun, TheLifeValueLeavesWhatItLeavesAfterASingleRead) {
  auto e = strong_position(kRunFight, at(3, 3));
  int compared = 0;
  for (int d : live_chains(*e)) {
    leave_memo_stale(*e);
    if (HasFatalFailure()) return;
    auto single = copy_engine(*e);
    dol_face_safety(*single, d);
    const float want = dol_life_value(*single, d);
    EXPECT_EQ(dol_life_value(*e, d), want) << "chain " << d << board_text(*e);
    EXPECT_EQ(engine_diff(*single, *e, DiffOptions{true, {"liberty_mark", "liberty_round"}}), "") << "chain " << d;
    ++compared;
  }
  EXPECT_GE(compared, 8);
}

}  // namespace
}  // namespace tavik::test
