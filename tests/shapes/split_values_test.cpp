// The cut entries and the valuation of a split.
#include "shapes/split_values.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::board_text;
using test::map_text;

// In the second column 22 gives 20 + 0.8 × 2 = 21.6 and 50 gives 20 + 0.8 × 30 = 44, but 60 gives
// 50.5 where that slope would give 52, so large values are squeezed harder. The first valuation
// still leaves 22 unchanged.
TEST(CutValues, CompressionOfBothValuations) {
  struct Case {
    float v, first, second;
  } cases[] = {{60.0f, 51.5f, 50.5f}, {22.0f, 22.0f, 21.6f}, {20.0f, 20.0f, 20.0f}, {50.0f, 44.8f, 44.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(compress_split_value(c.v), c.first) << c.v;
    EXPECT_FLOAT_EQ(compress_split_value2(c.v), c.second) << c.v;
  }
}

// Black to cut white (9,10) from (11,10) at (10,10), with black (10,11) beside the cut.
struct CutBoard {
  // The board owns its engine, so the position outlives cut_board and no other test can disturb
  // it.
  std::unique_ptr<GoEngine> e;
  ShapeWindow w;
  StrengthPlanes sp;
  int A, B, E;
};
CutBoard cut_board(const char* rows) {
  CutBoard b;
  b.e = test::new_position(rows, at(8, 8));
  GoEngine& e = *b.e;
  e.cur_side = 1;
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_status[d] = 4;
    e.dol_ptr(d)->safety = 0.6f;
    // Group ids equal chain ids, which puts A and B in different groups although they share a
    // colour.
    test::set_group(e, d, {d}, 0.4f);
    e.mal_ptr(d)->size = e.mal_ptr(d)->size_weight = 10.0f;
  }
  e.real_dolnumber = e.dolnumber;
  // Order matters here: stones, statuses and groups are in place before the maps, and the planes
  // are built before the window that is filled from them.
  make_strength_maps(e);
  build_strength_planes(e, 1, kStrengthW1, b.sp);
  fill_shape_window(e, b.sp, 10, 10, 1, kInitW1, b.w);
  b.A = e.dol_pan[9][10];
  b.B = e.dol_pan[11][10];
  b.E = e.dol_pan[10][11];
  return b;
}

// With the origin at (8,8), the middle of the diagram is the cut point (10,10).
constexpr const char* kCut = R"(
    . . . . .
    . . . . .
    . O . O .
    . . X . .
    . . . . .
)";

// The diagram is kCut without the black stone on (10,11); the white pair is still there to be cut.
TEST(CutValues, NoChainBesideTheCutWritesNothing) {
  CutBoard b = cut_board(R"(
    . . . . .
    . . . . .
    . O . O .
    . . . . .
    . . . . .
  )");
  MoveMap m = {};
  const CutPlanes p{b.w.own4, b.w.own8, b.w.enemy4, b.w.enemy8, b.w.own_class, b.w.enemy_class};
  // Cell (5,5) is the centre of the window, which was filled around (10,10), so a value would land
  // in m[10][10].
  window_cut_value_empty(*b.e, m, b.w, 5, 5, p, b.A, b.B, 1, 1.0f);
  EXPECT_EQ(m[10][10], 0);
}

// Black's own pair, cut apart by white's stones around (10,10): valued for
// black (E of the other colour), the chain in atari is never valued.
TEST(CutValues, AnEnemyCutOfAChainInAtariWritesNothing) {
  auto f = test::new_position(R"(
    . . . . .
    . O O . .
    O X . X .
    . O O . .
    . . . . .
  )", at(8, 8));
  for (int d = 1; d <= f->dolnumber; ++d) f->dol_status[d] = 4;
  make_strength_maps(*f);
  StrengthPlanes sp;
  build_strength_planes(*f, 1, kStrengthW1, sp);
  ShapeWindow w;
  fill_shape_window(*f, sp, 10, 10, 1, kInitW1, w);
  const int a = f->dol_pan[9][10];
  // White holds (8,10), (9,9) and (9,11), which leaves (10,10) as the chain's last liberty. The
  // assertion pins that premise before the entry is tried.
  ASSERT_EQ(f->dol_face[a], 1);
  const CutPlanes p{w.own4, w.own8, w.enemy4, w.enemy8, w.own_class, w.enemy_class};
  MoveMap m = {};
  window_cut_value(*f, m, w, 5, 5, p, a, f->dol_pan[11][10], 1, 1.0f);
  EXPECT_EQ(m[10][10], 0) << map_text(m);
  EXPECT_EQ(f->cut_followup_flag, 0) << "the entry stopped before the follow-up";
}

TEST(CutValues, AValueEqualToTheCellIsNotWritten) {
  CutBoard b = cut_board(kCut);
  GoEngine& e = *b.e;
  const CutPlanes p{b.w.own4, b.w.own8, b.w.enemy4, b.w.enemy8, b.w.own_class, b.w.enemy_class};
  MoveMap m = {};
  window_cut_value_empty(e, m, b.w, 5, 5, p, b.A, b.B, 1, 1.0f);
  const int v = m[10][10];
  // A zero here would make the comparisons below pass without testing anything, so the test stops.
  ASSERT_GT(v, 0) << map_text(m) << board_text(e);
  MoveMap again = {};
  again[10][10] = v;
  window_cut_value_empty(e, again, b.w, 5, 5, p, b.A, b.B, 1, 1.0f);
  EXPECT_EQ(again[10][10], v);
  MoveMap over = {};
  over[10][10] = v + 1;
  window_cut_value_empty(e, over, b.w, 5, 5, p, b.A, b.B, 1, 1.0f);
  EXPECT_EQ(over[10][10], v + 1);
  // All three calls run on one engine, so a chain value left behind by one could change the result
  // of the next.
  EXPECT_FLOAT_EQ(e.dol_value[b.A], 0.0f) << "the chain values are put back";
}

// Black's own cut pair against white (10,11) of 3 liberties: the follow-up
// cannot settle it, so its flag stays raised for the value recorded.
TEST(CutValues, AnUnsettledFollowUpKeepsItsFlag) {
  auto f = test::new_position(R"(
    . . . . .
    . . . . .
    . X . X .
    . . O . .
    . . . . .
  )", at(8, 8));
  for (int d = 1; d <= f->dolnumber; ++d) {
    f->dol_status[d] = 4;
    test::set_group(*f, d, {d}, 0.4f);
  }
  make_strength_maps(*f);
  StrengthPlanes sp;
  build_strength_planes(*f, 1, kStrengthW1, sp);
  ShapeWindow w;
  fill_shape_window(*f, sp, 10, 10, 1, kInitW1, w);
  // The enemy planes go first here, the reverse of the kCut tests, because the pair being cut is
  // black, the window's own colour.
  const CutPlanes p{w.enemy4, w.enemy8, w.own4, w.own8, w.enemy_class, w.own_class};
  MoveMap m = {};
  // Lowered just before the call, so a raised flag afterwards can only come from the entry itself.
  f->cut_followup_flag = 0;
  window_cut_value(*f, m, w, 5, 5, p, f->dol_pan[9][10], f->dol_pan[11][10], 1, 1.0f);
  EXPECT_EQ(f->cut_followup_flag, 1);
}

}  // namespace
}  // namespace tavik
