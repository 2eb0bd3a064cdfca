// The cutting and cut-defending shapes of the W1 rules: one small board per
// branch, each valued as the cut valuation values it with the branch's
// weight, the same values in every orientation, and the dispatcher's use of
// both rules.
#include "shapes/cut_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "shapes/cut_factors.h"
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
  bool marked;  // the link analysis found that the chain on 56 cuts
};

const Branch kBranches[] = {
    {"cut, inner, both sides of the centre, own stone on 54", false, R"(
      . . . . .
      . . X . .
      . O . O .
      . . X . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 45, false, 1.0f, false},
    {"cut, inner, hanging pair 65-46 with the own stone on 56", false, R"(
      . . . . .
      . . . . .
      . . . O .
      . O X . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 46, true, 1.3f, false},
    {"cut, inner, the wide pair 65-35 with the own stone on 56", false, R"(
      . . . . .
      . . . . .
      O . . O .
      . . X . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 35, true, 1.0f, false},
    {"cut, second line, both sides of the centre", false, R"(
      . . . . .
      X O . O .
      . . X . .
      . . . . .)", at(8, 1), at(10, 2), 55, 65, 45, true, 1.0f, false},
    {"defence, inner, enemy on 56 and 54", true, R"(
      . . . . .
      . . O . .
      . X . X .
      . . O . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 45, false, 1.4f, false},
    {"defence, inner, hanging pair 65-46 against the push on 56", true, R"(
      . . . . .
      . . . . .
      . . . X .
      . X O . .
      . . . . .)", at(8, 8), at(10, 10), 55, 65, 46, true, 1.3f, false},
    {"defence, second line, both sides of the centre", true, R"(
      . . . . .
      O X . X .
      . . O . .
      . . . . .)", at(8, 1), at(10, 2), 55, 65, 45, true, 0.8f, false},
    {"cut, first line, the own stone on 56 between two enemy stones on the edge", false, R"(
      . O . O .
      . . X . .
      . . . . .)", at(8, 1), at(10, 1), 55, 65, 45, false, 1.0f, true},
    {"defence, first line, the enemy stone on 56 between two own stones on the edge", true, R"(
      . X . X .
      . . O . .
      . . . . .)", at(8, 1), at(10, 1), 55, 65, 45, false, 1.0f, true},
};

// Black's cut or cut defence rule on the window w.
void run_rule(GoEngine& e, bool defence, const ShapeWindow& w, MoveMap map, MoveMap other) {
  if (defence)
    cut_defence_rule(e, 1, w, map, other);
  else
    cut_shape_rule(e, 1, w, map, other);
}

// Marks the chain on cell 56 of the window at c as a cutting chain.
void mark_cutter(GoEngine& e, test::At c) {
  const ShapeWindow w = window_of(e, c);
  e.dol_ptr(w.dol[56])->cut_mark = 1;
}

