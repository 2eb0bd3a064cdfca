// The older trial reading of marked points on a small centre fight: the value of
// a capture and of a move that lets the enemy capture, what the reading puts back,
// and the replacement of the marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "board/slots.h"
#include "endgame/unwired.h"
#include "groups/mal_build.h"
#include "legacy/old_fixture.h"
#include "links/link_matrix.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// Black to move in the centre fight (origin (6,6)):
//   . . . . . . . . .
//   . . X X O . . . .
//   . X O O X O . . .
//   . X O . X O . . .
//   . . X O O X . . .
//   . . . X . X . . .
//   . . . . . . O . .
// White's three stones (8,8) (9,8) (8,9) and black's two stones
// (10,8) (10,9) share their last liberty (9,9); the lone white stone (10,7) holds
// black's two stones in atari from above.
class TrialReads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The centre fight of the older evaluators, analysed, black to move.
    GoEngine& fought = fight();
    analysed_.reset(raw_engine());
    std::memcpy(static_cast<void*>(analysed_.get()), &fought, sizeof(GoEngine));
    work_.reset(raw_engine());
    kept_.reset(raw_engine());
    std::memcpy(static_cast<void*>(work_.get()), analysed_.get(), sizeof(GoEngine));
    std::memcpy(static_cast<void*>(kept_.get()), analysed_.get(), sizeof(GoEngine));
  }
  static void TearDownTestSuite() {
    analysed_.reset();
    work_.reset();
    kept_.reset();
  }
  // Every test starts from the analysed position; engines are copied into buffers taken once.
  void SetUp() override { std::memcpy(static_cast<void*>(work_.get()), analysed_.get(), sizeof(GoEngine)); }
  // The working engine as it stands now, kept for a comparison.
  static const GoEngine& keep() {
    std::memcpy(static_cast<void*>(kept_.get()), work_.get(), sizeof(GoEngine));
    return *kept_;
  }
  // The group of black's stone (7,8), the group the reading is seen from.
  static int group() { return work_->mal_dol[work_->dol_pan[7][8]]; }

  // Storage for an engine that is only ever filled by copying a whole one into it.
  static GoEngine* raw_engine() { return static_cast<GoEngine*>(std::malloc(sizeof(GoEngine))); }
  struct Free {
    void operator()(GoEngine* p) const { std::free(p); }
  };

  static std::unique_ptr<GoEngine, Free> analysed_, work_, kept_;
};
std::unique_ptr<GoEngine, TrialReads::Free> TrialReads::analysed_, TrialReads::work_, TrialReads::kept_;

template <class T>
bool same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// The first of the fields the reading must put back that differs, or "".
std::string restored_diff(const GoEngine& a, const GoEngine& b) {
  if (!same(a.pan, b.pan)) return "pan";
  if (!same(a.dol_pan, b.dol_pan)) return "dol_pan";
  if (a.dolnumber != b.dolnumber) return "dolnumber";
  if (a.malnumber != b.malnumber) return "malnumber";
  for (int d = 1; d <= a.dolnumber; ++d) {
    const std::string at = "[" + std::to_string(d) + "]";
    if (a.dol_stones[d] != b.dol_stones[d]) return "dol_stones" + at;
    if (a.dol_face[d] != b.dol_face[d]) return "dol_face" + at;
    if (a.dol_value[d] != b.dol_value[d]) return "dol_value" + at;
    if (a.dol_status[d] != b.dol_status[d]) return "dol_status" + at;
    if (a.hogu_face[d] != b.hogu_face[d]) return "hogu_face" + at;
    if (a.mal_dol[d] != b.mal_dol[d]) return "mal_dol" + at;
    const DolRecord& ra = *a.dol_ptr(d);
    const DolRecord& rb = *b.dol_ptr(d);
    if (ra.safety != rb.safety) return "safety" + at;
    if (ra.kill_count != rb.kill_count || ra.save_count != rb.save_count) return "move list counts" + at;
    for (int i = 1; i <= ra.kill_count && i < kDolMoveCap; ++i)
      if (ra.kill_x[i] != rb.kill_x[i] || ra.kill_y[i] != rb.kill_y[i]) return "kill list" + at;
    for (int i = 1; i <= ra.save_count && i < kDolMoveCap; ++i)
      if (ra.save_x[i] != rb.save_x[i] || ra.save_y[i] != rb.save_y[i]) return "save list" + at;
  }
  if (!same(a.mal_pan, b.mal_pan)) return "mal_pan";
  if (!same(a.eye_value_black, b.eye_value_black)) return "eye_value_black";
  if (!same(a.eye_value_white, b.eye_value_white)) return "eye_value_white";
  if (!same(a.strong4_black, b.strong4_black) || !same(a.strong8_black, b.strong8_black)) return "strong black";
  if (!same(a.strong4_white, b.strong4_white) || !same(a.strong8_white, b.strong8_white)) return "strong white";
  if (!same(a.strong4_both, b.strong4_both) || !same(a.strong8_both, b.strong8_both)) return "strong both";
  if (!same(a.force_map, b.force_map)) return "force_map";
  if (!same(a.black_force_sum, b.black_force_sum) || !same(a.white_force_sum, b.white_force_sum)) return "force sums";
  for (int s = kSlotTrialReadOwn; s <= kSlotTrialReadAnswer; ++s)
    if (b.slot_played[s] != 0) return "slot " + std::to_string(s) + " still holds a stone";
  return "";
}

