// The first book tree of 8 stones after the opponent's replies on (15,17),
// (4,15), (3,15), (4,16) and (4,17): the points and groups used at each level,
// the moves its entries append and the answers to each last stone, counted on
// the rows of these five sub-books and compared with the book's own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

using Counts = std::map<std::string, int>;

// The cells of a test written as the book writes a stone or a group: "(a,b) or (c,d)".
std::string stone(const BookTerm& t) {
  // The cells keep the order of the row, without sorting. A group in the tables below must
  // therefore be written in that order, as in "(15,3) or (15,4)", to match.
  std::string s;
  for (int c = 0; c < t.count; ++c)
    s += (c ? " or (" : "(") + std::to_string(t.x[c]) + "," + std::to_string(t.y[c]) + ")";
  return s;
}

// A table written "(6,3) 109, (15,3) or (15,4) 68, ..." as counts per stone.
Counts table(const std::string& s) {
  // The names are taken over as they are written, so they must have exactly the form that stone()
  // gives. A name that occurs twice has its counts added.
  Counts out;
  for (const auto& [stones, n] : count_items(s)) out[stones] += n;
  return out;
}

// One entry row of the five sub-books, its level-4 stone read as the skip test's
// group where the row names only the point of the group that leaves its move empty.
struct Entry {
  // key is the opponent's first reply, from term 1 of the row, and l3 to l7 and last follow from
  // the terms 2 to 7. Term 0 is not kept.
  std::string key, l3, l4, l5, l6, l7, last;
  // How many of the level-4, level-6 and last tests are groups, taken after the level-4 stone has
  // been widened to the skip test's group.
  int groups = 0;
  Points moves;
};

const std::vector<Entry>& entries() {
  // The lambda runs once, on the first call. It has to read the rows in table order, since skip
  // and skip_end describe the latest skip row and apply to the entries after it, up to and
  // including skip_end.
  static const std::vector<Entry> all = [] {
    const std::set<std::string> keys = {"(15,17)", "(4,15)", "(3,15)", "(4,16)", "(4,17)"};
    std::vector<Entry> out;
    const BookTerm* skip = nullptr;
    int skip_end = -1;
    for (int i = 0; i < kBookTree8a.count; ++i) {
      const BookRow& r = kBookTree8a.rows[i];
      if (r.kind == BookRowKind::Skip) {
        skip = &r.terms[0];
        skip_end = i + r.skip;
        continue;
      }
      if (r.kind != BookRowKind::Entry || keys.count(stone(r.terms[1])) == 0) continue;
      Entry e;
      e.key = stone(r.terms[1]);
      e.l3 = stone(r.terms[2]);
      const BookTerm* l4 = &r.terms[3];
      // The entry's own term is replaced when it lies inside the skip range, has fewer cells than
      // the skip test and appears in its text, as "(15,16)" does in "(15,16) or (15,17)". Without
      // this the entry would open a level-4 test of its own in TestsPerLevel and a block of its
      // own in BlockOpenings.
      if (i <= skip_end && skip && l4->count < skip->count && stone(*skip).find(stone(*l4)) != std::string::npos) l4 = skip;
      e.l4 = stone(*l4);
      e.l5 = stone(r.terms[4]);
      e.l6 = stone(r.terms[5]);
      e.l7 = stone(r.terms[6]);
      e.last = stone(r.terms[7]);
      // The comparisons add up as 0 or 1. The widened l4 is used here, so an entry that names one
      // point of a skip group still counts as having a group at level 4.
      e.groups = (l4->count > 1) + (r.terms[5].count > 1) + (r.terms[7].count > 1);
      e.moves = entry_moves(r);
      out.push_back(e);
    }
    return out;
  }();
  return all;
}

std::string text(const std::pair<int, int>& p) { return book_text({p}); }

