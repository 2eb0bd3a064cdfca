// The 7x7 4-4 rules for 7 to 9 stones: the figures of each member
// recomputed from its nodes, against what the family's table of members
// says of it.
#include <gtest/gtest.h>

#include "corner44_7x7_figures.h"
#include "corner44_7x7_units.h"
#include "joseki/corner44_7x7_more.h"

namespace tavik {
namespace corner44_7x7_members_cases {

struct Member {
  const TreeRule* rule;
  int positions;
  int answers;
  int most_appends;  // as the walk counts them: each plane test either way on its own
  const char* points;
  float low;
  float high;
  std::set<Probe> planes;
};

TEST(Corner44Members, FiguresFromTheNodes) {
  const Member members[] = {
      // the walk counts 3 for one position whose strip checks exclude one another (see its own tests)
      {&kTree44Rule7, 283, 428, 3,
       "(2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) (3,9) (3,10) (4,1) "
       "(4,2) (4,3) (4,5) (4,6) (4,7) (4,9) (5,2) (5,3) (5,4) (5,6) (5,7) (6,2) (6,3) (6,4) (6,6) (7,2) (7,3) "
       "(8,3)",
       12.0f, 37.0f, {Probe::KF, Probe::S, Probe::N8}},
      {&kTree44Rule8, 262, 364, 2,
       "(1,4) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (4,2) (4,3) "
       "(4,5) (4,6) (4,7) (5,2) (5,3) (5,4) (5,6) (5,7) (6,2) (6,3) (6,4) (7,3) (7,4) (9,3)",
       18.0f, 40.0f, {}},
      {&kTree44Rule9, 231, 298, 2,
       "(1,3) (1,4) (2,1) (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (3,8) "
       "(4,2) (4,3) (4,5) (4,6) (4,8) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (6,2) (6,3) (6,5) (6,7) (8,4)",
       17.0f, 40.0f, {}},
  };
  for (const Member& m : members) {
    const test::TreeFigures f = test::tree44_figures(*m.rule);
    const std::string what = "member " + std::to_string(m.rule->stones);
    EXPECT_TRUE(f.miscounted.empty()) << what << ": " << f.miscounted.front();
    EXPECT_EQ(f.positions, m.positions) << what;
    EXPECT_EQ(f.answers, m.answers) << what;
    EXPECT_EQ(f.most_appends, m.most_appends) << what;
    EXPECT_EQ(test::points_text(f.points), m.points) << what;
    EXPECT_EQ(f.low, m.low) << what;
    EXPECT_EQ(f.high, m.high) << what;
    EXPECT_EQ(f.planes, m.planes) << what;
    EXPECT_FALSE(test::sets_reason(*m.rule)) << what;
  }
}

}  // namespace
}  // namespace tavik
