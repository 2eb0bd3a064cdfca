// The crosscut type rule and the worth of a chain cut off from its group.
#include <gtest/gtest.h>

#include "shapes/type_fixture.h"
#include "shapes/type_map.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::chain_at;
using test::map_text;

// White's (11,10) and the pair (10,11)-(10,12) around black's (11,11): black
// cuts at the top-left point c, worth the smaller of the two white groups.
TEST(TypeCut, TheCrosscutIsValuedOnlyFromTheFourthLineIn) {
  struct Case {
    int cx, cy;
    int value;
  };
  const Case cases[] = {{10, 10, 300}, {4, 4, 300}, {3, 10, 0}, {10, 17, 0}};
  for (const Case& c : cases) {
    GoEngine& e = test::position(R"(
      . O
      O X
      O .
    )", at(c.cx, c.cy));
    e.cur_side = 1;
    const int e65 = chain_at(e, c.cx + 1, c.cy), e56 = chain_at(e, c.cx, c.cy + 1);
    const int d66 = chain_at(e, c.cx + 1, c.cy + 1);
    test::set_group(e, 1, {e65}, 0.3f);
    test::set_group(e, 2, {e56}, 0.3f);
    test::set_group(e, 3, {d66}, 0.8f);
    e.mal_ptr(1)->size = 3;
    e.mal_ptr(2)->size = 5;
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_status[d] = 4;
    make_strength_maps(e);
    MoveMap map = {};
    make_type_map(e, 1, map);
    EXPECT_EQ(map[c.cx][c.cy], c.value) << c.cx << "," << c.cy << "\n" << map_text(map);
  }
}

TEST(TypeCut, ACutOffChainIsWorthAtLeastItself) {
  GoEngine& e = test::position(R"(
    X . X
  )", at(10, 10));
  const int a = chain_at(e, 10, 10), b = chain_at(e, 12, 10);
  e.dol_value2[a] = 4;
  // Apart from b, or in a group whose chains are worth nothing: its own worth.
  test::set_group(e, 1, {a}, 0.5f);
  test::set_group(e, 2, {b}, 0.5f);
  EXPECT_DOUBLE_EQ(separated_dol_value(e, a, b), 4.0);
  test::set_group(e, 1, {a, b}, 0.5f);
  e.mal_ptr(1)->size = 6;
  EXPECT_DOUBLE_EQ(separated_dol_value(e, a, b), 4.0);
  // Worth 6 and 2 beside it: the chains near a other than b, with their share of the group's ground.
  e.dol_value[a] = 6;
  e.dol_value[b] = 2;
  e.mal_ptr(1)->p_size = 2;
  const double v = separated_dol_value(e, a, b);
  EXPECT_NEAR(v, 6 + 4 * 6 / 8.0, 1e-5);
}


// The points of a map that hold a value, with the values.
std::vector<std::pair<std::pair<int, int>, int>> values_of(const MoveMap m) {
  std::vector<std::pair<std::pair<int, int>, int>> v;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (m[x][y] != 0) v.push_back({{x, y}, m[x][y]});
  return v;
}

// The enemy's cut at c between our three chains of one group, stopped at 66.
// A cutting stone that is not quite strong is read: where our answer at 54 or
// 45 leaves it captured (or its extension illegal), the cut does no harm and
// nothing is written; a stone strong enough is not read.
TEST(TypeCut, TheEnemysCutWhoseStoneWeCaptureIsLeftAlone) {
  const char* captured = R"(
    . . . . .
    . X O X .
    . X . X .
    O . . X .
    . X X . .
  )";
  const char* escapes = R"(
    . . . . .
    . X O X .
    . X . X .
    O . . . .
    . X . . .
  )";
  struct Case {
    const char* diagram;
    float strength;  // the opponent's trial strength at c
    bool written;
  };
  const Case cases[] = {{captured, 0.9f, true}, {captured, 0.89f, false}, {escapes, 0.9f, true}, {escapes, 0.89f, true}};
  for (const Case& c : cases) {
    GoEngine& e = test::type_position(c.diagram, at(8, 7), 1);
    test::join_colour(e, 1);
    e.trial_strength_opp[10][10] = c.strength;
    IntMap pan_before;
    std::memcpy(pan_before, e.pan, sizeof pan_before);
    MoveMap map = {}, scratch = {};
    test::run_type_rule(e, type_rule_split_enemy, 1, 10, 10, map, scratch);
    EXPECT_EQ(map[11][11] > 0, c.written) << c.diagram << "strength " << c.strength << "\n" << map_text(map);
    EXPECT_EQ(values_of(map).size(), c.written ? 1u : 0u) << map_text(map);
    EXPECT_EQ(std::memcmp(pan_before, e.pan, sizeof pan_before), 0) << "every trial stone is taken back";
  }
}

// The enemy's cut at c between our chain on 44, the chain beyond 45 and the
// one on 75, with no enemy stone beside 66 nor a safe one around c: the stop
// goes to the point around c and 66 with the largest trial value, worth 100
// times that value more than the cut itself; no point with a positive trial
// value, no stop.
TEST(TypeCut, TheStopOfTheEnemysOpenCutGoesToTheBestPointAround) {
  struct Case {
    int tx, ty;  // the point given the trial value 8 (0: every trial value 0)
  };
  const Case cases[] = {{11, 11}, {9, 12}, {0, 0}};
  int worth = -1;
  for (const Case& c : cases) {
    GoEngine& e = test::type_position(R"(
      . . . . .
      . X . . .
      O . . . X
      . X . . .
    )", at(8, 8), 1, 0.5f, c.tx == 0 ? 0.0f : 5.0f);
    test::join_colour(e, 1);
    if (c.tx != 0) e.trial_move_value[c.tx][c.ty] = 8;
    MoveMap map = {}, scratch = {};
    test::run_type_rule(e, type_rule_split_enemy, 1, 10, 10, map, scratch);
    const auto got = values_of(map);
    if (c.tx == 0) {
      EXPECT_TRUE(got.empty()) << map_text(map);
      continue;
    }
    ASSERT_EQ(got.size(), 1u) << map_text(map);
    EXPECT_EQ(got[0].first, std::make_pair(c.tx, c.ty)) << map_text(map);
    if (worth >= 0) EXPECT_NEAR(got[0].second - 800, worth, 1) << "the same cut, only the target moves";
    worth = got[0].second - 800;
  }
}

}  // namespace
}  // namespace tavik