// The moves by the number of entries, and the quarters of the board they lie in.
TEST(BookEightASecond, MovesByTheNumberOfEntries) {
  Counts moves;
  std::map<std::string, int> quarters;
  for (const Entry& e : entries())
    for (const auto& m : e.moves) {
      ++moves[text(m)];
      const auto [x, y] = m;
      // The centre lines are tested first, so a point with x = 10 or y = 10 belongs to no quarter;
      // after that, x is at most 9 or at least 11, and the same holds for y. The 9 moves on the
      // centre lines are (17,10) four times, (10,17) three times and (10,3) twice. The five groups
      // sum to 1256.
      const char* q = x == 10 || y == 10 ? "centre lines" : x <= 9 && y <= 9 ? "lower left" : x >= 11 && y <= 9 ? "lower right"
                                                                               : x >= 11 ? "upper right" : "upper left";
      ++quarters[q];
    }
  EXPECT_EQ(moves, table("(6,3) 109, (8,3) 106, (3,6) 104, (6,4) 98, (14,4) 72, (4,9) 63, (12,4) 61, (9,4) 56, (17,14) 56, "
                         "(5,3) 53, (11,4) 41, (12,3) 40, (14,17) 37, (15,3) 35, (3,8) 31, (14,3) 27, (13,3) 22, (14,16) 22, "
                         "(17,5) 20, (4,12) 20, (16,3) 18, (16,14) 15, (3,5) 15, (17,17) 15, (16,6) 14, (16,9) 12, (17,8) 11, "
                         "(17,15) 7, (11,16) 7, (3,17) 6, (17,12) 6, (17,6) 6, (17,16) 5, (16,12) 5, (16,11) 4, (17,10) 4, "
                         "(17,7) 3, (7,3) 3, (10,17) 3, (4,6) 2, (17,4) 2, (5,16) 2, (17,9) 2, (4,17) 2, (3,15) 2, (16,8) 2, "
                         "(15,17) 2, (10,3) 2, (3,16) 1, (11,9) 1, (16,15) 1, (12,16) 1, (11,17) 1, (6,16) 1"));
  EXPECT_EQ(moves.size(), 54u);
  const std::map<std::string, int> want = {
      {"lower left", 640}, {"lower right", 389}, {"upper right", 184}, {"upper left", 34}, {"centre lines", 9}};
  EXPECT_EQ(quarters, want);
}

