// The book of 7 stones: whole lists of telling boards, the root chain, the frame
// of every sub-book counted on its rows, and the limits that hold over every
// position its entries name.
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

// Built on the first call and then kept, so the many readings of the list test share one engine
// instead of making a new one for each board. The driver test makes its own, because it places
// stones and sets the side to move.
GoEngine& engine() {
  static auto e = new_engine();
  return *e;
}

// One board and the exact text the tree must give for it. In the stone lists a bar joins
// alternatives for a single stone, and an empty moves string means that no entry may append
// anything. A move written twice is meant: two matching entries both appended it.
struct SevenCase {
  const char* what;
  const char* own;
  const char* opponent;
  const char* moves;
};

// Whole lists of the tree, for every alternative board and either colour of the engine.
TEST(BookSeven, WholeListsOfTellingBoards) {
  // The expected lists are compared as text, so both the order of the moves and their repeats
  // count. Moving rows in the tree can therefore break a case here although the set of moves stays
  // the same.
  const SevenCase cases[] = {
      // after the opponent's 3-3, 5-4 and 5-3 points
      {"3-3: a plain entry", "(16,16) (4,16) (6,17)", "(3,3) (16,4) (3,14) (17,14)", "(14,16)"},
      {"3-3: one position in two blocks", "(16,16) (4,16) (10,3)", "(3,3) (16,3) (16,5) (12,3)", "(7,3) (7,3)"},
      {"3-3: the most moves", "(16,16) (4,16) (14,16)", "(3,3) (17,4) (17,14) (15,3)", "(17,10) (10,3) (17,10)"},
      {"5-4: a right-side pair", "(16,16) (16,4) (17,6)", "(5,4) (4,16) (14,3) (3,4)", "(3,10)"},
      {"5-4: two blocks", "(16,16) (4,16) (3,4)", "(5,4) (16,3) (16,5) (3,14)", "(6,16) (6,16)"},
      {"5-3: the same position", "(16,16) (4,16) (3,4)", "(5,3) (16,3) (16,5) (3,14)", "(4,11) (4,11)"},
      {"5-4: the shared last entry", "(16,16) (4,16) (14,17)", "(5,4) (17,14) (17,4) (15,4)", "(3,4) (3,4)"},
      {"5-3: the shared last entry", "(16,16) (4,16) (14,17)", "(5,3) (17,14) (17,4) (15,4)", "(3,4) (3,4)"},
      {"5-4: five opponent stones", "(16,16) (3,10)", "(5,4) (3,17) (16,4) (3,4) (3,7)", "(3,13)"},
      {"3-3: a stone moved off the entry", "(16,16) (4,16) (6,17)", "(3,3) (16,4) (3,14) (13,17)", ""},
      {"3-3: a group naming (5,3) holds through its other points", "(16,16) (4,16) (6,17)",
       "(3,3) (16,4) (3,14) (6,3)", "(3,10)"},
      {"5-4: the upper right pair", "(16,16) (16,4) (17,12)", "(5,4) (4,16) (16,14)|(17,14) (14,3)", "(16,6)"},
      {"5-4: the engine's (17,8) in block 2", "(16,16) (16,4) (17,8)", "(5,4) (3,16) (17,6) (3,4)", "(5,16)"},
      // after the opponent's 4-3 point
      {"4-3: single points", "(16,16) (17,4) (15,3)", "(4,3) (4,16) (15,4) (14,17)", "(16,14)"},
      {"4-3: a pair with a group", "(16,16) (16,4) (17,6)", "(4,3) (4,16) (14,3)|(14,4) (14,17)", "(16,14)"},
      {"4-3: the most moves", "(16,16) (17,4) (15,3)", "(4,3) (3,15)|(4,15) (3,5)|(4,5) (4,17)",
       "(3,10) (16,10) (3,10) (16,10) (17,10)"},
      {"4-3: an own group", "(16,16) (4,16) (6,17)|(6,16)", "(4,3) (16,4) (3,14) (17,14)", "(14,17)"},
      {"4-3: six positions", "(16,16) (4,16) (3,10)", "(4,3) (17,3) (3,5)|(4,5)|(3,6) (7,3)|(8,3)", "(13,3)"},
      {"4-3: the opponent on (16,16)", "(4,16) (16,4) (6,17)", "(4,3) (16,16) (3,14) (3,5)|(4,5)", "(10,3)"},
      {"4-3: two entries", "(4,16) (16,3) (14,4)", "(4,3) (15,16)|(15,17) (17,5) (3,5)|(4,5)", "(17,9) (17,16)"},
      {"4-3: the last entry", "(4,16) (16,4) (10,3)", "(4,3) (17,17) (3,5)|(4,5)|(3,6) (17,6)", "(14,4)"},
      {"4-3: two branches, the same move", "(16,16) (16,4) (17,6)", "(4,3) (3,16) (5,16) (14,3)", "(4,5) (4,5)"},
      {"4-3: two branches that disagree", "(16,16) (17,4) (16,14)", "(4,3) (3,15) (4,17) (14,17)", "(4,5) (15,3)"},
      {"4-3: a stone moved off the entry", "(16,16) (17,4) (15,3)", "(4,3) (4,16) (15,4) (13,17)", ""},
      // after the opponent's 4-4 point
      {"4-4: a plain entry", "(16,16) (4,16) (6,16)|(6,17)", "(4,4) (16,4) (3,14) (2,16)", "(3,17)"},
      {"4-4: a stone moved off the entry", "(16,16) (4,16) (6,16)", "(4,4) (16,4) (3,14) (10,10)", ""},
      {"4-4: one final test, two entries", "(16,16) (4,16) (8,17)", "(4,4) (16,4) (6,17) (6,15)", "(3,14) (4,14)"},
      {"4-4: the lower side", "(16,16) (3,16) (3,6)", "(4,4) (16,4) (10,4) (3,8)", "(3,3)"},
      {"4-4: an own group of four", "(16,16) (3,16) (8,16)|(8,17)|(9,16)|(9,17)", "(4,4) (16,4) (5,17) (5,14)", "(3,13)"},
      {"4-4: levels 5 and 6 as a pair", "(16,17) (4,16) (16,5)", "(4,4) (16,3) (17,15) (15,16)", "(15,17)"},
      {"4-4: a final group of six", "(16,17) (4,16) (17,15)",
       "(4,4) (17,3) (15,4) (16,9)|(16,10)|(16,11)|(17,9)|(17,10)|(17,11)", "(9,3)"},
      {"4-4: the final test made as a skip", "(16,17) (3,16) (7,17)", "(4,4) (17,5) (5,17) (17,15)", "(16,12)"},
      {"4-4: a position reached by two keys", "(16,16) (3,16) (10,3)", "(4,4) (16,3) (16,5) (5,17)",
       "(7,17) (8,16) (7,17) (8,16)"},
      {"4-4: four moves again", "(16,16) (4,16) (17,10)", "(4,4) (15,4) (17,4) (14,17)", "(16,14) (12,17) (16,14) (12,17)"},
      {"4-4: two routes that differ", "(16,16) (3,16) (17,10)", "(4,4) (15,4) (17,4) (14,17)", "(16,14) (12,17) (12,17)"},
      {"4-4: (7,3) from two keys", "(16,16) (4,16) (10,3)", "(4,4) (17,5) (16,3) (12,3)", "(7,3) (7,3)"},
      {"4-4: the group key passed over", "(16,16) (4,16) (10,3)", "(4,4) (17,6) (16,3) (12,3)", "(7,3)"},
      {"4-4: the engine's (17,16)", "(17,16) (4,16) (6,16)", "(4,4) (16,4) (3,14) (2,16)", "(3,17)"},
      {"4-4: (17,16) below a group key", "(17,16) (4,16) (6,16)", "(4,4) (17,5)|(16,5) (3,14) (15,16)|(15,17)", "(13,17)"},
      {"4-4: (17,16) with the mirrored keys", "(17,16) (16,4) (12,16)", "(4,4) (4,16) (15,17) (17,6)", "(16,9)"},
      {"4-4: the engine's (4,16)", "(4,16) (16,4) (6,17)", "(4,4) (16,16) (3,14) (14,3)", "(17,6)"},
      {"4-4: (4,16) with a final group of four", "(4,16) (17,4) (16,6)",
       "(4,4) (16,17) (15,3) (12,4)|(12,3)|(11,4)|(11,3)", "(16,15)"},
      {"4-4: (4,16) below the 3-3 point", "(4,16) (16,3) (14,4)", "(4,4) (17,17) (17,5) (3,14)", "(6,17)"},
      {"4-4: three moves", "(17,16) (4,16) (10,3)", "(4,4) (16,3) (16,5) (6,17)", "(9,16) (8,17) (9,16)"},
      {"4-4: the same move from two branches", "(17,16) (4,16) (10,3)", "(4,4) (16,3) (16,5) (15,16)", "(12,16) (12,16)"},
      {"4-4: two branches of the (4,16) book", "(4,16) (16,3) (17,5)", "(4,4) (15,16) (17,16) (10,17)", "(17,10) (6,3)"},
      {"4-4: the last entry of the tree", "(4,16) (16,3) (6,17)", "(4,4) (15,17) (3,14)|(4,14) (17,5)", "(14,4)"},
      {"4-4: the last entry with (6,16)", "(4,16) (16,3) (6,16)", "(4,4) (15,17) (3,14) (17,5)", ""},
      // root order
      {"root: the opponent's (4,4) before (3,3)", "(16,16) (4,16) (6,17)", "(4,4) (3,3) (3,14) (17,14)", ""},
      {"root: (3,3) without the engine on (16,16)", "(16,17) (4,16) (6,17)", "(3,3) (16,4) (3,14) (17,14)", ""},
      {"root: (5,4) without the engine on (16,16)", "(16,17) (16,4) (17,6)", "(5,4) (4,16) (14,3) (3,4)", ""},
      {"root: (5,3) before (3,3)", "(16,16) (4,16) (6,17)", "(5,3) (3,3) (3,14) (17,14)", ""},
      {"root: own (4,4) in place of the opponent's", "(4,4) (17,16) (4,16) (6,16)", "(16,4) (3,14) (2,16)", ""},
  };
  // Each case is unfolded into its alternatives and read for both colours. The case of six
  // positions has three points for one opponent stone and two for another, which makes 3 x 2 = 6
  // boards and, with two colours, 12 readings that must all give (13,3).
  for (const SevenCase& c : cases)
    for (const std::string& own : stone_readings(c.own))
      for (const std::string& opp : stone_readings(c.opponent))
        for (int colour : {1, -1}) {
          SCOPED_TRACE(std::string(c.what) + ": own" + own + ", opponent" + opp + (colour > 0 ? ", black" : ", white"));
          // The stones are passed as own and opponent rather than black and white, so the same
          // expected text has to hold for colour 1 and for colour -1.
          EXPECT_EQ(book_text(read_tree(engine(), opening_book_7, colour, own, opp)), c.moves);
        }
  // The tree counts no stones: an eighth stone given to it directly changes nothing.
  EXPECT_EQ(book_text(read_tree(engine(), opening_book_7, 1, "(16,16) (4,16) (6,16)", "(4,4) (16,4) (3,14) (2,16) (10,10)")),
            "(3,17)");
}

