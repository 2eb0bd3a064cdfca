// The book of 7 stones below the opponent's 3-3 point and below its 5-4 or 5-3
// point: the moves, the answers to each last stone, the groups and the split
// of the entries by their groups, counted on the rows and compared with the
// figures the book gives for these tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

// The parts of a text between separators, blanks at either end left out.
std::vector<std::string> split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  for (std::size_t i = 0;;) {
    const std::size_t j = s.find(sep, i);
    std::string part(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) out.push_back(part);
    if (j == std::string_view::npos) return out;
    i = j + sep.size();
  }
}

using Counts = std::map<std::string, int>;

// "(10,3) 59, (12,17) 36" read as points with their numbers of entries; with
// items "; " also "(15,3) (15,4): 80; (16,5) (17,5): 60", a group per item.
Counts counts_text(std::string_view s, std::string_view items = ", ") {
  Counts c;
  for (const std::string& part : split(s, items)) {
    const std::size_t blank = part.rfind(' ');
    c[sorted_points_text(part.substr(0, blank))] = std::stoi(part.substr(blank + 1));
  }
  return c;
}

// "(14,17): (12,17) 36, (11,16) 25; (15,3) (15,4): (10,3) 16" read per last stone.
std::map<std::string, Counts> answers_text(std::string_view s) {
  std::map<std::string, Counts> a;
  for (const std::string& part : split(s, "; ")) {
    const std::size_t colon = part.find(':');
    a[sorted_points_text(part.substr(0, colon))] = counts_text(part.substr(colon + 1));
  }
  return a;
}

// What the entries of one sub-book add up to; an entry is one appended move.
struct Figures {
  int entries = 0;
  Counts moves;
  std::map<std::string, Counts> answers;  // by the points of the last stone's test
  Counts groups;                          // entries that use each group
  Counts last_stones;                     // rows below each pair (the tests before the last stone)
  int by_groups[4] = {};                  // entries with 0, 1, 2 and more groups
};

bool is_root(const BookRow& r, std::string_view text) {
  const BookRow want = book_text::row(text, BookOrigin::Written);
  if (r.kind != BookRowKind::Root || r.term_count != want.term_count) return false;
  for (int k = 0; k < r.term_count; ++k)
    if (term_points_text(r.terms[k]) != term_points_text(want.terms[k]) || r.terms[k].colour != want.terms[k].colour) return false;
  return true;
}

// Counts the entry rows below the root row; with keyed set (the table of the
// 5-4 and 5-3 keys) the first test is the key, not a group, and a row that names
// one key alone is read only under the key (5,key_y).
Figures count_sub_book(std::string_view root, bool keyed, int key_y) {
  Figures f;
  const BookRow* rows = kBookTree7.rows;
  int i = 0;
  while (i < kBookTree7.count && !is_root(rows[i], root)) ++i;
  EXPECT_LT(i, kBookTree7.count) << root;
  for (++i; i < kBookTree7.count && rows[i].kind != BookRowKind::Root; ++i) {
    const BookRow& r = rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    if (keyed && r.terms[0].count == 1 && r.terms[0].y[0] != key_y) continue;
    const Points moves = entry_moves(r);
    const int n = static_cast<int>(moves.size());
    std::string pair;
    for (int k = 1; k + 1 < r.term_count; ++k) pair += term_points_text(r.terms[k]) + (r.terms[k].colour > 0 ? "+ " : "- ");
    f.last_stones[pair] += 1;
    f.entries += n;
    for (const auto& m : moves) {
      f.moves[book_text({m})] += 1;
      f.answers[term_points_text(r.terms[r.term_count - 1])][book_text({m})] += 1;
    }
    int groups = 0;
    for (int k = keyed ? 1 : 0; k < r.term_count; ++k)
      if (r.terms[k].count > 1) {
        ++groups;
        f.groups[term_points_text(r.terms[k])] += n;
      }
    f.by_groups[std::min(groups, 3)] += n;
  }
  return f;
}

