// The book of 7 stones after the opponent's 4-3 point, counted on its rows: the
// leaves and their pairs, the tests of every level, the last stones with the
// entries they carry, the moves, and the positions each entry names.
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

// A test as text: its colour and its points in order, "opponent (3,5) (3,6) (4,5)".
std::string test_text(const BookTerm& t) {
  return std::string(t.colour > 0 ? "own " : "opponent ") + term_points_text(t);
}

// Counts written as the book gives them: "(14,17) 90, (3,5) (4,5) 140, ..." (a
// group is its points one after the other), each point list read in order.
std::map<std::string, int> counts(const std::string& s) {
  std::map<std::string, int> out;
  for (const auto& [stones, n] : count_items(s)) {
    Points p = book_points(stones);
    std::sort(p.begin(), p.end());
    out[book_text(p)] += n;
  }
  return out;
}

// The rows of the book after the opponent's 4-3 point: from its root to the next root.
struct FourThree {
  std::vector<const BookRow*> entries;
  FourThree() {
    bool in = false;
    for (int i = 0; i < kBookTree7.count; ++i) {
      const BookRow& r = kBookTree7.rows[i];
      if (r.kind == BookRowKind::Root) in = r.terms[0].count == 1 && r.terms[0].x[0] == 4 && r.terms[0].y[0] == 3;
      if (in && r.kind == BookRowKind::Entry) entries.push_back(&r);
    }
  }
  // Tests 1..k of a row as one key.
  static std::string key(const BookRow& r, int k) {
    std::string s;
    for (int t = 1; t <= k; ++t) s += test_text(r.terms[t]) + "; ";
    return s;
  }
};

const FourThree& book() {
  static const FourThree b;
  return b;
}

TEST(BookSevenFourThree, LeavesAndTheirPairs) {
  std::set<std::string> leaves;
  std::set<std::string> level4;  // a test of level 4 below one branch
  std::map<std::string, std::set<std::string>> branches_of_pair;
  std::map<std::string, int> level4_groups;
  std::map<std::string, int> level5_groups;
  for (const BookRow* r : book().entries) {
    const std::string pair = test_text(r->terms[4]) + " with " + test_text(r->terms[5]);
    branches_of_pair[pair].insert(FourThree::key(*r, 3));
    if (leaves.insert(FourThree::key(*r, 5)).second && r->terms[5].count > 1) ++level5_groups[term_points_text(r->terms[5])];
    if (level4.insert(FourThree::key(*r, 4)).second && r->terms[4].count > 1) ++level4_groups[term_points_text(r->terms[4])];
  }
  EXPECT_EQ(leaves.size(), 223u);
  EXPECT_EQ(branches_of_pair.size(), 81u);
  EXPECT_EQ(level4.size(), 167u);
  int groups4 = 0;
  for (const auto& [g, n] : level4_groups) groups4 += n;
  EXPECT_EQ(groups4, 70);
  EXPECT_EQ(level4_groups,
            counts("(3,5) (3,6) (4,5) 20, (6,16) (6,17) 9, (3,14) (4,14) 8, (14,3) (14,4) 7, (3,5) (4,5) 5, (16,6) (17,6) 4, "
                   "(14,17) (15,16) (15,17) 3, (14,3) (15,3) (15,4) 2, (14,16) (14,17) 2, (16,14) (17,14) 2, "
                   "(16,15) (17,14) (17,15) 2, (5,16) (5,17) 2, (14,16) (16,14) (14,17) (17,14) 1, "
                   "(3,8) (3,9) (3,10) (3,11) (3,12) (4,8) (4,9) (4,10) (4,11) (4,12) 1, (16,5) (17,5) (17,6) 1, (3,15) (4,15) 1"));
  // seven own groups, each on one of four pairs of points
  int groups5 = 0;
  for (const auto& [g, n] : level5_groups) {
    groups5 += n;
    EXPECT_TRUE(g == "(6,16) (6,17)" || g == "(11,16) (12,17)" || g == "(14,16) (14,17)" || g == "(8,17) (9,16)") << g;
  }
  EXPECT_EQ(groups5, 7);
  EXPECT_EQ(level5_groups.size(), 4u);
  // the pairs that stand in five or more branches
  std::map<std::string, int> frequent;
  for (const auto& [pair, brs] : branches_of_pair)
    if (brs.size() >= 5) frequent[pair] = static_cast<int>(brs.size());
  const std::map<std::string, int> expected = {
      {"opponent (14,17) with own (12,17)", 9}, {"opponent (14,17) with own (11,16)", 9},
      {"opponent (17,14) with own (14,16)", 9}, {"opponent (17,14) with own (14,17)", 9},
      {"opponent (6,16) (6,17) with own (3,14)", 9}, {"opponent (3,14) (4,14) with own (6,17)", 8},
      {"opponent (15,4) with own (15,3)", 7}, {"opponent (5,17) with own (8,16)", 6},
      {"opponent (5,16) with own (5,17)", 6}, {"opponent (5,17) with own (7,17)", 6},
      {"opponent (5,16) with own (8,16)", 6}, {"opponent (3,14) with own (6,17)", 6},
      {"opponent (14,3) (14,4) with own (17,6)", 5}, {"opponent (17,14) with own (16,11)", 5},
      {"opponent (14,17) with own (16,14)", 5}, {"opponent (14,3) with own (17,6)", 5}};
  EXPECT_EQ(frequent, expected);
}

