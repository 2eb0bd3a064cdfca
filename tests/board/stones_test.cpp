// Game stones: joins and merges, captures, the ko record, passes, suicide and
// the legality tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/core.h"
#include "board/points.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

constexpr int kBlack = 1, kWhite = -1;

// Black at (3,2) captures the white stone at (2,2) in a ko.
constexpr const char* kKo = R"(
    . X O .
    X O . O
    . X O .
)";

TEST(GameStones, StoneJoinsTheFirstNeighbourThenTheSmallerIdSurvives) {
  auto e = new_engine();
  play_stone(*e, kBlack, 1, 19);   // chain 1
  play_stone(*e, kWhite, 19, 1);   // chain 2
  play_stone(*e, kBlack, 11, 10);  // chain 3
  play_stone(*e, kWhite, 19, 19);  // chain 4
  play_stone(*e, kBlack, 9, 10);   // chain 5
  play_stone(*e, kBlack, 9, 11);   // joins chain 5
  ASSERT_EQ(chain_at(*e, 9, 11), 5);

  play_stone(*e, kBlack, 10, 10);
  EXPECT_EQ(chain_at(*e, 10, 10), 3);
  EXPECT_EQ(e->dol_stones[5], 0);
  ASSERT_EQ(e->dol_stones[3], 4);
  const DolRecord* r = e->dol_ptr(3);
  const Points want = {{11, 10}, {9, 10}, {9, 11}, {10, 10}};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(std::make_pair(r->stone_x[k], r->stone_y[k]), want[k - 1]) << k;
  EXPECT_EQ(e->joined_dols[0], 5);
  EXPECT_EQ(e->joined_dols[1], 3);
  EXPECT_EQ(e->dolnumber, 5);
  EXPECT_EQ(check_consistency(*e), "");
}

TEST(GameStones, KoCaptureIsRecordedAndTheRetakeBanned) {
  GoEngine& e = position(kKo, at(1, 1));
  const int white_stone = chain_at(e, 2, 2);
  play_stone(e, kBlack, 3, 2);
  const int n = e.move_number;
  EXPECT_EQ(e.pe_dol[n], chain_at(e, 3, 2));
  EXPECT_EQ(e.captured_white, 1);
  EXPECT_EQ(e.captured_last[0], white_stone);
  EXPECT_EQ(e.captured_last[2], 1);
  EXPECT_TRUE(is_pe_stone(e, chain_at(e, 3, 2)));

  // White may not retake at once, though the point is not illegal as such.
  EXPECT_FALSE(is_illegal_point(e, 2, 2, kWhite));
  e.cur_side = kWhite;
  EXPECT_TRUE(is_pe_forbidden(e, 2, 2));
  e.cur_side = kBlack;
  // A pass does not lift the ban: the record of the last stone still stands.
  play_move(e, 0, 0);
  play_move(e, 0, 0);
  e.cur_side = kWhite;
  EXPECT_TRUE(is_pe_forbidden(e, 2, 2));
  // After an exchange elsewhere the retake is allowed.
  play_stone(e, kWhite, 10, 10);
  play_stone(e, kBlack, 10, 11);
  e.cur_side = kWhite;
  EXPECT_FALSE(is_pe_forbidden(e, 2, 2));
  play_stone(e, kWhite, 2, 2);
  EXPECT_EQ(e.pan[3][2], 0);
  EXPECT_EQ(e.captured_black, 1);
  EXPECT_EQ(check_consistency(e), "");
}

TEST(GameStones, CapturingTwoStonesAtOnceIsNoKoAndCountsBoth) {
  GoEngine& e = position(R"(
      . X . X .
      X O . O X
      . X . X .
  )", at(1, 1));
  const int left = chain_at(e, 2, 2), right = chain_at(e, 4, 2);
  play_stone(e, kBlack, 3, 2);
  EXPECT_EQ(e.pe_dol[e.move_number], 0);
  EXPECT_EQ(e.pan[2][2], 0);
  EXPECT_EQ(e.pan[4][2], 0);
  EXPECT_EQ(e.captured_white, 2);
  EXPECT_EQ(e.captured_last[0], left);
  EXPECT_EQ(e.captured_last[1], right);
  EXPECT_EQ(e.captured_last[2], 1);
  EXPECT_EQ(e.captured_last[3], 1);
  e.cur_side = kWhite;
  EXPECT_FALSE(is_pe_forbidden(e, 2, 2));
  EXPECT_EQ(check_consistency(e), "");
}

