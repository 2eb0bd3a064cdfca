// The contact measures of a point: contact danger by the safety difference,
// the late-game weights of a trial stone's gains, and the contact shape factor
// with its near lists.
#include "choice/contact_factors.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

TEST(ContactDanger, FallsWithTheSafetyDifference) {
  struct Case {
    float enemy;
    double want;
  } cases[] = {{0.6f, 1.0}, {0.65f, 0.5}, {0.55f, 0.5}, {0.7f, 0.0}, {0.95f, 0.0}};
  for (const Case& c : cases) {
    GoEngine& e = position(R"(
        . . .
        . X O
        . . .
    )", at(9, 9));
    e.dol_ptr(chain_at(e, 10, 10))->safety = 0.6f;
    e.dol_ptr(chain_at(e, 11, 10))->safety = c.enemy;
    EXPECT_NEAR(contact_danger(e, 10, 10), c.want, 1e-5) << c.enemy;
  }
}

TEST(ContactDanger, DiagonalContactKeepsAFifthAndDistantContactLess) {
  GoEngine& e = position(R"(
      . . . . .
      . X . . .
      . . O . .
      . . . . .
      . . . . X
  )", at(8, 8));
  e.dol_ptr(chain_at(e, 9, 9))->safety = 0.2f;
  e.dol_ptr(chain_at(e, 10, 10))->safety = 0.9f;
  e.dol_ptr(chain_at(e, 12, 12))->safety = 0.9f;
  EXPECT_NEAR(contact_danger(e, 9, 9), 0.2, 1e-6) << "diagonal contact, unequal safety";
  EXPECT_NEAR(contact_danger(e, 10, 10), 0.8 * 0.0 + 0.2, 1e-6);
  EXPECT_NEAR(contact_danger(e, 12, 12), 0.0, 1e-6) << "nothing within a jump";
}

TEST(LateGameGainWeight, EdgeAndLateInnerPoints) {
  GoEngine& e = position("X", at(3, 3));
  e.cur_side = -1;
  float out = -1.0f;
  float scratch[kDolCap] = {};
  // An edge point after move 229 gives nothing, whatever the gains.
  e.move_number = 230;
  e.late_weights[0] = 8.0f;
  e.late_weights[1] = 9.0f;
  late_game_gain_weight(e, 1, 10, 1.0f, 0.0f, scratch, &out);
  EXPECT_EQ(out, 0.0f);
  // Move 235, an inner point with small gains and no weak own group near.
  e.move_number = 235;
  e.late_weights[0] = 1.0f;
  e.late_weights[1] = 2.0f;
  late_game_gain_weight(e, 10, 10, 1.0f, 0.0f, scratch, &out);
  const double w = (270 - 235) * 0.014;
  EXPECT_NEAR(w, 0.49, 1e-12);
  EXPECT_NEAR(e.late_weights[0], 1.0 * w * 0.55, 1e-6);
  EXPECT_NEAR(e.late_weights[1], 2.0 * w * 0.65, 1e-6);
  EXPECT_NEAR(out, e.late_weights[0] + e.late_weights[1], 1e-6);
}

TEST(LateGameGainWeight, LargeGainsReadTheBoardAndLeaveIt) {
  GoEngine& e = position(R"(
      . X .
      O . .
      . . .
  )", at(9, 9));
  e.cur_side = 1;
  e.move_number = 100;
  e.late_weights[0] = 3.0f;
  e.late_weights[1] = 2.0f;
  float scratch[kDolCap] = {};
  float out = 0.0f;
  const auto before = copy_engine(e);
  late_game_gain_weight(e, 10, 10, 1.0f, 0.5f, scratch, &out);
  EXPECT_EQ(engine_diff(*before, e, DiffOptions{false, {"late_weights"}}), "");
  EXPECT_GT(out, 0.0f);
}

// The contact shape factor of black at the centre point of each diagram.
TEST(ContactShapeFactor, DecisionRows) {
  struct Case {
    const char* what;
    const char* diagram;
    double want;
  } cases[] = {
      {"two own and two enemy orthogonal stones", R"(
          . O .
          X . X
          . O .
      )", 3.0},
      {"three enemy stones and no own stone around", R"(
          . O .
          O . O
          . . .
      )", 0.0},
      {"one own stone, three enemy stones", R"(
          . O .
          O . O
          . X .
      )", 1.5},
      {"one own diagonal stone, two enemy stones in atari reach", R"(
          . O X
          O . .
          . . .
      )", 0.4},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, at(9, 9));
    make_strength_maps(e);
    e.cur_side = 1;
    EXPECT_NEAR(contact_shape_factor(e, 10, 10), c.want, 1e-6) << c.what << "\n" << board_text(e);
  }
}

// More own stones on the diagonals than chains found around the point: the
// near list keeps only the chains this call found, not the entries a query
// left in the found set before.
TEST(ContactShapeFactor, NearListTakesNoLeftoverEntries) {
  GoEngine& e = position(R"(
      X X X
      X . O
      X . .
  )", at(9, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  const int enemy = chain_at(e, 11, 10);
  e.found_list[2] = enemy;
  e.found_list[3] = enemy;
  EXPECT_NEAR(contact_shape_factor(e, 10, 10), 0.2, 1e-6) << "one own chain: the lone-chain row";
}

TEST(HaneContactTest, NeighbourWithAnEnemyStoneBesideIt) {
  GoEngine& e = position(R"(
      . . O
      . . X
      . . .
  )", at(9, 9));
  EXPECT_TRUE(hane_contact_test(e, 10, 10, 1));
  EXPECT_FALSE(hane_contact_test(e, 10, 10, -1)) << "no white neighbour";
  EXPECT_FALSE(hane_contact_test(e, 10, 11, 1));
}

}  // namespace
}  // namespace tavik::test
