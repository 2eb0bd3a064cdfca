// The strength factors by which a stone's spread enters the force sums.
#include <gtest/gtest.h>

#include <memory>

#include "links/chain_worth.h"
#include "links/liberty_safety.h"
#include "shapes/group_lookups.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

struct StrengthFactorTest : ::testing::Test {
  std::unique_ptr<GoEngine> owner = std::make_unique<GoEngine>();
  GoEngine& e = *owner;

  // A black stone on (10,10) of chain 1 with the given liberties and safety.
  void stone(int libs, float safety) {
    e.pan[10][10] = 1;
    e.dol_pan[10][10] = 1;
    e.dol_stones[1] = 1;
    e.dol_face[1] = libs;
    e.dol_ptr(1)->safety = safety;
  }
};

TEST_F(StrengthFactorTest, ChainFactorBySafety) {
  const struct {
    int libs;
    float safety;
    double want;
  } cases[] = {
      {2, 0.96f, 1.1},    // two liberties: 0.96 counts as 0.87
      {3, 0.96f, 1.32},   //
      {3, 0.7f, 0.56},    // the factor steps at 0.7 ...
      {3, 0.71f, 0.63},   // ... from 0.56 to 0.6
      {3, 0.85f, 1.05},   // continuous at 0.85
      {3, 0.95f, 1.3},    // and at 0.95
      {3, 1.0f, 1.4},
      {1, 0.5f, 0.4},
      {3, 0.0f, 0.0},     // no recorded safety: the stone adds nothing
  };
  for (const auto& c : cases) {
    stone(c.libs, c.safety);
    EXPECT_NEAR(stone_strength_factor(e, 10, 10), c.want, 1e-5)
        << c.libs << " liberties, safety " << c.safety;
  }
}

TEST_F(StrengthFactorTest, GroupFactorOfATrustedGroup) {
  const struct {
    float safety, saf;
    double want;
  } cases[] = {
      {1.0f, 1.0f, 1.51},               // h = 1.3, r = 1.82 compressed to 1.51
      {1.0f, 0.5f, 1.2 + (1.26 - 1.2) / 2},  // h = 0.9
      {0.5f, 0.1f, 0.35 * 0.4},         // h = (0.1 - 0.04) x 2.5 + 0.2
      {0.5f, 0.02f, 0.1 * 0.4},         // h = 5 g
  };
  for (const auto& c : cases) {
    stone(3, c.safety);
    e.mal_pan[10][10] = 4;
    e.real_malnumber = 5;
    e.mal_ptr(4)->saf = c.saf;
    EXPECT_NEAR(group_strength_factor(e, 10, 10), c.want, 1e-5)
        << "safety " << c.safety << ", group saf " << c.saf;
  }
}

TEST(GroupFactor, WithoutATrustedGroup) {
  // A black stone of safety 1 (chain factor 1.4) at (10,10); a black stone at
  // (10,12) whose group may be trusted.
  const struct {
    int move;
    int near_stones;  // stones of the group at (10,12); 0: no group there
    float near_saf;
    float own_sum;  // black's force sum at the stone's point
    double want;
  } cases[] = {
      {100, 0, 0.0f, 0.05f, 0.7 * 1.4},   // g = 0.1 + 4 x 0.05
      {155, 0, 0.0f, 0.05f, 0.65 * 1.4},  // halfway from 0.1 toward 0
      {200, 0, 0.0f, 0.05f, 0.6 * 1.4},   // after move 180 the neighbours' 0 stays
      {100, 1, 0.1f, 0.0f, 0.65 * 1.4},   // a trusted neighbour: 5 x 0.1 x 0.3 + 0.1
      {100, 6, 0.6f, 0.0f, 1.2 + (1.06 * 1.4 - 1.2) / 2},  // 0.6 x 0.1 + 0.6
  };
  for (const auto& c : cases) {
    GoEngine& e = test::position("X\n.\nX", test::at(10, 10));
    e.move_number = c.move;
    e.dol_ptr(e.dol_pan[10][10])->safety = 1.0f;
    e.black_force_sum[10][10] = c.own_sum;
    if (c.near_stones > 0) {
      test::set_group(e, 1, {e.dol_pan[10][12]}, c.near_saf);
      e.mal_stones[1] = c.near_stones;  // the size that weights the neighbour's safety
    }
    EXPECT_NEAR(group_strength_factor(e, 10, 10), c.want, 1e-5) << "move " << c.move;
  }
}

TEST(GroupFactor, SpareGroupTakesTheChainsWorth) {
  GoEngine& e = test::position("X X", test::at(10, 10));
  EXPECT_EQ(mal_of_dol_or_spare(e, e.dol_pan[10][10]), kMalScratch);
  EXPECT_FLOAT_EQ(e.mal_ptr(kMalScratch)->size, dol_worth(e, e.dol_pan[10][10], 0));
}

}  // namespace
}  // namespace tavik
