// The entries of the first tree of 8 stones below the opponent's replies on
// (16,16), (16,17), (17,17) and (15,16), counted on the rows: the stones tested
// at each level, the pairs, the last stones and their answers, and the moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

// A test's cells in a fixed order, a group written "(a,b)|(c,d)".
std::string stone_key(const BookTerm& t) {
  // Sorting by x and then by y makes the key independent of the order in which the row lists its
  // cells: (5,17), (5,16) and (5,16), (5,17) both give "(5,16)|(5,17)". The expected tables go
  // through counts_of, which sorts the same way, so both sides can be compared as plain strings.
  Points p;
  for (int c = 0; c < t.count; ++c) p.emplace_back(t.x[c], t.y[c]);
  std::sort(p.begin(), p.end());
  std::string s;
  for (const auto& pt : p) s += (s.empty() ? "" : "|") + book_text({pt});
  return s;
}

// A table written "(6,4) 124, (5,16)|(5,17) 44, ..." as stone keys and counts.
std::map<std::string, int> counts_of(const std::string& text) {
  std::map<std::string, int> out;
  for (const auto& [stones, n] : count_items(text)) {
    Points p = book_points(stones);
    std::sort(p.begin(), p.end());
    std::string key;
    for (const auto& pt : p) key += (key.empty() ? "" : "|") + book_text({pt});
    // Adding instead of assigning sums a stone that a table lists twice. An item with the count 0
    // still creates its key, and LastStonesAndTheirAnswers relies on that to turn a written group
    // into its key.
    out[key] += n;
  }
  return out;
}

// The points x = x0..x1, y = y0..y1 as one group key.
std::string block_of(int x0, int x1, int y0, int y1) {
  // The bounds are inclusive on both sides, so block_of(9, 11, 3, 4) holds three columns of two
  // points: "(9,3)|(9,4)|(10,3)|(10,4)|(11,3)|(11,4)". The result has the form of stone_key, so it
  // can be compared with a level of an Entry directly.
  Points p;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) p.emplace_back(x, y);
  std::sort(p.begin(), p.end());
  std::string key;
  for (const auto& pt : p) key += (key.empty() ? "" : "|") + book_text({pt});
  return key;
}

// One entry row of the four sub-books: its eight stones as keys (a level-4 stone
// below a skip test read as the skip test's group) and its moves.
struct Entry {
  // Indexed from 0, so level[k] comes from term k of the row. level[1] is the opponent's first
  // reply, level[3] the level-4 stone that a skip test may widen, and level[7] the last stone
  // before the moves.
  std::string level[8];
  Points moves;
  bool open = false;  // one of the two entries whose move the book leaves open
};

// The rows must be walked in table order, because a skip row governs the entries that follow it.
// skip_group and skip_end carry its group and the index of the last row it covers from one
// iteration to the next.
std::vector<Entry> first_four_entries() {
  std::vector<Entry> out;
  const std::set<std::string> keys = {"(16,16)", "(16,17)", "(17,17)", "(15,16)"};
  std::string skip_group;
  // With -1 no row index lies inside a skip range until the first skip row has been read.
  int skip_end = -1;
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind == BookRowKind::Skip) {
      skip_group = stone_key(r.terms[0]);
      // The range is inclusive: a skip row at index 10 with a skip of 5 covers the rows 11 to 15.
      skip_end = i + r.skip;
      continue;
    }
    if (r.kind != BookRowKind::Entry || !keys.count(stone_key(r.terms[1]))) continue;
    Entry e;
    for (int k = 0; k < 8; ++k) e.level[k] = stone_key(r.terms[k]);
    // An entry below a skip test may name just one point of the tested group, such as "(5,16)"
    // under "(5,16)|(5,17)". Giving it the group's key keeps it under the same level-4 test as its
    // neighbours; otherwise tests_of_level would count an extra test there and again on the deeper
    // levels. The substring search cannot match half a point, since both brackets are part of the
    // key.
    if (i <= skip_end && e.level[3] != skip_group && skip_group.find(e.level[3]) != std::string::npos)
      e.level[3] = skip_group;
    e.moves = entry_moves(r);
    // The open entries are recognised by their stones: the key (17,17), the level-4 stone (3,15)
    // and a last stone on one of the six points x 9 to 11, y 3 to 4. The tests that count moves by
    // their point leave them out, while the tests that count entries keep them.
    e.open = e.level[1] == "(17,17)" && e.level[3] == "(3,15)" && e.level[7] == block_of(9, 11, 3, 4);
    out.push_back(e);
  }
  return out;
}

const std::vector<Entry>& entries() {
  // The static is filled on the first call and then shared by the tests, so the rows are walked
  // once and the tests get a const list.
  static const std::vector<Entry> all = first_four_entries();
  return all;
}

// The number of distinct tests of a level, each counted once under its parent
// tests, by the stone tested.
std::map<std::string, int> tests_of_level(int level) {
  // A test is identified by the whole way down to it, not by its stone alone. The way holds the
  // keys of levels 0 to level, and a stone is counted when its way is first seen. Hence (4,16)
  // counts ten times at level 3, once below each of the ten tests of level 2, however many entries
  // stand under it.
  std::set<std::vector<std::string>> seen;
  std::map<std::string, int> out;
  for (const Entry& e : entries()) {
    const std::vector<std::string> way(e.level, e.level + level + 1);
    if (seen.insert(way).second) ++out[e.level[level]];
  }
  return out;
}

int total(const std::map<std::string, int>& m) {
  int n = 0;
  for (const auto& [k, v] : m) n += v;
  return n;
}

TEST(BookEightAFirstMoves, StonesTestedAtEachLevel) {
  EXPECT_EQ(tests_of_level(0), counts_of("(4,4) 1"));
  EXPECT_EQ(tests_of_level(1), counts_of("(16,16) 1, (16,17) 1, (17,17) 1, (15,16) 1"));
  EXPECT_EQ(total(tests_of_level(2)), 10);
  // The argument counts from 0, so this is the level the other comments call level 4. One of the
  // ten branches tests (3,15) and (4,15) as separate stones and the other nine test them as one
  // group, which is why these counts are 1, 1 and 9.
  EXPECT_EQ(tests_of_level(3), counts_of("(4,16) 10, (4,17) 10, (3,16) 10, (3,17) 10, (3,15) 1, (4,15) 1, "
                                         "(5,16)|(5,17) 10, (3,15)|(4,15) 9"));
  EXPECT_EQ(tests_of_level(4), counts_of("(17,5) 18, (16,15) 18, (17,16) 9, (4,15) 7, (3,16) 6, (4,17) 6, (5,16) 5, "
                                         "(4,14) 4, (16,14) 3, (17,14) 2, (15,3) 2, (3,14) 1"));
  EXPECT_EQ(tests_of_level(5),
            counts_of("(3,6) 78, (6,3) 77, (16,5) 23, (17,5) 23, (14,3) 18, (17,6) 18, (15,4) 17, (15,3) 17, "
                      "(10,3) 15, (9,3) 14, (11,3) 13, (3,16) 8, (5,16)|(5,17) 8, (17,16) 8, (4,17) 7, "
                      "(16,14)|(17,14) 6, (14,16)|(14,17) 6, (3,15)|(4,15) 5, (10,3)|(11,3) 4, (16,15)|(17,15) 3, "
                      "(16,5)|(17,5) 2, (10,17) 1, (17,10) 1, (15,3)|(15,4) 1, (4,13)|(4,14) 1, (6,14)|(7,14) 1"));
  const std::map<std::string, int> own7 = tests_of_level(6);
  EXPECT_EQ(total(own7), 441);
  // A key with a "|" is a group. Single stones pass through unchecked here, and a group must be
  // (8,3)|(9,4), counted once.
  for (const auto& [stone, n] : own7) {
    if (stone.find('|') != std::string::npos) {
      EXPECT_EQ(stone + " " + std::to_string(n), "(8,3)|(9,4) 1");
    }
  }
  const std::map<std::string, int> last = tests_of_level(7);
  EXPECT_EQ(total(last), 997);
  // 848 single points, 138 groups of two, 2 of four, 9 of six
  std::map<int, int> by_size;
  // A key has one opening bracket for each of its points, so counting brackets gives the size of
  // the group: "(3,15)|(4,15)" counts as 2.
  for (const auto& [stone, n] : last) by_size[static_cast<int>(std::count(stone.begin(), stone.end(), '(')) ] += n;
  std::map<std::string, int> sizes;
  for (const auto& [points, n] : by_size) sizes[std::to_string(points)] = n;
  const std::map<std::string, int> want_sizes = {{"1", 848}, {"2", 138}, {"4", 2}, {"6", 9}};
  EXPECT_EQ(sizes, want_sizes);
  // The sum over the eight levels is 1 + 4 + 10 + 61 + 81 + 375 + 441 + 997 = 1970. The groups
  // among them are 19 at level 3, 37 at level 5, 1 at level 6 and 149 at level 7, together 206.
  int tests = 0;
  int groups = 0;
  for (int level = 0; level < 8; ++level)
    for (const auto& [stone, n] : tests_of_level(level)) {
      tests += n;
      if (stone.find('|') != std::string::npos) groups += n;
    }
  EXPECT_EQ(tests, 1970);
  EXPECT_EQ(groups, 206);
}

