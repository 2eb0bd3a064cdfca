#include "groups/weight_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "groups/threat.h"

namespace tavik {
namespace {

struct CurveTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = std::make_unique<GoEngine>();
};

static_assert(std::is_same_v<decltype(weight_curve_43(std::declval<GoEngine&>(), 0.f)), double>);
static_assert(std::is_same_v<decltype(weight_curve_44(std::declval<GoEngine&>(), 0.f)), double>);

struct CurvePoint {
  float v;
  double want;
};

// The float argument is widened and compared with the double breakpoint: 0.2f,
// 0.3f and 0.8f lie above their breakpoints and take the upper piece, 0.04f,
// 0.08f and 0.65f lie below and take the lower one; a breakpoint itself
// belongs to the piece below it.
TEST_F(CurveTest, Curve43AtItsBreakpoints) {
  const CurvePoint points[] = {
      {-0.1f, 0.0},
      {0.04f, 0.0},
      {0.1f, (double(0.1f) - 0.04) * 0.625},
      {0.2f, (double(0.2f) - 0.2) + 0.1},
      {0.3f, 0.2000000119209290},  // the curve's own example: about 0.2
      {0.5f, 0.4},
      {0.65f, (double(0.65f) - 0.5) * 0.5 + 0.4},
      {0.8f, (double(0.8f) - 0.8) * 0.1 + 0.505},
      {1.0f, 0.525},
  };
  for (const CurvePoint& p : points)
    EXPECT_DOUBLE_EQ(weight_curve_43(*e, p.v), p.want) << "v = " << p.v;
  // A float comparison would have put 0.8f on the piece below.
  EXPECT_NE(weight_curve_43(*e, 0.8f), (double(0.8f) - 0.65) * 0.2 + 0.475);
}

TEST_F(CurveTest, Curve44AtItsBreakpoints) {
  const CurvePoint points[] = {
      {-0.1f, double(-0.1f) * 0.5},
      {0.08f, double(0.08f) * 0.5},  // about 0.04
      {0.2f, (double(0.2f) - 0.08) * 1.1 + 0.04},
      {0.29999998f, (double(0.29999998f) - 0.08) * 1.1 + 0.04},  // 0.282 just below 0.3
      {0.3f, (double(0.3f) - 0.3) * 0.6 + 0.28},                 // 0.28 on it
      {0.5f, 0.4},
      {0.65f, 0.4599999904632568},  // about 0.46
      {0.8f, (double(0.8f) - 0.8) * 0.1 + 0.49},
      {1.0f, 0.51},
  };
  for (const CurvePoint& p : points)
    EXPECT_DOUBLE_EQ(weight_curve_44(*e, p.v), p.want) << "v = " << p.v;
  EXPECT_NEAR(weight_curve_44(*e, 0.29999998f), 0.282, 1e-6);
  EXPECT_NEAR(weight_curve_44(*e, 0.3f), 0.28, 1e-6);
}

TEST_F(CurveTest, ShrinkSafetyCompressesAboveTheMiddle) {
  EXPECT_DOUBLE_EQ(shrink_safety(*e, 0.3f), double(0.3f));
  EXPECT_NEAR(shrink_safety(*e, 0.7f), 0.5495, 1e-7);
  EXPECT_NEAR(shrink_safety(*e, 1.0f), 0.6, 1e-7);
  EXPECT_NEAR(shrink_safety(*e, 1.2f), 0.62, 1e-7);
}

TEST_F(CurveTest, ThreatTermKeepsTheWholeWorthOfAShakyChain) {
  float worth[4] = {0, 0, 10.0f, 0};
  struct Case {
    float safety;
    float want;
  };
  // 0.666f lies above the double constant 0.666 and already counts as safe.
  const Case cases[] = {{0.2f, 10.0f},
                        {0.6659999f, 10.0f},
                        {0.666f, float((1 - 0.666f) * 10.0f * 3.0)},
                        {0.9f, float((1 - 0.9f) * 10.0f * 3.0)},
                        {1.0f, 0.0f}};
  for (const Case& c : cases) {
    e->dol_ptr(2)->safety = c.safety;
    float out = -1;
    threat_term(*e, 1, 2, worth, &out);
    EXPECT_FLOAT_EQ(out, c.want) << "safety " << c.safety;
  }
  e->dol_ptr(2)->safety = 0.9f;
  float out = 0;
  threat_term(*e, 1, 2, worth, &out);
  EXPECT_NEAR(out, 3.0f, 1e-5);
}

}  // namespace
}  // namespace tavik
