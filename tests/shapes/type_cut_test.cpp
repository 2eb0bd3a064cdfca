// The crosscut type rule and the worth of a chain cut off from its group.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavik
