// The figures the book states for its trees of 4 and 5 stones, recomputed from the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"
#include "book_frames.h"
#include "book_frames6.h"

namespace tavik::test {
namespace {

using Pt = std::pair<int, int>;

// A test's cells as the book writes them: "(16,16)" or "one of (15,17) (15,16)".
std::string cells_text(const BookTerm& t) {
  Points p;
  for (int c = 0; c < t.count; ++c) p.emplace_back(t.x[c], t.y[c]);
  return (t.count > 1 ? "one of " : "") + book_text(p);
}

// Notes the cells the row tests; a root row's test is noted in roots, and the answer says it was one.
bool note_row(const BookRow& r, std::set<Pt>& cells, std::vector<std::string>& roots) {
  for (int k = 0; k < r.term_count; ++k)
    for (int c = 0; c < r.terms[k].count; ++c) cells.insert({r.terms[k].x[c], r.terms[k].y[c]});
  if (r.kind != BookRowKind::Root) return false;
  roots.push_back((r.terms[0].colour > 0 ? "own " : "opponent ") + cells_text(r.terms[0]));
  return true;
}

// "(3,5) 63, (4,15) 51" and "(8,16) 12, then 11 each for (10,3), (11,16)" as counts per point, in order.
std::vector<std::pair<Pt, int>> counts_text(const std::string& s) {
  std::vector<std::pair<Pt, int>> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t each = s.find(" each for ", i);
    const std::size_t open = s.find('(', i);
    if (open == std::string::npos) break;
    if (each != std::string::npos && each < open) {
      // "[then] N each for (a), (b)": every point up to the next count
      const int n = std::atoi(s.c_str() + s.rfind(' ', each - 1) + 1);
      std::size_t end = s.find(" each for ", each + 1);
      end = end == std::string::npos ? s.size() : s.rfind(',', end);
      for (const auto& p : book_points(s.substr(each, end - each))) out.push_back({p, n});
      i = end;
      continue;
    }
    const Pt p = book_points(s.substr(open, s.find(')', open) - open + 1))[0];
    const std::size_t close = s.find(')', open);
    out.push_back({p, std::atoi(s.c_str() + close + 1)});
    i = close + 1;
  }
  return out;
}

// The entry's stone on one of the entry's own points: a move the board does not allow.
bool unplayable(const BookRow& r) {
  for (int k = 0; k < r.move_count; ++k) {
    if (r.moves[k].dropped) return true;
    for (int t = 0; t < r.term_count; ++t)
      for (int c = 0; c < r.terms[t].count; ++c)
        if (r.terms[t].x[c] == r.moves[k].x && r.terms[t].y[c] == r.moves[k].y && r.terms[t].count == 1) return true;
  }
  return false;
}

struct Reach {
  int positions = 0;
  int most_moves = 0;
  std::map<int, int> by_entries;  // positions by the number of entries they meet
};

// Calls visit(stones, board) once for every distinct position that an entry of the tree names.
template <class Visit>
void for_each_position(const BookTree& tree, Visit&& visit) {
  std::set<std::vector<std::pair<Pt, int>>> seen;
  for (int i = 0; i < tree.count; ++i) {
    if (tree.rows[i].kind != BookRowKind::Entry) continue;
    for (const EntryPosition& p : entry_positions(tree.rows[i])) {
      auto key = p.stones;
      std::sort(key.begin(), key.end());
      if (!seen.insert(key).second) continue;
      CornerBoard b = {};
      for (const auto& [pt, colour] : p.stones) b[pt.first][pt.second] = colour;
      visit(p.stones, b);
    }
  }
}

// Every position an entry names, read by the whole tree.
Reach reach_of(const BookTree& tree) {
  Reach r;
  for_each_position(tree, [&](const auto&, const CornerBoard b) {
    int met = 0;
    int moves = 0;
    read_book_tree(tree, b, 1, [&](const BookRow& e) {
      ++met;
      moves += e.move_count;
    });
    if (met > 0) ++r.positions;
    ++r.by_entries[met];
    r.most_moves = std::max(r.most_moves, moves);
  });
  return r;
}

// The tests of a tree counted as the tree nests them: a test shared by several
// entries (the same stones above it) is one test.
std::map<int, int> tests_by_size(const BookTree& tree) {
  std::set<std::vector<std::string>> seen;
  std::map<int, int> sizes;
  for (int i = 0; i < tree.count; ++i) {
    const BookRow& r = tree.rows[i];
    if (r.kind == BookRowKind::Root) continue;
    std::vector<std::string> path;
    for (int k = 0; k < r.term_count; ++k) {
      path.push_back(std::to_string(r.terms[k].colour) + cells_text(r.terms[k]));
      if (seen.insert(path).second || k == r.term_count - 1) ++sizes[r.terms[k].count];
    }
  }
  return sizes;
}

// The book of 4 stones: branches, their entries and most frequent moves, the
// tests by kind, the cells, the moves per entry and per point, and its reach.
TEST(BookFigures, FourStones) {
  const BookTree& t = kBookTree4;
  std::map<std::string, int> branch_entries;
  std::map<std::string, std::map<Pt, int>> branch_moves;
  std::map<Pt, int> moves;
  std::map<int, int> per_entry;
  std::set<Pt> cells;
  int row_of_last = -1;
  std::vector<std::string> roots;
  for (int i = 0; i < t.count; ++i) {
    const BookRow& r = t.rows[i];
    if (note_row(r, cells, roots)) continue;
    ASSERT_EQ(r.term_count, 4);
    EXPECT_TRUE(r.terms[0].colour == 1 && r.terms[1].colour == -1 && r.terms[2].colour == 1 && r.terms[3].colour == -1);
    const std::string root = "own " + cells_text(r.terms[0]);
    const std::string first = cells_text(r.terms[1]);
    int row = -1;
    for (int f = 0; f < static_cast<int>(std::size(kFrame4)); ++f)
      if (root == kFrame4[f].root && first == kFrame4[f].opponent_first) row = f;
    ASSERT_GE(row, 0) << root << "; " << first;
    // The branches come in the order of the tree, and the engine's second stone is one the branch tests.
    EXPECT_GE(row, row_of_last) << i;
    row_of_last = row;
    const Points own2 = book_points(kFrame4[row].own_second);
    EXPECT_NE(std::find(own2.begin(), own2.end(), Pt{r.terms[2].x[0], r.terms[2].y[0]}), own2.end()) << i;
    ++branch_entries[kFrame4[row].opponent_first + std::string("|") + root];
    ++per_entry[r.move_count];
    if (unplayable(r)) continue;
    for (int k = 0; k < r.move_count; ++k) {
      ++moves[{r.moves[k].x, r.moves[k].y}];
      ++branch_moves[kFrame4[row].opponent_first + std::string("|") + root][{r.moves[k].x, r.moves[k].y}];
    }
  }
  EXPECT_EQ(roots, (std::vector<std::string>{"own (4,4)", "own (4,3)"}));
  for (const Frame4Row& f : kFrame4) {
    const std::string key = f.opponent_first + std::string("|") + f.root;
    SCOPED_TRACE(key);
    EXPECT_EQ(branch_entries[key], f.entries);
    const auto tops = counts_text(f.most_frequent);
    for (const auto& [p, n] : tops) EXPECT_EQ(branch_moves[key][p], n) << book_text({p});
    for (const auto& [p, n] : branch_moves[key])
      if (std::none_of(tops.begin(), tops.end(), [&point = p](const auto& top) { return top.first == point; })) {
        EXPECT_LE(n, tops.back().second) << book_text({p});
      }
  }
  EXPECT_EQ(per_entry, (std::map<int, int>{{1, 527}, {2, 81}, {3, 1}}));
  EXPECT_EQ(tests_by_size(t), (std::map<int, int>{{1, 503}, {2, 195}, {3, 1}, {4, 9}}));
  const Points listed = book_points(kCells4);
  EXPECT_EQ(cells, std::set<Pt>(listed.begin(), listed.end()));
  std::map<Pt, int> stated;
  for (const auto& [p, n] : counts_text(kMoveCounts4)) stated[p] = n;
  EXPECT_EQ(moves, stated);
  const Reach reach = reach_of(t);
  EXPECT_EQ(reach.positions, 838);
  EXPECT_EQ(reach.most_moves, 5);
  std::printf("4 stones: %d positions; by entries met:", reach.positions);
  for (const auto& [n, k] : reach.by_entries) std::printf(" %d:%d", n, k);
  std::printf("\n");
}


// The book of 5 stones: its branches with their entries, moves, positions and
// most frequent moves, the tests by kind, the cells, the moves per entry and per
// point, the reach of one call and of the eight calls of the driver.
TEST(BookFigures, FiveStones) {
  const BookTree& t = kBookTree5;
  const int n_rows = static_cast<int>(std::size(kFrame5));
  std::vector<int> entries(n_rows), move_sum(n_rows);
  std::vector<std::map<Pt, int>> row_moves(n_rows);
  std::map<Pt, int> moves;
  std::map<int, int> per_entry;
  std::set<Pt> cells;
  std::vector<std::string> roots;
  std::map<const BookRow*, int> row_of;
  int last = -1;
  for (int i = 0; i < t.count; ++i) {
    const BookRow& r = t.rows[i];
    if (note_row(r, cells, roots)) continue;
    ASSERT_EQ(r.term_count, 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(r.terms[k].colour, k % 2 == 0 ? -1 : 1) << i;
    const std::string root = "opponent " + cells_text(r.terms[0]);
    const std::string first = cells_text(r.terms[1]);
    int row = -1;
    for (int f = 0; f < n_rows; ++f)
      if (root == kFrame5[f].root && first == kFrame5[f].own_first) row = f;
    ASSERT_GE(row, 0) << root << "; " << first;
    EXPECT_GE(row, last) << i;
    last = row;
    row_of[&r] = row;
    ++entries[row];
    move_sum[row] += r.move_count;
    ++per_entry[r.move_count];
    for (int k = 0; k < r.move_count; ++k) {
      EXPECT_TRUE(r.moves[k].x >= 3 && r.moves[k].x <= 17 && r.moves[k].y >= 3 && r.moves[k].y <= 17) << i;
      if (unplayable(r)) continue;
      ++moves[{r.moves[k].x, r.moves[k].y}];
      ++row_moves[row][{r.moves[k].x, r.moves[k].y}];
    }
  }
  EXPECT_EQ(roots, (std::vector<std::string>{"opponent (4,4)", "opponent (4,3)", "opponent (5,3)", "opponent (5,4)",
                                             "opponent (3,3)"}));
  // Reach: every position an entry names, read by the whole tree.
  std::vector<int> row_positions(n_rows);
  std::map<int, int> by_entries;
  int positions = 0;
  int most = 0;
  int at_most = 0;
  int in_two_rows = 0;
  std::vector<std::pair<int, int>> driver;  // collected moves and distinct points over the 8 symmetries
  std::map<int, int> by_symmetries;
  auto engine = new_engine();
  GoEngine& e = *engine;
  for_each_position(t, [&](const auto& stones, const CornerBoard b) {
    int met = 0;
    int n = 0;
    std::set<int> rows_met;
    read_book_tree(t, b, 1, [&](const BookRow& r) {
      ++met;
      n += r.move_count;
      rows_met.insert(row_of[&r]);
    });
    if (met == 0) return;
    ++positions;
    ++by_entries[met];
    for (int row : rows_met) ++row_positions[row];
    in_two_rows += rows_met.size() > 1;
    most = std::max(most, n);
    at_most += n == 4;
    // The same board through the driver's eight symmetries.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) e.pan[x][y] = 0;
    for (const auto& [pt, colour] : stones) e.pan[pt.first][pt.second] = colour;
    int collected = 0;
    int recognised = 0;
    std::set<Pt> marked;
    for (int k = 1; k <= 8; ++k) {
      CornerBoard c = {};
      book_board(e, k, c);
      int xs[kBookListSlots] = {};
      int ys[kBookListSlots] = {};
      e.cur_side = 1;
      opening_book_dispatch(e, xs, ys, c, 5);
      collected += e.pattern_count;
      recognised += e.pattern_count > 0;
      for (int j = 1; j <= e.pattern_count; ++j) {
        int x = 0;
        int y = 0;
        book_symmetry(k, xs[j], ys[j], x, y);
        marked.insert({x, y});
      }
    }
    ++by_symmetries[recognised];
    driver.push_back({collected, static_cast<int>(marked.size())});
  });
  for (int f = 0; f < n_rows; ++f) {
    SCOPED_TRACE(std::string(kFrame5[f].root) + " / " + kFrame5[f].own_first);
    EXPECT_EQ(entries[f], kFrame5[f].entries);
    EXPECT_EQ(move_sum[f], kFrame5[f].moves);
    EXPECT_EQ(row_positions[f], kFrame5[f].positions);
    const auto tops = counts_text(kFrame5[f].most_frequent);
    for (const auto& [p, n] : tops) EXPECT_EQ(row_moves[f][p], n) << book_text({p});
    for (const auto& [p, n] : row_moves[f])
      if (std::none_of(tops.begin(), tops.end(), [&point = p](const auto& top) { return top.first == point; })) {
        EXPECT_LE(n, tops.back().second) << book_text({p});
      }
  }
  EXPECT_EQ(per_entry, (std::map<int, int>{{1, 927}, {2, 474}, {3, 20}}));
  EXPECT_EQ(tests_by_size(t), (std::map<int, int>{{1, 1262}, {2, 418}, {3, 108}, {4, 38}, {6, 3}, {8, 1}, {10, 7}, {12, 4}}));
  const Points listed = book_points(kCells5);
  EXPECT_EQ(cells, std::set<Pt>(listed.begin(), listed.end()));
  std::map<Pt, int> stated;
  for (const auto& [p, n] : counts_text(kMoveCounts5)) stated[p] = n;
  EXPECT_EQ(moves, stated);
  EXPECT_EQ(positions, 2661);
  EXPECT_LE(most, 4);
  int most_collected = 0;
  int most_marked = 0;
  for (const auto& [c, m] : driver) {
    most_collected = std::max(most_collected, c);
    most_marked = std::max(most_marked, m);
  }
  EXPECT_LE(most_collected, 6);
  EXPECT_LE(most_marked, 4);
  std::printf("5 stones: %d positions, %d in two branches, %d with 4 moves; by entries met:", positions, in_two_rows,
              at_most);
  for (const auto& [n, k] : by_entries) std::printf(" %d:%d", n, k);
  std::printf("; by symmetries recognising:");
  for (const auto& [n, k] : by_symmetries) std::printf(" %d:%d", n, k);
  std::printf("; most collected %d, most marked %d\n", most_collected, most_marked);
}


// A test as the book writes it: "own (16,4)", "opponent one of (5,16) (5,17)".
std::string term_text(const BookTerm& t) { return (t.colour > 0 ? "own " : "opponent ") + cells_text(t); }

// The book of 6 stones, both arms: every family with its size in the order of
// the tree, the entries and appends of every row, the answers to every last
// stone, the appends of every book move, the recurring last stones, and the
// reach of one call.
TEST(BookFigures, SixStones) {
  struct Arm {
    int root;
    const BookTree& tree;
    const char* move_counts;
    int most;
  };
  const Arm arms[] = {{44, kBookTree6At44, kMoveCounts6At44, 5}, {43, kBookTree6At43, kMoveCounts6At43, 6}};
  for (const Arm& arm : arms) {
    SCOPED_TRACE(arm.root);
    const BookTree& t = arm.tree;
    std::vector<const Frame6Family*> fams;
    for (const Frame6Family& f : kFrame6Families)
      if (f.root == arm.root) fams.push_back(&f);
    std::size_t fam = 0;
    int in_fam = 0;
    std::map<int, std::pair<int, int>> rows;                       // row: entries, appends
    std::map<std::string, std::map<std::string, int>> answers;     // last stone: moves: entries
    std::map<Pt, int> moves;
    std::vector<std::set<std::string>> fam_tests(fams.size());
    std::map<const BookRow*, int> row_of;
    ASSERT_EQ(t.rows[0].kind, BookRowKind::Root);
    EXPECT_EQ(term_text(t.rows[0].terms[0]), arm.root == 44 ? "own (4,4)" : "own (4,3)");
    for (int i = 1; i < t.count; ++i) {
      const BookRow& r = t.rows[i];
      ASSERT_EQ(r.kind, BookRowKind::Entry) << i;
      EXPECT_FALSE(r.else_) << i;
      std::string above;
      for (int k = 0; k + 1 < r.term_count; ++k) above += (k ? "; " : "") + term_text(r.terms[k]);
      // The families stand in the order of the tree, each one whole.
      if (fam < fams.size() && above != fams[fam]->stones && in_fam == fams[fam]->entries) {
        ++fam;
        in_fam = 0;
      }
      ASSERT_LT(fam, fams.size()) << i;
      ASSERT_EQ(above, fams[fam]->stones) << i;
      ++in_fam;
      const BookTerm& last = r.terms[r.term_count - 1];
      EXPECT_EQ(last.colour, -1) << i;
      EXPECT_TRUE(fam_tests[fam].insert(cells_text(last)).second) << i;
      rows[fams[fam]->row].first += 1;
      rows[fams[fam]->row].second += r.move_count;
      row_of[&r] = fams[fam]->row;
      ++answers[cells_text(last)][book_text(entry_moves(r))];
      for (const auto& p : entry_moves(r)) {
        EXPECT_TRUE(p.first >= 3 && p.first <= 17 && p.second >= 3 && p.second <= 17) << i;
        ++moves[p];
      }
    }
    EXPECT_EQ(fam, fams.size() - 1);
    EXPECT_EQ(in_fam, fams.back()->entries);
    for (const Frame6Row& f : kFrame6Rows) {
      if (f.root != arm.root) continue;
      EXPECT_EQ(rows[f.row], std::make_pair(f.entries, f.appends)) << "row " << f.row;
    }
    std::size_t stated_tests = 0;
    for (const Frame6Answers& a : kFrame6Answers) {
      if (a.root != arm.root) continue;
      ++stated_tests;
      std::map<std::string, int> stated;
      std::string s = a.answers;
      for (std::size_t i = 0; i < s.size();) {
        const std::size_t end = std::min(s.find(", (", i), s.size());
        const std::string item = s.substr(i, end - i);
        const std::size_t blank = item.rfind(' ');
        stated[item.substr(0, blank)] += std::atoi(item.c_str() + blank + 1);
        i = end == s.size() ? end : end + 2;
      }
      EXPECT_EQ(answers[a.last_stone], stated) << a.last_stone;
    }
    EXPECT_EQ(answers.size(), stated_tests);
    std::map<Pt, int> stated;
    for (const auto& [p, n] : counts_text(arm.move_counts)) stated[p] = n;
    EXPECT_EQ(moves, stated);
    // The recurring last stones: the approaches to the engine's stones.
    auto tests_both = [&](const std::string& own, const char* a, const char* b) {
      int with = 0;
      int of = 0;
      for (std::size_t f = 0; f < fams.size(); ++f) {
        if (!own.empty() && std::string(fams[f]->stones).find(own) == std::string::npos) continue;
        ++of;
        with += fam_tests[f].count(a) && fam_tests[f].count(b);
      }
      return std::make_pair(with, of);
    };
    if (arm.root == 43) {
      EXPECT_EQ(tests_both("", "(4,5)", "(3,5)").first, 254);
      EXPECT_EQ(tests_both("own (16,16)", "(17,14)", "(14,17)"), std::make_pair(111, 111));
      EXPECT_EQ(tests_both("own (4,16)", "(6,17)", "(3,14)"), std::make_pair(95, 95));
      EXPECT_EQ(tests_both("own (16,4)", "(14,3)", "(17,6)"), std::make_pair(67, 67));
    } else {
      EXPECT_EQ(tests_both("", "(3,6)", "(6,3)"), std::make_pair(212, 212));
      EXPECT_EQ(tests_both("own (16,16)", "(17,14)", "(14,17)"), std::make_pair(34, 34));
      EXPECT_EQ(tests_both("own (16,4)", "(17,6)", "(3,6)"), std::make_pair(62, 62));
      EXPECT_EQ(tests_both("own (16,4)", "(14,3)", "(3,6)").first, 56);
      EXPECT_EQ(tests_both("own (17,4); opponent", "(15,4)", "(15,3)").first, 63);  // the engine's third stone on (17,4)
    }
    // Reach: every position an entry names, read by the whole arm.
    int positions = 0;
    int most = 0;
    std::map<int, int> by_appends;
    for_each_position(t, [&](const auto&, const CornerBoard b) {
      int n = 0;
      read_book_tree(t, b, 1, [&](const BookRow& r) { n += r.move_count; });
      ++positions;
      ++by_appends[n];
      most = std::max(most, n);
    });
    EXPECT_EQ(most, arm.most);
    std::printf("6 stones, arm %d: %d positions; by appends:", arm.root, positions);
    for (const auto& [n, k] : by_appends) std::printf(" %d:%d", n, k);
    std::printf("\n");
  }
}

}  // namespace
}  // namespace tavik::test
