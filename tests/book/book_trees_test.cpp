/*
 * Checks the opening book trees by the moves they append, compared as text so that order and
 * repeats count. The expected moves come from golden entries, from figures recomputed over the
 * rows and from hand-written positions, while a small tree of its own exercises the control rows.
 * Positions go through read_position or read_tree, which are handed the tree function to run. Only
 * the last test calls a tree directly, and it therefore sets the side and the move count itself.
 * The tests share one engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "book/book.h"
#include "book_fixture.h"
#include "book_golden_1_3.h"

namespace tavik::test {
namespace {

// Indexed by tree number, which for these trees is also the number of stones; the null at 0 keeps
// the two equal and must not be called.
constexpr BookTreeFn kTreeFns[] = {nullptr, opening_book_1, opening_book_2, opening_book_3, opening_book_4,
                                   opening_book_5};

// Built on the first call and then kept for the whole run, so whatever one test leaves in the
// engine is still there for the next.
GoEngine& engine() {
  static auto e = new_engine();
  return *e;
}

// Every entry of the books of 1 to 3 stones: each of its positions, with either
// colour for the engine, gets exactly the entry's moves in the written order.
TEST(BookTrees, GoldenEntriesOfOneToThreeStones) {
  for (const GoldenEntry& g : kGoldenEntries) {
    SCOPED_TRACE(g.entry);
    // The expected text is taken from the parsed row alone, so one answer serves both colours and
    // every position of the entry.
    const BookRow r = book_text::row(g.entry, BookOrigin::Written);
    for (const EntryPosition& p : entry_positions(r))
      for (int own : {1, -1}) EXPECT_EQ(book_text(read_position(engine(), kTreeFns[g.tree], own, p)),
                                        book_text(entry_moves(r)));
  }
}

// The expected figures of one tree. The roots are joined by "; " in row order, and
// most_in_one_call is measured with the engine's colour as 1.
struct TreeFigures {
  const BookTree* tree;
  const char* roots;
  int entries;
  int moves;
  int most_in_one_call;
};

// The figures of the small trees, recomputed from their rows and their positions.
TEST(BookTrees, FiguresOfOneToThreeStones) {
  const TreeFigures figures[] = {
      {&kBookTree1, "opponent (4,4); opponent (4,3); opponent one of (3,3) (5,3) (5,4)", 3, 6, 3},
      {&kBookTree2, "own (4,4); own (4,3)", 25, 60, 3},
      {&kBookTree3, "opponent (4,4); opponent (3,3); opponent (4,3); opponent (5,3); opponent (5,4)", 30, 48, 3},
  };
  // n picks both the figures (n - 1) and the tree function (n), so the figures must stay in order
  // of stone count.
  for (int n = 1; n <= 3; ++n) {
    const TreeFigures& f = figures[n - 1];
    std::string roots;
    int entries = 0;
    int moves = 0;
    std::size_t most = 0;
    for (int i = 0; i < f.tree->count; ++i) {
      const BookRow& r = f.tree->rows[i];
      // A root adds only its text. Any other row is counted as an entry below, so a tree with
      // control rows would give wrong figures here.
      if (r.kind == BookRowKind::Root) {
        std::string t = r.terms[0].colour > 0 ? "own " : "opponent ";
        // Only the first term of a root is described. A term of several points is a choice: the
        // third root of tree 1 becomes "opponent one of (3,3) (5,3) (5,4)".
        if (r.terms[0].count > 1) t += "one of ";
        t += book_text([&] {
          Points p;
          for (int c = 0; c < r.terms[0].count; ++c) p.emplace_back(r.terms[0].x[c], r.terms[0].y[c]);
          return p;
        }());
        roots += (roots.empty() ? "" : "; ") + t;
        continue;
      }
      ++entries;
      moves += r.move_count;
      // The moves above are summed as written in the rows; this measures what a call really
      // appends, where several entries may answer the same position.
      for (const EntryPosition& p : entry_positions(r))
        most = std::max(most, read_position(engine(), kTreeFns[n], 1, p).size());
    }
    EXPECT_EQ(roots, f.roots) << n;
    EXPECT_EQ(entries, f.entries) << n;
    EXPECT_EQ(moves, f.moves) << n;
    EXPECT_EQ(static_cast<int>(most), f.most_in_one_call) << n;
  }
}

// One position and its expected moves in the order they are appended. The tree field indexes
// kTreeFns; the cases for kForm put 0 there and do not use it.
struct TreeCase {
  const char* what;
  int tree;
  const char* own;
  const char* opponent;
  const char* moves;
};

// Telling positions of the trees, the engine playing white (own stones are white).
TEST(BookTrees, TellingPositions) {
  // Entries that share a position each append their own moves, so repeats such as the second
  // (5,16) belong to the expected text. Neighbouring cases often differ by one stone to fix the
  // edge of a group: (16,10) is answered at (5,17), (16,12) is not answered.
  const TreeCase cases[] = {
      {"lone 4-4 stone", 1, "", "(4,4)", "(16,16) (17,16) (4,16)"},
      {"(3,4) is only the transposed 4-3 point", 1, "", "(3,4)", ""},
      {"the transposed 4-3 point", 1, "", "(4,3)", "(16,16) (4,16)"},
      {"a lone own stone", 1, "(4,4)", "", ""},
      {"tengen answers nothing", 2, "(4,4)", "(10,10)", ""},
      {"three stones, one entry", 3, "(16,16)", "(4,4) (16,4)", "(4,16) (3,16)"},
      {"the 5-4 group holds (5,15), not (5,16)", 3, "(16,16)", "(5,4) (5,16)", ""},
      {"the 5-3 group holds (5,16)", 3, "(16,16)", "(5,3) (5,16)", "(16,4)"},
      {"two 4-stone entries on one position", 4, "(4,3) (16,16)", "(3,16) (17,4)",
       "(5,16) (15,4) (3,5) (5,16) (3,5)"},
      {"4 stones, (3,6) answered at (6,3)", 4, "(4,4) (17,4)", "(16,16) (3,6)", "(6,3)"},
      {"4 stones, (6,3) answered at (8,3)", 4, "(4,4) (16,4)", "(16,16) (6,3)", "(8,3)"},
      {"4 stones, (3,6) answered at (6,3) below (16,4) too", 4, "(4,4) (16,4)", "(16,16) (3,6)", "(6,3)"},
      {"4 stones, the first stone's group", 4, "(4,4) (16,3)", "(15,17) (3,17)", "(17,16)"},
      {"4 stones, both other stones the opponent's", 4, "(4,4)", "(16,16) (16,4) (4,16)", ""},
      {"4 stones, own 4-3 and 4-4 together", 4, "(4,3) (4,4)", "(16,16) (4,16)", ""},
      {"4 stones, the move off the board is dropped", 4, "(4,3) (16,4)", "(4,16) (3,5)", ""},
      {"5 stones, one entry", 5, "(16,16) (4,16)", "(4,4) (16,4) (3,14)", "(6,17) (6,16)"},
      {"5 stones, colours exchanged", 5, "(4,4) (16,4) (3,14)", "(16,16) (4,16)", ""},
      {"5 stones, the side group", 5, "(16,16) (4,16)", "(4,4) (16,4) (4,10)", "(17,6)"},
      {"5 stones, just outside the side group", 5, "(16,16) (4,16)", "(4,4) (16,4) (3,7)", ""},
      {"5 stones, both own stones in either role", 5, "(16,16) (3,16)", "(4,4) (16,3) (5,17)",
       "(7,17) (8,16) (7,17) (8,16)"},
      {"5 stones, three entries on one position", 5, "(16,16) (3,16)", "(4,4) (16,3) (17,5)",
       "(11,3) (10,3) (10,3) (10,3)"},
      {"5 stones, the twelve-point group", 5, "(3,16) (16,4)", "(4,4) (17,17) (16,10)", "(5,17)"},
      {"5 stones, outside the twelve-point group", 5, "(3,16) (16,4)", "(4,4) (17,17) (16,12)", ""},
      {"5 stones, the 4-4 root", 5, "(4,16) (16,4)", "(4,4) (16,17) (17,11)", "(7,11)"},
      {"5 stones, the 3-3 root answers otherwise", 5, "(4,16) (16,4)", "(3,3) (16,17) (17,11)", "(17,7)"},
  };
  for (const TreeCase& c : cases)
    EXPECT_EQ(book_text(read_tree(engine(), kTreeFns[c.tree], -1, c.own, c.opponent)), c.moves) << c.what;
}

// The larger form on a small tree: a root chain, a pair of tests, an absence
// test, an else chain, a skip test over its block and an early stop.
constexpr BookRow kFormRows[] = {
    W("root opponent (4,4)"),
    W("opponent (4,4); own (16,16) -> (16,4)"),
    W("opponent (4,4); no own (16,16) -> (16,16)"),
    W("else opponent (4,4) -> (3,3)"),
    W("skip 1 unless opponent one of (16,3) (16,5)"),
    W("opponent (4,4); own (4,16) -> (4,10)"),
    W("stop unless own one of (4,16) (3,16)"),
    W("opponent (4,4); own (16,16); opponent (10,10) -> (10,3) (3,10)"),
    W("root opponent (4,3)"),
    W("opponent (4,3) -> dropped (?,64) (16,16)"),
};
// With own (16,16) against (4,4), the first entry gives (16,4), the absence test fails and so the
// else entry gives (3,3). Nothing on (16,3) or (16,5) skips one row, and the stop row then ends
// the call.
constexpr BookTree kForm = {kFormRows, static_cast<int>(std::size(kFormRows))};

// Gives kForm the signature of a tree function, so that read_tree can run it like the book's own
// trees.
void form_tree(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kForm); }

TEST(BookTrees, TheLargerFormReadsItsControlRows) {
  // When (4,4) and (4,3) are both present, reading the second root as well would show as a second
  // (16,16).
  const TreeCase cases[] = {
      {"an absence test; the else entry waits on it; the stop ends the call", 0, "", "(4,4)", "(16,16)"},
      {"the pair holds; the else entry is read; the skipped block", 0, "(16,16)", "(4,4)", "(16,4) (3,3)"},
      {"the skip test lets the block be read", 0, "(16,16) (4,16)", "(4,4) (16,3)", "(16,4) (3,3) (4,10)"},
      {"past the early stop", 0, "(16,16) (3,16)", "(4,4) (10,10)", "(16,4) (3,3) (10,3) (3,10)"},
      {"the first root alternative that holds is the only one read", 0, "", "(4,4) (4,3)", "(16,16)"},
      {"a dropped move is never appended", 0, "", "(4,3)", "(16,16)"},
  };
  for (const TreeCase& c : cases)
    EXPECT_EQ(book_text(read_tree(engine(), form_tree, -1, c.own, c.opponent)), c.moves) << c.what;
}

// A full list takes no more moves: the 79 slots of a list are never passed.
TEST(BookTrees, AFullListTakesNoMore) {
  GoEngine& e = engine();
  BookBoard b(1, "", "(4,4)");
  int xs[kBookListSlots] = {};
  int ys[kBookListSlots] = {};
  e.cur_side = 1;
  // The count is also the index of the last used slot, so this leaves room for exactly one move.
  // The lone 4-4 stone has three answers: (16,16), (17,16) and (4,16).
  e.pattern_count = kBookListSlots - 2;
  opening_book_1(e, xs, ys, b.cells);
  EXPECT_EQ(e.pattern_count, kBookListSlots - 1);
  // The first answer took the slot. A later one written over it would leave 17 or 4 here.
  EXPECT_EQ(xs[kBookListSlots - 1], 16);
}

}  // namespace
}  // namespace tavik::test
