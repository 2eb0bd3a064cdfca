// The book of 7 stones after the opponent's 4-4 point: the final tests, groups
// and moves of its four sub-books, counted on the rows as the book states them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

// Every x and y of two ranges: the stretches of a side that the book names.
std::string stretch(int x0, int x1, int y0, int y1) {
  Points p;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) p.emplace_back(x, y);
  return book_text(p);
}

// "(14,17) 67, (17,14) 65" as a count per point.
std::map<std::string, int> point_counts(const std::string& s) {
  std::map<std::string, int> m;
  for (std::size_t i = s.find('('); i != std::string::npos; i = s.find('(', i + 1)) {
    int x = 0;
    int y = 0;
    int n = 0;
    std::sscanf(s.c_str() + i, "(%d,%d) %d", &x, &y, &n);
    m[book_text({{x, y}})] = n;
  }
  return m;
}

// The entry rows of one sub-book below the opponent's 4-4 point, keyed by the engine's first stone.
std::vector<const BookRow*> sub_book(int kx, int ky) {
  std::vector<const BookRow*> rows;
  for (int i = 1; i < kBookTree7.count && kBookTree7.rows[i].kind != BookRowKind::Root; ++i) {
    const BookRow& r = kBookTree7.rows[i];
    if (r.kind == BookRowKind::Entry && r.terms[1].x[0] == kx && r.terms[1].y[0] == ky) rows.push_back(&r);
  }
  return rows;
}

