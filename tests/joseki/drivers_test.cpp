// The pattern drivers over the eight orientations, their region counts and
// switches, and the jung map they fill.
#include <gtest/gtest.h>

#include <string>

#include "choice/analysis.h"
#include "choice/think.h"
#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "move_map_text.h"
#include "support/diagram.h"

namespace tavik {
namespace {

using test::cells;

// The 4-4 and both 4-3 points of every corner, each with the move value v.
std::string empty_corners(int v) {
  std::string s;
  for (const char* p : {"(3,4)", "(3,16)", "(4,3)", "(4,4)", "(4,16)", "(4,17)", "(16,3)", "(16,4)", "(16,16)",
                        "(16,17)", "(17,4)", "(17,16)"})
    s += (s.empty() ? "" : " ") + std::string(p) + "=" + std::to_string(v);
  return s;
}
const std::string kEmptyCorners = empty_corners(2740);

// On an empty board both wide empty-corner families propose the 4-4 and both
// 4-3 points of every corner with 17.7 (2740 at move 0).
TEST(PatternDrivers, EmptyCornersGetTheFourFourAndBothFourThreePoints) {
  auto e = test::new_engine();
  e->cur_side = 1;
  MoveMap a = {};
  MoveMap b = {};
  joseki43_9x9_drive(*e, a, 1);
  joseki44_10x10_drive(*e, b, 1);
  EXPECT_EQ(cells(a), kEmptyCorners);
  EXPECT_EQ(cells(b), kEmptyCorners);
  MoveMap c = {};
  joseki33_7x7_drive(*e, c, 1);  // the empty 3-3 corner: 1.0, 2100 at move 0
  EXPECT_EQ(cells(c), "(3,3)=2100 (3,17)=2100 (17,3)=2100 (17,17)=2100");
}

// The board centre does not count toward the 10x10 region; a stone on the
// region's edge does, and that corner gets no empty-corner answer.
TEST(PatternDrivers, TheCentreIsNotCountedInTheWideCorner) {
  GoEngine& e = test::position("X", test::at(10, 10));
  MoveMap m = {};
  joseki44_10x10_drive(e, m, 1);
  EXPECT_EQ(cells(m), empty_corners(static_cast<int>(pattern_move_value(17.7f, e.move_number))));
  GoEngine& f = test::position("X", test::at(10, 9));  // in the regions of (1,1) and (19,1)
  MoveMap n = {};
  joseki44_10x10_drive(f, n, 1);
  EXPECT_EQ(n[4][4], 0);
  EXPECT_EQ(n[16][4], 0);
  EXPECT_NE(n[4][16], 0);
  EXPECT_NE(n[16][16], 0);
}

// One opponent stone on the 5-3 point of each corner, in each of its two
// mirror images, is answered on the correspondingly moved 3-4 point; a stone
// of the side to move there, or a lone stone off the key point, is not.
TEST(PatternDrivers, EachCornerAndMirrorImageMovesTheProposal) {
  for (int k = 0; k < 8; ++k) {
    const BoardPoint key = corner_transform(k, 5, 3);
    const BoardPoint answer = corner_transform(k, 3, 4);
    auto e = test::new_engine();
    test::play_stone(*e, -1, key.x, key.y);
    test::play_stone(*e, 1, 10, 3 + (k >= 4 ? 14 : 0));  // beside the 9x9 corner: not counted
    MoveMap m = {};
    joseki53_9x9_drive(*e, m, 1);
    const std::string expected = "(" + std::to_string(answer.x) + "," + std::to_string(answer.y) + ")=" +
                                 std::to_string(static_cast<int>(pattern_move_value(17.8f, e->move_number)));
    EXPECT_EQ(cells(m), expected) << "orientation " << k;
    MoveMap own = {};
    joseki53_9x9_drive(*e, own, -1);
    EXPECT_EQ(cells(own), "") << "orientation " << k;
  }
  const BoardPoint p = corner_transform(1, 3, 4);  // a stone on (3,5) is answered on (4,3)
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(p.y, 3);
  GoEngine& off = test::position("O", test::at(5, 5));
  MoveMap m = {};
  joseki53_9x9_drive(off, m, 1);
  EXPECT_EQ(cells(m), "");
}

// The half-board region counts 19 x 10 points without the centre; one stone
// calls nothing.
TEST(PatternDrivers, HalfBoardRegionCount) {
  GoEngine& e = test::position("X . . . . . . . . X", test::at(10, 1));  // (10,1) and (19,1)
  test::play_stone(e, 1, 10, 10);
  EXPECT_EQ(region_stone_count(e, Orientations::Side, 0, 19, 10, true), 2);   // edge y = 1
  EXPECT_EQ(region_stone_count(e, Orientations::Side, 2, 19, 10, true), 0);   // edge y = 19
  EXPECT_EQ(region_stone_count(e, Orientations::Side, 6, 19, 10, true), 2);   // edge x = 19: ten lines deep reach (10,1)
  EXPECT_EQ(region_stone_count(e, Orientations::Corner, 0, 10, 10, true), 1);  // (10,1)
}

// The jung map of an empty board holds the wide empty-corner answers; the
// 3-3 answers of the corner map stay out, since every corner already holds a
// wide value.
TEST(JungMap, AnEmptyBoardHoldsTheEmptyCornerAnswers) {
  auto e = test::new_engine();
  e->cur_side = 1;
  MoveMap jung = {};
  make_jung_map(*e, jung);
  EXPECT_EQ(cells(jung), kEmptyCorners);
}

// A book move ends as exactly 10000 wherever it stands: above a higher rule
// value, and in the centre block that takes the corner map's values.
TEST(JungMap, ABookMoveKeepsTenThousand) {
  auto e = test::new_engine();
  MoveMap wide = {};
  MoveMap corner = {};
  MoveMap book = {};
  wide[4][4] = 12000;
  book[4][4] = 10000;
  corner[10][10] = 3000;
  book[10][10] = 10000;
  corner[8][12] = 2500;
  merge_jung_maps(*e, wide, corner, book);
  EXPECT_EQ(wide[4][4], 10000);
  EXPECT_EQ(wide[10][10], 10000);
  EXPECT_EQ(wide[8][12], 2500);  // the centre block takes the corner map
}

// The think reads the jung map that the rules fill: the analysis hands on
// the empty-corner values, and the first move at level 1 is one of them.
TEST(JungMap, TheThinkReadsTheRealJungMap) {
  auto e = test::new_engine();
  e->cur_side = 1;
  MoveMap jung = {};
  analyse_position(*e, jung);
  EXPECT_EQ(jung[4][4], 2740);
  EXPECT_EQ(jung[16][17], 2740);
  auto g = test::new_engine();
  g->cur_side = -1;
  g->think_initialised = 1;
  g->cur_side = 1;
  think(*g);
  const int x = g->chosen_x;
  const int y = g->chosen_y;
  EXPECT_EQ(jung[x][y], 2740) << x << "," << y;
}

// Proposals keep their values as written, an occupied point included; the
// move played from the jung map is the best playable point.
TEST(JungMap, AProposalOnAStoneIsNotPlayed) {
  GoEngine& e = test::position("X", test::at(4, 4));
  MoveMap jung = {};
  const float values[] = {0, 40.5f, 17.7f};
  const int xs[] = {0, 4, 16};
  const int ys[] = {0, 4, 16};
  merge_pattern_candidates(e, 2, values, xs, ys, jung);
  EXPECT_EQ(jung[4][4], static_cast<int>(pattern_move_value(40.5f, e.move_number)));
  e.cur_side = -1;
  e.level = 1;
  ASSERT_TRUE(opening_book_shortcut(e, jung));
  EXPECT_EQ(e.chosen_x, 16);
  EXPECT_EQ(e.chosen_y, 16);
}

}  // namespace
}  // namespace tavik
