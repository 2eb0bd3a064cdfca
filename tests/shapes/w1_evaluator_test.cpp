// The W1 evaluator: the fixed cut pass where living groups meet, and the
// shape gain of a trial stone's chain.
#include "shapes/w1_evaluator.h"

#include <gtest/gtest.h>

#include "links/empty_cut.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;

// Black's diagonal (9,9)-(10,10) and white (10,9), (9,11) around the empty
// (9,10), where black cuts white; each colour a group of the given safety.
std::unique_ptr<GoEngine> meeting(float black_saf, float white_saf) {
  auto e = test::new_position(R"(
      . X O .
      . . X .
      . O . .
  )", at(8, 9));
  e->cur_side = 1;
  test::set_group(*e, 1, {e->dol_pan[9][9], e->dol_pan[10][10]}, black_saf);
  test::set_group(*e, 2, {e->dol_pan[10][9], e->dol_pan[9][11]}, white_saf);
  make_strength_maps(*e);
  return e;
}

TEST(W1Evaluator, TheFixedCutPassWhereLivingGroupsMeet) {
  struct Case {
    float black, white;
    int before;
    bool raised;
    float f;
  } cases[] = {
      {0.5f, 0.5f, 0, true, 1.0f},     // both alive: the cut value
      {0.5f, 0.1f, 0, false, 1.0f},    // the enemy group is hopeless
      {1.0f, 1.0f, 0, true, 0.3f},     // both safe: f = (1.03 - 1.0) x 10, 600 -> 180
      {0.93f, 0.95f, 0, true, 1.0f},   // the lowest at exactly 0.93: f = 1
      {0.5f, 0.5f, 600, false, 1.0f},  // the map already holds 600
  };
  for (const Case& c : cases) {
    auto e = meeting(c.black, c.white);
    const int t1 = empty_cut_test(*e, 9, 10, 1);
    const int t2 = empty_cut_test(*e, 9, 10, -1);
    ASSERT_GE(std::max(t1, t2), 1) << "the point between the two stones is a cutting point";
    MoveMap m = {};
    m[9][10] = c.before;
    eval_shape_moves(*e, 0, m);  // no windows: only the cut pass
    if (!c.raised) {
      EXPECT_EQ(m[9][10], c.before) << c.black << " " << c.white;
      continue;
    }
    // Black's cut value first, then white's, each over the cell as it then stands.
    int want = c.before;
    for (const int t : {t1, t2}) {
      const float v = t >= 2 ? 600.0f : t == 1 ? 350.0f : 0.0f;
      if (v > static_cast<float>(want)) want = static_cast<int>(v * c.f);
    }
    EXPECT_EQ(m[9][10], want) << c.black << " " << c.white << map_text(m);
  }
}

TEST(W1Evaluator, ChainShapeGainNeedsASafeChain) {
  auto e = meeting(0.5f, 0.5f);
  const int d = e->dol_pan[10][10];
  MoveMap m = {};
  for (const float s : {0.81f, 0.5f}) {
    e->dol_ptr(d)->safety = s;
    e->final_map1[10][10] = 7;
    add_chain_shape_gain(*e, 10, 10, 1, m);
    EXPECT_EQ(e->final_map1[10][10], 7) << "safety " << s << ": a weight below 0.1 changes nothing";
  }
  e->dol_ptr(d)->safety = 0.82f;
  const int kept = e->point_word2;
  add_chain_shape_gain(*e, 10, 10, 1, m);
  EXPECT_GE(e->final_map1[10][10], 7);
  EXPECT_EQ(e->point_word2, kept) << "the trial-position mode ends with the call";
}

}  // namespace
}  // namespace tavik