// Every point the four sub-books test (the skip tests test points of their entries' groups).
TEST(BookEightAFirstMoves, PointsTested) {
  const std::set<std::string> keys = {"(16,16)", "(16,17)", "(17,17)", "(15,16)"};
  // The points are read from the raw rows because an Entry keeps its stones as text. The set drops
  // repeats, so a point tested at several levels or by both sides counts once.
  std::set<std::pair<int, int>> points;
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind != BookRowKind::Entry || !keys.count(stone_key(r.terms[1]))) continue;
    for (int k = 0; k < r.term_count; ++k)
      for (int c = 0; c < r.terms[k].count; ++c) points.insert({r.terms[k].x[c], r.terms[k].y[c]});
  }
  EXPECT_EQ(points.size(), 72u);
  for (const auto& [x, y] : points) EXPECT_TRUE(x >= 3 && x <= 17 && y >= 3 && y <= 17) << x << "," << y;
}

// Entries by the positions they stand for: stone tests only, one group of two, or
// two groups (4, 8 or 12 positions).
TEST(BookEightAFirstMoves, EntriesByTheirGroupTests) {
  std::map<std::string, int> kinds;
  for (const Entry& e : entries()) {
    // The number of positions is the product of the points of the eight tests, as each point of
    // one group can go with each point of another: a group of two and a group of six give 2 * 6 =
    // 12. An entry here means one appended move, so a row adds its number of moves, and the five
    // counts sum to 1093.
    int groups = 0;
    int positions = 1;
    for (const std::string& stone : e.level) {
      const int points = static_cast<int>(std::count(stone.begin(), stone.end(), '('));
      if (points > 1) ++groups;
      positions *= points;
    }
    kinds[std::to_string(groups) + " groups, " + std::to_string(positions) + " positions"] +=
        static_cast<int>(e.moves.size());
  }
  const std::map<std::string, int> want = {{"0 groups, 1 positions", 466},
                                           {"1 groups, 2 positions", 547},
                                           {"2 groups, 4 positions", 65},
                                           {"2 groups, 8 positions", 4},
                                           {"2 groups, 12 positions", 11}};
  EXPECT_EQ(kinds, want);
}

TEST(BookEightAFirstMoves, PairsOfTheOpponentAndTheEngine) {
  // A pair is counted once for the way through its first seven stones, so several last stones
  // below the same pair do not raise its number.
  std::set<std::vector<std::string>> seen;
  std::map<std::string, int> combos;
  for (const Entry& e : entries()) {
    const std::vector<std::string> way(e.level, e.level + 7);
    if (seen.insert(way).second) ++combos[e.level[5] + " with " + e.level[6]];
  }
  EXPECT_EQ(combos.size(), 102u);
  // These 20 pairs must match exactly, and the other 82 of the 102 may occur at most twice.
  const std::map<std::string, int> most = {
      {"(3,6) with (6,4)", 57},  {"(6,3) with (9,4)", 46},  {"(6,3) with (8,3)", 38},  {"(14,3) with (12,3)", 18},
      {"(15,3) with (12,4)", 17}, {"(15,4) with (12,4)", 15}, {"(3,6) with (4,9)", 15},  {"(10,3) with (12,3)", 15},
      {"(16,5) with (17,5)", 15}, {"(9,3) with (11,3)", 14},  {"(11,3) with (13,3)", 13}, {"(17,5) with (14,4)", 12},
      {"(15,4) with (15,3)", 11}, {"(3,6) with (3,8)", 11},  {"(17,6) with (14,4)", 11}, {"(17,5) with (16,8)", 8},
      {"(16,5) with (17,7)", 7},  {"(17,5) with (17,7)", 7},  {"(17,6) with (17,8)", 6},  {"(11,3) with (9,3)", 4}};
  for (const auto& [combo, n] : combos) {
    const auto it = most.find(combo);
    if (it != most.end()) {
      EXPECT_EQ(n, it->second) << combo;
    } else {
      EXPECT_LE(n, 2) << combo;
    }
  }
  // The loop above visits pairs found in the rows, so a listed pair that is missing from them
  // would go unnoticed without this second direction.
  for (const auto& [combo, n] : most) EXPECT_TRUE(combos.count(combo)) << combo;
}

