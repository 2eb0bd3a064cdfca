/*
 * Pins the corner book in two ways. The first tests walk its rows as plain data and hold them to
 * fixed figures: order, rows per key, values, steps, coordinates and origins. The last test sets
 * up engine positions with a sequence key and step, runs corner_book_map and looks at the match
 * count, the points written and the oriented force. The figures depend on one another, so adding
 * or removing a row means changing the total, the key list, the value and step counts and the
 * family table together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "legacy/old_corner_book.h"
#include "legacy/old_engine.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// The family is the hundreds part of the key: 909 gives 9 and 1013 gives 10.
int family_of(int key) { return key >= 1000 ? 10 : key / 100; }

// A slot with x 0 is unused, since board coordinates start at 1. The colour is not looked at, so a
// test for an empty point (colour 0) counts as well.
int count_points(const OldBookPoint (&list)[9]) {
  int n = 0;
  for (const auto& p : list) n += p.x != 0 ? 1 : 0;
  return n;
}
// The array reference fixes the length, so the shorter list of alternatives needs its own
// overload.
int count_points(const OldBookPoint (&list)[5]) {
  int n = 0;
  for (const auto& p : list) n += p.x != 0 ? 1 : 0;
  return n;
}

// Every key of the book with its number of rows.
constexpr std::pair<int, int> kKeyRows[] = {
      {101, 10}, {102, 5}, {103, 2}, {104, 10}, {105, 4}, {106, 11}, {107, 11}, {108, 6},
      {109, 7}, {110, 23}, {111, 5}, {113, 4}, {114, 11}, {115, 2}, {116, 10}, {117, 2},
      {118, 4}, {119, 7}, {120, 19}, {201, 28}, {202, 14}, {203, 28}, {204, 32}, {205, 11},
      {206, 3}, {207, 1}, {208, 3}, {209, 6}, {210, 3}, {211, 15}, {212, 5}, {213, 2},
      {214, 5}, {215, 1}, {216, 2}, {217, 4}, {218, 6}, {219, 3}, {220, 2}, {301, 16},
      {302, 5}, {303, 4}, {304, 10}, {306, 17}, {307, 2}, {308, 3}, {309, 2}, {310, 5},
      {311, 2}, {312, 3}, {313, 5}, {315, 4}, {317, 1}, {318, 3}, {319, 4}, {320, 4},
      {401, 8}, {402, 1}, {403, 1}, {404, 6}, {405, 6}, {407, 6}, {408, 2}, {409, 4},
      {411, 2}, {412, 5}, {413, 2}, {414, 8}, {415, 5}, {416, 2}, {417, 5}, {418, 6},
      {419, 9}, {420, 8}, {501, 5}, {502, 16}, {503, 3}, {504, 2}, {505, 4}, {506, 6},
      {507, 6}, {508, 1}, {509, 3}, {510, 4}, {511, 3}, {512, 6}, {513, 2}, {514, 1},
      {516, 2}, {517, 8}, {518, 8}, {520, 1}, {601, 12}, {602, 7}, {603, 3}, {604, 5},
      {605, 4}, {606, 1}, {607, 6}, {608, 3}, {609, 2}, {610, 2}, {611, 6}, {612, 3},
      {613, 3}, {614, 10}, {615, 2}, {616, 9}, {617, 2}, {618, 1}, {619, 4}, {620, 7},
      {701, 3}, {702, 4}, {703, 2}, {704, 13}, {705, 6}, {706, 19}, {707, 4}, {708, 2},
      {709, 2}, {710, 4}, {711, 4}, {712, 3}, {713, 2}, {714, 3}, {715, 1}, {716, 6},
      {717, 1}, {718, 2}, {719, 11}, {720, 17}, {801, 5}, {802, 10}, {803, 3}, {805, 4},
      {806, 4}, {807, 3}, {808, 4}, {809, 5}, {810, 4}, {811, 1}, {812, 7}, {813, 5},
      {814, 3}, {815, 2}, {816, 13}, {817, 4}, {818, 5}, {819, 6}, {820, 8}, {901, 8},
      {904, 2}, {905, 2}, {906, 3}, {909, 1}, {910, 2}, {914, 1}, {915, 7}, {916, 1},
      {917, 2}, {918, 2}, {919, 2}, {920, 1}, {1003, 1}, {1004, 1}, {1005, 5}, {1006, 1},
      {1008, 1}, {1009, 1}, {1010, 9}, {1011, 3}, {1012, 4}, {1013, 8}, {1014, 2}, {1015, 2},
      {1017, 2}, {1019, 2}, {1020, 3},
};

TEST(CornerBook, KeysRowsAndBookOrder) {
  const OldBookEntry* rows = corner_book_rows();
  const int n = corner_book_row_count();
  // Fatal on purpose: the loop below and the later figures mean little once the row count is off.
  ASSERT_EQ(n, 960);
  std::map<int, int> per_key;
  std::map<std::pair<int, int>, int> per_key_step;
  for (int i = 0; i < n; ++i) {
    ++per_key[rows[i].key];
    ++per_key_step[{rows[i].key, rows[i].step}];
    if (i > 0) {
      const OldBookEntry& a = rows[i - 1];
      const OldBookEntry& b = rows[i];
      // Families run downwards from 10 to 1, but keys rise inside a family and steps rise inside a
      // key. So 1020 is followed by 901, and 920 by 801. Rows with the same key and step may stand
      // side by side in any order.
      const bool ordered = family_of(a.key) > family_of(b.key) ||
                           (family_of(a.key) == family_of(b.key) && (a.key < b.key || (a.key == b.key && a.step <= b.step)));
      EXPECT_TRUE(ordered) << "row " << i;
    }
  }
  // Checked before the lookups below, because per_key[key] inserts a missing key with count 0.
  // With the size fixed at 179 and 179 keys listed, a key outside the list cannot slip in
  // unnoticed.
  EXPECT_EQ(per_key.size(), 179u);
  for (const auto& [key, count] : kKeyRows) EXPECT_EQ(per_key[key], count) << key;
  int most = 0, most_step = 0;
  for (const auto& [k, c] : per_key) most = std::max(most, c);
  for (const auto& [k, c] : per_key_step) most_step = std::max(most_step, c);
  // The largest key is 204 with its 32 rows.
  EXPECT_EQ(most, 32);
  EXPECT_LE(most_step, 30);
}

TEST(CornerBook, ValueStepAndAlternativeFigures) {
  const OldBookEntry* rows = corner_book_rows();
  std::map<int, int> values, steps;
  int with_alternatives = 0;
  for (int i = 0; i < corner_book_row_count(); ++i) {
    const OldBookEntry& r = rows[i];
    ++values[r.value];
    ++steps[r.step];
    // Steps are odd throughout the book; the engine test below relies on this when it expects no
    // answer at step 2.
    EXPECT_EQ(r.step % 2, 1) << "row " << i;
    EXPECT_LE(count_points(r.tests), 9);
    for (const auto& t : r.tests)
      if (t.x != 0) {
        // Points lie in one 9x9 corner, x 1 to 9 and y 11 to 19. Unused slots are skipped, as
        // their x of 0 would fail the range.
        EXPECT_TRUE(t.x >= 1 && t.x <= 9 && t.y >= 11 && t.y <= 19) << "row " << i;
        EXPECT_TRUE(t.colour >= -1 && t.colour <= 1);
      }
    const int alts = count_points(r.alternatives);
    if (alts > 0) {
      ++with_alternatives;
      // A row has either no alternatives or 2 to 5 of them, and they are black points.
      EXPECT_TRUE(alts >= 2 && alts <= 5) << "row " << i;
      for (const auto& a : r.alternatives)
        if (a.x != 0) {
          EXPECT_EQ(a.colour, 1) << "row " << i;
          EXPECT_TRUE(a.x >= 1 && a.x <= 9 && a.y >= 11 && a.y <= 19) << "row " << i;
        }
    }
    // Rows with these two values name no answer in the corner: they hold (1,1), which lies outside
    // the y range 11 to 19, so the checks in the other branch cannot apply to them.
    if (r.value == 10001 || r.value == 10002) {
      EXPECT_EQ(r.x, 1);
      EXPECT_EQ(r.y, 1);
    } else {
      EXPECT_TRUE(r.x >= 1 && r.x <= 9 && r.y >= 11 && r.y <= 19) << "row " << i;
      // The answer is never a point the row itself needs occupied.
      for (const auto& t : r.tests) {
        // The answer may appear among the tests only as a point required to be empty.
        if (t.x == r.x && t.y == r.y) {
          EXPECT_EQ(t.colour, 0) << "row " << i;
        }
      }
      // Unused slots need no filter here: their x is 0, while r.x is at least 1.
      for (const auto& a : r.alternatives) EXPECT_FALSE(a.x == r.x && a.y == r.y) << "row " << i;
    }
  }
  // Comparing whole maps also rejects a value that is not listed. The counts add up to the 960
  // rows: 439 + 492 + 19 + 5 + 5.
  EXPECT_EQ(values, (std::map<int, int>{{100, 439}, {10000, 492}, {10001, 19}, {10002, 5}, {10003, 5}}));
  EXPECT_EQ(steps, (std::map<int, int>{{1, 455}, {3, 394}, {5, 101}, {7, 8}, {9, 2}}));
  EXPECT_EQ(with_alternatives, 52);
}

TEST(CornerBook, FamilyFigures) {
  struct Family {
    int keys, rows, last_step, v10001, v10002, v10003;
  };
  // Columns follow the struct: keys, rows, last step, then the rows with values 10001, 10002 and
  // 10003. The last three columns sum to 19, 5 and 5, matching the value figures of the test
  // above.
  const std::map<int, Family> want = {
      {10, {15, 45, 3, 0, 0, 0}}, {9, {13, 34, 3, 0, 0, 0}}, {8, {19, 96, 5, 3, 1, 0}},
      {7, {20, 109, 5, 1, 0, 4}}, {6, {20, 92, 5, 1, 2, 0}}, {5, {18, 81, 5, 1, 1, 1}},
      {4, {18, 86, 7, 5, 0, 0}},  {3, {17, 90, 5, 2, 1, 0}}, {2, {20, 174, 9, 2, 0, 0}},
      {1, {19, 153, 9, 4, 0, 0}},
  };
  std::map<int, Family> got;
  std::map<int, std::set<int>> keys;
  const OldBookEntry* rows = corner_book_rows();
  for (int i = 0; i < corner_book_row_count(); ++i) {
    const OldBookEntry& r = rows[i];
    // A new map entry starts with zeros, so the counters need no setup. Its keys member stays 0;
    // distinct keys are gathered in the separate sets.
    Family& f = got[family_of(r.key)];
    keys[family_of(r.key)].insert(r.key);
    EXPECT_TRUE(r.key % 100 >= 1 && r.key % 100 <= 20) << r.key;
    ++f.rows;
    f.last_step = std::max(f.last_step, r.step);
    f.v10001 += r.value == 10001;
    f.v10002 += r.value == 10002;
    f.v10003 += r.value == 10003;
  }
  for (const auto& [fam, w] : want) {
    SCOPED_TRACE(fam);
    // A family absent from the book would be inserted here as zeros and fail on its row count.
    const Family& g = got[fam];
    EXPECT_EQ(static_cast<int>(keys[fam].size()), w.keys);
    EXPECT_EQ(g.rows, w.rows);
    EXPECT_EQ(g.last_step, w.last_step);
    EXPECT_EQ(g.v10001, w.v10001);
    EXPECT_EQ(g.v10002, w.v10002);
    EXPECT_EQ(g.v10003, w.v10003);
  }
}

TEST(CornerBook, WrittenRowsStandApartAndCompleteTheirKeys) {
  const OldBookEntry* rows = corner_book_rows();
  const std::set<int> written_keys = {1003, 1005, 909, 815, 801, 702, 202};
  int written = 0;
  for (int i = 0; i < corner_book_row_count(); ++i) {
    const OldBookEntry& r = rows[i];
    EXPECT_TRUE(r.origin == kBookWritten || r.origin == kBookAuthored);
    if (r.origin == kBookWritten) ++written;
    // The equality works both ways: each row of these seven keys must be marked written, and no
    // row of another key may be.
    EXPECT_EQ(written_keys.count(r.key) == 1, r.origin == kBookWritten) << "row " << i << " key " << r.key;
  }
  // The seven keys have 1 + 5 + 1 + 2 + 5 + 4 + 14 rows in the key list, which makes 32.
  EXPECT_EQ(written, 32);
}

// Plays the diagram's stones and puts the board at the step of the sequence key.
GoEngine& corner(const char* diagram, int key, int step) {
  GoEngine& e = position(diagram, at(1, 15));
  e.sequence_id = key;
  // The step is the distance from the start move to the current move, so it is set here
  // independently of how many stones the diagram plays.
  e.sequence_start_move = e.move_number - step;
  return e;
}

TEST(CornerBook, AnswersOfTheSequenceInProgress) {
  {
    // Key 1005, step 1: Black on (2,16) only.
    GoEngine& e = corner(R"(
        . . .
        . X .
        . . .
        . . .
        . . .
    )", 1005, 1);
    MoveMap map = {};
    e.force_map[5][5] = 0.5f;
    corner_book_map(e, map);
    EXPECT_EQ(e.pattern_count, 1);
    // The diagram's top row is y = 15, so the stone is on (2,16) and the answer lies directly
    // below it.
    EXPECT_EQ(map[2][17], 100);
    EXPECT_EQ(e.oriented_force[5][5], 0.5f);
    // The same shape in white, or a step that is even, answers nothing.
    GoEngine& f = corner(". . .\n. O .", 1005, 1);
    corner_book_map(f, map);
    EXPECT_EQ(f.pattern_count, 0);
    // Makes the step 2, for which the book has no rows.
    e.sequence_start_move = e.move_number - 2;
    corner_book_map(e, map);
    EXPECT_EQ(e.pattern_count, 0);
  }
  {
    // Key 909 matches once whichever of its black stones stand.
    GoEngine& e = corner(R"(
        . . .
        . . X
        . X .
        . . .
        . . X
    )", 909, 1);
    MoveMap map = {};
    corner_book_map(e, map);
    // Black stands on (3,16), (2,17) and (3,19), yet the key's single row counts once, not once
    // per stone.
    EXPECT_EQ(e.pattern_count, 1);
    EXPECT_EQ(map[1][17], 10000);
  }
  {
    // Key 202 at step 3: (1,16) is named twice; the later row in book order stays.
    GoEngine& e = corner(R"(
        . . . .
        . X . .
        . O . .
        X . . .
        . . . X
    )", 202, 3);
    MoveMap map = {};
    corner_book_map(e, map);
    EXPECT_EQ(map[1][17], 10000);
    // The smallest value in the book is 100, so adding the two rows would give at least 200; a
    // plain 100 shows that the later one overwrites.
    EXPECT_EQ(map[1][16], 100);
  }
  {
    // After a reset nothing is in progress: nothing answers, the map stays.
    auto e = new_engine();
    MoveMap map = {};
    // A marker value: the call must not clear cells it has no answer for.
    map[3][3] = 7;
    e->force_map[9][9] = -0.25f;
    corner_book_map(*e, map);
    EXPECT_EQ(e->pattern_count, 0);
    EXPECT_EQ(map[3][3], 7);
    // The force is carried over even when no sequence is in progress, so it does not depend on a
    // match.
    EXPECT_EQ(e->oriented_force[9][9], -0.25f);
  }
}

}  // namespace
}  // namespace tavik::test