// The opponent's last stone and the moves that answer it.
TEST(BookEightASecond, AnswersToTheLastStone) {
  const std::map<std::string, std::string> book = {
      {"(6,3)", "(8,3) 106, (3,6) 104, (9,4) 51, (6,4) 4, (4,6) 2, (5,3) 2"},
      {"(3,6)", "(6,3) 109, (6,4) 94, (4,9) 33, (3,8) 31"},
      {"(4,17)", "(5,3) 21, (17,17) 12, (15,3) 11, (4,9) 9, (16,3) 8, (17,15) 7, (14,4) 6, (16,9) 5, (16,12) 5, (17,5) 4, "
                 "(16,14) 3, (15,17) 2, (9,4) 2, (11,16) 2, (16,6) 1, (17,9) 1, (16,15) 1, (12,16) 1, (11,17) 1, (16,11) 1"},
      {"(14,3)", "(11,4) 41, (12,3) 40, (17,6) 6, (11,9) 1"},
      {"(17,6)", "(14,4) 46, (14,3) 27, (17,8) 11, (16,9) 4"},
      {"(14,17)", "(17,14) 56, (16,14) 9"},
      {"(17,14)", "(14,17) 37, (14,16) 22, (17,12) 6"},
      {"(15,3) or (15,4)", "(12,4) 38, (13,3) 18, (4,12) 6, (4,9) 2, (3,5) 1, (17,10) 1, (16,11) 1, (11,16) 1"},
      {"(15,3)", "(12,4) 12, (16,6) 10, (13,3) 4"},
      {"(15,4)", "(15,3) 15, (12,4) 11"},
      {"(17,16)", "(5,3) 15, (4,9) 7, (16,3) 5, (14,4) 5, (3,5) 4, (10,17) 3, (3,17) 3, (15,3) 3, (7,3) 2, (5,16) 2, "
                  "(17,5) 2, (4,17) 2, (16,9) 2, (17,10) 2, (3,16) 1, (16,6) 1, (17,9) 1, (3,15) 1"},
      {"(15,16) or (15,17)", "(5,3) 6, (4,9) 4, (15,3) 3, (16,3) 3, (4,12) 2, (3,5) 2, (3,15) 1, (6,16) 1, (3,17) 1, (14,4) 1"},
      {"(5,16) or (5,17)", "(5,3) 3, (4,9) 2, (17,16) 2, (17,5) 1, (16,14) 1, (16,6) 1, (17,4) 1, (15,3) 1, (16,9) 1"},
      {"(16,5)", "(17,5) 11, (17,7) 1"},
      {"(17,5)", "(14,4) 11, (17,7) 1"},
      {"(16,5) or (17,5)", "(16,8) 2, (17,7) 1, (3,5) 1, (9,4) 1, (10,3) 1, (11,16) 1"},
      {"(3,16)", "(17,16) 3, (17,5) 2, (16,14) 2, (16,6) 1, (17,4) 1, (4,9) 1, (5,3) 1, (7,3) 1"},
      {"(17,4)", "(4,12) 6, (4,9) 2, (3,5) 1, (17,10) 1, (16,11) 1, (11,16) 1"},
      {"(16,3)", "(4,12) 6, (4,9) 2, (3,5) 1, (9,4) 1, (10,3) 1, (11,16) 1"},
      {"(16,15) or (17,15)", "(3,5) 3, (5,3) 2, (3,17) 1, (15,3) 1, (16,3) 1, (14,4) 1"},
      {"(16,17)", "(3,5) 2, (5,3) 2, (3,17) 1, (15,3) 1, (16,3) 1, (14,4) 1"},
      {"(3,15) or (4,15)", "(17,17) 3, (14,4) 1, (4,9) 1, (9,4) 1, (16,11) 1, (11,16) 1"},
      {"(7,3)", "(5,3) 1"},
  };
  std::map<std::string, Counts> seen;
  for (const Entry& e : entries())
    for (const auto& m : e.moves) ++seen[e.last][text(m)];
  // Equal sizes together with the loop over the book's names rule out a last stone that the book
  // does not list. A name missing from the rows would be compared as an empty map and fail.
  ASSERT_EQ(seen.size(), book.size());
  for (const auto& [last, answers] : book) {
    SCOPED_TRACE(last);
    EXPECT_EQ(seen[last], table(answers));
  }
}

// The final tests by the entries they carry and their number, single points
// against groups, and the tests that carry two entries.
TEST(BookEightASecond, FinalTests) {
  Counts carried;
  Counts tests;
  // These two count rows, not moves, by whether the last test names one point or a group. They sum
  // to 1109 + 126 = 1235 rows.
  int single = 0;
  int grouped = 0;
  int two = 0;
  for (const Entry& e : entries()) {
    carried[e.last] += static_cast<int>(e.moves.size());
    ++tests[e.last];
    (e.last.find(" or ") == std::string::npos ? single : grouped)++;
    // Adds 1 for a row with exactly two moves. The 1235 rows plus these 21 give the 1256 moves, so
    // no row carries three.
    two += e.moves.size() == 2;
  }
  const std::string book =
      "(6,3) 269 (269), (3,6) 267 (267), (4,17) 103 (99), (14,3) 88 (88), (17,6) 88 (88), (15,3) or (15,4) 68 (68), "
      "(14,17) 65 (65), (17,14) 65 (65), (17,16) 61 (52), (15,3) 26 (26), (15,4) 26 (26), (15,16) or (15,17) 24 (24), "
      "(5,16) or (5,17) 13 (10), (16,5) 12 (12), (17,5) 12 (12), (3,16) 12 (7), (17,4) 12 (12), (16,3) 12 (12), "
      "(16,15) or (17,15) 9 (9), (16,17) 8 (8), (3,15) or (4,15) 8 (8), (16,5) or (17,5) 7 (7), (7,3) 1 (1)";
  // each item "(6,3) 269 (269)": the stone, the entries, the tests in parentheses
  Counts want_carried;
  Counts want_tests;
  for (std::size_t i = 0; i < book.size();) {
    // The separator is a comma with a space. The comma inside a point has no space after it, so
    // "(15,3)" is not cut.
    std::size_t j = book.find(", ", i);
    if (j == std::string::npos) j = book.size();
    const std::string item = book.substr(i, j - i);
    // Searching from the end finds the bracket around the number of tests, even when the stone is
    // a group with brackets of its own. For "(6,3) 269 (269)", open is 9 and k is 5: the name is
    // the first 5 characters, the entries are the 3 characters from 6, and stoi reads the tests
    // from 11 and stops at the closing bracket.
    const std::size_t open = item.rfind(" (");
    const std::size_t k = item.rfind(' ', open - 1);
    want_carried[item.substr(0, k)] = std::stoi(item.substr(k + 1, open - k - 1));
    want_tests[item.substr(0, k)] = std::stoi(item.substr(open + 2));
    // After the last item j is the length of the text, so i passes the end and the loop stops.
    i = j + 2;
  }
  EXPECT_EQ(carried, want_carried);
  EXPECT_EQ(tests, want_tests);
  EXPECT_EQ(single, 1109);
  EXPECT_EQ(grouped, 126);
  EXPECT_EQ(two, 21);
  // Moves by the number of groups among their entry's tests, from none to two. 781 + 456 + 19
  // again gives 1256.
  int by_groups[3] = {};
  for (const Entry& e : entries()) by_groups[e.groups] += static_cast<int>(e.moves.size());
  EXPECT_EQ(by_groups[0], 781);
  EXPECT_EQ(by_groups[1], 456);
  EXPECT_EQ(by_groups[2], 19);
}

