// The factors of the cut valuations.
#include "shapes/cut_factors.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::position;
using test::set_group;

// Black A (5,5) and B (15,15), white E (3,17) far from the cut point (10,10);
// black F (11,11) diagonal to it.
struct Far {
  // Borrowed from position(), not owned.
  GoEngine& e;
  // Chain numbers, not points; they index the engine's chain tables.
  int A, B, E, F;
};
Far far_chains() {
  GoEngine& e = position(".", at(1, 1));
  test::play_stone(e, 1, 5, 5);
  test::play_stone(e, -1, 3, 17);
  test::play_stone(e, 1, 15, 15);
  test::play_stone(e, -1, 3, 15);
  test::play_stone(e, 1, 11, 11);
  // The chain numbers are read only after the last stone is down, so they describe the finished
  // board.
  return {e, e.dol_pan[5][5], e.dol_pan[15][15], e.dol_pan[3][17], e.dol_pan[11][11]};
}

TEST(CutShapeFactor, GatesAndTheStepsOfTheFactor) {
  Far f = far_chains();
  GoEngine& e = f.e;
  EXPECT_FLOAT_EQ(cut_shape_factor(e, 5, 5, 1, f.E, f.A, f.B), 0.0f) << "the cut point holds A";
  EXPECT_FLOAT_EQ(cut_shape_factor(e, 10, 10, 1, f.E, f.A, f.A), 1.0f) << "A = B";
  EXPECT_FLOAT_EQ(cut_shape_factor(e, 10, 10, 1, f.E, f.A, f.B), 1.0f) << "nothing around: a full cut";
  // For the other colour a factor f becomes 0.7 + 0.46 x (f - 0.35): the full cut gives 0.999
  // here, and the 0.5 further down gives 0.769.
  EXPECT_FLOAT_EQ(cut_shape_factor(e, 10, 10, -1, f.E, f.A, f.B), 0.7f + 0.46f * (1.0f - 0.35f));
  // F firmly linked to A (2) and to B (1): best 2 gives 0.5, for E's colour 0.769.
  set_dol_link_at(e, f.A, f.F, 0.97f);
  // Only the direction from A and B towards F is set, and that is enough for the factor to see the
  // links.
  set_dol_link_at(e, f.B, f.F, 0.93f);
  EXPECT_FLOAT_EQ(cut_shape_factor(e, 10, 10, 1, f.E, f.A, f.B), 0.5f);
  EXPECT_NEAR(cut_shape_factor(e, 10, 10, -1, f.E, f.A, f.B), 0.769f, 1e-6f);
  EXPECT_FLOAT_EQ(cut_shape_factor2(e, 10, 10, f.E, f.A, f.B), 1.0f) << "the look-ahead form reads no links";
  // The mark outranks the links: they are still set and gave 0.5 a moment ago, but a chain already
  // marked as cutting counts in full.
  e.dol_ptr(f.E)->cut_mark = 1;
  EXPECT_FLOAT_EQ(cut_shape_factor(e, 10, 10, 1, f.E, f.A, f.B), 1.0f) << "a marked cut";
}

TEST(CutShapeFactor, ShapeCountAtTheCutPoint) {
  struct Case {
    const char* rows;  // around (10,10), origin (9,9)
    // In these boards each black stone beside the centre adds 1 and each white one takes 1 away,
    // so three black neighbours give 3 and two white ones -2. The factor falls on both sides of 0,
    // but faster for black stones.
    int count;
    float want;
  } cases[] = {
      {". . .\n. . .\n. . .", 0, 1.0f},
      {". X .\nX . X\n. . .", 3, 0.0f},
      {". X .\n. . .\n. . .", 1, 0.75f},
      {". O .\n. . .\n. . .", -1, 0.8f},
      {". O .\nO . .\n. . .", -2, 0.55f},
  };
  for (const Case& c : cases) {
    auto e = test::new_position(c.rows, at(9, 9));
    // The three chains stand far from the centre, so the factor comes from the nine points of the
    // diagram alone.
    test::play_stone(*e, 1, 3, 3);
    test::play_stone(*e, -1, 17, 17);
    test::play_stone(*e, 1, 3, 17);
    const int A = e->dol_pan[3][3], B = e->dol_pan[3][17], E = e->dol_pan[17][17];
    EXPECT_EQ(shape_count(*e, 10, 10, 1, -1), c.count) << c.rows;
    EXPECT_FLOAT_EQ(cut_shape_factor(*e, 10, 10, 1, E, A, B), c.want) << c.rows;
  }
}