TEST(GameStones, PassOnlyFlipsTheSide) {
  GoEngine& e = position("X O", at(4, 4));
  auto before = copy_engine(e);
  EXPECT_TRUE(play_move(e, 0, 0));
  EXPECT_EQ(e.cur_side, -before->cur_side);
  before->cur_side = e.cur_side;
  EXPECT_EQ(engine_diff(*before, e, every_byte()), "");
}

TEST(GameStones, RefusedStonesChangeNothing) {
  GoEngine& e = position("X O", at(4, 4));
  auto before = copy_engine(e);
  for (auto [x, y] : Points{{4, 4}, {5, 4}, {0, 5}, {5, 0}, {20, 3}, {-1, 1}, {3, 20}})
    EXPECT_FALSE(play_move(e, x, y)) << x << "," << y;
  EXPECT_EQ(engine_diff(*before, e, every_byte()), "");
}

TEST(GameStones, FullTablesRefuseStonesThatNeedThem) {
  GoEngine& e = position("X", at(5, 5));
  e.dolnumber = kDolCap - 1;
  auto before = copy_engine(e);
  // A stone that would open a chain finds no id left.
  e.cur_side = kWhite;
  EXPECT_FALSE(play_move(e, 10, 10));
  e.cur_side = kWhite;
  make_dol(e, 10, 10, 1);
  EXPECT_EQ(engine_diff(*before, e, every_byte()), "");
  // One that joins a chain needs none.
  EXPECT_TRUE(play_move(e, 5, 6));
  EXPECT_EQ(e.dol_stones[chain_at(e, 5, 5)], 2);
  // The move history is full.
  e.move_number = kMoveCap - 1;
  e.cur_side = kWhite;
  EXPECT_FALSE(play_move(e, 5, 7));
  EXPECT_EQ(e.pan[5][7], 0);
}

// Taking a chain off lists the enemy chains beside it for a recount, each
// once, in the order they are met: stone by stone in list order, and around
// each stone the steps of kStepCell in turn.
TEST(GameStones, RemovedChainListsItsCaptorsInTheOrderTheyAreMet) {
  GoEngine& e = position(R"(
      . X X .
      X O O X
      . X O .
      . . X .
  )", at(5, 5));
  const int white = chain_at(e, 6, 6);
  ASSERT_EQ(e.dol_stones[white], 3);
  // The plain listing, read before the chain goes.
  std::vector<int> want;
  const DolRecord* r = e.dol_ptr(white);
  for (int k = 1; k <= e.dol_stones[white]; ++k)
    for (int i = 0; i < 4; ++i) {
      const int nx = r->stone_x[k] + kStepX[i], ny = r->stone_y[k] + kStepY[i];
      if (e.pan[nx][ny] != kBlack) continue;
      const int c = e.dol_pan[nx][ny];
      if (std::find(want.begin(), want.end(), c) == want.end()) want.push_back(c);
    }
  ASSERT_GE(want.size(), 4u);
  e.recount_count = 0;
  remove_dol(e, white);
  ASSERT_EQ(e.recount_count, static_cast<int>(want.size()));
  for (int i = 1; i <= e.recount_count; ++i) EXPECT_EQ(e.recount_list[i], want[i - 1]) << "entry " << i;
  EXPECT_EQ(e.pan[6][6], 0);
  EXPECT_EQ(e.dol_pan[7][7], 0);
}

