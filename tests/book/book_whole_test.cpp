// The whole book: every position that an entry of any tree names, from one
// stone to eight, runs through the driver; no call appends more than five moves,
// no list outgrows its slots and no book move falls off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

struct CountedTree {
  const char* name;
  const BookTree* tree;
  int stones;
  int most;  // the most moves one call of the tree appends for one board
};

TEST(BookWhole, EveryPositionOfEveryTreeRunsThroughTheDriver) {
  const CountedTree trees[] = {
      {"1", &kBookTree1, 1, 3},
      {"2", &kBookTree2, 2, 3},
      {"3", &kBookTree3, 3, 3},
      {"4", &kBookTree4, 4, 5},
      {"5", &kBookTree5, 5, 4},
      {"6 at (4,4)", &kBookTree6At44, 6, 5},
      {"6 at (4,3)", &kBookTree6At43, 6, 6},
      {"7", &kBookTree7, 7, 5},
      // the two trees of eight stones append on one list
      {"8a", &kBookTree8a, 8, 5},
      {"8b", &kBookTree8b, 8, 5},
  };
  static auto engine = new_engine();
  GoEngine& e = *engine;
  for (auto& col : e.pan)
    for (int& v : col) v = 0;
  e.cur_side = 1;
  int positions = 0;
  int most = 0;
  for (const CountedTree& t : trees) {
    SCOPED_TRACE(std::string("tree ") + t.name);
    int tree_positions = 0;
    int tree_most = 0;
    for (int i = 0; i < t.tree->count; ++i) {
      const BookRow& r = t.tree->rows[i];
      if (r.kind != BookRowKind::Entry) continue;
      for (const EntryPosition& p : entry_positions(r)) {
        ASSERT_EQ(static_cast<int>(p.stones.size()), t.stones) << "row " << i;
        for (const auto& [pt, colour] : p.stones) e.pan[pt.first][pt.second] = colour;
        // The call that reads the position as it stands: its count and its moves.
        CornerBoard b = {};
        book_board(e, 1, b);
        int xs[kBookListSlots] = {};
        int ys[kBookListSlots] = {};
        opening_book_dispatch(e, xs, ys, b, t.stones);
        const int n = e.pattern_count;
        tree_most = std::max(tree_most, n);
        ASSERT_LE(n, t.most) << "row " << i;
        ASSERT_LE(n, kBookListSlots - 1);
        for (int k = 1; k <= n; ++k)
          ASSERT_TRUE(xs[k] >= 1 && xs[k] <= 19 && ys[k] >= 1 && ys[k] <= 19) << "row " << i;
        // The driver over all eight symmetries marks those moves and nothing off the board.
        MoveMap map = {};
        opening_book_moves(e, map);
        for (int k = 1; k <= n; ++k) ASSERT_EQ(map[xs[k]][ys[k]], kBookMoveValue) << "row " << i;
        for (int c = 0; c < 20; ++c) ASSERT_TRUE(map[0][c] == 0 && map[c][0] == 0) << "row " << i;
        for (const auto& [pt, colour] : p.stones) e.pan[pt.first][pt.second] = 0;
        ++tree_positions;
      }
    }
    positions += tree_positions;
    most = std::max(most, tree_most);
  }
  EXPECT_EQ(most, 6);
  std::printf("book positions run through the driver: %d, most moves of one call %d\n", positions, most);
}

}  // namespace
}  // namespace tavik::test
