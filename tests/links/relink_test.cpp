#include "links/relink.h"

#include <gtest/gtest.h>

#include "links/link_fixture.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Chain i's link to chain j.
DolLinkRef relink_value(GoEngine& e, int i, int j) { return DolLinkRef{&e, i, j}; }

// Links chains i and j at v both ways.
void set_relink_value(GoEngine& e, int i, int j, float v) { relink_value(e, i, j) = relink_value(e, j, i) = v; }

// A white chain of status 2 that cannot be saved links the black stones a
// jump away from it at least by a floor that its liberties set: 0.2 from 5
// liberties, 0.5 with 3 or fewer (0.35 with 4).
TEST(Relink, FloorOfTheLinksThroughAnUnsaveableChainFollowsItsLiberties) {
  struct Case {
    const char* diagram;
    int liberties;
    float floor;
  } cases[] = {
      {R"(
          . X . .
          . . . .
          . O . X
          . O . .
      )", 6, 0.2f},
      {R"(
          . X . .
          . . . .
          X O . X
          . . . .
      )", 3, 0.5f},
  };
  for (const Case& k : cases) {
    auto e = link_position(k.diagram, at(9, 8));
    const int w = chain_at(*e, 10, 10), a = chain_at(*e, 10, 8), b = chain_at(*e, 12, 10);
    ASSERT_EQ(e->dol_face[w], k.liberties) << board_text(*e);
    e->dol_status[w] = 2;
    set_relink_value(*e, a, b, 0.05f);
    relink_around_urgent_dol(*e, w);
    EXPECT_FLOAT_EQ(relink_value(*e, a, b), k.floor) << k.liberties;
    EXPECT_EQ(relink_value(*e, b, a), relink_value(*e, a, b)) << k.liberties;
  }
}

// Four black stones linked in a chain of 0.99 links: one pass links the stones
// two steps apart (0.99 x 0.99), a second pass, reading those, the ends.
TEST(Relink, IndirectLinksRunTwiceReachOneStepFurther) {
  auto e = link_position(R"(
      X . . . X . . . X . . . X
  )", at(3, 10));
  const int a = chain_at(*e, 3, 10), b = chain_at(*e, 7, 10), c = chain_at(*e, 11, 10), d = chain_at(*e, 15, 10);
  for (int p : {a, b, c, d})
    for (int q : {a, b, c, d}) relink_value(*e, p, q) = p == q ? 1.0f : 0.0f;
  set_relink_value(*e, a, b, 0.99f);
  set_relink_value(*e, b, c, 0.99f);
  set_relink_value(*e, c, d, 0.99f);
  indirect_links(*e);
  EXPECT_FLOAT_EQ(relink_value(*e, a, c), 0.9801f);
  EXPECT_FLOAT_EQ(relink_value(*e, b, d), 0.9801f);
  EXPECT_EQ(relink_value(*e, a, d), 0.0f) << "links do not chain within one pass";
  indirect_links(*e);
  EXPECT_FLOAT_EQ(relink_value(*e, a, d), 0.9801f);
  EXPECT_EQ(relink_value(*e, d, a), relink_value(*e, a, d));
}

}  // namespace
}  // namespace tavik::test
