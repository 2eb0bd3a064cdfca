// The member table of the half-board opening rules recomputed from the data:
// append sites, distinct proposals, points, values, planes read and the
// longest chain of appends of every stone count, written and authored
// patterns together.
#include <gtest/gtest.h>

#include "joseki/fuseki_side.h"
#include "member_figures.h"

namespace tavik {
namespace fuseki_side_members_cases {

struct Member {
  int stones;
  int sites;
  int distinct;
  int points;
  const char* values;
  const char* planes;
  int chain;
};

const Member kMembers[] = {
    {2, 38, 27, 16, "17.3..18.5", "force (3,9) (4,9) (4,10) (16,9) (16,10)", 8},
    {3, 135, 88, 36, "16.5..22.0", "force (4,9) (16,9); near8 (17,9) (17,10)", 21},
    {4, 73, 58, 29, "17.0..22.5", "force (4,9) (16,9); near8 (4,9)", 13},
    {5, 42, 34, 22, "17.0..26.0", "force (4,9)", 10},
    {6, 27, 18, 14, "17.0..25.0", "force (4,9); near8 (3,9) (3,10)", 7},
    {7, 23, 19, 16, "18.0..30.0", "none", 6},
    {8, 9, 5, 5, "25.0..27.0", "none", 3},
    {9, 12, 10, 9, "23.5..29.0", "none", 4},
    {10, 12, 8, 7, "18.5..25.5", "none", 2},
};

TEST(FusekiSideMembers, EveryFigureOfTheMemberTable) {
  for (const Member& m : kMembers) {
    const test::MemberFigures f =
        test::member_figures({&fuseki_side_written(m.stones), &fuseki_side_authored(m.stones)}, 19, 10);
    EXPECT_EQ(f.sites, m.sites) << m.stones << " stones";
    EXPECT_EQ(f.distinct, m.distinct) << m.stones << " stones";
    EXPECT_EQ(f.points, m.points) << m.stones << " stones";
    EXPECT_EQ(f.values, m.values) << m.stones << " stones";
    EXPECT_EQ(f.planes, m.planes) << m.stones << " stones";
    EXPECT_EQ(f.chain, m.chain) << m.stones << " stones";
    EXPECT_TRUE(f.outside.empty()) << m.stones << " stones";
  }
  for (int n = 11; n <= 20; ++n) {
    EXPECT_EQ(fuseki_side_written(n).count, 0);
    EXPECT_EQ(fuseki_side_authored(n).count, 0);
  }
}

// Every proposal lies on lines 2 to 10 between the points 3 and 17 along the edge.
TEST(FusekiSideMembers, ProposedPointsStayOnTheHalfBoard) {
  for (int n = 2; n <= 10; ++n)
    for (const TreeRule* r : {&fuseki_side_written(n), &fuseki_side_authored(n)})
      for (int i = 0; i < r->count; ++i)
        for (int j = 0; j < r->nodes[i].na; ++j) {
          const Cell at = r->nodes[i].ans[j].at;
          EXPECT_TRUE(at.a >= 3 && at.a <= 17 && at.b >= 2 && at.b <= 10) << n << " stones, node " << i;
        }
}

}  // namespace
}  // namespace tavik