// The distinct tests of every level (a test below two different tests of the
// level above is two tests): how many, on one point, and the sizes of the groups.
TEST(BookSevenFourThree, KindsOfTestsByLevel) {
  struct Level {
    int tests;
    int single;
    const char* sizes;  // "size count" for the group tests
  };
  const Level levels[] = {{2, 2, ""},      {17, 11, "2 6"}, {31, 31, ""}, {167, 97, "2 40 3 28 4 1 10 1"},
                          {223, 216, "2 7"}, {774, 505, "2 222 3 36 4 4 6 7"}};
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::set<std::string> tests;
    std::map<int, int> sizes;
    int single = 0;
    for (std::size_t i = 0; i < book().entries.size(); ++i) {
      const BookRow* r = book().entries[i];
      // every row is a last stone of its own
      const std::string k = level == 6 ? std::to_string(i) : FourThree::key(*r, level);
      if (!tests.insert(k).second) continue;
      if (r->terms[level].count == 1) ++single;
      else ++sizes[r->terms[level].count];
    }
    EXPECT_EQ(static_cast<int>(tests.size()), levels[level - 1].tests);
    EXPECT_EQ(single, levels[level - 1].single);
    std::string s;
    for (const auto& [size, n] : sizes) s += (s.empty() ? "" : " ") + std::to_string(size) + " " + std::to_string(n);
    EXPECT_EQ(s, levels[level - 1].sizes);
    for (const BookRow* r : book().entries) EXPECT_EQ(r->terms[level].colour, level % 2 ? 1 : -1);
  }
}