std::vector<const BookRow*> both(std::vector<const BookRow*> a, const std::vector<const BookRow*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The moves of the rows, counted per point.
std::map<std::string, int> move_counts(const std::vector<const BookRow*>& rows) {
  std::map<std::string, int> m;
  for (const BookRow* r : rows)
    for (const auto& p : entry_moves(*r)) m[book_text({p})]++;
  return m;
}

// The groups of a row: the sizes of its tests of more than one point.
std::vector<int> group_sizes(const BookRow& r) {
  std::vector<int> s;
  for (int k = 0; k < r.term_count; ++k)
    if (r.terms[k].count > 1) s.push_back(r.terms[k].count);
  return s;
}

// The (16,16) and (16,17) sub-books: final tests, moves, groups and the tests of each level.
TEST(BookSevenFourFour, FirstHalfFinalTestsAndMoves) {
  const auto rows = both(sub_book(16, 16), sub_book(16, 17));
  ASSERT_EQ(rows.size(), 761u);
  // The final tests on single points and on groups, by the entries that they carry.
  const auto singles = point_counts(
      "(14,17) 67, (17,14) 65, (3,17) 56, (14,15) 46, (6,17) 44, (17,17) 44, (6,15) 42, (5,17) 36, (5,16) 31, "
      "(3,14) 31, (16,3) 26, (17,4) 24, (5,14) 21, (5,15) 14, (3,15) 11, (18,16) 11, (2,16) 10, (16,15) 10, "
      "(17,15) 7, (15,4) 6, (15,3) 6, (4,13) 5, (6,16) 5, (15,16) 4, (13,3) 3, (15,17) 3, (10,3) 2, (15,15) 2, "
      "(3,8) 1, (17,8) 1, (7,4) 1, (13,14) 1, (13,16) 1");
  const std::pair<std::string, int> groups[] = {
      {"(5,16) (5,17)", 18}, {"(12,3) (13,3)", 16}, {"(14,3) (14,4)", 15}, {"(7,3) (8,3)", 15},
      {"(16,15) (17,15)", 14}, {"(16,6) (17,6)", 13}, {"(16,5) (17,5)", 12}, {"(15,3) (15,4)", 11},
      {stretch(9, 11, 3, 4) + " " + stretch(14, 15, 3, 4), 8}, {"(15,15) (16,14)", 6}, {stretch(16, 17, 9, 11), 5},
      {stretch(9, 11, 16, 17), 5}, {"(5,15) (6,16)", 4}, {"(10,3) (10,4)", 4}, {stretch(9, 11, 3, 4), 4},
      {stretch(16, 17, 11, 12), 4}, {"(7,3) (8,3) (9,3)", 3}, {stretch(14, 15, 3, 4) + " " + stretch(16, 17, 5, 6), 3},
      {"(6,3) (6,4)", 2}, {stretch(16, 17, 12, 13), 2}, {"(16,7) (17,7)", 2}, {stretch(16, 17, 8, 9), 2},
      {"(10,16) (10,17)", 2}, {"(16,12) (17,12)", 2}, {stretch(11, 12, 3, 4), 2}, {stretch(3, 4, 10, 11), 2},
      {stretch(3, 4, 9, 11), 2}, {"(6,3) (7,3) (8,3)", 1}, {"(14,16) (14,17)", 1}, {"(13,16) (13,17)", 1},
      {"(5,16) (5,17) (15,3) (15,4)", 1}, {stretch(16, 17, 5, 6), 1}, {"(16,14) (17,15)", 1}};
  std::map<std::string, int> stated;
  for (const auto& [p, n] : singles) stated[p] = n;
  for (const auto& [g, n] : groups) stated[sorted_points_text(g)] = n;
  std::map<std::string, int> finals;
  std::map<int, int> tests_by_size;
  std::map<int, int> tests_by_entries;
  std::map<int, int> entries_by_groups;
  for (const BookRow* r : rows) {
    finals[term_points_text(r->terms[6])] += r->move_count;
    tests_by_size[r->terms[6].count]++;
    tests_by_entries[r->move_count]++;
    entries_by_groups[static_cast<int>(group_sizes(*r).size())] += r->move_count;
  }
  EXPECT_EQ(finals, stated);
  EXPECT_EQ(tests_by_size, (std::map<int, int>{{1, 581}, {2, 136}, {3, 4}, {4, 14}, {6, 15}, {8, 3}, {10, 8}}));
  EXPECT_EQ(tests_by_entries, (std::map<int, int>{{1, 701}, {2, 60}}));
  EXPECT_EQ(entries_by_groups, (std::map<int, int>{{0, 290}, {1, 405}, {2, 123}, {3, 3}}));
  // The moves, with the distinct points of each sub-book.
  EXPECT_EQ(move_counts(rows),
            point_counts("(10,3) 73, (8,16) 47, (14,16) 45, (4,14) 44, (12,17) 41, (3,14) 32, (4,17) 31, (16,14) 31, "
                         "(17,10) 28, (17,16) 27, (2,17) 26, (6,16) 26, (14,17) 25, (8,17) 24, (17,15) 23, (11,16) 22, "
                         "(16,17) 22, (7,17) 20, (5,17) 20, (16,12) 20, (17,14) 19, (7,3) 16, (13,3) 15, (2,15) 11, "
                         "(17,17) 11, (17,18) 11, (3,17) 10, (3,13) 10, (9,16) 10, (3,16) 9, (13,17) 6, (5,15) 5, "
                         "(6,17) 5, (17,9) 5, (15,17) 4, (8,3) 3, (14,3) 3, (16,11) 3, (3,6) 3, (16,15) 3, (15,18) 3, "
                         "(16,3) 3, (9,11) 2, (16,5) 2, (15,5) 2, (14,5) 2, (15,6) 2, (17,8) 2, (9,3) 2, (3,3) 1, "
                         "(4,10) 1, (2,4) 1, (17,3) 1, (16,10) 1, (18,4) 1, (17,12) 1, (15,16) 1, (15,15) 1, (12,3) 1, "
                         "(10,16) 1, (17,4) 1"));
  EXPECT_EQ(move_counts(sub_book(16, 16)).size(), 40u);
  EXPECT_EQ(move_counts(sub_book(16, 17)).size(), 48u);
  // The tests of levels 4 to 6: one test per distinct way down to it, with the sizes of its groups.
  for (const auto& [level, tests, sizes] :
       {std::make_tuple(4, 121, std::map<int, int>{{1, 114}, {2, 3}, {4, 4}}),
        std::make_tuple(5, 184, std::map<int, int>{{1, 155}, {2, 26}, {4, 3}}),
        std::make_tuple(6, 761, std::map<int, int>{{1, 581}, {2, 136}, {3, 4}, {4, 14}, {6, 15}, {8, 3}, {10, 8}})}) {
    std::map<std::string, int> ways;
    for (const BookRow* r : rows) {
      std::string way;
      for (int k = 0; k <= level; ++k) way += term_points_text(r->terms[k]) + "; ";
      ways[way] = r->terms[level].count;
    }
    std::map<int, int> by_size;
    for (const auto& [way, size] : ways) by_size[size]++;
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(static_cast<int>(ways.size()), tests);
    EXPECT_EQ(by_size, sizes);
  }
}

// The answers next to a leaf's own stones, and the second stone in the corner of (16,4).
TEST(BookSevenFourFour, FirstHalfAnswersByKind) {
  const auto rows = both(sub_book(16, 16), sub_book(16, 17));
  // leaf (branch, opponent's third stone, engine's answer) -> final test -> the moves of its entries
  using Leaf = std::tuple<std::string, std::string, std::string>;
  std::map<Leaf, std::map<std::string, std::vector<std::string>>> leaves;
  for (const BookRow* r : rows) {
    const Leaf leaf{term_points_text(r->terms[1]) + term_points_text(r->terms[2]) + term_points_text(r->terms[3]), term_points_text(r->terms[4]), term_points_text(r->terms[5])};
    leaves[leaf][term_points_text(r->terms[6])].push_back(book_text(entry_moves(*r)));
  }
  // how many leaves of the pair (opponent, own) there are, and the moves of the final test in them
  const auto holding = [&](const std::string& opp, const std::vector<std::string>& own, const std::string& final_test) {
    std::map<std::string, int> m;
    int leaf_count = 0;
    for (const auto& [leaf, finals] : leaves) {
      if (std::get<1>(leaf) != opp || std::find(own.begin(), own.end(), std::get<2>(leaf)) == own.end()) continue;
      ++leaf_count;
      const auto f = finals.find(final_test);
      if (f != finals.end())
        for (const auto& ms : f->second) m[ms]++;
    }
    return std::make_pair(leaf_count, m);
  };
  using Moves = std::map<std::string, int>;
  EXPECT_EQ(holding("(14,17)", {"(12,17)", "(11,16)"}, "(17,17)"), std::make_pair(22, Moves{{"(16,17)", 22}}));
  const auto cut = holding("(14,17)", {"(12,17)", "(11,16)"}, "(14,15)").second;
  EXPECT_EQ(cut.at("(16,14)"), 2);
  EXPECT_EQ(cut.at("(16,14) (17,14)") + cut.at("(17,14) (16,14)"), 18);
  EXPECT_EQ(holding("(6,17)", {"(8,17)", "(9,16)", "(8,17) (9,16)"}, "(3,17)"), std::make_pair(21, Moves{{"(4,17)", 21}}));
  EXPECT_EQ(holding("(6,17)", {"(8,17)", "(9,16)", "(8,17) (9,16)"}, "(6,15)"),
            std::make_pair(21, Moves{{"(3,14) (4,14)", 17}, {"(4,14) (3,14)", 4}}));
  EXPECT_EQ(holding("(17,14)", {"(14,16) (14,17)"}, "(18,16)"), std::make_pair(11, Moves{{"(17,17)", 11}}));
  EXPECT_EQ(holding("(17,14)", {"(14,16) (14,17)"}, "(17,17)"), std::make_pair(11, Moves{{"(17,16)", 11}}));
  EXPECT_EQ(holding("(5,16)", {"(5,17)"}, "(6,17)"), std::make_pair(11, Moves{{"(4,17)", 10}}));
  EXPECT_EQ(holding("(5,16)", {"(8,16)"}, "(4,13)"), std::make_pair(12, Moves{{"(5,15)", 5}}));
  EXPECT_EQ(holding("(16,15)", {"(17,15)"}, "(17,14)"), std::make_pair(12, Moves{{"(17,16)", 9}}));
  EXPECT_EQ(holding("(17,15)", {"(16,12)"}, "(17,17)"), std::make_pair(6, Moves{{"(17,18)", 4}}));
  // A second stone of the opponent in the corner of (16,4), below the other corner keys.
  for (const auto& [ky, entries] : {std::make_pair(16, 81), std::make_pair(17, 34)}) {
    int n = 0;
    for (const BookRow* r : sub_book(16, ky)) {
      const BookTerm& key = r->terms[2];
      const BookTerm& f = r->terms[6];
      if (key.count == 1 && key.x[0] == 16 && key.y[0] == 4) continue;
      bool corner = true;
      for (int c = 0; c < f.count; ++c) corner = corner && f.x[c] >= 14 && f.y[c] <= 6;
      if (corner) n += r->move_count;
    }
    EXPECT_EQ(n, entries) << "(16," << ky << ")";
  }
}

// The (17,16) and (4,16) sub-books: the moves, the recurring answers and the groups.
TEST(BookSevenFourFour, SecondHalfAnswersAndGroups) {
  const auto far = sub_book(17, 16);
  const auto near = sub_book(4, 16);
  const auto rows = both(far, near);
  ASSERT_EQ(rows.size(), 588u);
  // The points appended: 23 with their counts, 30 more fewer than ten times each.
  const auto stated = point_counts(
      "(6,17) 61, (3,14) 54, (16,6) 38, (10,3) 31, (12,16) 30, (16,9) 26, (6,16) 25, (8,17) 24, (16,17) 22, "
      "(14,3) 20, (17,6) 20, (9,16) 18, (17,5) 18, (18,17) 16, (13,17) 14, (10,17) 14, (3,10) 13, (17,10) 12, "
      "(6,3) 11, (16,14) 10, (15,17) 10, (14,4) 10, (17,16) 10");
  const auto moves = move_counts(rows);
  EXPECT_EQ(moves.size(), 53u);
  int entries = 0;
  for (const auto& [p, n] : moves) {
    entries += n;
    const auto s = stated.find(p);
    if (s != stated.end()) {
      EXPECT_EQ(n, s->second) << p;
    } else {
      EXPECT_LT(n, 10) << p;
    }
    const Points pt = book_points(p);
    EXPECT_TRUE(pt[0].first >= 3 && pt[0].first <= 18 && pt[0].second >= 3 && pt[0].second <= 18) << p;
  }
  EXPECT_EQ(entries, 609);
  // The answers that recur most, in the first seven rows and the mirrored rows of the
  // (17,16) sub-book and in the (4,16) sub-book.
  const struct {
    const char* part;
    const char* last;
    const char* move;
    int entries;
  } recurring[] = {
      {"first", "(3,14)", "(6,16)", 23}, {"first", "(3,14)", "(6,17)", 9}, {"first", "(6,17)", "(8,17)", 22},
      {"first", "(6,17)", "(9,16)", 13}, {"first", "(15,16) (15,17)", "(12,16)", 15},
      {"first", "(15,16) (15,17)", "(13,17)", 14}, {"first", "(17,17)", "(18,17)", 14},
      {"mirrored", "(14,3)", "(16,6)", 25}, {"mirrored", "(17,6)", "(16,9)", 23},
      {"mirrored", "(15,16) (15,17)", "(12,16)", 15}, {"mirrored", "(15,16) (15,17)", "(16,14)", 7},
      {"(4,16)", "(3,14)", "(6,17)", 52}, {"(4,16)", "(6,17)", "(3,14)", 50}, {"(4,16)", "(14,3)", "(17,6)", 19},
      {"(4,16)", "(17,6)", "(14,3)", 19}, {"(4,16)", "(16,5)", "(17,5)", 12}, {"(4,16)", "(17,5)", "(14,4)", 10}};
  std::map<std::string, int> found;
  for (const BookRow* r : rows) {
    const bool mirrored = r->terms[3].x[0] == 16;  // the engine's second stone on (16,4) below the mirrored keys
    const std::string part = r->terms[1].x[0] == 4 ? "(4,16)" : mirrored ? "mirrored" : "first";
    for (const auto& p : entry_moves(*r)) found[part + " " + term_points_text(r->terms[6]) + " -> " + book_text({p})]++;
  }
  for (const auto& a : recurring) {
    SCOPED_TRACE(std::string(a.part) + " " + a.last);
    EXPECT_EQ(found[std::string(a.part) + " " + sorted_points_text(a.last) + " -> " + a.move], a.entries);
  }
  // Entries by their groups, the cells of every group, and the final tests with two moves.
  std::map<int, int> by_groups;
  std::map<int, int> by_size;
  int own_groups = 0;
  int two_moves = 0;
  for (const BookRow* r : rows) {
    const auto sizes = group_sizes(*r);
    by_groups[static_cast<int>(sizes.size())] += r->move_count;
    for (int s : sizes) by_size[s] += r->move_count;
    for (int k = 0; k < r->term_count; ++k)
      if (r->terms[k].count > 1 && r->terms[k].colour > 0) {
        EXPECT_EQ(term_points_text(r->terms[k]), "(16,6) (16,7)");
        own_groups += r->move_count;
      }
    two_moves += r->move_count == 2;
  }
  EXPECT_EQ(by_groups, (std::map<int, int>{{0, 198}, {1, 326}, {2, 85}}));
  EXPECT_EQ(by_size, (std::map<int, int>{{2, 353}, {3, 65}, {4, 46}, {5, 1}, {6, 29}, {12, 2}}));
  EXPECT_EQ(own_groups, 2);
  EXPECT_EQ(two_moves, 21);
  // One to eleven pairs of the opponent's third stone and the engine's answer in every branch.
  std::map<std::string, std::set<std::string>> pairs;
  for (const BookRow* r : rows)
    pairs[term_points_text(r->terms[1]) + term_points_text(r->terms[2]) + term_points_text(r->terms[3])].insert(term_points_text(r->terms[4]) + "/" + term_points_text(r->terms[5]));
  EXPECT_EQ(pairs.size(), 29u);
  for (const auto& [branch, p] : pairs) EXPECT_LE(p.size(), 11u) << branch;
}

}  // namespace
}  // namespace tavik::test