// The entries that use each group ("(15,3) (15,4): 80; ..."), and the entries
// with no group, one and two; none has more.
void expect_groups(const Figures& f, std::string_view groups, int none, int one, int two) {
  EXPECT_EQ(f.groups, counts_text(groups, "; "));
  EXPECT_EQ(f.by_groups[0], none);
  EXPECT_EQ(f.by_groups[1], one);
  EXPECT_EQ(f.by_groups[2], two);
  EXPECT_EQ(f.by_groups[3], 0);
}

constexpr std::string_view kRoot33 = "root opponent (3,3); own (16,16)";
constexpr std::string_view kRoot5 = "root opponent one of (5,3) (5,4)";

TEST(BookSevenCornerMoves, TheThreeThreeSubBook) {
  const Figures f = count_sub_book(kRoot33, false, 0);
  EXPECT_EQ(f.entries, 350);
  EXPECT_EQ(f.moves, counts_text("(10,3) 59, (12,17) 36, (14,17) 31, (8,16) 31, (14,16) 26, (11,16) 26, (17,10) 23, "
                                 "(6,16) 17, (8,17) 17, (16,5) 16, (13,3) 11, (6,17) 10, (5,17) 10, (7,17) 10, "
                                 "(9,16) 9, (7,3) 9, (3,10) 6, (4,17) 2, (14,4) 1"));
  EXPECT_EQ(f.moves.size(), 19u);
  EXPECT_EQ(f.answers,
            answers_text("(14,17): (12,17) 36, (11,16) 25; (17,14): (14,17) 31, (14,16) 25; "
                         "(3,14): (6,16) 16, (6,17) 10, (14,16) 1; (6,17): (8,17) 17, (9,16) 9, (11,16) 1; "
                         "(5,16): (8,16) 13, (5,17) 10, (7,17) 3; (5,17): (8,16) 18, (7,17) 7; "
                         "(15,3) (15,4): (10,3) 16, (17,10) 4; (16,3): (10,3) 16; (17,4): (17,10) 16; "
                         "(16,5) (17,5) (17,6): (10,3) 14; (3,5) (4,5) (3,6) (4,6): (10,3) 13; "
                         "(3,5) (4,5) (3,6) (4,6) (5,3) (5,4) (6,3) (6,4): (16,5) 16; "
                         "(5,3) (5,4) (6,3) (6,4): (3,10) 6, (17,10) 3, (4,17) 2, (6,16) 1, (14,4) 1; "
                         "(12,3) (13,3): (7,3) 9; (6,3) (7,3) (8,3): (13,3) 9; "
                         "(16,9) (16,10) (16,11) (17,9) (17,10) (17,11): (13,3) 2"));
  expect_groups(f, "(15,3) (15,4): 80; (16,5) (17,5): 60; (16,5) (17,5) (17,6): 26; "
                "(3,5) (4,5) (3,6) (4,6) (5,3) (5,4) (6,3) (6,4): 16; (3,5) (4,5) (3,6) (4,6): 13; "
                "(5,3) (5,4) (6,3) (6,4): 13; (12,3) (13,3): 9; (6,3) (7,3) (8,3): 9; "
                "(16,10) (17,10): 9; (17,6) (17,5) (16,6): 6; (14,3) (14,4) (15,4): 3; "
                "(16,9) (16,10) (16,11) (17,9) (17,10) (17,11): 2",
                121, 212, 17);
  // below each of the 99 pairs stand two to seven last stones
  EXPECT_EQ(f.last_stones.size(), 99u);
  for (const auto& [pair, n] : f.last_stones) {
    EXPECT_GE(n, 2) << pair;
    EXPECT_LE(n, 7) << pair;
  }
}

// The last stones of the 5-4 and 5-3 table that are answered on the 3-4 point.
constexpr std::string_view kTakenOnTheThreeFour[] = {
    "(16,3)", "(17,4)", "(3,16)", "(4,17)", "(5,16) (5,17)", "(3,15) (4,15)", "(16,5) (17,5) (17,6)",
    "(14,3) (15,3) (15,4)"};