// The last stones with the entries they carry, and the moves with their counts.
TEST(BookSevenFourThree, LastStonesAndMoves) {
  std::map<std::string, int> carried;
  std::map<std::string, int> moves;
  std::map<int, int> per_test;
  for (const BookRow* r : book().entries) {
    carried[term_points_text(r->terms[6])] += r->move_count;
    ++per_test[r->move_count];
    for (const auto& m : entry_moves(*r)) ++moves[book_text({m})];
  }
  EXPECT_EQ(carried,
            counts("(14,17) 90, (17,14) 90, (3,14) 79, (6,17) 79, (17,6) 27, (14,3) 25, (16,3) 16, (15,3) 15, (15,4) 14, "
                   "(17,4) 14, (16,5) 10, (17,16) 10, (17,5) 9, (16,17) 9, (5,16) 7, (5,17) 6, (3,5) 5, (4,17) 5, (14,16) 2, "
                   "(3,16) 1, (3,5) (4,5) 140, (5,16) (5,17) 38, (3,5) (3,6) (4,5) 23, (15,3) (15,4) 18, (16,5) (17,5) (17,6) 12, "
                   "(15,16) (15,17) 11, (16,15) (17,15) 11, (3,15) (4,15) 7, (9,3) (9,4) (10,3) (10,4) (11,3) (11,4) 3, "
                   "(16,9) (16,10) (16,11) (17,9) (17,10) (17,11) 2, (3,9) (3,10) (3,11) (4,9) (4,10) (4,11) 2, "
                   "(11,3) (11,4) (12,3) (12,4) 2, (10,3) (10,4) (11,3) (11,4) 1, (10,16) (10,17) (11,16) (11,17) 1, "
                   "(10,16) (10,17) (11,17) 1, (12,3) (13,3) 1, (7,3) (8,3) 1"));
  EXPECT_EQ(per_test, (std::map<int, int>{{1, 762}, {2, 11}, {3, 1}}));
  EXPECT_EQ(moves,
            counts("(4,5) 101, (6,17) 58, (3,14) 49, (10,3) 42, (14,17) 35, (12,17) 32, (15,3) 30, (8,16) 30, (11,16) 26, "
                   "(14,16) 25, (16,6) 19, (17,6) 19, (16,14) 18, (16,11) 18, (8,17) 18, (16,3) 16, (17,4) 16, (14,3) 16, "
                   "(17,10) 15, (17,14) 12, (17,12) 12, (16,5) 12, (15,4) 12, (5,16) 11, (6,16) 11, (7,17) 11, (14,4) 10, "
                   "(16,8) 10, (3,12) 10, (9,16) 9, (17,5) 8, (16,9) 6, (12,4) 6, (12,16) 6, (15,16) 6, (11,3) 5, (3,10) 5, "
                   "(16,10) 5, (10,17) 5, (17,16) 5, (16,15) 5, (17,8) 3, (4,14) 3, (17,9) 3, (17,7) 2, (4,15) 2, (5,17) 2, "
                   "(16,17) 2, (11,4) 1, (3,6) 1, (3,5) 1, (13,3) 1, (7,3) 1"));
  EXPECT_EQ(moves.size(), 53u);
}

// How many positions each entry names, and how many of its stones stand on one point.
TEST(BookSevenFourThree, PositionsOfEachEntry) {
  std::map<int, int> by_fixed;  // stones on single points: entries
  int one = 0;
  int many = 0;
  int most = 0;
  for (const BookRow* r : book().entries) {
    int fixed = 0;
    for (int k = 0; k < r->term_count; ++k) fixed += r->terms[k].count == 1;
    by_fixed[fixed] += r->move_count;
    const int n = static_cast<int>(entry_positions(*r).size());
    (n == 1 ? one : many) += r->move_count;
    EXPECT_GE(n, 1);
    most = std::max(most, n);
  }
  EXPECT_EQ(one, 148);
  EXPECT_EQ(many, 639);
  EXPECT_EQ(most, 36);
  EXPECT_EQ(by_fixed, (std::map<int, int>{{4, 8}, {5, 175}, {6, 456}, {7, 148}}));
}

// Over every position the entries name: the positions that two branches
// describe, and the boards that get the longest list.
TEST(BookSevenFourThree, PositionsOfTwoBranches) {
  std::set<std::vector<std::pair<std::pair<int, int>, int>>> seen;
  int two = 0;
  int most = 0;
  std::set<std::string> longest;
  for (const BookRow* r : book().entries)
    for (EntryPosition p : entry_positions(*r)) {
      std::sort(p.stones.begin(), p.stones.end());
      if (!seen.insert(p.stones).second) continue;
      CornerBoard b = {};
      std::string own;
      std::string opp;
      for (const auto& [pt, colour] : p.stones) {
        b[pt.first][pt.second] = colour;
        (colour > 0 ? own : opp) += book_text({pt}) + " ";
      }
      std::set<std::string> branches;
      int moves = 0;
      read_book_tree(kBookTree7, b, 1, [&](const BookRow& m) {
        branches.insert(FourThree::key(m, 3));
        moves += m.move_count;
      });
      two += branches.size() >= 2;
      if (moves > most) longest.clear();
      most = std::max(most, moves);
      if (moves == most) longest.insert(own + "/ " + opp);
    }
  EXPECT_EQ(two, 128);
  EXPECT_EQ(most, 5);
  // the board of the three entries of one last stone, read with each of its groups
  EXPECT_EQ(longest.size(), 4u);
  for (const std::string& s : longest) EXPECT_EQ(s.substr(0, s.find('/')), "(15,3) (16,16) (17,4) ") << s;
}

}  // namespace
}  // namespace tavik::test