TEST(BookEightAFirstMoves, LastStonesAndTheirAnswers) {
  const std::string low6 = block_of(9, 11, 3, 4);
  std::map<std::string, int> finals;
  std::map<std::string, int> carried;
  std::map<int, int> by_carry;
  std::map<std::string, std::map<std::string, int>> answers;
  for (const Entry& e : entries()) {
    ++finals[e.level[7]];
    carried[e.level[7]] += static_cast<int>(e.moves.size());
    ++by_carry[static_cast<int>(e.moves.size())];
    // An open entry has already been added to finals and carried but gives no answer. For the
    // group of six low points this leaves 9 moves carried and 7 answers, the two open ones making
    // up the difference.
    if (e.open) continue;
    for (const auto& m : e.moves) ++answers[e.level[7]][book_text({m})];
  }
  const struct {
    std::string last;
    // entries is the number of moves carried below the last stone and tests the number of rows
    // that end in it. They differ where a row carries more than one move, as for (3,16) with 59
    // and 34.
    int entries, tests;
    std::string moves;
  } table[] = {
      {"(6,3)", 273, 271, "(8,3) 87, (9,4) 86, (3,6) 71, (4,6) 17, (5,3) 11, (8,4) 1"},
      {"(3,6)", 269, 269, "(6,4) 124, (6,3) 107, (3,8) 28, (4,9) 5, (3,5) 3, (8,3) 1, (9,4) 1"},
      {"(3,16)", 59, 34,
       "(5,3) 10, (4,9) 8, (10,17) 7, (16,15) 6, (17,5) 5, (15,3) 4, (17,16) 4, (7,3) 3, (8,3) 2, (9,3) 2, (15,17) 2, "
       "(13,3) 1, (14,4) 1, (16,3) 1, (17,17) 1, (16,6) 1, (17,4) 1"},
      {"(4,17)", 51, 35,
       "(5,3) 8, (10,17) 8, (16,15) 6, (4,9) 6, (17,5) 4, (15,3) 4, (8,3) 3, (9,3) 3, (17,17) 2, (13,3) 1, (7,3) 1, "
       "(14,4) 1, (16,3) 1, (16,6) 1, (17,9) 1, (16,9) 1"},
      {"(14,3)", 46, 46, "(12,3) 23, (11,4) 19, (17,6) 4"},
      {"(17,6)", 46, 46, "(14,4) 20, (17,8) 18, (14,3) 8"},
      {"(5,16)|(5,17)", 44, 32,
       "(5,3) 9, (4,9) 5, (17,5) 5, (15,3) 5, (15,17) 5, (10,17) 2, (17,4) 2, (16,6) 2, (17,16) 2, (14,4) 1, (16,3) 1, "
       "(8,3) 1, (9,3) 1, (7,3) 1, (14,16) 1, (16,9) 1"},
      {"(15,3)|(15,4)", 41, 41, "(13,3) 26, (12,4) 15"},
      {"(17,16)", 37, 29,
       "(5,3) 9, (4,9) 3, (10,17) 3, (7,3) 2, (3,17) 2, (5,16) 2, (17,5) 2, (4,17) 2, (15,3) 2, (16,9) 2, (12,3) 1, "
       "(3,16) 1, (16,6) 1, (17,9) 1, (3,15) 1, (8,3) 1, (9,17) 1, (3,5) 1"},
      {"(17,5)", 36, 36, "(14,4) 29, (16,8) 6, (14,16) 1"},
      {"(16,5)", 36, 36, "(17,5) 34, (16,8) 1, (14,16) 1"},
      {"(16,15)|(17,15)", 33, 18, "(4,15) 6, (3,16) 6, (4,17) 6, (8,3) 3, (9,3) 3, (13,3) 3, (7,3) 3, (5,3) 2, (4,9) 1"},
      {"(3,15)|(4,15)", 30, 20,
       "(16,15) 6, (10,17) 4, (4,9) 3, (5,3) 3, (17,5) 3, (15,3) 3, (8,3) 2, (7,3) 2, (9,3) 1, (13,3) 1, (14,4) 1, "
       "(16,3) 1"},
      {"(7,3)", 23, 21, "(5,3) 17, (3,7) 3, (4,7) 2, (3,6) 1"},
      {"(16,5)|(17,5)", 22, 22, "(17,7) 18, (16,8) 4"},
      {"(8,3)", 13, 13, "(3,6) 13"},
      {low6, 9, 7, "(3,15) 2, (10,17) 1, (17,10) 1, (13,17) 1, (3,10) 1, (5,17) 1"},
      {"(15,4)", 6, 6, "(15,3) 3, (13,3) 2, (12,4) 1"},
      {"(15,3)", 6, 6, "(12,4) 4, (13,3) 2"},
      {"(3,10)|(10,4)", 2, 1, "(6,17) 1, (10,17) 1"},
      {"(10,3)|(10,4)", 2, 2, "(12,3) 2"},
      {"(11,3)|(11,4)", 2, 1, "(13,3) 1, (9,3) 1"},
      {block_of(16, 17, 10, 11), 2, 1, "(4,14) 1, (8,17) 1"},
      {block_of(3, 4, 10, 11), 2, 1, "(16,14) 1, (12,17) 1"},
      {block_of(9, 11, 16, 17), 1, 1, "(4,10) 1"},
      {"(9,3)|(9,4)", 1, 1, "(11,3) 1"},
      {block_of(3, 4, 9, 11), 1, 1, "(10,17) 1"},
  };
  std::map<std::string, int> want_finals;
  std::map<std::string, int> want_carried;
  std::map<std::string, int> want_answers;
  std::map<std::string, int> got_answers;
  for (const auto& t : table) {
    // The added count 0 makes the name a valid item for counts_of, which returns it as a sorted
    // key. The plain names and the results of block_of go through the same step.
    const std::string last = counts_of(t.last + " 0").begin()->first;
    want_finals[last] = t.tests;
    want_carried[last] = t.entries;
    // Last stone and answer are joined into one flat key such as "(6,3) -> (8,3)", so that a
    // single map comparison covers the whole table and shows missing and surplus answers alike.
    for (const auto& [m, n] : counts_of(t.moves)) want_answers[last + " -> " + m] = n;
  }
  for (const auto& [last, moves] : answers)
    for (const auto& [m, n] : moves) got_answers[last + " -> " + m] = n;
  EXPECT_EQ(finals, want_finals);
  EXPECT_EQ(carried, want_carried);
  EXPECT_EQ(got_answers, want_answers);
  // The rows sum to 902 + 94 + 1 = 997, the number of last tests, and the moves to 902 + 2 * 94 +
  // 3 = 1093.
  EXPECT_EQ(by_carry, (std::map<int, int>{{1, 902}, {2, 94}, {3, 1}}));
  // The two entries whose move the book leaves open.
  EXPECT_EQ(std::count_if(entries().begin(), entries().end(), [](const Entry& e) { return e.open && e.level[4] == "(17,5)" && e.level[6] == "(4,17)"; }), 2);
}

