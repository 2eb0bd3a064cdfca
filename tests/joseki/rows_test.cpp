// The transcribed rule rows: every row names its rule's stones, and the
// far-stones rows follow their table.
#include <gtest/gtest.h>

#include "joseki/corner_rows.h"

namespace tavik {
namespace {

struct NamedSet {
  const char* name;
  const RowSet& set;
};

// Key stone + K stones + O stones make up the rule's stone count; only rows
// marked as naming fewer leave one stone free.
TEST(RuleRows, EveryRowNamesItsRulesStoneCount) {
  const NamedSet sets[] = {
      {"5-3/5-4 rule 2", kRule2Rows},   {"far stones", kFarStoneRows}, {"5-3 rule 3", kRows53Rule3},
      {"5-4 rule 3", kRows54Rule3},     {"5-3 rule 7", kRows53Rule7},  {"5-3 rule 9", kRows53Rule9},
      {"5-3 rule 11", kRows53Rule11},   {"5-4 rule 4", kRows54Rule4},  {"5-4 rule 5", kRows54Rule5},
      {"5-4 rule 6", kRows54Rule6},     {"5-4 rule 7", kRows54Rule7},  {"5-4 rule 9", kRows54Rule9},
      {"5-4 rule 10", kRows54Rule10},   {"5-4 rule 11", kRows54Rule11}, {"4-3 rule 2", kRows43Rule2},
      {"4-3 rule 3", kRows43Rule3},     {"4-3 rule 4", kRows43Rule4},  {"4-3 rule 5", kRows43Rule5},
      {"4-3 rule 6", kRows43Rule6},     {"4-3 rule 7", kRows43Rule7},  {"4-3 rule 8", kRows43Rule8},
      {"4-3 rule 9", kRows43Rule9},     {"4-3 rule 10", kRows43Rule10}, {"4-3 rule 11", kRows43Rule11},
  };
  int fewer = 0;
  int rows = 0;
  for (const NamedSet& s : sets)
    for (int i = 0; i < s.set.count; ++i) {
      const CornerRow& r = s.set.rows[i];
      const int named = 1 + r.nk + r.no;
      const int free = (r.flags & kRowNamesFewer) ? 1 : 0;
      fewer += free;
      ++rows;
      EXPECT_EQ(named + free, s.set.stones) << s.name << " row " << i + 1;
      EXPECT_GE(r.value, 8.0f) << s.name << " row " << i + 1;
      EXPECT_TRUE(r.point.a >= 1 && r.point.a <= 9 && r.point.b >= 1 && r.point.b <= 9);
    }
  EXPECT_EQ(fewer, 1);  // the 5-4 pattern for 7 stones that names 6
  EXPECT_EQ(rows, 8 + 16 + 5 + 2 + 4 + 2 + 1 + 2 + 4 + 2 + 4 + 2 + 1 + 1 + 1 + 17 + 14 + 13 + 32 + 15 + 32 + 1 +
                      10 + 1);
}

// The far-stones rows take their values from the table, X by Y, in the order
// X = K near, O near, K far, O far and Y = O near, K near, O far, K far.
TEST(RuleRows, FarStoneRowsFollowTheirTable) {
  ASSERT_EQ(kFarStoneRows.count, 16);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      const CornerRow& r = kFarStoneRows.rows[4 * x + y];
      EXPECT_EQ(r.value, kFarStones[x][y]) << x << "," << y;
      EXPECT_EQ(r.point.a, 3);
      EXPECT_EQ(r.point.b, 4);
      EXPECT_EQ(r.nc, (x >= 2 ? 1 : 0) + (y >= 2 ? 1 : 0));  // a far stone needs NEAR8 == 1
    }
  EXPECT_EQ(kFarStones[1][1], 19.0f);  // O near with K near
  EXPECT_EQ(kFarStones[3][1], 23.0f);  // O far with K near
}

// The rows that set the move reason are the 16.0 rows of the rules for 2 and 3 stones.
TEST(RuleRows, OnlyTheLowRowsOfTwoAndThreeStonesSetTheMoveReason) {
  int flagged = 0;
  for (const RowSet* s : {&kRows43Rule2, &kRows43Rule3, &kRows43Rule4, &kRows43Rule5, &kRows43Rule6})
    for (int i = 0; i < s->count; ++i)
      if (s->rows[i].flags & kRowSetsReason) {
        ++flagged;
        EXPECT_EQ(s->rows[i].value, 16.0f);
        EXPECT_LE(s->stones, 3);
      }
  EXPECT_EQ(flagged, 2);
}

}  // namespace
}  // namespace tavik
