// Short exchanges read in a shape window.
#include "shapes/window_trials.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::position;

ShapeWindow window_at(GoEngine& e, int x0, int y0) {
  make_strength_maps(e);
  StrengthPlanes sp;
  build_strength_planes(e, 1, kStrengthEdge, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, x0, y0, 1, kInitW1, w);
  return w;
}

// Cells under orientation 1 at centre (10,10): cell 10r + c is (r + 5, c + 5).
TEST(AnswerCaptureTest, AnIllegalAnswerIsNoCaptureEvenWhenP3IsEmpty) {
  // (10,11) is suicide for white once black stands on (10,12): the answer cell 56.
  GoEngine& e = position(R"(
      . X .
      X . X
      . . .
  )", at(9, 10));
  const ShapeWindow w = window_at(e, 10, 10);
  const auto before = test::copy_engine(e);
  // Black plays cell 57 (10,12), white's answer at 56 (10,11) is suicide; p3 is cell 55 (empty).
  EXPECT_FALSE(answer_capture_test(e, w, 5, 7, 5, 6, 5, 5, 1));
  EXPECT_EQ(test::engine_diff(*before, e), "");
}

TEST(AnswerCaptureTest, CapturesWhatTheAnswerCannotSave) {
  // Black ataris white (10,10) from cell 54 (10,9); white's extension to cell
  // 65 (11,10) still dies against black (12,10) and (11,8).
  GoEngine& e = position(R"(
      . . X .
      . . . .
      X O . X
      . X . .
  )", at(9, 8));
  const ShapeWindow w = window_at(e, 10, 10);
  const auto before = test::copy_engine(e);
  EXPECT_TRUE(answer_capture_test(e, w, 5, 4, 6, 5, 5, 5, 1));
  EXPECT_EQ(test::engine_diff(*before, e), "") << "every trial stone is taken back";
  EXPECT_FALSE(answer_capture_test(e, w, 5, 5, 6, 5, 5, 5, 1)) << "p1 occupied";
  GoEngine& open = position(R"(
      . . . .
      . . . .
      X O . .
      . X . .
  )", at(9, 8));
  const ShapeWindow w2 = window_at(open, 10, 10);
  EXPECT_FALSE(answer_capture_test(open, w2, 5, 4, 6, 5, 5, 5, 1));
}

TEST(TrialPairEscape, OffBoardOrOccupiedPointsGiveZero) {
  GoEngine& e = position("O", at(1, 1));
  const ShapeWindow w = window_at(e, 1, 1);
  EXPECT_FLOAT_EQ(trial_pair_escape_value(e, w, 5, 6, 6, 5, 4, 5, 1), 0.0f) << "cell 45 lies off the board";
  EXPECT_FLOAT_EQ(trial_pair_escape_value(e, w, 5, 5, 6, 5, 5, 6, 1), 0.0f) << "cell 55 is occupied";
}

}  // namespace
}  // namespace tavik