// The reading of the tree: rows, their sub-books and the tests that open them.
struct TreeIndex {
  // The ascending order matters: book_of takes the last root before a row, and other tests use the
  // position in this list to tell the sub-books apart.
  std::vector<int> roots;  // row indices of the root rows, in order
  // The sub-book of an entry row: "3-3", "5-x", "4-3", or the engine's key stone below the 4-4 point.
  std::string book_of(int i) const {
    // The sub-book is decided by the first test of the root above the row, not by the entry's own
    // first test. An entry that names (5,4) alone is thus still counted as "5-x", since its root
    // holds both points.
    const BookRow* rows = kBookTree7.rows;
    // The row asked for must lie after the first root. For an earlier row this would stay -1 and
    // the lookup below would index outside the table.
    int root = -1;
    // There is no break, because later roots overwrite earlier ones: with the roots in ascending
    // order, the last one smaller than i is the root that governs the row.
    for (int r : roots)
      if (r < i) root = r;
    const BookTerm& k = rows[root].terms[0];
    // The 4-4 branch is split further by the engine's first stone, so an entry whose second test
    // is own (16,17) gives "16,17". The limits test compares against these exact strings.
    if (k.count == 1 && k.x[0] == 4 && k.y[0] == 4) {
      const BookTerm& own = rows[i].terms[1];
      return std::to_string(own.x[0]) + "," + std::to_string(own.y[0]);
    }
    if (k.count == 1 && k.x[0] == 4 && k.y[0] == 3) return "4-3";
    // A two-point root can only be told by its size here, and whatever fits none of the tests
    // falls through to "3-3". A root of a new shape would be filed there without notice, so extend
    // this chain together with the tree.
    if (k.count == 2) return "5-x";
    return "3-3";
  }
  // One pass over the table in row order, which is what leaves the roots sorted.
  TreeIndex() {
    for (int i = 0; i < kBookTree7.count; ++i)
      if (kBookTree7.rows[i].kind == BookRowKind::Root) roots.push_back(i);
  }
};

