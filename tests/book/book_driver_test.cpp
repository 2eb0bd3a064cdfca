#include <gtest/gtest.h>

#include <algorithm>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

// One engine for the driver tests, its board and influence cleared for each use.
GoEngine& clear_board() {
  static auto e = new_engine();
  for (auto& col : e->pan)
    for (int& v : col) v = 0;
  for (auto& col : e->force_map)
    for (float& v : col) v = 0.0f;
  return *e;
}

// Every symmetry sends local (3,5) where the book's transforms say, and maps
// the board onto itself one to one.
TEST(BookDriver, SymmetriesInTheirOrder) {
  const Points expected = {{3, 5}, {5, 3}, {17, 5}, {15, 3}, {3, 15}, {5, 17}, {17, 15}, {15, 17}};
  for (int k = 1; k <= 8; ++k) {
    int x = 0;
    int y = 0;
    book_symmetry(k, 3, 5, x, y);
    EXPECT_EQ(std::make_pair(x, y), expected[k - 1]) << "symmetry " << k;
    bool seen[20][20] = {};
    for (int a = 1; a <= 19; ++a)
      for (int b = 1; b <= 19; ++b) {
        book_symmetry(k, a, b, x, y);
        ASSERT_TRUE(x >= 1 && x <= 19 && y >= 1 && y <= 19 && !seen[x][y]) << "symmetry " << k;
        seen[x][y] = true;
      }
  }
}

struct DriverCase {
  const char* what;
  int engine;
  const char* black;
  const char* white;
  const char* marked;  // the points that end with 10000, in board order
};

// The book's answers reach the map as 10000 under every symmetry that
// recognises the position, and nowhere else.
TEST(BookDriver, MarksTheBookMovesOfEverySymmetry) {
  const DriverCase cases[] = {
      {"white answers black's 4-4 point", -1, "(4,4)", "", "(4,16) (16,4) (16,16) (16,17) (17,16)"},
      {"black after its 4-4 point and white's (16,3)", 1, "(4,4)", "(16,3)", "(4,16) (4,17) (16,17)"},
      {"white, three black stones: one symmetry only", -1, "(4,4) (16,4) (3,14)", "(16,16) (4,16)",
       "(6,16) (6,17)"},
      {"white, a 3-3 position known under two symmetries", -1, "(3,3) (17,17) (16,14)", "(4,16) (16,4)",
       "(3,6) (4,6) (6,3) (6,4)"},
  };
  for (const DriverCase& c : cases) {
    SCOPED_TRACE(c.what);
    GoEngine* e = &clear_board();
    set_stones(*e, c.black, c.white);
    e->cur_side = c.engine;
    MoveMap map = {};
    opening_book_moves(*e, map);
    EXPECT_EQ(book_text(cells_with(map, kBookMoveValue)), c.marked);
    EXPECT_EQ(cells_with(map, 0).size(), 400u - book_points(c.marked).size());
  }
}

// A book move replaces whatever the map held, a larger value too; other cells keep theirs.
TEST(BookDriver, BookMovesOverwriteAndNothingElseChanges) {
  GoEngine* e = &clear_board();
  set_stones(*e, "(4,4)", "");
  e->cur_side = -1;
  MoveMap map;
  for (auto& row : map)
    for (int& v : row) v = 12000;
  map[3][3] = 77;
  opening_book_moves(*e, map);
  EXPECT_EQ(map[16][16], kBookMoveValue);
  EXPECT_EQ(map[16][4], kBookMoveValue);
  EXPECT_EQ(cells_with(map, kBookMoveValue).size(), 5u);
  EXPECT_EQ(cells_with(map, 12000).size(), 394u);
  EXPECT_EQ(map[3][3], 77);
}

// No tree is read for an empty board or one of 9 or more stones; the map stays as it was.
TEST(BookDriver, OtherStoneCountsLeaveTheMap) {
  for (const char* black : {"", "(4,4) (16,16) (4,16) (16,4) (10,10)"}) {
    GoEngine* e = &clear_board();
    set_stones(*e, black, *black ? "(3,3) (17,17) (3,17) (17,3)" : "");
    e->cur_side = 1;
    MoveMap map = {};
    map[5][5] = 3;
    opening_book_moves(*e, map);
    EXPECT_EQ(cells_with(map, 0).size(), 399u) << black;
    EXPECT_EQ(map[5][5], 3);
    EXPECT_EQ(e->pattern_count, 0);
  }
}

// The driver leaves the influence map as the last symmetry saw it, and the count of its last read.
TEST(BookDriver, LeavesTheLastSymmetrysScratch) {
  GoEngine* e = &clear_board();
  set_stones(*e, "(4,4)", "");
  e->cur_side = -1;
  e->force_map[2][5] = 0.5f;  // symmetry 8 shows board (2,5) at local (15,18)
  MoveMap map = {};
  opening_book_moves(*e, map);
  EXPECT_FLOAT_EQ(e->oriented_force[15][18], 0.5f);
  EXPECT_EQ(e->pattern_count, 0);  // under symmetry 8 the stone is local (16,16): no answer
}

// The dispatch reads the tree of the stone count only and starts the list afresh.
TEST(BookDriver, DispatchChoosesTheTreeByTheCount) {
  GoEngine* e = &clear_board();
  BookBoard b(-1, "", "(4,4)");
  e->cur_side = -1;
  int xs[kBookListSlots] = {};
  int ys[kBookListSlots] = {};
  for (int n = 0; n <= 9; ++n) {
    e->pattern_count = 7;
    opening_book_dispatch(*e, xs, ys, b.cells, n);
    EXPECT_EQ(e->pattern_count, n == 1 ? 3 : 0) << n;
  }
}

}  // namespace
}  // namespace tavik::test
