// The cut stone's capture read kept within one shape window.
#include "shapes/cut_stone_read.h"

#include <gtest/gtest.h>

#include "board/trial.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

using test::at;

// What a read left that the rules may look at.
struct ReadLeft {
  int result, best_x, best_y;
  std::vector<int> found;
  test::Points points;
  bool operator==(const ReadLeft&) const = default;
};

ReadLeft left_by(const GoEngine& e) {
  return {e.search_result, e.search_best_x, e.search_best_y, test::found_ids(e), test::face_points(e)};
}

// The fresh read: black's stone on (x,y), white to capture it.
ReadLeft fresh_read(const GoEngine& e, int x, int y) {
  auto c = test::copy_engine(e);
  EXPECT_TRUE(fmake_do(*c, x, y, 1, 1, 30));
  const int d = c->dol_pan[x][y];
  mark_related_dols(*c, d);
  search_dol(*c, d, -1, 1, 0);
  return left_by(*c);
}

// Black's stone on (10,10) read as the rules of two orientations of one
// window read it: the second read is answered from the first and leaves what
// a fresh read leaves; a search or a changed status in between reads again.
TEST(CutStoneRead, TheMirrorOrientationGetsTheFreshAnswer) {
  struct Case {
    const char* rows;
    int result;
  };
  const Case cases[] = {
      {R"(
        . . . . .
        . . O . .
        . O . O .
        . . . . .
      )", -7},  // one liberty left: white takes it
      {R"(
        . . . . .
        . X O . .
        . O . . .
        . . . . .
      )", 0},  // cut off between two white stones: open within the limits
      {R"(
        . . . . .
        . . O . .
        . . . . .
        . . . . .
      )", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    auto e = test::new_position(c.rows, at(8, 8));
    const ReadLeft fresh = fresh_read(*e, 10, 10);
    EXPECT_EQ(fresh.result, c.result);
    const std::uint32_t outer = begin_shape_window(*e);
    for (int orientation = 1; orientation <= 2; ++orientation) {
      ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, 30));
      const std::uint32_t searches = e->search_serial;
      EXPECT_EQ(cut_stone_captured(*e, 10, 10, 1, e->dol_pan[10][10]), c.result == -7);
      EXPECT_EQ(left_by(*e), fresh) << "orientation " << orientation;
      EXPECT_EQ(e->search_serial != searches, orientation == 1) << "only the first orientation searches";
      recover(*e, 10, 10, 30);
    }
    // A search in between, then a changed status: each time the read is made again.
    for (const bool status : {false, true}) {
      ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, 30));
      const int d = e->dol_pan[10][10];
      if (status) e->dol_status[e->dol_pan[10][9]] ^= 1;
      else search_dol(*e, e->dol_pan[10][9], 1, 1, 0);
      const std::uint32_t searches = e->search_serial;
      cut_stone_captured(*e, 10, 10, 1, d);
      EXPECT_NE(e->search_serial, searches);
      if (status) e->dol_status[e->dol_pan[10][9]] ^= 1;
      recover(*e, 10, 10, 30);
    }
    end_shape_window(*e, outer);
    // Outside a window nothing is kept.
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, 30));
      const std::uint32_t searches = e->search_serial;
      cut_stone_captured(*e, 10, 10, 1, e->dol_pan[10][10]);
      EXPECT_NE(e->search_serial, searches);
      EXPECT_EQ(left_by(*e), fresh);
      recover(*e, 10, 10, 30);
    }
  }
}

}  // namespace
}  // namespace tavik