// The index is built once, on first use, and shared by the tests that need to know a row's
// sub-book.
const TreeIndex& tree_index() {
  static const TreeIndex t;
  return t;
}

// Two tests are the same when colour, absent flag, size and points agree. The points are compared
// slot by slot, so the same group stored in another order counts as a different test.
bool same_term(const BookTerm& a, const BookTerm& b) {
  if (a.colour != b.colour || a.absent != b.absent || a.count != b.count) return false;
  for (int k = 0; k < a.count; ++k)
    if (a.x[k] != b.x[k] || a.y[k] != b.y[k]) return false;
  return true;
}

// The tests of a prefix written in the book's notation.
BookRow prefix_row(const std::string& s) { return book_text::row(s + " -> (1,1)", BookOrigin::Written); }

// Whether the entry begins with the prefix's tests; a key of one point also
// matches a group that holds it when loose is set (the table of the 5-4 and 5-3 books).
bool begins_with(const BookRow& r, const BookRow& p) {
  // Rows that are not entries never match, nor do entries with fewer tests than the prefix, which
  // also keeps the loop inside both term lists. A one-point key matches only a one-point test:
  // "opponent (5,4)" does not take in rows whose key is the pair (5,3) (5,4).
  if (r.kind != BookRowKind::Entry || r.term_count < p.term_count) return false;
  for (int k = 0; k < p.term_count; ++k)
    if (!same_term(r.terms[k], p.terms[k])) return false;
  return true;
}

// The expected size of one branch. The entries are appended moves and not rows, so a row with two
// moves adds two.
struct Frame {
  const char* prefix;
  int entries;
  int leaves;  // distinct pairs of the two tests after the prefix, or -1
};

// Entries (moves appended) and leaves under a prefix.
std::pair<int, int> count_under(const BookRow& p) {
  // Sums the moves and collects the distinct leaves of the matching entries in one scan of the
  // whole table. The result does not depend on where the branch stands in the tree.
  int entries = 0;
  std::set<std::string> leaves;
  for (int i = 0; i < kBookTree7.count; ++i) {
    const BookRow& r = kBookTree7.rows[i];
    if (!begins_with(r, p)) continue;
    entries += r.move_count;
    // The leaf key is the text of the two tests that follow the prefix. Below a prefix of four
    // tests these are the opponent's third stone and the engine's answer, so rows that differ only
    // in their last test fall into one leaf.
    std::string leaf;
    // The second bound stops at the end of a row that has fewer than two tests left after the
    // prefix.
    for (int k = p.term_count; k < p.term_count + 2 && k < r.term_count; ++k)
      for (int c = 0; c < r.terms[k].count; ++c) leaf += std::to_string(r.terms[k].x[c]) + "," + std::to_string(r.terms[k].y[c]) + " ";
    leaves.insert(leaf);
  }
  return {entries, static_cast<int>(leaves.size())};
}

