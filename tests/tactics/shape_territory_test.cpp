#include "tactics/shape_territory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tactics/reading.h"

namespace tavik::test {
namespace {

TEST(JipFt, CheapFormCombinesTheTrialMoveValues) {
  auto e = strong_position("X X O", at(5, 5));
  e->level = 2;
  e->cur_side = X;
  e->trial_move_value[5][5] = 10.0f;
  e->trial_move_value[6][5] = 4.0f;
  e->trial_move_value_opp[7][5] = 6.0f;  // a white stone counts minus the opponent's value
  struct Case {
    const char* name;
    At a, b, c;
    int colour;
    float want;
  };
  const Case cases[] = {
      // Three values of one sign: the largest plus half of each other.
      {"two black stones", at(5, 5), at(6, 5), at(1, 1), X, (10.0f + 4.0f / 2) * 2.0f * 0.7f},
      // Opposite signs add up.
      {"black and white", at(5, 5), at(7, 5), at(1, 1), X, (10.0f - 6.0f) * 2.0f * 0.7f},
      // For the opponent of the side to move the sign turns.
      {"asked for white", at(5, 5), at(6, 5), at(1, 1), O, -(10.0f + 2.0f) * 2.0f * 0.7f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(jip_ft(*e, c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, c.colour, 2.0f), c.want) << c.name;
  // Three positive values a1 >= a2 >= a3, in any order of the points.
  auto three = strong_position("X X X", at(5, 5));
  three->level = 1;
  three->cur_side = X;
  three->trial_move_value[5][5] = 8.0f;
  three->trial_move_value[6][5] = 6.0f;
  three->trial_move_value[7][5] = 2.0f;
  EXPECT_FLOAT_EQ(jip_ft(*three, 7, 5, 5, 5, 6, 5, X, 1.0f), (8.0f + 3.0f + 1.0f) * 0.7f);
  // A settled position takes the cheap form at any level.
  three->level = 5;
  three->result_certainty = 0.6f;
  EXPECT_FLOAT_EQ(jip_ft(*three, 7, 5, 5, 5, 6, 5, X, 1.0f), (8.0f + 3.0f + 1.0f) * 0.7f);
}

TEST(JipFt, DeepFormLendsScratchGroupsOfItsOwn) {
  // A black stone without a group: it is lent the black shape scratch group
  // for the call; every table it changed for the call is put back.
  auto e = strong_position(". X .\n. . O", at(9, 9));
  e->level = 3;
  e->cur_side = X;
  e->move_number = 20;
  const int b = chain_at(*e, 10, 9);
  auto before = copy_engine(*e);
  const float v = jip_ft(*e, 10, 9, 11, 10, 0, 0, X, 1.0f);
  // The influence measure leaves its figure behind.
  before->force_delta = e->force_delta;
  EXPECT_EQ(engine_diff(*before, *e,
                        DiffOptions{false, {"found_count", "found_list", "point_list", "mal_pool", "color_of_mal",
                                            "oriented_force", "respread_count", "respread_x", "respread_y"}}),
            "");
  EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(e->color_of_mal[kMalScratchShapeBlack], 1);
  EXPECT_EQ(e->color_of_mal[kMalScratchShapeWhite], -1);
  EXPECT_EQ(e->mal_ptr(kMalScratchShapeBlack)->mal_dols[1], b);
  // No force around the stone: the provisional safety is t = 0.1 alone, none of it from the stone.
  EXPECT_FLOAT_EQ(e->mal_ptr(kMalScratchShapeBlack)->saf, 0.1f);
  EXPECT_FLOAT_EQ(e->mal_ptr(kMalScratchShapeBlack)->p_saf, 0.0f);
  // Chain record 0 and the chain safety's scratch group are not written.
  EXPECT_EQ(e->dol_ptr(0)->mal_safety, 0.0f);
  EXPECT_EQ(e->color_of_mal[kMalScratch2], 0);
  EXPECT_EQ(e->mal_dol[b], 0);
}

}  // namespace
}  // namespace tavik::test
