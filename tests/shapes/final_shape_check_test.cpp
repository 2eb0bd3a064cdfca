// The final shape check over a candidate list: which candidates it looks at,
// how the factors are reset and applied, the moves it makes on the urgent
// path and in the final selection, and the points it refuses to move to.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "choice/final_select.h"
#include "final_fixture.h"

namespace tavik {
namespace {

using test::at;

// The knight's move between two lone own stones, which the check moves to (1, -1).
constexpr const char* kKnightsMove = R"(
    . C . .
    . . . .
    . X . X
)";

// A two-liberty own stone between enemy stones: the factor is capped at 0.75.
constexpr const char* kShortStone = R"(
    . . . O O
    . . C X O
    . . O . .
)";

// A knight's move from a lone stone touching an enemy stone, backed by a second own stone: factor 0.6.
constexpr const char* kBackedKnight = R"(
    . . X
    . . .
    . O X
    . . .
    . C .
)";

// Runs the check on one candidate of the value at (x,y); the list is 1-based.
struct OneCandidate {
  int xs[20] = {};
  int ys[20] = {};
  int values[20] = {};
};
OneCandidate check_one(GoEngine& e, int x, int y, int value, MoveMap mal_life) {
  OneCandidate c;
  c.xs[1] = x;
  c.ys[1] = y;
  c.values[1] = value;
  e.candidate_count = 1;
  final_shape_check(e, 1, mal_life, c.xs, c.ys, c.values);
  return c;
}

TEST(FinalShapeCheck, AnEmptyListOnlyResetsTheFactors) {
  test::FinalPosition p = test::final_position(kShortStone, at(10, 10));
  GoEngine& e = *p.e;
  for (float& w : e.final_shape_weight) w = 0.3f;
  int xs[20] = {}, ys[20] = {}, values[20] = {};
  e.candidate_count = 0;
  MoveMap mal_life = {};
  final_shape_check(e, 1, mal_life, xs, ys, values);
  for (int k = 1; k <= kFinalShapeFactors; ++k) EXPECT_EQ(e.final_shape_weight[k], 1.0f) << k;
  EXPECT_EQ(e.final_shape_weight[0], 0.3f) << "entry 0 belongs to the move safety";
}

TEST(FinalShapeCheck, FactorsAreAppliedTruncatedTowardZero) {
  MoveMap mal_life = {};
  test::FinalPosition p = test::final_position(kShortStone, at(10, 10));
  EXPECT_EQ(check_one(*p.e, p.cx, p.cy, 999, mal_life).values[1], 749);  // 999 x 0.75
  EXPECT_EQ(p.e->final_shape_weight[1], 0.75f);
  p = test::final_position(kBackedKnight, at(10, 12));
  EXPECT_EQ(check_one(*p.e, p.cx, p.cy, -300, mal_life).values[1], -180);  // -300 x 0.6
  EXPECT_EQ(p.e->final_shape_weight[1], 0.6f);
}

TEST(FinalShapeCheck, CandidatesCarriedByGroupLifeOrMarkedSixAreLeftAlone) {
  struct Case {
    int mal_life;
    int point_mark;
    bool examined;
  };
  // 0.65 x 2000 = 1300: a group-life value above it carries the candidate.
  for (const Case c : {Case{1301, 0, false}, Case{1300, 0, true}, Case{0, 6, false}, Case{0, 5, true}}) {
    test::FinalPosition p = test::final_position(kShortStone, at(10, 10));
    MoveMap mal_life = {};
    mal_life[p.cx][p.cy] = c.mal_life;
    p.e->point_mark[p.cx][p.cy] = c.point_mark;
    const OneCandidate r = check_one(*p.e, p.cx, p.cy, 2000, mal_life);
    EXPECT_EQ(r.values[1], c.examined ? 1500 : 2000) << c.mal_life << " " << c.point_mark;
    EXPECT_EQ(p.e->final_shape_weight[1], c.examined ? 0.75f : 1.0f);
  }
}

TEST(FinalShapeCheck, AMovedCandidateIsThePointTheListHolds) {
  // The urgent path: one candidate worth 3000; the move stands in the first entry.
  test::FinalPosition p = test::final_position(kKnightsMove, at(10, 10));
  MoveMap mal_life = {};
  const OneCandidate r = check_one(*p.e, p.cx, p.cy, 3000, mal_life);
  EXPECT_EQ(r.xs[1], 11);
  EXPECT_EQ(r.ys[1], 9);
  EXPECT_EQ(r.values[1], 3000);
}

TEST(FinalShapeCheck, ACandidateMovesOnlyToAPointTheBoardTakes) {
  // Around C: (1, 0) is a ko black may not retake at once, (-2, 0) a
  // suicide, (0, 1) occupied; (0, -1) is open.
  test::FinalPosition p = test::final_position(R"(
      . O . . . X .
      O . O C . O X
      . O . X . X .
  )", at(10, 10));
  GoEngine& e = *p.e;
  e.pe_dol[e.move_number] = p.chain(2, 0);
  const ShapeWindow w = test::first_window(e, p.cx, p.cy);
  int xs[20] = {0, p.cx}, ys[20] = {0, p.cy}, values[20] = {0, 1000};
  const FinalCells f{{e, w, 1}, xs, ys, values, 1};
  for (const auto& [a, b] : {std::pair{1, 0}, std::pair{-2, 0}, std::pair{0, 1}}) {
    f.move_to(a, b);
    EXPECT_EQ(xs[1], p.cx) << a << "," << b;
    EXPECT_EQ(ys[1], p.cy) << a << "," << b;
  }
  f.move_to(0, -1);
  EXPECT_EQ(xs[1], 10);
  EXPECT_EQ(ys[1], 9);
}

TEST(FinalShapeCheck, AListLongerThanItsSlotsIsReadOnlyAsFarAsItGoes) {
  test::FinalPosition p = test::final_position(kShortStone, at(10, 10));
  GoEngine& e = *p.e;
  struct Lists {
    int xs[20], ys[20], values[20];
    int beyond[40];
  } l = {};
  for (int k = 1; k < 20; ++k) {
    l.xs[k] = p.cx;
    l.ys[k] = p.cy;
    l.values[k] = 1000;
  }
  e.candidate_count = 40;
  MoveMap mal_life = {};
  final_shape_check(e, 1, mal_life, l.xs, l.ys, l.values);
  EXPECT_EQ(l.values[19], 750);
  for (int v : l.beyond) EXPECT_EQ(v, 0);
}

TEST(FinalShapeCheck, TheFinalSelectionMovesItsCandidate) {
  test::FinalPosition p = test::final_position(kKnightsMove, at(10, 10));
  GoEngine& e = *p.e;
  e.level = 1;
  e.move_number = 40;
  static MoveMap maps[15];
  for (MoveMap& m : maps) std::memset(m, 0, sizeof m);
  maps[4][p.cx][p.cy] = 2000;  // territory value of the candidate
  int vals[20] = {0, 2000}, xs[20] = {0, p.cx}, ys[20] = {0, p.cy};
  e.candidate_count = 1;
  final_select(e, vals, xs, ys, maps[0], maps[1], maps[2], maps[3], maps[4], maps[5], maps[6], maps[7], maps[8],
               maps[9], maps[10], maps[11], maps[12], maps[13], maps[14]);
  EXPECT_EQ(xs[1], 11) << test::board_text(e);
  EXPECT_EQ(ys[1], 9);
}

}  // namespace
}  // namespace tavik