TEST(BookSeven, FramesOfTheSubBooks) {
  // Where a sub-book has a total, its branches add up to it: the twelve 3-3 blocks give
  // 24+29+38+36+39+39+17+8 and four times 30, which is 350. Some prefixes in the second half of
  // the 4-4 book are contained in the one listed right after them, such as the two with 7 entries,
  // and must not be added twice.
  const Frame frames[] = {
      // after the opponent's 3-3 point: the blocks
      {"opponent (3,3); own (16,16); opponent (16,4); own (4,16)", 24, -1},
      {"opponent (3,3); own (16,16); opponent (16,4); own (3,16)", 29, -1},
      {"opponent (3,3); own (16,16); opponent (16,3); own (4,16)", 38, -1},
      {"opponent (3,3); own (16,16); opponent (16,3); own (3,16)", 36, -1},
      {"opponent (3,3); own (16,16); opponent (17,4); own (4,16)", 39, -1},
      {"opponent (3,3); own (16,16); opponent (17,4); own (3,16)", 39, -1},
      {"opponent (3,3); own (16,16); opponent (17,3); own (4,16)", 17, -1},
      {"opponent (3,3); own (16,16); opponent (17,3); own (3,16)", 8, -1},
      {"opponent (3,3); own (16,16); opponent one of (17,5) (16,5); own (4,16)", 30, -1},
      {"opponent (3,3); own (16,16); opponent one of (17,5) (16,5); own (3,16)", 30, -1},
      {"opponent (3,3); own (16,16); opponent one of (15,3) (15,4); own (4,16)", 30, -1},
      {"opponent (3,3); own (16,16); opponent one of (15,3) (15,4); own (3,16)", 30, -1},
      {"opponent (3,3); own (16,16)", 350, -1},
      // after the opponent's 5-4 or 5-3 point: one table under both keys
      {"opponent one of (5,3) (5,4); own (16,16); opponent (4,16); own (16,4)", 12, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (3,16); own (16,4)", 24, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent one of (5,16) (5,17); opponent (16,4)", 24, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (3,17); opponent (16,4)", 18, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (4,17); opponent (16,4)", 24, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent one of (3,15) (4,15); opponent (16,4)", 25, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (16,4); own (4,16)", 16, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (17,3); own (4,16)", 28, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (16,3); own (4,16)", 39, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent (17,4); own (4,16)", 40, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent one of (17,5) (16,5); own (4,16)", 39, -1},
      {"opponent one of (5,3) (5,4); own (16,16); opponent one of (15,3) (15,4); own (4,16)", 40, -1},
      // after the opponent's 4-3 point: the branches with their leaves
      {"opponent (4,3); own (16,16); opponent (4,16); own (16,4)", 15, 4},
      {"opponent (4,3); own (16,16); opponent (4,16); own (17,4)", 30, 9},
      {"opponent (4,3); own (16,16); opponent (3,16); own (16,4)", 24, 6},
      {"opponent (4,3); own (16,16); opponent (3,16); own (16,3)", 36, 9},
      {"opponent (4,3); own (16,16); opponent (4,17); own (16,4)", 12, 3},
      {"opponent (4,3); own (16,16); opponent (4,17); own (17,4)", 20, 5},
      {"opponent (4,3); own (16,16); opponent one of (3,15) (4,15); own (17,4)", 14, 4},
      {"opponent (4,3); own (16,16); opponent one of (5,16) (5,17); own (16,4)", 9, 4},
      {"opponent (4,3); own (16,16); opponent (16,4); own (4,16)", 30, 11},
      {"opponent (4,3); own (16,16); opponent (16,3); own (4,16)", 20, 5},
      {"opponent (4,3); own (16,16); opponent (16,3); own (3,16)", 41, 10},
      {"opponent (4,3); own (16,16); opponent (17,4); own (4,16)", 24, 6},
      {"opponent (4,3); own (16,16); opponent (17,4); own (3,16)", 40, 12},
      {"opponent (4,3); own (16,16); opponent (17,3); own (4,16)", 30, 9},
      {"opponent (4,3); own (16,16); opponent (17,3); own (3,16)", 28, 11},
      {"opponent (4,3); own (16,16); opponent one of (17,5) (16,5); own (4,16)", 40, 10},
      {"opponent (4,3); own (16,16); opponent one of (17,5) (16,5); own (3,16)", 34, 10},
      {"opponent (4,3); own (16,16); opponent one of (15,3) (15,4); own (4,16)", 40, 10},
      {"opponent (4,3); own (16,16); opponent one of (15,3) (15,4); own (3,16)", 32, 10},
      {"opponent (4,3); own (4,16); opponent one of (15,16) (15,17); own (16,4)", 22, 5},
      {"opponent (4,3); own (4,16); opponent one of (15,16) (15,17); own (16,3)", 30, 8},
      {"opponent (4,3); own (4,16); opponent one of (16,15) (17,15); own (16,4)", 19, 5},
      {"opponent (4,3); own (4,16); opponent one of (16,15) (17,15); own (17,4)", 34, 10},
      {"opponent (4,3); own (4,16); opponent (16,16); own (16,4)", 15, 5},
      {"opponent (4,3); own (4,16); opponent (16,16); own (17,4)", 18, 6},
      {"opponent (4,3); own (4,16); opponent (17,16); own (16,4)", 12, 3},
      {"opponent (4,3); own (4,16); opponent (17,16); own (16,3)", 22, 6},
      {"opponent (4,3); own (4,16); opponent (17,16); own (17,4)", 23, 6},
      {"opponent (4,3); own (4,16); opponent (16,17); own (16,4)", 20, 5},
      {"opponent (4,3); own (4,16); opponent (16,17); own (17,4)", 34, 10},
      {"opponent (4,3); own (4,16); opponent (17,17); own (16,4)", 19, 6},
      {"opponent (4,3)", 787, -1},
      // after the opponent's 4-4 point, first half: the branches with their leaves
      {"opponent (4,4); own (16,16); opponent (16,4); own (4,16)", 9, 2},
      {"opponent (4,4); own (16,16); opponent (16,4); own (3,16)", 47, 9},
      {"opponent (4,4); own (16,16); opponent (16,3); own (4,16)", 49, 9},
      {"opponent (4,4); own (16,16); opponent (16,3); own (3,16)", 57, 10},
      {"opponent (4,4); own (16,16); opponent (17,4); own (4,16)", 54, 9},
      {"opponent (4,4); own (16,16); opponent (17,4); own (3,16)", 54, 10},
      {"opponent (4,4); own (16,16); opponent (17,3); own (4,16)", 40, 6},
      {"opponent (4,4); own (16,16); opponent (17,3); own (3,16)", 48, 7},
      {"opponent (4,4); own (16,16); opponent one of (16,5) (17,5); own (4,16)", 40, 7},
      {"opponent (4,4); own (16,16); opponent one of (16,5) (17,5); own (3,16)", 41, 8},
      {"opponent (4,4); own (16,16); opponent one of (15,3) (15,4); own (4,16)", 44, 8},
      {"opponent (4,4); own (16,16); opponent one of (15,3) (15,4); own (3,16)", 46, 9},
      {"opponent (4,4); own (16,17); opponent (16,4); own (4,16)", 9, 4},
      {"opponent (4,4); own (16,17); opponent (16,4); own (3,16)", 14, 7},
      {"opponent (4,4); own (16,17); opponent (16,3); own (4,16)", 25, 10},
      {"opponent (4,4); own (16,17); opponent (16,3); own (3,16)", 17, 8},
      {"opponent (4,4); own (16,17); opponent (17,4); own (4,16)", 26, 9},
      {"opponent (4,4); own (16,17); opponent (17,4); own (3,16)", 26, 7},
      {"opponent (4,4); own (16,17); opponent (17,3); own (4,16)", 27, 9},
      {"opponent (4,4); own (16,17); opponent (17,3); own (3,16)", 34, 9},
      {"opponent (4,4); own (16,17); opponent one of (16,5) (17,5); own (4,16)", 25, 6},
      {"opponent (4,4); own (16,17); opponent one of (16,5) (17,5); own (3,16)", 24, 7},
      {"opponent (4,4); own (16,17); opponent one of (15,3) (15,4); own (4,16)", 30, 6},
      {"opponent (4,4); own (16,17); opponent one of (15,3) (15,4); own (3,16)", 35, 8},
      {"opponent (4,4); own (16,16)", 529, -1},
      {"opponent (4,4); own (16,17)", 292, -1},
      // after the opponent's 4-4 point, second half
      {"opponent (4,4); own (17,16); opponent (16,4); own (4,16)", 11, -1},
      {"opponent (4,4); own (17,16); opponent (16,3); own (4,16)", 61, -1},
      {"opponent (4,4); own (17,16); opponent (16,3); own (3,16); opponent (5,16)", 7, -1},
      {"opponent (4,4); own (17,16); opponent (16,3); own (3,16)", 7, -1},
      {"opponent (4,4); own (17,16); opponent (17,4); own (4,16)", 39, -1},
      {"opponent (4,4); own (17,16); opponent (17,3); own (4,16)", 33, -1},
      {"opponent (4,4); own (17,16); opponent one of (17,5) (16,5); own (4,16)", 25, -1},
      {"opponent (4,4); own (17,16); opponent one of (15,3) (15,4); own (4,16)", 28, -1},
      {"opponent (4,4); own (17,16); opponent (4,16); own (16,4)", 7, -1},
      {"opponent (4,4); own (17,16); opponent (3,16); own (16,4)", 40, -1},
      {"opponent (4,4); own (17,16); opponent (4,17); own (16,4)", 23, -1},
      {"opponent (4,4); own (17,16); opponent (3,17); own (16,4)", 17, -1},
      {"opponent (4,4); own (17,16); opponent one of (5,17) (5,16); own (16,4)", 15, -1},
      {"opponent (4,4); own (17,16); opponent one of (3,15) (4,15); own (16,4)", 15, -1},
      {"opponent (4,4); own (4,16); opponent (16,16); own (16,4); opponent (3,14); own (6,17)", 3, -1},
      {"opponent (4,4); own (4,16); opponent (16,16); own (16,4)", 3, -1},
      {"opponent (4,4); own (4,16); opponent (16,16); own (17,4)", 14, -1},
      {"opponent (4,4); own (4,16); opponent (17,16); own (16,4)", 20, -1},
      {"opponent (4,4); own (4,16); opponent (17,16); own (16,3)", 25, -1},
      {"opponent (4,4); own (4,16); opponent (16,17); own (17,4)", 18, -1},
      {"opponent (4,4); own (4,16); opponent (16,17); own (16,4)", 15, -1},
      {"opponent (4,4); own (4,16); opponent (17,17); own (16,4)", 17, -1},
      {"opponent (4,4); own (4,16); opponent (17,17); own (16,3)", 12, -1},
      {"opponent (4,4); own (4,16); opponent (16,15); own (16,4)", 21, -1},
      {"opponent (4,4); own (4,16); opponent (16,15); own (16,3)", 19, -1},
      {"opponent (4,4); own (4,16); opponent (17,15); own (16,4)", 21, -1},
      {"opponent (4,4); own (4,16); opponent (17,15); own (16,3)", 19, -1},
      {"opponent (4,4); own (4,16); opponent (15,16); own (16,4)", 21, -1},
      {"opponent (4,4); own (4,16); opponent (15,16); own (16,3)", 21, -1},
      {"opponent (4,4); own (4,16); opponent (15,17); own (16,4)", 21, -1},
      {"opponent (4,4); own (4,16); opponent (15,17); own (16,3)", 21, -1},
      {"opponent (4,4); own (17,16)", 321, -1},
      {"opponent (4,4); own (4,16)", 288, -1},
  };
  // The prefixes are parsed from the same notation as the rows, so a frame can be edited as text.
  // The trace names the prefix, since the counts alone would not tell which branch failed.
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.prefix);
    const auto [entries, leaves] = count_under(prefix_row(f.prefix));
    EXPECT_EQ(entries, f.entries);
    // The value -1 marks a frame without a stated leaf count, and such a frame is checked for its
    // entries only.
    if (f.leaves > 1) {
      EXPECT_EQ(leaves, f.leaves);
    }
  }
  // The two entries of the 5-4 and 5-3 table that name one key alone.
  EXPECT_EQ(count_under(prefix_row("opponent (5,4); own (16,16)")).first, 2);
  // The answer is 2 and not the size of the whole table because the shared rows carry both points
  // in their key and so do not match a prefix with one.
  EXPECT_EQ(count_under(prefix_row("opponent (5,3); own (16,16)")).first, 2);
  // The root chain, and the skip tests and early stops of each sub-book.
  const TreeIndex& t = tree_index();
  // This has to stop the test on failure, because the loop below reads four roots by index.
  ASSERT_EQ(t.roots.size(), 4u);
  // Keyed by the position of the root in the chain, with the skip rows in the first number and the
  // stop rows in the second.
  std::map<std::string, std::pair<int, int>> guards;
  for (int i = 0; i < kBookTree7.count; ++i) {
    const BookRow& r = kBookTree7.rows[i];
    if (r.kind != BookRowKind::Skip && r.kind != BookRowKind::Stop) continue;
    // Same search as in book_of, but it keeps the position in the list of roots instead of the row
    // index.
    int root = 0;
    for (int k = 0; k < 4; ++k)
      if (t.roots[k] < i) root = k;
    auto& g = guards[std::to_string(root)];
    (r.kind == BookRowKind::Skip ? g.first : g.second)++;
  }
  // If the scan met no skip or stop row below this root, the map has no such key yet, and the
  // lookup creates it as a pair of zeros, which is the value wanted.
  EXPECT_EQ(guards["0"], std::make_pair(0, 0));  // the 4-4 branch has no early stop
  EXPECT_EQ(guards["1"], std::make_pair(0, 4));  // the stops that close the 4-3 book
  EXPECT_EQ(guards["2"], std::make_pair(3, 1));
  EXPECT_EQ(guards["3"], std::make_pair(1, 1));
}

