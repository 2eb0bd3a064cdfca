// The member table of the 3-3 corner rules recomputed from the data: for each
// stone count the append sites, distinct proposals, points, values, planes
// read, cells read beyond the 7x7 corner and the longest chain of appends,
// written and authored patterns together.
#include <gtest/gtest.h>

#include "joseki/corner33.h"
#include "member_figures.h"

namespace tavik {
namespace corner33_members_cases {

struct Member {
  int stones;
  int sites;
  int distinct;
  int points;
  const char* values;
  const char* planes;
  const char* outside;
};

const Member kMembers[] = {
    {1, 16, 11, 8, "15.0..18.0", "force (3,7) (7,3); near8 (3,8) (3,9) (8,3) (9,3) (10,3)", "(3..4, 8..10), (8..10, 3..4)"},
    {2, 47, 30, 13, "16.7..21.0", "force (7,3); near8 (7,3) (8,3) (9,3) (10,3) (11,3)", "(8..10, 3..4)"},
    {3, 40, 32, 21, "15.0..28.0",
     "near8 (3,7) (3,9) (3,10) (3,11) (7,3) (9,3) (10,3); near4 (3,9) (3,10) (7,3) (8,3) (9,3) (10,3); "
     "strength (3,9) (3,10) (8,3)",
     "(3..4, 8..12), (8..11, 3..4)"},
    {4, 37, 33, 18, "19.0..30.0", "force (7,3)", "(3,8), (3,10), (4,8)"},
    {5, 55, 39, 23, "16.0..29.0", "force (3,7) (7,3)", "(3..4, 8..9), (8..9, 3..4)"},
    {6, 58, 49, 23, "19.0..32.0", "force (7,3)", ""},
    {7, 53, 44, 21, "22.0..32.0", "force (7,3)", "(8,3), (8,4)"},
    {8, 103, 88, 31, "3.0, 17.0..35.0", "force (3,7) (7,3)", "(3,8), (8..10, 3..4)"},
    {9, 68, 46, 22, "20.5..35.0", "none", "(3..4, 8..9)"},
    {10, 95, 73, 28, "6.0, 7.0, 20.0..37.0", "none", "(3..4, 8..10), (8..10, 3..4)"},
    {11, 66, 54, 25, "18.0..35.0", "none", "(3,8), (8..10, 3..4)"},
    {12, 52, 41, 22, "13.0..40.0", "none", "(3..4, 8..10), (8..10, 3..4)"},
    {13, 33, 27, 21, "18.0..35.0", "none", "(3..4, 8..9), (8..10, 3..4)"},
    {14, 29, 24, 16, "13.0..35.0", "none", "(3..4, 8..10)"},
    {15, 20, 19, 15, "15.0..33.0", "none", "(8..10, 3..4)"},
    {16, 3, 3, 3, "29.0..35.0", "none", ""},
    {17, 3, 3, 3, "32.0", "none", "(8..10, 3..4)"},
};

TEST(Corner33Members, EveryFigureOfTheMemberTable) {
  for (const Member& m : kMembers) {
    const test::MemberFigures f =
        test::member_figures({&corner33_written(m.stones), &corner33_authored(m.stones)}, 7, 7);
    EXPECT_EQ(f.sites, m.sites) << m.stones << " stones";
    EXPECT_EQ(f.distinct, m.distinct) << m.stones << " stones";
    EXPECT_EQ(f.points, m.points) << m.stones << " stones";
    EXPECT_EQ(f.values, m.values) << m.stones << " stones";
    EXPECT_EQ(f.planes, m.planes) << m.stones << " stones";
    EXPECT_EQ(f.outside, test::cells_of(m.outside)) << m.stones << " stones";
  }
}

// Every proposal lies within a,b 1..10; no call appends more than the lists
// hold: 53 at most (8 stones), 50 for 10 stones, 41 for every other count.
TEST(Corner33Members, PointsAndTheLongestChains) {
  for (int n = 1; n <= 17; ++n) {
    for (const TreeRule* r : {&corner33_written(n), &corner33_authored(n)})
      for (int i = 0; i < r->count; ++i)
        for (int j = 0; j < r->nodes[i].na; ++j) {
          const Cell at = r->nodes[i].ans[j].at;
          EXPECT_TRUE(at.a >= 1 && at.a <= 10 && at.b >= 1 && at.b <= 10) << n << " stones, node " << i;
        }
    const int chain = test::member_figures({&corner33_written(n), &corner33_authored(n)}, 7, 7).chain;
    if (n == 8)
      EXPECT_EQ(chain, 53);
    else if (n == 10)
      EXPECT_EQ(chain, 50);
    else
      EXPECT_LE(chain, 41) << n << " stones";
    EXPECT_LT(chain, kPatternSlots) << n << " stones";
  }
}

// Written and authored patterns stay apart: the written ones for the counts
// whose patterns are written out, the authored ones only for 3 to 15 stones.
TEST(Corner33Members, WrittenAndAuthoredApart) {
  const int written[] = {0, 5, 6, 0, 0, 0, 0, 0, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1};
  for (int n = 1; n <= 17; ++n) {
    int parts = 0;
    const TreeRule& w = corner33_written(n);
    for (int i = 0; i < w.count; ++i) parts += w.nodes[i].depth == 0;
    EXPECT_EQ(parts, written[n]) << n << " stones";
    EXPECT_EQ(corner33_authored(n).count > 0, n >= 3 && n <= 15) << n << " stones";
  }
}

}  // namespace
}  // namespace tavik
