// The strength factors by which a stone's spread enters the force sums.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace tavik