// Every entry names seven stones, and appends points its positions leave empty.
TEST(BookSeven, EntriesNameSevenStonesAndEmptyPoints) {
  // Checks the rows on their own, without reading the tree: the number of tests, the range of the
  // moves, and that no move falls on a stone of the entry.
  const TreeIndex& t = tree_index();
  for (int i = 0; i < kBookTree7.count; ++i) {
    const BookRow& r = kBookTree7.rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    const std::string book = t.book_of(i);
    SCOPED_TRACE("row " + std::to_string(i) + " of " + book);
    EXPECT_EQ(r.term_count, 7);
    // The books below the 4-4 point may append on the second line as well: moves such as (2,17)
    // and (17,18) occur there and would fail the range of 3 to 17 used for the other books.
    const int lo = book == "3-3" || book == "5-x" || book == "4-3" ? 3 : 2;
    const int hi = book == "3-3" || book == "5-x" || book == "4-3" ? 17 : 18;
    for (const auto& [x, y] : entry_moves(r)) {
      EXPECT_TRUE(x >= lo && x <= hi && y >= lo && y <= hi) << book_text({{x, y}});
      // A group stands for several boards, so the move must be empty in all of them. An entry
      // whose last test is one of (3,5) (4,5) could append neither of these points, even though
      // each board holds only one of them.
      for (const EntryPosition& p : entry_positions(r))
        for (const auto& s : p.stones) EXPECT_NE(s.first, std::make_pair(x, y));
    }
  }
}

