#include "tactics/quick_capture.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/slots.h"
#include "board/trial.h"

#include "reading.h"

namespace tavik::test {
namespace {

// Black's two-stone chain of 4 liberties, each extension cramped by white.
constexpr const char* kCramped = R"(
    . O O .
    O . . O
    O X X O
    O . . O
    . O O .
)";

TEST(TryEscapeAt, LineGateAndLibertyGain) {
  // A first-line liberty with one own neighbour is never an escape.
  GoEngine& edge = position("X", at(10, 2));
  const int d = chain_at(edge, 10, 2);
  EXPECT_FALSE(unchanged(edge, [&] { return try_escape_at(edge, 10, 1, 1, d, 0); }));
  // A lone stone extending to 6 liberties escapes at once.
  GoEngine& open = position("X", at(10, 10));
  EXPECT_TRUE(unchanged(open, [&] { return try_escape_at(open, 11, 10, 1, chain_at(open, 10, 10), 0); }));
  // An extension that gains no liberty never escapes.
  GoEngine& flat = position(R"(
      . O .
      O . .
      O X .
      . O .
  )", at(9, 8));
  const int f = chain_at(flat, 10, 10);
  ASSERT_EQ(flat.dol_face[f], 2);
  EXPECT_FALSE(unchanged(flat, [&] { return try_escape_at(flat, 10, 9, 1, f, 0); }));
  // An extension that loses liberties is no escape either, even where the
  // lenient mode takes 5 liberties as one.
  GoEngine& losing = position(R"(
      . . . O .
      . X X . O
      . . . O .
  )", at(9, 9));
  const int g = chain_at(losing, 10, 10);
  ASSERT_EQ(losing.dol_face[g], 6);
  EXPECT_FALSE(unchanged(losing, [&] { return try_escape_at(losing, 12, 10, 1, g, 1); }));
  // In mode 0, 5 liberties and one open route escape.
  GoEngine& five = position("O X", at(9, 10));
  EXPECT_TRUE(unchanged(five, [&] { return try_escape_at(five, 11, 10, 1, chain_at(five, 10, 10), 0); }));
}

TEST(TryExtendSecond, FirstLineAndSuicideNeverCount) {
  GoEngine& e = position("X", at(10, 2));
  EXPECT_FALSE(unchanged(e, [&] { return try_extend_second(e, 10, 1, 1, chain_at(e, 10, 2), 0); }));
  GoEngine& s = position(R"(
      . O .
      O . O
      O X O
      . O .
  )", at(9, 9));
  EXPECT_FALSE(unchanged(s, [&] { return try_extend_second(s, 10, 10, 1, chain_at(s, 10, 11), 1); }));
  GoEngine& open = position("X", at(10, 10));
  EXPECT_TRUE(unchanged(open, [&] { return try_extend_second(open, 11, 10, 1, chain_at(open, 10, 10), 0); }));
}

TEST(TwoLibertyEscape, EscapesWhicheverLibertyTheEnemyTakes) {
  GoEngine& open = position(R"(
      . . .
      O X .
      . O .
  )", at(9, 9));
  EXPECT_TRUE(unchanged(open, [&] { return two_liberty_escape(open, chain_at(open, 10, 10), 10, 9, 11, 10); }));
  GoEngine& eyes = position(R"(
      . O . .
      O . O .
      O X . O
      . O O .
  )", at(9, 8));
  EXPECT_FALSE(unchanged(eyes, [&] { return two_liberty_escape(eyes, chain_at(eyes, 10, 10), 10, 9, 11, 10); }));
}

TEST(SetDolCaptureStatus, FourLibertiesAreReadOnlyWithTheEnemyToMove) {
  GoEngine& e = position(kCramped, at(9, 8));
  const int d = chain_at(e, 10, 10);
  ASSERT_EQ(e.dol_face[d], 4);
  e.dol_status[d] = 4;
  e.cur_side = 1;
  set_dol_capture_status(e, d);
  EXPECT_EQ(e.dol_status[d], 2);
  e.cur_side = -1;
  auto before = copy_engine(e);
  set_dol_capture_status(e, d);
  EXPECT_EQ(e.dol_status[d], 1) << board_text(e);
  e.dol_status[d] = 2;
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(SetDolCaptureStatus, LostChainsAndEscapes) {
  GoEngine& dead = position(R"(
      . O . .
      O . O .
      O X . O
      . O O .
  )", at(9, 8));
  unchanged_but(dead, {"dol_status", "dol_danger"}, [&] {
    set_dol_capture_status(dead, chain_at(dead, 10, 10));
    return 0;
  });
  EXPECT_EQ(dead.dol_status[chain_at(dead, 10, 10)], 0);
  GoEngine& open = position("O X", at(9, 10));
  open.cur_side = -1;
  unchanged_but(open, {"dol_status", "dol_danger"}, [&] {
    set_dol_capture_status(open, chain_at(open, 10, 10));
    return 0;
  });
  EXPECT_EQ(open.dol_status[chain_at(open, 10, 10)], 2);
}

TEST(SetAllDolDangerFlags, MarksEveryChain) {
  GoEngine& e = position(kCramped, at(9, 8));
  place(e, R"(
      . X .
      X O .
      . X .
  )", at(3, 2));
  // White (4,3) has one liberty; the black corner stones have several.
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 10;
  const int cramped = chain_at(e, 10, 10), target = chain_at(e, 9, 10), atari = chain_at(e, 4, 3);
  const int far = chain_at(e, 3, 3);
  ASSERT_EQ(e.dol_face[atari], 1);
  e.dol_weight[far] = 0;
  auto before = copy_engine(e);
  set_all_dol_danger_flags(e, target);
  EXPECT_EQ(e.dol_danger[target], 2);
  EXPECT_EQ(e.dol_danger[cramped], 2);
  EXPECT_EQ(e.dol_danger[atari], 2);
  EXPECT_EQ(e.dol_danger[chain_at(e, 10, 8)], 1);  // 5 or more liberties
  EXPECT_EQ(e.dol_danger[far], 1);                 // weight below 1
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_danger[d] = 0;
  EXPECT_EQ(engine_diff(*before, e), "");
}

// The danger pass reads the escape points once per board and chain: passes
// for one target after another on one board, and on the board of each trial
// stone around the chains after passes on the board without it, mark every
// chain as a pass that keeps nothing from before does.
TEST(SetAllDolDangerFlags, KeptEscapePointsMatchFreshReads) {
  GoEngine& e = position(kCramped, at(9, 8));
  place(e, R"(
      . X . . .
      X O . O .
      . X O X .
      . . X . .
  )", at(3, 2));
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 10;
  std::vector<int> targets;
  for (int t = 1; t <= e.dolnumber; ++t)
    if (e.dol_stones[t] > 0) targets.push_back(t);
  ASSERT_GE(targets.size(), 6u);
  // The danger flags of every chain after the pass for each target.
  auto passes = [&](bool fresh) {
    std::vector<std::vector<int>> all;
    for (int t : targets) {
      if (fresh) e.escape_memo = {};
      set_all_dol_danger_flags(e, t);
      all.emplace_back(e.dol_danger + 1, e.dol_danger + e.dolnumber + 1);
    }
    return all;
  };
  const auto root = passes(true);
  EXPECT_EQ(passes(false), root);
  EXPECT_EQ(passes(false), root);
  int boards = 0;
  for (int x = 2; x <= 14; ++x)
    for (int y = 1; y <= 14; ++y)
      for (int colour : {X, O}) {
        passes(false);
        if (e.pan[x][y] != 0 || !fmake_do(e, x, y, 1, colour, kSlotTrial)) continue;
        ++boards;
        const auto kept = passes(false);
        EXPECT_EQ(kept, passes(true)) << x << "," << y << " colour " << colour << "\n" << board_text(e);
        recover(e, x, y, kSlotTrial);
      }
  EXPECT_GE(boards, 100);
  EXPECT_EQ(passes(false), root);
}
}  // namespace
}  // namespace tavik::test