TEST(GameStones, SuicideTakesTheWholeChainOffAndLeavesTheTablesConsistent) {
  GoEngine& e = position(R"(
      . O . .
      O X O .
      O . O .
      . O . .
  )", at(1, 1));
  const int lone = chain_at(e, 2, 2);
  const int left_wall = chain_at(e, 1, 2);
  ASSERT_EQ(e.dol_face[lone], 1);
  ASSERT_TRUE(is_illegal_point(e, 2, 3, kBlack));
  // The game object never plays it; placed directly, the chain goes again.
  e.cur_side = kBlack;
  make_dol(e, 2, 3, 1);
  EXPECT_EQ(e.pan[2][2], 0);
  EXPECT_EQ(e.pan[2][3], 0);
  EXPECT_EQ(e.dol_pan[2][2], 0);
  EXPECT_EQ(e.dol_pan[2][3], 0);
  EXPECT_EQ(e.dol_stones[lone], 0);
  EXPECT_EQ(e.dol_face[left_wall], 4);
  EXPECT_EQ(check_consistency(e), "");
  for (int d = 1; d <= e.dolnumber; ++d) EXPECT_TRUE(atari_list(e, d).empty()) << d;
}

struct IllegalCase {
  const char* name;
  const char* diagram;
  int x, y, colour;
  bool illegal;
  At origin = at(1, 1);  // where the diagram's top-left cell goes
};

class IllegalPoint : public ::testing::TestWithParam<IllegalCase> {};

TEST_P(IllegalPoint, AnswersAsTheRulesSay) {
  const IllegalCase& c = GetParam();
  GoEngine& e = position(c.diagram, c.origin);
  EXPECT_EQ(is_illegal_point(e, c.x, c.y, c.colour), c.illegal) << c.name << "\n" << board_text(e);
}

INSTANTIATE_TEST_SUITE_P(
    Board, IllegalPoint,
    ::testing::Values(
        IllegalCase{"occupied", "X O", 2, 1, kBlack, true},
        IllegalCase{"empty neighbour", "X O", 3, 1, kBlack, false},
        IllegalCase{"surrounded by safe enemies", ". O .\nO . O\n. O .", 2, 2, kBlack, true},
        IllegalCase{"one enemy in atari is captured", ". X O .\nX O . O\n. X O .", 3, 2, kBlack, false},
        IllegalCase{"filling the own last liberty", "O X O\nO . O\n. O .", 2, 2, kBlack, true},
        IllegalCase{"joining an own chain with liberties", ". X .\nO . O\n. O .", 2, 2, kBlack, false},
        IllegalCase{"corner between safe enemies", ". O\nO .", 1, 1, kBlack, true},
        // The far edges close a side as the near ones do, and an open side on an edge opens the point.
        IllegalCase{"far corner between safe enemies", ". O\nO .", 19, 19, kBlack, true, at(18, 18)},
        IllegalCase{"far edge between safe enemies", ". O\nO .\n. O", 19, 10, kBlack, true, at(18, 9)},
        IllegalCase{"far edge with an open side", ". O\nO .\n. .", 19, 10, kBlack, false, at(18, 9)},
        IllegalCase{"near edge with an open side", "O . .\n. O .", 2, 1, kBlack, false},
        IllegalCase{"off the board at 0", "X", 0, 5, kBlack, true},
        IllegalCase{"off the board at 0 in y", "X", 5, 0, kWhite, true},
        IllegalCase{"off the board at 20", "X", 20, 5, kBlack, true},
        IllegalCase{"off the board below 0", "X", -1, 3, kBlack, true}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(KoShapes, PointAndStoneTests) {
  GoEngine& e = position(R"(
      . . . .
      . X O .
      X O . O
      . X O .
  )", at(1, 1));
  // Before the capture: (3,3) with its open neighbour (2,3) is a ko shape for black only.
  EXPECT_TRUE(is_pe_point(e, 3, 3, kBlack));
  EXPECT_FALSE(is_pe_point(e, 3, 3, kWhite));
  EXPECT_FALSE(is_pe_point(e, 1, 1, kBlack));
  play_stone(e, kBlack, 3, 3);
  const int ko_stone = chain_at(e, 3, 3);
  EXPECT_TRUE(is_pe_stone(e, ko_stone));
  EXPECT_FALSE(is_pe_stone(e, chain_at(e, 1, 3)));
  // Strong only when a walling chain is safe with three liberties or more.
  EXPECT_FALSE(is_pe_stone_strong(e, ko_stone));
  e.dol_status[chain_at(e, 2, 4)] = 4;
  EXPECT_TRUE(is_pe_stone_strong(e, ko_stone));
}

}  // namespace
}  // namespace tavik::test