// Over every position the entries name: the longest lists, the sub-books of the
// 4-4 point that never meet on one board, and the 5-3 key that differs from the
// 5-4 key in two entries only.
TEST(BookSeven, LimitsOverEveryNamedPosition) {
  // Turns each entry back into full boards, reads the tree on them and checks what comes out. This
  // finds overlaps between rows that a look at single rows cannot show.
  const TreeIndex& t = tree_index();
  // The boards already read. Different entries can name the same board, and without this set the
  // differing positions at the end would be counted more than once.
  std::set<std::vector<std::pair<std::pair<int, int>, int>>> seen;
  int differing = 0;
  for (int i = 0; i < kBookTree7.count; ++i) {
    const BookRow& r = kBookTree7.rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    for (EntryPosition p : entry_positions(r)) {
      // The key must not depend on the order in which a row lists its stones, so the copy is
      // sorted before it is looked up.
      std::sort(p.stones.begin(), p.stones.end());
      if (!seen.insert(p.stones).second) continue;
      // Engine stones are stored as 1 and opponent stones as -1, which fits the side 1 passed to
      // the reader below.
      CornerBoard b = {};
      for (const auto& [pt, colour] : p.stones) b[pt.first][pt.second] = colour;
      std::set<std::string> books;
      int moves = 0;
      read_book_tree(kBookTree7, b, 1, [&](const BookRow& m) {
        // The row index comes from the distance to the start of the table, so this works only
        // while the reader hands over the table's own rows and not copies of them.
        books.insert(t.book_of(static_cast<int>(&m - kBookTree7.rows)));
        moves += m.move_count;
      });
      SCOPED_TRACE("position of row " + std::to_string(i));
      EXPECT_LE(moves, 5);
      // The single name taken from the set below stands for the whole reading, so a board that
      // reached two sub-books must end the test here.
      ASSERT_LE(books.size(), 1u);
      // No entry matched when the board was read back, so there is no sub-book whose limit could
      // apply.
      if (books.empty()) continue;
      const std::string book = *books.begin();
      // The longest list allowed in each sub-book: 2 below the 5-4 and 5-3 points, 3 for the 3-3
      // book and the engine's (17,16) and (4,16), 5 for the 4-3 book, and 4 for what remains, the
      // engine's (16,16) and (16,17). The list test above holds a case that reaches each of these
      // numbers.
      const int most = book == "5-x" ? 2 : book == "3-3" || book == "17,16" || book == "4,16" ? 3
                                           : book == "4-3"                                     ? 5
                                                                                               : 4;
      EXPECT_LE(moves, most) << book;
      // Only boards with the opponent on (5,4) start the comparison. Their partner with (5,3) is
      // made below, so starting from both would count each pair twice.
      if (book == "5-x" && b[5][4] == -1) {
        // the same position under the 5-3 key
        CornerBoard c;
        // Copies 400 cells as one run, that is 20 by 20. If the size of CornerBoard changes, this
        // number has to change with it.
        std::copy(&b[0][0], &b[0][0] + 400, &c[0][0]);
        // The stone is moved, not added: with (5,4) still occupied the second reading would match
        // the rows of both keys.
        c[5][4] = 0;
        c[5][3] = -1;
        // under each key: the moves of the shared rows, and the rows that name the key alone
        std::string a54;
        std::string a53;
        std::string own54;
        std::string own53;
        // Reads one board and splits the moves by the size of the row's first test: one point
        // means that the row names a single key, two points that it serves both. The texts grow in
        // reading order, so the comparison below covers order too.
        const auto collect = [](const CornerBoard board, std::string& shared, std::string& alone) {
          read_book_tree(kBookTree7, board, 1, [&](const BookRow& m) {
            (m.terms[0].count == 1 ? alone : shared) += book_text(entry_moves(m)) + " ";
          });
        };
        collect(b, a54, own54);
        collect(c, a53, own53);
        // The shared rows must answer alike under both keys, move for move.
        EXPECT_EQ(a54, a53);
        // Counts boards and not rows. With (16,3), (16,5) and (3,14) two rows match, giving
        // "(6,16) (6,16)" under one key and "(4,11) (4,11)" under the other, yet this adds one.
        if (!own54.empty() || !own53.empty()) {
          ++differing;
          // Both moves are written with the same number of characters, so equal lengths mean that
          // equally many single-key rows answered on the two sides.
          EXPECT_EQ(own54.size(), own53.size());
          EXPECT_EQ(own54.find("(4,11)"), std::string::npos);
          EXPECT_EQ(own53.find("(6,16)"), std::string::npos);
        }
      }
    }
  }
  // the positions of the two entries: the opponent's (16,5), (17,5) or (17,6) with
  // (16,3), (3,14) and the engine's (4,16), (3,4)
  EXPECT_EQ(differing, 3);
  int alone = 0;
  // The bound leaves room for the row after i, which is read as the twin. The check relies on the
  // two rows standing next to each other, the (5,4) row first.
  for (int i = 0; i + 1 < kBookTree7.count; ++i) {
    const BookRow& r = kBookTree7.rows[i];
    if (r.kind != BookRowKind::Entry || r.terms[0].count != 1 || r.terms[0].x[0] != 5 || r.terms[0].y[0] != 4) continue;
    const BookRow& twin = kBookTree7.rows[i + 1];
    ++alone;
    EXPECT_EQ(twin.terms[0].y[0], 3);
    // Starts at the second test, because the first is the key in which the twins differ.
    for (int k = 1; k < r.term_count; ++k) EXPECT_TRUE(same_term(r.terms[k], twin.terms[k]));
    EXPECT_EQ(book_text(entry_moves(r)), "(6,16)");
    EXPECT_EQ(book_text(entry_moves(twin)), "(4,11)");
  }
  EXPECT_EQ(alone, 2);
  // The last entry of the 4-3 book and the last entry of the tree both append (14,4).
  int last43 = t.roots[2] - 1;
  while (kBookTree7.rows[last43].kind != BookRowKind::Entry) --last43;
  // The 4-3 book ends with stop rows, so the loop above steps back from the next root until it
  // meets an entry.
  EXPECT_EQ(book_text(entry_moves(kBookTree7.rows[last43])), "(14,4)");
  // No stepping back is needed here: the 4-4 branch has neither skip nor stop rows, as the frame
  // test states, so the row before the second root is an entry. A closing stop row added there
  // would need the same loop as above.
  int last44 = t.roots[1] - 1;
  EXPECT_EQ(book_text(entry_moves(kBookTree7.rows[last44])), "(14,4)");
}

