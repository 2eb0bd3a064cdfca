// The second book of eight stones, counted on its rows: the moves of its three
// stretches, the opponent's last stones and the answers to them, and the pairs
// of an approach and its answer, as the book states them.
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

// A test as the book names its stone: "(3,5)", or a group "(15,3)/(15,4)" in the order of its points.
std::string stone_key(const BookTerm& t) {
  std::vector<std::pair<int, int>> p;
  for (int k = 0; k < t.count; ++k) p.emplace_back(t.x[k], t.y[k]);
  std::sort(p.begin(), p.end());
  std::string s;
  for (const auto& [x, y] : p) s += (s.empty() ? "(" : "/(") + std::to_string(x) + "," + std::to_string(y) + ")";
  return s;
}

std::string point_key(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// "(3,5) 146, (6,4) 125" -> {"(3,5)": 146, "(6,4)": 125}.
std::map<std::string, int> counted(const std::string& s) {
  std::map<std::string, int> out;
  for (const auto& [key, n] : count_items(s)) out[key] += n;
  return out;
}

// The three stretches of the tree, each entry with its stones.
enum Stretch { FourFour, FirstHalf, SecondHalf };

struct Counts {
  std::map<std::string, int> moves;
  std::map<std::string, int> lasts;                          // entries per last stone
  std::map<std::string, std::map<std::string, int>> answers;  // last stone -> move -> entries
  std::map<std::string, int> pair_leaves;                    // ways down to a pair, per pair
  std::map<std::string, int> pair_entries;
  // level -> the distinct ways down to a condition of that level, and those whose condition is a group
  std::map<int, std::set<std::string>> ways;
  std::map<int, std::set<std::string>> group_ways;
  std::map<int, std::map<std::string, int>> group_conditions;  // level -> group -> ways down to it
  std::map<std::string, int> group_entries;  // entries whose way holds each group, at any level
  std::map<int, int> single_stones;          // stones fixed by single-point tests -> entries
  std::map<int, int> alternatives;           // positions an entry describes -> entries
};

const std::map<Stretch, Counts>& counts() {
  static const std::map<Stretch, Counts> all = [] {
    std::map<Stretch, Counts> c;
    std::set<std::pair<Stretch, std::string>> leaves;
    Stretch at = FourFour;
    // a sub-book is a run of entries under one key test: the same key tested again later is another way down
    int book = 0;
    std::string key;
    for (int i = 0; i < kBookTree8b.count; ++i) {
      const BookRow& r = kBookTree8b.rows[i];
      if (r.kind == BookRowKind::Root) at = r.term_count == 1 ? FourFour : FirstHalf;
      if (r.kind != BookRowKind::Entry) continue;
      if (at == FirstHalf && r.terms[1].colour < 0 && stone_key(r.terms[1]) == "(3,15)") at = SecondHalf;
      Counts& k = c[at];
      const std::string last = stone_key(r.terms[7]);
      const std::string pair = stone_key(r.terms[5]) + " " + stone_key(r.terms[6]);
      std::string leaf;
      for (int t = 0; t < 7; ++t) leaf += stone_key(r.terms[t]) + (r.terms[t].colour > 0 ? "+" : "-");
      if (leaves.insert({at, leaf}).second) ++k.pair_leaves[pair];
      if (stone_key(r.terms[1]) != key) {
        key = stone_key(r.terms[1]);
        ++book;
      }
      std::string way = std::to_string(book) + stone_key(r.terms[0]);
      std::set<std::string> groups;
      for (int t = 1; t < 8; ++t) {
        way += ";" + stone_key(r.terms[t]) + (r.terms[t].colour > 0 ? "+" : "-");
        const bool fresh = k.ways[t].insert(way).second;
        if (r.terms[t].count > 1) {
          k.group_ways[t].insert(way);
          if (fresh) ++k.group_conditions[t][stone_key(r.terms[t])];
          groups.insert(stone_key(r.terms[t]));
        }
      }
      for (const std::string& g : groups) ++k.group_entries[g];
      int singles = 0, positions = 1;
      for (int t = 0; t < 8; ++t) {
        singles += r.terms[t].count == 1;
        positions *= r.terms[t].count;
      }
      k.single_stones[singles] += r.move_count;
      k.alternatives[positions] += r.move_count;
      for (int m = 0; m < r.move_count; ++m) {
        const std::string mv = point_key(r.moves[m].x, r.moves[m].y);
        ++k.moves[mv];
        ++k.lasts[last];
        ++k.answers[last][mv];
        ++k.pair_entries[pair];
      }
    }
    return c;
  }();
  return all;
}

void expect_levels(const Counts& c, const std::string& want);

// The engine's 4-3 stone, the sub-books of the opponent's (16,16) to (4,15).
TEST(BookEightBMoves, FirstHalfOfTheFourThreeLines) {
  const Counts& c = counts().at(FirstHalf);
  EXPECT_EQ(c.moves, counted(
      "(3,5) 146, (6,4) 125, (14,17) 72, (17,14) 66, (4,8) 52, (3,7) 51, (17,6) 47, (14,4) 30, (15,3) 29, "
      "(14,3) 27, (3,4) 23, (4,6) 23, (13,17) 22, (5,17) 21, (12,3) 21, (17,8) 20, (16,11) 19, (12,17) 19, "
      "(4,14) 18, (4,17) 17, (11,16) 17, (3,9) 16, (11,4) 16, (3,14) 15, (7,17) 13, (17,12) 12, (10,3) 11, "
      "(16,14) 11, (3,12) 9, (6,17) 8, (17,15) 8, (14,16) 8, (15,17) 8, (16,17) 8, (16,9) 8, (3,15) 7, "
      "(10,17) 6, (17,4) 5, (4,11) 4, (16,3) 4, (11,3) 4, (9,16) 3, (17,10) 3, (17,5) 3, (16,6) 3, (3,8) 2, "
      "(4,15) 2, (6,16) 2, (17,17) 2, (3,17) 2, (14,7) 2, (5,16) 2, (16,12) 2, (4,12) 2, (17,16) 2, "
      "(16,15) 1, (16,5) 1, (15,16) 1, (15,4) 1, (11,17) 1, (13,3) 1"));
  EXPECT_EQ(c.lasts, counted(
      "(3,5) 159, (4,5) 159, (14,17) 99, (17,14) 98, (14,3) 77, (17,6) 77, (16,3) 47, (17,4) 30, (4,17) 29, "
      "(3,14) 21, (6,17) 21, (17,16) 9, (5,16) 8, (5,17) 8, (13,3) 8, (15,16) 8, (16,17) 8, (12,3) 7, "
      "(15,17) 6, (5,16)/(5,17) 62, (16,15)/(17,15) 34, (15,3)/(15,4) 30, (16,5)/(17,5) 28, (3,5)/(4,5) 20, "
      "(15,16)/(15,17) 16, (16,3)/(16,15)/(17,15) 4, (16,5)/(16,15)/(17,5)/(17,15) 3, (9,3)/(10,3) 2, "
      "(9,3)/(9,4)/(10,3)/(10,4)/(11,3)/(11,4) 2, (5,16)/(5,17)/(16,5)/(17,5) 2, "
      "(5,16)/(5,17)/(15,16)/(15,17) 2"));
  // The pairs of an approach and its answer that stand in six or more ways down; 106 pairs in all.
  const std::map<std::string, int> most = counted(
      "(4,5) (3,5) 58, (3,5) (6,4) 37, (17,14) (14,17) 35, (14,17) (17,14) 34, (3,5) (4,8) 29, "
      "(14,3) (11,4) 20, (17,6) (14,4) 16, (4,5) (3,7) 15, (3,5) (3,7) 12, (4,5) (4,8) 10, (6,17) (4,14) 9, "
      "(17,6) (17,8) 8, (3,14) (4,11) 6, (16,3) (10,3) 6, (17,4) (3,5) 6, (5,16)/(5,17) (3,5) 6, "
      "(5,16) (8,16) 6, (5,16) (7,17) 6, (5,17) (8,16) 6, (5,17) (7,17) 6, (14,3) (12,3) 6, "
      "(14,17) (12,17) 6, (10,3)/(10,4) (8,3) 6, (9,3)/(9,4) (7,3) 6");
  std::map<std::string, int> six;
  for (const auto& [pair, n] : c.pair_leaves)
    if (n >= 6) six[pair] = n;
  EXPECT_EQ(six, most);
  EXPECT_EQ(c.pair_leaves.size(), 106u);
  // The distinct conditions of each level: key, engine's third corner, level-3 stone, level-4
  // stone, approach, answer, last stone (the one test of the opponent's (3,16) with the engine's
  // (16,4) is a way down of its own), and the groups among them.
  expect_levels(c, "10 (0), 17 (0), 85 (31), 112 (0), 447 (70), 493 (5), 1073 (198)");
  const std::map<int, std::string> by_points = {
      {3, "(16,5)/(17,5) 11, (15,3)/(15,4) 11, (15,16)/(15,17) 4, (16,15)/(17,15) 3, (3,15)/(4,15) 2"},
      {5, "(5,16)/(5,17) 13, (9,3)/(9,4)/(10,3)/(10,4)/(11,3)/(11,4) 10, (16,5)/(17,5) 9, (15,3)/(15,4) 7, "
          "(16,15)/(17,15) 6, (10,3)/(10,4) 6, (9,3)/(9,4) 6, (3,5)/(4,5) 5, (15,16)/(15,17) 5, "
          "(3,9)/(3,10)/(3,11)/(4,9)/(4,10)/(4,11) 2, (14,3)/(14,4) 1"},
      {6, "(3,7)/(4,8) 5"}};
  for (const auto& [level, want] : by_points) {
    SCOPED_TRACE(level);
    EXPECT_EQ(c.group_conditions.at(level), counted(want));
  }
  // Single-point tests fix 5, 6, 7 or all 8 stones; the group tests leave 1 to 12 positions per entry.
  EXPECT_EQ(c.single_stones, (std::map<int, int>{{5, 8}, {6, 136}, {7, 555}, {8, 385}}));
  EXPECT_EQ(c.alternatives, (std::map<int, int>{{1, 385}, {2, 537}, {4, 122}, {6, 18}, {8, 11}, {12, 11}}));
}

// Answers to a last stone as the book lists them: complete lists must hold
// every entry of that stone, partial ones only their named moves.
void expect_answers(const Counts& c, const std::string& last, const std::string& moves, bool complete) {
  SCOPED_TRACE(last);
  const std::map<std::string, int> want = counted(moves);
  const auto& got = c.answers.at(last);
  if (complete) {
    EXPECT_EQ(got, want);
    return;
  }
  for (const auto& [m, n] : want) EXPECT_EQ(got.count(m) ? got.at(m) : 0, n) << m;
}

struct Answer {
  const char* last;
  const char* moves;
  bool complete;
};

void expect_answers(const Counts& c, const std::vector<Answer>& table) {
  for (const Answer& a : table) expect_answers(c, a.last, a.moves, a.complete);
}

// Pairs of an approach and its answer, with the blocks and entries that use them.
void expect_pairs(const Counts& c, const std::string& list, std::size_t distinct, int least_blocks) {
  std::map<std::string, std::pair<int, int>> want;
  for (std::size_t i = 0; i < list.size();) {
    std::size_t end = list.find(';', i);
    if (end == std::string::npos) end = list.size();
    const std::string item = list.substr(i, end - i);
    const std::size_t a = item.rfind(' ', item.rfind(' ') - 1);
    std::string pair = item.substr(0, a);
    pair.erase(0, pair.find_first_not_of(' '));
    want[pair] = {std::stoi(item.substr(a + 1)), std::stoi(item.substr(item.rfind(' ') + 1))};
    i = end + 1;
  }
  std::map<std::string, std::pair<int, int>> got;
  for (const auto& [pair, n] : c.pair_leaves)
    if (n >= least_blocks) got[pair] = {n, c.pair_entries.at(pair)};
  EXPECT_EQ(got, want);
  EXPECT_EQ(c.pair_leaves.size(), distinct);
}

// Distinct conditions of each level, a condition once for each distinct way down to
// it, as "conditions (groups)" for levels 1 to 7.
void expect_levels(const Counts& c, const std::string& want) {
  std::string got;
  for (int t = 1; t < 8; ++t) {
    const auto groups = c.group_ways.count(t) ? c.group_ways.at(t).size() : 0;
    got += (got.empty() ? "" : ", ") + std::to_string(c.ways.at(t).size()) + " (" + std::to_string(groups) + ")";
  }
  EXPECT_EQ(got, want);
}

// The engine's 4-3 stone after the opponent's (4,15): the keys (3,15) to (16,3) and the lines behind the early stop.
TEST(BookEightBMoves, SecondHalfOfTheFourThreeLines) {
  const Counts& c = counts().at(SecondHalf);
  // As the book counts them, but for (6,4) and (5,17): two written entries answer the
  // opponent's (16,3) by (6,4) beside the 56 answers to (3,5), and the move the book
  // leaves open (counted as (5,17), the opponent's key stone there) is (3,7).
  EXPECT_EQ(c.moves, counted(
      "(3,5) 83, (17,14) 74, (14,17) 65, (6,4) 58, (3,7) 28, (4,6) 26, (4,8) 16, (17,13) 16, (11,16) 15, "
      "(14,16) 14, (15,3) 14, (3,9) 13, (3,14) 13, (17,15) 12, (3,12) 12, (17,6) 11, (14,4) 11, (8,16) 11, "
      "(16,11) 9, (16,14) 9, (4,17) 9, (17,12) 8, (4,14) 8, (3,16) 7, (17,4) 6, (11,4) 6, (12,17) 6, "
      "(3,4) 6, (16,3) 5, (14,3) 5, (3,15) 5, (5,17) 3, (4,11) 4, (17,8) 3, (16,17) 3, (6,16) 3, (6,17) 3, "
      "(8,17) 3, (16,12) 2, (4,12) 2, (12,3) 2, (16,9) 2, (17,16) 2, (9,17) 2, (10,17) 1, (17,5) 1, "
      "(17,10) 1, (9,16) 1, (15,17) 1, (3,17) 1"));
  expect_answers(c, {
      {"(3,5)", "(6,4) 56, (3,7) 12, (4,8) 9, (8,16) 5, (17,15) 4, (11,16) 3, (3,15) 2", true},
      {"(4,5)", "(3,5) 66, (3,7) 12, (4,8) 5, (17,15) 4, (8,16) 2, (11,16) 2", true},
      {"(14,17)", "(17,14) 74, (16,14) 9, (12,17) 6", true},
      {"(17,14)", "(14,17) 65, (14,16) 14, (17,12) 8, (16,12) 2", true},
      {"(16,15)/(17,15)", "(17,13) 16", false},
      {"(3,16)", "(3,5) 8, (4,6) 5, (3,9) 5, (16,3) 3", true},
      {"(3,14)", "(3,12) 12, (6,17) 3, (4,11) 3", true},
      {"(6,17)", "(3,14) 13, (8,17) 3, (4,14) 2", true},
      {"(14,3)", "(17,6) 9, (11,4) 6, (12,3) 2", true},
      {"(17,6)", "(14,4) 9, (14,3) 5, (17,8) 3", true},
  });
  // "(17,13) 16 and 8 others"
  EXPECT_EQ(c.answers.at("(16,15)/(17,15)").size(), 9u);
  EXPECT_EQ(c.lasts.at("(17,4)"), 38);
  EXPECT_EQ(c.lasts.at("(4,17)"), 33);
  const std::set<std::string> listed = {"(3,5)", "(4,5)", "(14,17)", "(17,14)", "(17,4)", "(4,17)",
                                        "(16,15)/(17,15)", "(3,16)", "(3,14)", "(6,17)", "(14,3)", "(17,6)"};
  for (const auto& [last, n] : c.lasts)
    if (!listed.count(last)) {
      EXPECT_LE(n, 12) << last;
    }
  expect_pairs(c,
               "(4,5) (3,5) 37 87; (3,5) (6,4) 28 68; (14,17) (17,14) 26 64; (17,14) (14,17) 26 61; "
               "(3,5) (4,8) 14 31; (17,4) (3,5) 7 14; (16,15)/(17,15) (17,13) 6 16; (3,14) (4,11) 6 14; "
               "(4,5) (4,8) 5 14; (5,16) (5,17) 5 12; (6,17) (4,14) 5 12; (3,16) (3,5) 5 9",
               61, 5);
  // the early stop is the one group of level 1
  expect_levels(c, "7 (1), 10 (0), 49 (17), 59 (0), 250 (19), 261 (0), 621 (52)");
  // entries whose way holds a group, at any level (guards and early stops included)
  const std::map<std::string, int> groups = counted(
      "(15,3)/(15,4) 198, (16,15)/(17,15) 92, (16,5)/(17,5) 71, (15,16)/(15,17) 60, (5,16)/(5,17) 32, "
      "(3,15)/(4,15) 12, (10,3)/(10,4) 10, (9,3)/(9,4) 10, (3,5)/(4,5) 10");
  EXPECT_EQ(c.group_entries, groups);
}

// The engine's 4-4 stone, keyed by the opponent's (3,16), (3,17), (5,16) or (5,17).
TEST(BookEightBMoves, FourFourLines) {
  const Counts& c = counts().at(FourFour);
  // As the book counts them, but for the two entries whose move it leaves open: it
  // counts them as (17,14), the opponent's last stone there; they answer at (14,17).
  EXPECT_EQ(c.moves, counted(
      "(6,3) 71, (8,3) 43, (3,6) 43, (12,4) 41, (6,4) 29, (13,3) 25, (9,4) 23, (3,17) 16, (14,4) 16, "
      "(5,3) 14, (13,17) 12, (17,14) 10, (4,9) 11, (12,3) 9, (3,8) 8, (14,17) 10, (11,4) 7, (16,3) 7, "
      "(5,17) 7, (4,14) 7, (15,3) 6, (16,14) 6, (14,3) 5, (17,17) 5, (16,6) 5, (16,9) 4, (15,17) 4, "
      "(4,6) 4, (3,10) 2, (17,12) 2, (15,4) 2, (17,15) 1, (16,12) 1, (16,17) 1, (3,5) 1"));
  expect_answers(c, {
      {"(6,3)", "(8,3) 43, (3,6) 42, (9,4) 19, (4,6) 4", true},
      {"(3,6)", "(6,3) 70, (6,4) 29, (3,8) 8, (4,9) 1", true},
      {"(15,3)/(15,4)", "(13,3) 17, (12,4) 16", false},
      {"(15,16)/(15,17)", "(13,17) 12, (3,17) 8", false},
      {"(15,4)", "(12,4) 12, (15,3) 6, (13,3) 4", true},
      {"(15,3)", "(12,4) 13, (16,6) 5, (13,3) 4", true},
      {"(17,6)", "(14,4) 9, (14,3) 5", false},
      {"(14,3)", "(12,3) 9, (11,4) 7", true},
      {"(17,16)", "(5,17) 5, (4,14) 5, (3,17) 4, (16,3) 2", true},
      {"(14,17)", "(17,14) 10, (16,14) 2", true},
  });
  const std::set<std::string> listed = {"(6,3)", "(3,6)", "(15,3)/(15,4)", "(15,16)/(15,17)", "(15,4)",
                                        "(15,3)", "(5,16)/(5,17)", "(17,6)", "(14,3)", "(17,16)", "(14,17)"};
  for (const auto& [last, n] : c.lasts)
    if (!listed.count(last)) {
      EXPECT_LE(n, 16) << last;
    }
  EXPECT_EQ(c.lasts.at("(5,16)/(5,17)"), 20);
  // The stones whose answers the book gives only in part, by the number of different answers.
  const std::map<std::string, std::size_t> different = {
      {"(15,3)/(15,4)", 5}, {"(15,16)/(15,17)", 8}, {"(5,16)/(5,17)", 9}, {"(17,6)", 6}};
  for (const auto& [last, n] : different) EXPECT_EQ(c.answers.at(last).size(), n) << last;
  expect_pairs(c,
               "(6,3) (8,3) 27 60; (3,6) (6,4) 22 50; (15,4) (15,3) 20 53; (15,3) (12,4) 18 47; "
               "(3,6) (4,9) 9 17; (6,3) (3,6) 9 16; (6,3) (9,4) 7 13; (14,3) (12,3) 6 16; "
               "(15,16)/(15,17) (13,17) 6 16; (14,17) (11,16) 6 12; (3,6) (6,3) 6 10; (17,6) (14,4) 5 14",
               41, 5);
  expect_levels(c, "4 (0), 8 (0), 37 (11), 41 (0), 176 (17), 193 (0), 458 (85)");
  const std::map<std::string, int> groups =
      counted("(15,16)/(15,17) 117, (16,15)/(17,15) 72, (15,3)/(15,4) 56, (16,5)/(17,5) 24");
  for (const auto& [g, n] : groups) EXPECT_EQ(c.group_entries.at(g), n) << g;
}

}  // namespace
}  // namespace tavik::test