TEST(BookEightAFirstMoves, MovesByTheNumberOfEntries) {
  std::map<std::string, int> moves;
  int lower_left = 0;
  int lower_right = 0;
  int all = 0;
  for (const Entry& e : entries()) {
    if (e.open) continue;
    for (const auto& [x, y] : e.moves) {
      ++moves[book_text({{x, y}})];
      ++all;
      EXPECT_TRUE(x >= 3 && x <= 17 && y >= 3 && y <= 17);
      // Moves on x = 10 or with y above 9 fall into neither count, so the two numbers do not sum
      // to 1091.
      if (x <= 9 && y <= 9) ++lower_left;
      if (x >= 11 && y <= 9) ++lower_right;
    }
  }
  std::map<std::string, int> want = counts_of(
      "(6,4) 124, (6,3) 107, (8,3) 100, (9,4) 87, (3,6) 85, (5,3) 69, (14,4) 53, (17,5) 53, (13,3) 37, (4,9) 31, "
      "(3,8) 28, (10,17) 27, (12,3) 26, (15,3) 21, (12,4) 20, (11,4) 19, (17,7) 18, (16,15) 18, (17,8) 18, (4,6) 17, "
      "(7,3) 12, (16,8) 11, (9,3) 11, (14,3) 8, (4,17) 8, (3,16) 7, (15,17) 7, (4,15) 6, (17,16) 6, (16,6) 5, "
      "(17,6) 4, (16,3) 4, (3,5) 4, (16,9) 4, (3,7) 3, (17,4) 3, (17,17) 3, (3,15) 3, (14,16) 3, (4,7) 2, (3,17) 2, "
      "(5,16) 2, (17,9) 2");
  // The moves that occur once are listed apart and merged into the table: 43 points above and 13
  // here make the 56.
  for (const auto& [m, n] : counts_of("(17,10) 1, (13,17) 1, (3,10) 1, (5,17) 1, (6,17) 1, (4,10) 1, (11,3) 1, "
                                      "(8,4) 1, (4,14) 1, (8,17) 1, (16,14) 1, (12,17) 1, (9,17) 1"))
    want[m] += n;
  EXPECT_EQ(want.size(), 56u);
  EXPECT_EQ(moves, want);
  EXPECT_EQ(all, 1091);
  EXPECT_EQ(lower_left, 681);
  EXPECT_EQ(lower_right, 307);
}

}  // namespace
}  // namespace tavik::test
