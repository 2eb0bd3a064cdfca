// The cutting and cut-defending shapes of the W1 rules: one small board per
// branch, each valued as the cut valuation values it with the branch's
// weight, the same values in every orientation, and the dispatcher's use of
// both rules.
#include "shapes/cut_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "shapes/split_values.h"
#include "shapes/w1_evaluator.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;

// Plays the diagram's stones (X black, O white) with its top-left cell at
// origin, under the board symmetry k (1..8) around the point c.
std::unique_ptr<GoEngine> fixture(std::string_view rows, test::At origin, test::At c, int k) {
  auto e = test::new_engine();
  int x = origin.x, y = origin.y;
  bool any = false;
  for (const char ch : rows) {
    if (ch == '\n') {
      if (any) ++y;
      x = origin.x;
      any = false;
      continue;
    }
    if (ch == ' ') continue;
    any = true;
    if (ch == 'X' || ch == 'O') {
      // The symmetry maps offset (a, b) as the window orientations do.
      int dx = 0, dy = 0;
      orientation_offset(k, x - c.x + 5, y - c.y + 5, dx, dy);
      test::play_stone(*e, ch == 'X' ? 1 : -1, c.x + dx, c.y + dy);
    }
    ++x;
  }
  // Every chain safe, of middling safety, in a weak group of its own.
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    e->dol_status[d] = 4;
    e->dol_ptr(d)->safety = 0.6f;
    test::set_group(*e, d, {d}, 0.4f);
    e->mal_ptr(d)->size = e->mal_ptr(d)->size_weight = 10.0f;
  }
  e->real_dolnumber = e->dolnumber;
  e->cur_side = 1;
  make_strength_maps(*e);
  return e;
}

ShapeWindow window_of(GoEngine& e, test::At c) {
  StrengthPlanes sp;
  build_strength_planes(e, 1, kStrengthW1, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, c.x, c.y, 1, kInitW1, w);
  return w;
}

// One branch: black's cut (or defence) at the centre c of the first
// orientation, valued at cell `cell` between the chains on cells a and b
// by the empty-point or the plain valuation with weight wt.
struct Branch {
  const char* name;
  bool defence;
  const char* rows;
  test::At origin, c;
  int cell, a, b;
  bool empty_entry;
  float wt;
};

const Branch kBranches[] = {
    {"cut, inner, both sides of the centre, own stone on 54", false, R"(
      . . . . .
      . . X . .
      . O . O .
      . . X . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 45, false, 1.0f},
    {"cut, inner, hanging pair 65-46 with the own stone on 56", false, R"(
      . . . . .
      . . . . .
      . . . O .
      . O X . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 46, true, 1.3f},
    {"cut, inner, the wide pair 65-35 with the own stone on 56", false, R"(
      . . . . .
      . . . . .
      O . . O .
      . . X . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 35, true, 1.0f},
    {"cut, second line, both sides of the centre", false, R"(
      . . . . .
      X O . O .
      . . X . .
      . . . . .)", at(8, 1), at(10, 2), 55, 65, 45, true, 1.0f},
    {"defence, inner, enemy on 56 and 54", true, R"(
      . . . . .
      . . O . .
      . X . X .
      . . O . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 45, false, 1.4f},
    {"defence, inner, hanging pair 65-46 against the push on 56", true, R"(
      . . . . .
      . . . . .
      . . . X .
      . X O . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 46, true, 1.3f},
    {"defence, second line, both sides of the centre", true, R"(
      . . . . .
      O X . X .
      . . O . .
      . . . . .)", at(8, 1), at(10, 2), 55, 65, 45, true, 0.8f},
};

TEST(CutRules, EachBranchValuesItsCutWithItsWeight) {
  for (const Branch& br : kBranches) {
    SCOPED_TRACE(br.name);
    auto e = fixture(br.rows, br.origin, br.c, 1);
    const ShapeWindow w = window_of(*e, br.c);
    MoveMap got = {}, other = {};
    if (br.defence)
      cut_defence_rule(*e, 1, w, got, other);
    else
      cut_shape_rule(*e, 1, w, got, other);
    // The same valuation called directly on a fresh copy of the board.
    auto f = fixture(br.rows, br.origin, br.c, 1);
    ShapeWindow v = window_of(*f, br.c);
    if (v.pan[54] == kOffBoard) {
      v.x[54] = v.x[55];
      v.y[54] = v.y[55];
    }
    const CutPlanes p = br.defence ? CutPlanes{v.enemy4, v.enemy8, v.own4, v.own8, v.enemy_class, v.own_class}
                                   : CutPlanes{v.own4, v.own8, v.enemy4, v.enemy8, v.own_class, v.enemy_class};
    MoveMap want = {};
    const int A = v.dol[br.a], B = v.dol[br.b];
    if (br.empty_entry)
      window_cut_value_empty(*f, want, v, br.cell / 10, br.cell % 10, p, A, B, 1, br.wt);
    else
      window_cut_value(*f, want, v, br.cell / 10, br.cell % 10, p, A, B, 1, br.wt);
    const int px = v.x[br.cell], py = v.y[br.cell];
    ASSERT_GT(want[px][py], 0) << map_text(want);
    EXPECT_EQ(got[px][py], want[px][py]) << map_text(got);
    EXPECT_EQ(other[px][py], 0) << "the rule writes its first map only";
  }
}