// The tests of levels 4 to 7, each counted once under its parent test.
TEST(BookEightASecond, TestsPerLevel) {
  // Each set holds whole ways from the key downwards, joined by "/". The same stone under two
  // different parents is thus two tests, while many entries under one test add nothing.
  std::set<std::string> l4, l5, l6, l7;
  Counts fifth, sixth, pairs;
  for (const Entry& e : entries()) {
    const std::string p3 = e.key + "/" + e.l3;
    const std::string p4 = p3 + "/" + e.l4;
    const std::string p5 = p4 + "/" + e.l5;
    const std::string p6 = p5 + "/" + e.l6;
    l4.insert(p4);
    // insert reports whether the way is new, so a stone is counted at the first entry of its test
    // and not again for the entries below it. The two counts after this one work alike.
    if (l5.insert(p5).second) ++fifth[e.l5];
    if (l6.insert(p6).second) ++sixth[e.l6];
    if (l7.insert(p6 + "/" + e.l7).second) ++pairs[e.l6 + " with " + e.l7];
  }
  int l4_groups = 0;
  // The search runs over the whole way, but the key in it is one of five single points and cannot
  // contain " or ".
  for (const std::string& t : l4) l4_groups += t.find(" or ") != std::string::npos;
  EXPECT_EQ(l4.size(), 91u);
  EXPECT_EQ(l4_groups, 18);
  EXPECT_EQ(l5.size(), 103u);
  EXPECT_EQ(fifth, table("(4,17) 26, (4,15) 20, (17,16) 14, (16,17) 11, (16,15) 7, (17,5) 5, (15,16) 4, (16,5) 3, (3,14) 3, "
                         "(15,4) 2, (16,14) 2, (17,4) 2, (3,16) 1, (17,14) 1, (14,4) 1, (15,3) 1"));
  EXPECT_EQ(l6.size(), 469u);
  EXPECT_EQ(sixth, table("(3,6) 103, (6,3) 103, (14,3) 34, (17,6) 34, (15,3) 31, (15,4) 31, (14,17) 26, (17,14) 26, "
                         "(4,17) 22, (17,16) 15, (16,5) 6, (17,5) 6, (15,16) or (15,17) 6, (10,3) or (11,3) 4, (17,4) 3, "
                         "(16,3) 3, (15,3) or (15,4) 3, (3,15) or (4,15) 2, (16,17) 2, (3,16) 2, (16,15) or (17,15) 2, "
                         "(9,3) 2, (5,16) or (5,17) 2, (16,5) or (17,5) 1"));
  // There are ten more tests at level 7 than the 469 at level 6, because some of the opponent's
  // stones have more than one answer below them.
  EXPECT_EQ(l7.size(), 479u);
  std::set<std::pair<int, int>> points;
  // The rows are read again because Entry keeps the stones as text. Points are collected as
  // coordinates, so one that is tested alone and also inside a group counts once.
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    const std::string key = stone(r.terms[1]);
    if (key != "(15,17)" && key != "(4,15)" && key != "(3,15)" && key != "(4,16)" && key != "(4,17)") continue;
    for (int k = 0; k < r.term_count; ++k)
      for (int c = 0; c < r.terms[k].count; ++c) points.insert({r.terms[k].x[c], r.terms[k].y[c]});
  }
  EXPECT_EQ(points.size(), 58u);
  EXPECT_EQ(pairs.size(), 70u);
  const Counts frequent = table(
      "(6,3) with (8,3) 73, (3,6) with (6,4) 48, (14,3) with (12,3) 34, (15,4) with (15,3) 31, (15,3) with (12,4) 31, "
      "(3,6) with (6,3) 30, (14,17) with (17,14) 26, (3,6) with (4,9) 21, (17,6) with (14,4) 20, (6,3) with (3,6) 20, "
      "(17,14) with (14,16) 10, (17,14) with (14,17) 10, (6,3) with (9,4) 9, (3,6) with (3,8) 7, (17,6) with (16,9) 7, "
      "(16,5) with (17,5) 6, (4,17) with (17,17) 6");
  // The 17 listed pairs must match exactly, and a pair outside the list may occur at most 4 times.
  // The loop after this one catches a listed pair that the rows do not contain.
  for (const auto& [pair, n] : pairs) {
    const auto f = frequent.find(pair);
    if (f != frequent.end()) {
      EXPECT_EQ(n, f->second) << pair;
    } else {
      EXPECT_LE(n, 4) << pair;
    }
  }
  for (const auto& [pair, n] : frequent) EXPECT_EQ(pairs.count(pair), 1u) << pair;
}