// Taking the three white stones (and saving black's two) is worth much; a distant
// move that leaves white the capture of black's two stones costs much, while the
// same distance one point aside, out of the white stone's reach, is near neutral.
TEST_F(TrialReads, CaptureGainsAndTheIgnoredCaptureLoses) {
  GoEngine& e = *work_;
  EXPECT_GT(trial_read_point_value(e, group(), 9, 9), 10.0f) << board_text(e);
  const float ignored = trial_read_point_value(e, group(), 10, 5);
  const float aside = trial_read_point_value(e, group(), 11, 5);
  EXPECT_LT(ignored, -10.0f) << "white's capture at (9,9) is read and goes unanswered";
  EXPECT_GT(aside, 0.0f);
}

// Every read puts back the board, the chain figures it changed, the eye values,
// the local planes of the trial stones, the group ids and the group count.
TEST_F(TrialReads, ReadingPutsBackWhatItChanged) {
  GoEngine& e = *work_;
  struct Case {
    int x, y;
    const char* what;
  };
  for (const Case& c : {Case{9, 9, "a capture"}, Case{10, 5, "the enemy captures after it"},
                        Case{6, 10, "a move beside own stones"}, Case{10, 11, "a move under the fight"},
                        Case{12, 8, "an atari on the white chain"}}) {
    const GoEngine& before = keep();
    trial_read_point_value(e, group(), c.x, c.y);
    EXPECT_EQ(restored_diff(before, e), "") << c.what << " at " << c.x << "," << c.y;
  }
}

// Only the legal empty points marked 1 are read; the mark is replaced by the value
// times the weight times 100, and the links stay those of the board.
TEST_F(TrialReads, MarkedPointsAreReplacedByTheirValue) {
  GoEngine& e = *work_;
  const float capture = trial_read_point_value(e, group(), 9, 9);
  const float ignored = trial_read_point_value(e, group(), 10, 5);
  MoveMap map = {};
  map[9][9] = 1;
  map[10][5] = 1;
  map[8][8] = 1;  // white's stone
  map[6][10] = 2;
  trial_read_marked_points(e, group(), map, 0.5f);
  EXPECT_EQ(map[9][9], static_cast<int>(capture * 0.5f * 100));
  EXPECT_EQ(map[10][5], static_cast<int>(ignored * 0.5f * 100));
  EXPECT_EQ(map[8][8], 1);
  EXPECT_EQ(map[6][10], 2);
  keep();
  GoEngine* fresh = kept_.get();
  build_dol_links(*fresh);
  fill_mal_connections(*fresh);
  for (int d = 1; d <= e.dolnumber; ++d)
    for (int j = 1; j <= e.dolnumber; ++j) ASSERT_EQ(dol_link_at(e, d, j), dol_link_at(*fresh, d, j)) << d << " " << j;
  for (int m = 1; m <= e.malnumber; ++m)
    for (int n = 1; n <= e.malnumber; ++n)
      ASSERT_EQ(e.mal_ptr(m)->mal_link[n], fresh->mal_ptr(m)->mal_link[n]) << m << " " << n;
}

// The rebuild from some chains puts every chain's group id and the group plane back.
TEST_F(TrialReads, GroupReevalPutsBackTheGroupIds) {
  GoEngine& e = *work_;
  int marks[kDolCap] = {};
  marks[e.dol_pan[7][8]] = 1;
  marks[e.dol_pan[8][8]] = 1;
  const GoEngine* before = &keep();
  trial_group_reeval(e, marks);
  e.malnumber = before->malnumber;
  for (int d = 1; d <= e.dolnumber; ++d) EXPECT_EQ(e.mal_dol[d], before->mal_dol[d]) << d;
  EXPECT_TRUE(same(e.mal_pan, before->mal_pan));
  for (int d = 1; d <= e.dolnumber; ++d) EXPECT_EQ(e.dol_stones[d], before->dol_stones[d]) << d;
}

// The whole engine compares equal to its copy after each reading: the chain and
// group links, the groups the rebuild opened and every figure they changed are put back.
TEST_F(TrialReads, EveryReadingLeavesTheEngineAsItFoundIt) {
  GoEngine& e = *work_;
  const int points[][2] = {{9, 9}, {10, 5}, {6, 10}, {12, 8}};
  for (const auto& p : points) {
    const GoEngine& before = keep();
    trial_read_point_value(e, group(), p[0], p[1]);
    EXPECT_EQ(engine_diff(before, e), "") << "reading " << p[0] << "," << p[1];
  }
  int marks[kDolCap] = {};
  marks[e.dol_pan[7][8]] = 1;
  marks[e.dol_pan[8][8]] = 1;
  const GoEngine& before = keep();
  trial_group_reeval(e, marks);
  EXPECT_EQ(engine_diff(before, e), "") << "group rebuild";
  MoveMap map = {};
  map[9][9] = 1;
  map[10][5] = 1;
  keep();
  trial_read_marked_points(e, group(), map, 0.5f);
  EXPECT_EQ(engine_diff(*kept_, e), "") << "marked points";
}

}  // namespace
}  // namespace tavik::test
