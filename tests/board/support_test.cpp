// The shared test support finds the faults it is there to find.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "board/core.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

TEST(TestSupport, DiagramPlacesStonesWithXAcrossAndYDown) {
  GoEngine& e = position(R"(
      . X
      O .
  )", at(5, 7));
  EXPECT_EQ(e.pan[6][7], 1);
  EXPECT_EQ(e.pan[5][8], -1);
  EXPECT_EQ(e.move_number, 2);
  EXPECT_EQ(e.cur_side, -1);
}

TEST(TestSupport, EngineDiffNamesTheFirstDifference) {
  GoEngine& e = position("X O", at(4, 4));
  auto copy = copy_engine(e);
  EXPECT_EQ(engine_diff(*copy, e), "");
  copy->dol_face[chain_at(e, 5, 4)] = 9;
  copy->level = 4;
  EXPECT_EQ(engine_diff(e, *copy), "dol_face[2]: 3 before, 9 after");
  // Scratch lists and ids above dolnumber count only when every byte is asked.
  copy = copy_engine(e);
  copy->found_count = 5;
  copy->dol_status[e.dolnumber + 1] = 3;
  EXPECT_EQ(engine_diff(e, *copy), "");
  EXPECT_EQ(engine_diff(e, *copy, every_byte()).rfind("dol_status[3]", 0), 0u);
  copy = copy_engine(e);
  copy->pan[9][9] = 1;
  EXPECT_EQ(engine_diff(e, *copy).rfind("pan[9][9]: 0 before, 1 after", 0), 0u);
  copy = copy_engine(e);
  copy->dol_ptr(1)->stone_x[1] = 7;
  EXPECT_EQ(engine_diff(e, *copy), "dol_ptr(1)->stone_x[1]: 4 before, 7 after");
}

TEST(TestSupport, ConsistencyCheckFindsBrokenTables) {
  GoEngine& e = position(R"(
      . O .
      X . .
  )", at(1, 1));
  ASSERT_EQ(check_consistency(e), "");
  auto broken = copy_engine(e);
  broken->dol_face[chain_at(e, 2, 1)] = 2;
  EXPECT_NE(check_consistency(*broken).find("dol_face 2, counted 3"), std::string::npos);
  broken = copy_engine(e);
  broken->dol_pan[2][2] = 1;
  EXPECT_NE(check_consistency(*broken).find("empty point (2,2) carries chain 1"), std::string::npos);
  broken = copy_engine(e);
  add_dansu(*broken, chain_at(e, 1, 2), chain_at(e, 2, 1));  // not in atari
  EXPECT_NE(check_consistency(*broken).find("atari list of chain"), std::string::npos);
  broken = copy_engine(e);
  broken->pan[0][3] = 1;
  EXPECT_NE(check_consistency(*broken).find("border"), std::string::npos);
}

TEST(TestSupport, ReferenceRulesRefuseWhatTheRulesRefuse) {
  // The ko of the board tests, black to take at (3,2); two black stones by the far corner.
  RefGo ref;
  for (auto [x, y, c] : {std::tuple{2, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 1, -1}, {2, 2, -1}, {4, 2, -1}, {3, 3, -1},
                         {18, 19, 1}, {19, 18, 1}})
    ref.play(x, y, c);
  EXPECT_EQ(ref.check(3, 2, 1), 0);
  EXPECT_EQ(ref.check(2, 2, 1), -6);
  EXPECT_EQ(ref.check(0, 2, 1), -5);
  EXPECT_EQ(ref.check(19, 19, -1), -7);  // between two black stones in the corner
  EXPECT_EQ(ref.play(3, 2, 1), 1);
  EXPECT_EQ(ref.board[2][2], 0);
  EXPECT_EQ(ref.check(2, 2, -1), -8);  // the retake waits one move
  EXPECT_TRUE(ref.placeable(2, 2, -1));
  ref.pass();
  ref.pass();
  EXPECT_EQ(ref.check(2, 2, -1), -8);  // passes keep the ban
  ref.play(10, 10, -1);
  ref.play(10, 11, 1);
  EXPECT_EQ(ref.check(2, 2), 0);
  EXPECT_EQ(ref.stones, 12);
}

}  // namespace
}  // namespace tavik::test