TEST(CutRules, EachBranchValuesItsCutWithItsWeight) {
  for (const Branch& br : kBranches) {
    SCOPED_TRACE(br.name);
    auto f = fixture(br.rows, br.origin, br.c, 1);
    if (br.marked) mark_cutter(*f, br.c);
    MoveMap got = {}, other = {};
    run_rule(*f, br.defence, window_of(*f, br.c), got, other);
    // The rule leaves the board as it found it: the same valuation is then
    // called directly on the same board.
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

// On the edge the centre stands in for cell 54, and the chain on 56 is its
// neighbour: the cutting-shape factor finds that chain first among the
// centre's neighbours of its colour and gives 0, so the edge cut counts only
// when the link analysis has already marked that chain as cutting.
TEST(CutRules, EdgeCutsCountOnlyWhenTheCuttingChainIsMarked) {
  for (const int i : {7, 8}) {
    const Branch& br = kBranches[i];
    SCOPED_TRACE(br.name);
    auto e = fixture(br.rows, br.origin, br.c, 1);
    const ShapeWindow w = window_of(*e, br.c);
    MoveMap m = {}, other = {};
    run_rule(*e, br.defence, w, m, other);
    EXPECT_EQ(m[br.c.x][br.c.y], 0) << map_text(m);
    const int E = w.dol[56], A = w.dol[65], B = w.dol[45];
    EXPECT_EQ(cut_shape_factor(*e, br.c.x, br.c.y, 1, E, A, B), 0.0f);
    e->dol_ptr(E)->cut_mark = 1;
    EXPECT_EQ(cut_shape_factor(*e, br.c.x, br.c.y, 1, E, A, B), 1.0f);
  }
}

// The defence of two own stones beside the centre against the enemy on 56,
// when reading does not show the cut working: the score k from the pusher's
// safety and the liberties of the two chains sets the weight (k of 8 or
// more gives nothing). Each pair differs only in the safety of the chain on
// 45, which scores 1 as a weak lone stone of 4 liberties and 2 as a safe one.
TEST(CutRules, TheDefenceScoreSetsTheWeight) {
  const char* single = R"(
      . . . . .
      . . . . .
      . X . X .
      . . O . .
      . . . . .)";
  const char* longer = R"(
      . . . . . .
      . . . . . .
      . X . X X .
      . . O . . .
      . . . . . .)";
  struct Score {
    const char* name;
    const char* rows;
    float s56, s45;  // safety of the pusher and of the chain on 45
    float wt;        // 0: nothing recorded
  };
  const Score cases[] = {
      {"k 2: 4-liberty stones, safe pusher", single, 0.9f, 0.6f, 1.0f},
      {"k 3: the chain on 45 safe", single, 0.9f, 0.95f, 0.85f},
      {"k 7: a chain of 6 liberties, pusher of middling safety", longer, 0.82f, 0.6f, 0.4f},
      {"k 8: nothing", longer, 0.82f, 0.95f, 0.0f},
  };
  const test::At c = at(10, 10);
  // One board of each kind serves its cases: the rule leaves the board as it
  // found it, so the valuation is then called directly on the same board.
  const auto single_board = fixture(single, at(8, 8), c, 1);
  const auto longer_board = fixture(longer, at(8, 8), c, 1);
  for (const Score& sc : cases) {
    SCOPED_TRACE(sc.name);
    GoEngine& f = sc.rows == single ? *single_board : *longer_board;
    f.dol_ptr(f.dol_pan[10][11])->safety = sc.s56;
    f.dol_ptr(f.dol_pan[9][10])->safety = sc.s45;
    const ShapeWindow v = window_of(f, c);
    MoveMap got = {}, other = {};
    cut_defence_rule(f, 1, v, got, other);
    if (sc.wt == 0.0f) {
      EXPECT_EQ(got[10][10], 0) << map_text(got);
      continue;
    }
    const CutPlanes p{v.enemy4, v.enemy8, v.own4, v.own8, v.enemy_class, v.own_class};
    MoveMap want = {};
    window_cut_value(f, want, v, 5, 5, p, v.dol[65], v.dol[45], 1, sc.wt);
    ASSERT_GT(want[10][10], 0);
    EXPECT_EQ(got[10][10], want[10][10]) << map_text(got);
  }
}

// A cut that reading shows working (the enemy on 64 leaves the chain on 65
// short of liberties once the enemy cuts) records the read value, 100 times
// the smaller second value of the two chains, raised by the trial-move value
// while the follow-up flag is up; the flag is lowered afterwards.
TEST(CutRules, AReadCutRecordsTheReadValue) {
  auto e = fixture(R"(
      . . . . .
      . . . O .
      . X . X .
      . . O . .
      . . . . .)", at(8, 8), at(10, 10), 1);
  e->dol_value2[e->dol_pan[11][10]] = 1.5f;
  e->dol_value2[e->dol_pan[9][10]] = 2.0f;
  e->trial_move_value[10][10] = 0.25f;
  const ShapeWindow w = window_of(*e, at(10, 10));
  MoveMap m = {}, other = {};
  cut_defence_rule(*e, 1, w, m, other);
  EXPECT_EQ(m[10][10], 175) << map_text(m);
  EXPECT_EQ(e->cut_followup_flag, 0);
  // Without second values the read cut is worth nothing and the score is not asked.
  e->dol_value2[e->dol_pan[11][10]] = 0.0f;
  MoveMap none = {};
  cut_defence_rule(*e, 1, window_of(*e, at(10, 10)), none, other);
  EXPECT_EQ(none[10][10], 0) << map_text(none);
}

// A read cut that the follow-up settles: the enemy's cut at the centre
// captures the stone on 65 in a ladder, the pushing chain has 6 liberties,
// the own stone on 44 makes the follow-up's first shape and the enemy stone
// diagonal to 64 has it answer on 64 instead; the centre gets nothing.
TEST(CutRules, AReadCutSettledByTheFollowUpRecordsNothingAtTheCentre) {
  auto e = fixture(R"(
      . . . . .
      . X . . .
      . X . X O
      . . O . .
      . . O . O
      . . . . .)", at(8, 8), at(10, 10), 1);
  e->dol_value2[e->dol_pan[11][10]] = 1.5f;
  e->dol_value2[e->dol_pan[9][10]] = 2.0f;
  MoveMap m = {}, other = {};
  cut_defence_rule(*e, 1, window_of(*e, at(10, 10)), m, other);
  EXPECT_EQ(m[10][10], 0) << map_text(m);
  EXPECT_EQ(m[11][9], 120) << "the read value, x0.8 beside a single own chain\n" << map_text(m);
  EXPECT_EQ(e->cut_followup_flag, 0);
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