// A weight of 1.4 is not that of 1.0: the table above tells the weights apart.
TEST(CutRules, TheDefenceWeightShowsInTheValue) {
  const Branch& br = kBranches[4];
  auto f = fixture(br.rows, br.origin, br.c, 1);
  const ShapeWindow v = window_of(*f, br.c);
  const CutPlanes p{v.enemy4, v.enemy8, v.own4, v.own8, v.enemy_class, v.own_class};
  MoveMap one = {}, more = {};
  window_cut_value(*f, one, v, 5, 5, p, v.dol[65], v.dol[45], 1, 1.0f);
  window_cut_value(*f, more, v, 5, 5, p, v.dol[65], v.dol[45], 1, 1.4f);
  EXPECT_GT(more[10][10], one[10][10]);
}

TEST(CutRules, NoShapeWithoutTheCuttingStone) {
  // The pair of white stones with 56 empty and nothing else around: no cut,
  // no defence; an occupied centre is never valued.
  for (const char* rows : {R"(
      . . . . .
      . . . . .
      . O . O .
      . . . . .
      . . . . .)", R"(
      . . . . .
      . . . . .
      . O X O .
      . . X . .
      . . . . .)"}) {
    auto e = fixture(rows, at(8, 8), at(10, 10), 1);
    const ShapeWindow w = window_of(*e, at(10, 10));
    MoveMap m = {}, other = {};
    cut_shape_rule(*e, 1, w, m, other);
    cut_defence_rule(*e, 1, w, m, other);
    EXPECT_EQ(m[10][10], 0) << map_text(m);
  }
}

// The whole window of an interior fixture in each of the eight board
// symmetries gives the centre the same value.
TEST(CutRules, InteriorCutsAreValuedAlikeInAllEightOrientations) {
  for (const int i : {0, 4}) {
    const Branch& br = kBranches[i];
    SCOPED_TRACE(br.name);
    int first = -1;
    for (int k = 1; k <= 8; ++k) {
      auto e = fixture(br.rows, br.origin, br.c, k);
      StrengthPlanes sp;
      build_strength_planes(*e, 1, kStrengthW1, sp);
      MoveMap value = {}, aux = {};
      build_shape_window(*e, 1, br.c.x, br.c.y, sp, value, aux);
      const int v = std::max(value[10][10], aux[10][10]);
      if (k == 1) {
        first = v;
        EXPECT_GT(v, 0);
      } else {
        EXPECT_EQ(v, first) << "symmetry " << k;
      }
    }
  }
}

// The dispatcher runs the cut rule into the value map always, the defence
// into the other map only while no trial position is valued.
TEST(CutRules, TheDispatcherReachesBothRules) {
  for (const int pw2 : {0, 1}) {
    SCOPED_TRACE(pw2);
    const Branch& cut = kBranches[1];
    auto e = fixture(cut.rows, cut.origin, cut.c, 1);
    e->point_word2 = pw2;
    MoveMap value = {}, aux = {};
    run_shape_rules(*e, 1, window_of(*e, cut.c), value, aux);
    EXPECT_GT(value[10][10], 0) << map_text(value);

    const Branch& def = kBranches[5];
    auto f = fixture(def.rows, def.origin, def.c, 1);
    f->point_word2 = pw2;
    MoveMap v2 = {}, a2 = {};
    run_shape_rules(*f, 1, window_of(*f, def.c), v2, a2);
    if (pw2 == 0)
      EXPECT_GT(a2[10][10], 0) << map_text(a2);
    else
      EXPECT_EQ(a2[10][10], 0) << map_text(a2);
  }
}

}  // namespace
}  // namespace tavik