TEST(CutFactors, FarSidePressureVanishesForLargeGroups) {
  // Cut (10,10) seen from (8,10): the far point Q is (14,10), where black stands.
  GoEngine& e = position("X X", at(14, 10));
  test::play_stone(e, -1, 10, 5);
  const int E = e.dol_pan[10][5];
  set_group(e, 1, {E}, 0.5f);
  e.mal_ptr(1)->p_size = 0.0f;
  EXPECT_FLOAT_EQ(far_side_pressure(e, 10, 10, 8, 10, E, 1), 1.0f) << "e = 3 + 2 + 3 > 6";
  // Eleven stones at 3 each make the 33 while p_size is 0.
  e.mal_stones[1] = 11;  // z = 33 > 30
  EXPECT_FLOAT_EQ(far_side_pressure(e, 10, 10, 8, 10, E, 1), 0.0f);
  // Back to one stone, so that the next 0 can come only from the far point. It lies twice the step
  // beyond the cut: from (4,10) through (2,10) that is x = 2 - 4 = -2.
  e.mal_stones[1] = 1;
  EXPECT_FLOAT_EQ(far_side_pressure(e, 2, 10, 4, 10, E, 1), 0.0f) << "the far point lies off the board";
}

TEST(CutFactors, RoomOfAChainWhoseOnlyLibertyIsTheCut) {
  // Black (10,1) keeps one liberty, (11,1): the cut point.
  GoEngine& f = position(R"(
      O X .
      . O .
  )", at(9, 1));
  const int D = f.dol_pan[10][1];
  // Guards the setup: white on (9,1) and (10,2) leaves (11,1) as the single liberty.
  ASSERT_EQ(f.dol_face[D], 1);
  set_group(f, 1, {D}, 0.3f);
  // The two sizes differ so that the result tells them apart: 8 is the size_weight, not the
  // p_size.
  f.mal_ptr(1)->size_weight = 8.0f;
  f.mal_ptr(1)->p_size = 2.0f;
  EXPECT_FLOAT_EQ(split_room(f, 11, 1, D, 1), 8.0f);
  // Group 5 was never set up, so the sizes of D's real group play no part and a fixed 15 comes
  // back.
  EXPECT_FLOAT_EQ(split_room(f, 11, 1, D, 5), 15.0f) << "not a group of the analysis";
}

TEST(CutFactors, WeakGroupBonusNeverExceedsTheValueGiven) {
  GoEngine& e = position(R"(
      X . X
  )", at(9, 10));
  set_group(e, 1, {e.dol_pan[9][10]}, 0.8f);
  // Group 2 is the weak one beside the point; its safety of 0 and weight of 30 make a bonus of 30
  // x 0.4 = 12. A given value of 1000 leaves that alone, one of 5 cuts it to 5, and the other
  // colour gets 0.7 x 12 = 8.4.
  set_group(e, 2, {e.dol_pan[11][10]}, 0.0f);
  e.mal_ptr(2)->size_weight = 30.0f;
  e.mal_ptr(1)->mal_link[2] = 0.1f;
  const float full = weak_group_bonus(e, 10, 10, 1, 1, 1000.0f, 1.0f);
  EXPECT_FLOAT_EQ(full, 1.0f * 30.0f * 0.4f) << "t = 1 at safety 0";
  EXPECT_FLOAT_EQ(weak_group_bonus(e, 10, 10, 1, 1, 5.0f, 1.0f), 5.0f);
  EXPECT_FLOAT_EQ(weak_group_bonus(e, 10, 10, 1, -1, 1000.0f, 1.0f), 0.7f * full);
}

TEST(CutFactors, CutWeightTakesTheGroupOfTheStoneOn34) {
  // Window at (10,10), orientation 1: cell 45 (9,10) white, 34 (8,9) black, 35 (8,10) empty.
  GoEngine& e = position(R"(
      X . .
      . O .
  )", at(8, 9));
  set_group(e, 1, {e.dol_pan[8][9]}, 1.0f);
  e.mal_ptr(1)->size = 20.0f;
  // Made after the group's safety and size are set, and before the planes and the window that are
  // built next.
  make_strength_maps(e);
  StrengthPlanes sp;
  build_strength_planes(e, 1, kStrengthW2, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, 10, 10, 1, kInitW2, w);
  ASSERT_EQ(w.pan[34], 1);
  ASSERT_EQ(w.pan[45], -1);
  EXPECT_FLOAT_EQ(cut_weight2(e, w, 1), 0.5f) << "1 - 0.5 for a large safe group";
  // The window stays as it was; the weight finds the group through mal_dol at the time of the
  // call, so clearing that entry is enough.
  e.mal_dol[e.dol_pan[8][9]] = 0;
  EXPECT_FLOAT_EQ(cut_weight2(e, w, 1), 0.6f) << "no group";
}

TEST(CutFactors, AlternativeConnectionOfLinkedChains) {
  Far f = far_chains();
  set_group(f.e, 1, {f.A}, 0.5f);
  set_group(f.e, 2, {f.B}, 0.5f);
  EXPECT_FLOAT_EQ(alternative_connection(f.e, 10, 10, 10, 11, f.E, f.A, f.B, 1, 2), 0.0f);
  set_dol_link_at(f.e, f.A, f.B, 0.95f);
  EXPECT_FLOAT_EQ(alternative_connection(f.e, 10, 10, 10, 11, f.E, f.A, f.B, 1, 2), 1.0f);
  // The strong link from A to B is still set, so the 0 comes from the point alone.
  EXPECT_FLOAT_EQ(alternative_connection(f.e, 10, 2, 10, 3, f.E, f.A, f.B, 1, 2), 0.0f) << "Q off the board";
}

}  // namespace
}  // namespace tavik
