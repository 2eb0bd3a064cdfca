#include "groups/weight_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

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

using CurveFn = double (*)(GoEngine&, float);

// Just above or below a float, to step over a breakpoint.
float above(float v) { return std::nextafter(v, 2.0f); }
float below(float v) { return std::nextafter(v, -2.0f); }

// Every value the curve family is known by: the ends of the safety pair, the
// steps at breakpoints (a float that prints as a breakpoint may lie below the
// double constant and take the lower piece), the start values of the bumps and
// the extrapolation of a negative argument.
TEST_F(CurveTest, KnownValuesOfTheFamily) {
  struct Case {
    const char* name;
    CurveFn f;
    float v;
    double want;
  };
  const Case cases[] = {
      {"expand 0.4", expand_safety, 0.4f, 0.4},
      {"expand 0.5", expand_safety, 0.5f, 0.55},
      {"expand 0.585", expand_safety, 0.585f, 0.8505},
      {"expand 0.6", expand_safety, 0.6f, 1.0},
      {"expand 1.0, no clamp", expand_safety, 1.0f, 5.0},
      {"shrink 0.7", shrink_safety, 0.7f, 0.5495},
      {"shrink 0.85", shrink_safety, 0.85f, 0.585},
      {"shrink 1.0", shrink_safety, 1.0f, 0.6},
      {"shrink 1.2", shrink_safety, 1.2f, 0.62},
      {"03 below 0.45", weight_curve_03, 0.45f, 1.0},
      {"03 from 0.45", weight_curve_03, above(0.45f), 0.949},
      {"05 at 1", weight_curve_05, 1.0f, 0.27},
      {"09 at 0.32", weight_curve_09, 0.32f, 1.0},
      {"09 from 0.32", weight_curve_09, above(0.32f), 1.02},
      {"10 at 0.35", weight_curve_10, 0.35f, 1.0},
      {"10 from 0.35", weight_curve_10, above(0.35f), 1.02},
      {"13 of -0.1", weight_curve_13, -0.1f, -0.62},
      {"16 at the float 0.24", weight_curve_16, 0.24f, 1.0},
      {"16 from 0.24", weight_curve_16, above(0.24f), 0.99},
      {"16 at the float 0.44", weight_curve_16, 0.44f, 0.33},
      {"16 from 0.44", weight_curve_16, above(0.44f), 0.30},
      {"17 at 0", weight_curve_17, 0.0f, 0.25},
      {"17 of -0.1", weight_curve_17, -0.1f, -0.25},
      {"17 just below 0.3", weight_curve_17, below(0.3f), 1.0},
      {"17 at the float 0.3", weight_curve_17, 0.3f, 0.972},
      {"19 just below 0.6", weight_curve_19, below(0.6f), 0.1},
      {"19 at the float 0.6", weight_curve_19, 0.6f, 0.0},
      {"20 at 0.5", weight_curve_20, 0.5f, 0.40005},
      {"20 at 0.65", weight_curve_20, 0.65f, 0.15},
      {"27 above 0.85", weight_curve_27, 0.9f, double(0.45f)},
      {"27 far above", weight_curve_27, 3.0f, double(0.45f)},
      {"40 at 0", weight_curve_40, 0.0f, 0.3},
      {"40 at the float 0.65", weight_curve_40, 0.65f, 0.07},
      {"40 from 0.65", weight_curve_40, above(0.65f), 0.007},
      {"40 at 0.7", weight_curve_40, 0.7f, 0.0035},
      {"40 at 0.75", weight_curve_40, above(0.75f), 0.0},
      {"43 at 0.3", weight_curve_43, 0.3f, 0.2},
      {"44 at 0.08", weight_curve_44, 0.08f, 0.04},
      {"44 at 0.65", weight_curve_44, 0.65f, 0.46},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.f(*e, c.v), c.want, 1e-6) << c.name;
  // The three-figure slopes are used as written: the safety pair is inverse
  // only to within them.
  EXPECT_NEAR(expand_safety(*e, float(shrink_safety(*e, 0.7f))), 0.6985, 1e-6);
  // 0.24f lies below the double 0.24: the lower piece, just short of 1.
  EXPECT_LT(weight_curve_16(*e, 0.24f), 1.0);
  EXPECT_EQ(weight_curve_32(*e, 0.1f), weight_curve_31(*e, 0.1f));
}