// The figures the 5-4 and 5-3 keys share; the 3-14 answers differ by key.
void expect_five_table(const Figures& f, std::string_view moves, std::string_view answers_on_3_14) {
  EXPECT_EQ(f.entries, 331);
  EXPECT_EQ(f.moves, counts_text(moves));
  std::map<std::string, Counts> answers = f.answers;
  int on_three_four = 0;
  for (std::string_view last : kTakenOnTheThreeFour) {
    const auto it = answers.find(sorted_points_text(last));
    if (it == answers.end()) {
      ADD_FAILURE() << "no entry for the last stone " << last;
      continue;
    }
    EXPECT_EQ(it->second.size(), 1u) << last;
    on_three_four += it->second["(3,4)"];
    answers.erase(it);
  }
  EXPECT_EQ(on_three_four, 48);
  EXPECT_EQ(answers, answers_text(std::string("(3,4): (3,10) 16, (16,5) 8, (15,4) 8, (16,3) 8, (17,4) 8, (5,16) 4, "
                                              "(3,16) 4, (10,3) 4, (4,15) 4, (4,17) 4; "
                                              "(14,17): (12,17) 20, (16,14) 15, (11,16) 12, (17,14) 6; "
                                              "(17,14): (14,16) 21, (17,12) 12, (16,11) 10, (14,17) 10; "
                                              "(6,17): (8,17) 16, (9,16) 16, (4,14) 2; "
                                              "(14,3): (16,6) 14, (17,6) 7; (17,6): (16,9) 12, (17,8) 9; "
                                              "(3,7) (3,8): (3,13) 1; (3,12) (3,13): (3,7) 1; "
                                              "(3,9) (3,10) (3,11) (4,9) (4,10) (4,11): (10,3) 1; ") +
                                  std::string(answers_on_3_14)));
  expect_groups(f, "(16,5) (17,5): 40; (15,3) (15,4): 40; (3,15) (4,15): 33; (5,16) (5,17): 32; "
                "(14,3) (14,4): 22; (17,6) (16,6): 22; (14,17) (14,16): 22; (17,14) (16,14): 22; "
                "(16,5) (17,5) (17,6): 12; (14,3) (15,3) (15,4): 12; (3,7) (3,8): 1; "
                "(3,12) (3,13): 1; (3,9) (3,10) (3,11) (4,9) (4,10) (4,11): 1",
                112, 178, 41);
}

constexpr std::string_view kFiveFourMoves =
    "(3,4) 48, (14,16) 21, (12,17) 20, (6,16) 20, (3,10) 16, (8,17) 16, (9,16) 16, (16,14) 15, (16,6) 14, "
    "(16,9) 12, (17,12) 12, (11,16) 12, (16,11) 10, (14,17) 10, (6,17) 10, (17,8) 9, (16,5) 8, (15,4) 8, "
    "(16,3) 8, (17,4) 8, (17,6) 7, (17,14) 6, (10,3) 5, (5,16) 4, (3,16) 4, (4,15) 4, (4,17) 4, (4,14) 2, "
    "(3,13) 1, (3,7) 1";

TEST(BookSevenCornerMoves, TheFiveFourSubBook) {
  const Figures f = count_sub_book(kRoot5, true, 4);
  expect_five_table(f, kFiveFourMoves, "(3,14): (6,16) 20, (6,17) 10");
  EXPECT_EQ(f.moves.size(), 30u);
}

TEST(BookSevenCornerMoves, TheFiveThreeSubBook) {
  const Figures f = count_sub_book(kRoot5, true, 3);
  Counts moves = counts_text(kFiveFourMoves);
  moves["(6,16)"] = 18;
  moves["(4,11)"] = 2;
  std::string text;
  for (const auto& [m, n] : moves) text += m + " " + std::to_string(n) + ", ";
  expect_five_table(f, text, "(3,14): (6,16) 18, (6,17) 10, (4,11) 2");
  EXPECT_EQ(f.moves.size(), 31u);
}

}  // namespace
}  // namespace tavik::test