// The text of a row's tests from the k-th on, and its moves.
std::string row_tail(const BookRow& r, int k) {
  std::string s;
  // Begins at the k the caller gives, which lets two branches be compared without the tests in
  // which they are known to differ.
  for (; k < r.term_count; ++k) {
    s += r.terms[k].colour > 0 ? "own" : "opponent";
    for (int c = 0; c < r.terms[k].count; ++c) s += " (" + std::to_string(r.terms[k].x[c]) + "," + std::to_string(r.terms[k].y[c]) + ")";
    s += "; ";
  }
  // The arrow separates tests from moves, and the twin test searches for it to count the moves
  // alone.
  return s + "-> " + book_text(entry_moves(r));
}

// Below the engine's (4,16) and the opponent's (16,15) or (17,15), and likewise
// (15,16) or (15,17), the two branches hold the same entries; (16,15) and (17,15)
// differ in one answer only.
TEST(BookSeven, TwinBranchesBelowTheEnginesFourFour) {
  // The entries are the moves of one branch over both of the engine's next stones: 21 with (16,4)
  // and 19 with (16,3) make 40, and 21 and 21 make 42, in line with the frames above.
  const struct {
    const char* key;
    const char* twin;
    int entries;
    int differing;
  } twins[] = {{"(16,15)", "(17,15)", 40, 1}, {"(15,16)", "(15,17)", 42, 0}};
  for (const auto& t : twins) {
    SCOPED_TRACE(t.key);
    std::vector<std::string> a;
    std::vector<std::string> b;
    for (int i = 0; i < kBookTree7.count; ++i) {
      const BookRow& r = kBookTree7.rows[i];
      // The tail starts at the fourth test, after the opponent's (4,4), the engine's (4,16) and
      // the key, so equal tails mean equal play below the two keys.
      if (begins_with(r, prefix_row(std::string("opponent (4,4); own (4,16); opponent ") + t.key))) a.push_back(row_tail(r, 3));
      if (begins_with(r, prefix_row(std::string("opponent (4,4); own (4,16); opponent ") + t.twin))) b.push_back(row_tail(r, 3));
    }
    int entries = 0;
    // Each move is written with one opening bracket, so the brackets after the arrow give the
    // number of moves. Brackets before it belong to the tests and must be left out.
    for (const auto& s : a) entries += static_cast<int>(std::count(s.begin() + static_cast<long>(s.find("->")), s.end(), '('));
    EXPECT_EQ(entries, t.entries);
    // The loop below reads both lists with one index, so unequal lengths have to end the test.
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    // Rows are compared pairwise in table order, so the twins must list their entries in the same
    // sequence. An entry moved in one branch only would show up as several differences.
    for (std::size_t k = 0; k < a.size(); ++k) differing += a[k] != b[k];
    EXPECT_EQ(differing, t.differing);
  }
}

// The driver reaches the tree of 7 stones: the engine playing white gets the book's move marked.
TEST(BookSeven, TheDriverReadsTheTreeOfSevenStones) {
  // The other tests call the tree directly, while this one goes through the function that chooses
  // the book from the board. The position is the plain 3-3 entry from the list test, where the
  // move is (14,16).
  auto e = new_engine();
  // Black's stones come first and white's second. The engine plays white here, so the opponent's
  // four stones stand in the first list and the engine's three in the second.
  set_stones(*e, "(3,3) (16,4) (3,14) (17,14)", "(16,16) (4,16) (6,17)");
  // The side must be set before the book is called, as it decides whose stones count as the
  // engine's own.
  e->cur_side = -1;
  // The map starts at zero, so that the marked cells found afterwards come from this call.
  MoveMap map = {};
  opening_book_moves(*e, map);
  const Points marked = cells_with(map, kBookMoveValue);
  // Asks only that (14,16) is among the marked cells, so further marks do not fail the test, and
  // the message prints them all if the move is not there.
  EXPECT_NE(std::find(marked.begin(), marked.end(), std::make_pair(14, 16)), marked.end()) << book_text(marked);
}

}  // namespace
}  // namespace tavik::test