// A value on a breakpoint goes to the piece above it (upper order) or below
// it (lower order), tested with breakpoints that are exact floats.
TEST_F(CurveTest, BreakpointsTakeThePieceOfTheirOrder) {
  EXPECT_DOUBLE_EQ(weight_curve_20(*e, 0.5f), (0.65 - 0.5) * 1.667 + 0.15);  // upper
  // 0.95f lies below 0.95: the piece below it, in the form (v - 0.9 + 1) x 0.5.
  EXPECT_DOUBLE_EQ(weight_curve_24(*e, 0.95f), (double(0.95f) - 0.9 + 1) * 0.5);
  EXPECT_DOUBLE_EQ(expand_safety(*e, 0.5f), (0.5 - 0.4) * 1.5 + 0.4);  // lower
  EXPECT_DOUBLE_EQ(weight_curve_30(*e, 0.5f), 2 * (0.6 - 0.5) + 0.6);
}

// The rising compressors never fall, apart from the seam at 0.3 where the
// pieces of curves 44 and 45 meet 0.002 apart.
TEST_F(CurveTest, RisingCompressorsAreMonotone) {
  struct Case {
    const char* name;
    CurveFn f;
    double seam;
  };
  const Case cases[] = {{"24", weight_curve_24, 0},    {"27", weight_curve_27, 0},
                        {"31", weight_curve_31, 0},    {"43", weight_curve_43, 0},
                        {"44", weight_curve_44, 0.002}, {"45", weight_curve_45, 0.002}};
  for (const Case& c : cases) {
    double last = c.f(*e, -0.2f);
    for (int i = -199; i <= 1300; ++i) {
      const float v = i * 0.001f;
      const double now = c.f(*e, v);
      const double allowed = (v > 0.29f && v < 0.31f) ? c.seam + 1e-9 : 1e-12;
      EXPECT_GE(now, last - allowed) << c.name << " at " << v;
      last = now;
    }
  }
}

TEST_F(CurveTest, MovePhaseWeightFadesOutAfterMove150) {
  const std::pair<int, double> cases[] = {{0, 1.0},   {150, 1.0}, {175, 0.8}, {200, 0.6},
                                          {250, 0.2}, {300, 0.0}, {301, 0.0}, {400, 0.0}};
  for (auto [n, want] : cases) {
    e->move_number = n;
    EXPECT_NEAR(move_phase_weight(*e), want, 1e-9) << "move " << n;
  }
}

TEST_F(CurveTest, WorthCapsAndTheGroupSizeCurve) {
  EXPECT_FLOAT_EQ(cap_worth_by_factor(*e, 20.0f, 0.1f), 16.0f);  // 20 halved above 12
  EXPECT_FLOAT_EQ(cap_worth_by_factor(*e, 20.0f, 0.9f), 12.0f);
  EXPECT_FLOAT_EQ(cap_worth_by_factor(*e, 20.0f, 0.55f), float((12 + 2 * 8 * 0.25 - 12) * 0.5 + 12));
  EXPECT_FLOAT_EQ(cap_worth_by_factor(*e, 60.0f, 0.0f), 25.0f);
  struct Case {
    int stones;
    float v;
    float want;
  };
  const Case cases[] = {{1, 0.02f, 0.0f},  {1, 0.1f, float((0.1 - 0.04) * 7.7)}, {1, 0.3f, 1.0f},
                        {2, 0.5f, float((0.95 - 0.5) * 1.7)}, {4, 0.5f, float((0.87 - 0.5) * 1.95)},
                        {6, 0.5f, float((0.8 - 0.5) * 2.2)},  {9, 0.5f, float((0.75 - 0.5) * 2.5)},
                        {9, 0.8f, 0.0f}};
  for (const Case& c : cases) {
    e->mal_stones[1] = c.stones;
    EXPECT_FLOAT_EQ(curve_by_mal_size(*e, 1, c.v), c.want) << c.stones << " stones at " << c.v;
  }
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