// How the blocks open: every block holds a pair on the opponent's (3,6) and one on
// its (6,3); most begin with these two, a few with two answers to (3,6), one with
// the opponent's stone on the lower side.
TEST(BookEightASecond, BlockOpenings) {
  // Each block keeps its pairs in a vector in the order the rows first name them, since the checks
  // below ask which pair comes first and which second. A set would lose that order.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> blocks;
  for (const Entry& e : entries()) {
    auto& pairs = blocks[e.key + "/" + e.l3 + "/" + e.l4 + "/" + e.l5];
    const std::pair<std::string, std::string> pair = {e.l6, e.l7};
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
  }
  ASSERT_EQ(blocks.size(), 103u);
  int approach_then_other = 0;
  int two_answers = 0;
  int lower_side = 0;
  for (const auto& [block, pairs] : blocks) {
    SCOPED_TRACE(block);
    // This must stop the test on failure, because pairs[0] and pairs[1] are read below.
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [](const auto& p) { return p.first == "(3,6)"; }));
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [](const auto& p) { return p.first == "(6,3)"; }));
    // The three conditions exclude one another: the first pair starts with (3,6) or with the
    // lower-side group, and the second pair separates the two (3,6) cases. As 99 + 3 + 1 = 103,
    // each block has one of these openings.
    if (pairs[0].first == "(3,6)" && pairs[1].first == "(6,3)") ++approach_then_other;
    if (pairs[0].first == "(3,6)" && pairs[1].first == "(3,6)" && pairs[0].second != pairs[1].second) ++two_answers;
    if (pairs[0].first == "(10,3) or (11,3)") ++lower_side;
  }
  EXPECT_EQ(approach_then_other, 99);
  EXPECT_EQ(two_answers, 3);
  EXPECT_EQ(lower_side, 1);
}

}  // namespace
}  // namespace tavik::test
