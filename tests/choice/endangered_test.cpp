// The endangered group after the opponent's last move: the thresholds by
// move, the rescue by the one saving move, and the tail that every path runs.
#include <gtest/gtest.h>

#include "choice/endangered.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(EndangeredGroup, DangerThresholdsByMove) {
  struct Case {
    int move;
    float danger;
    bool stands;
  };
  const Case cases[] = {{19, 45.0f, true}, {19, 44.9f, false}, {20, 37.0f, true}, {34, 36.9f, false},
                        {35, 30.0f, true}, {35, 29.9f, false}};
  for (const Case& c : cases)
    EXPECT_EQ(c.danger >= endangered_threshold(c.move), c.stands) << c.move << " " << c.danger;
}

// A black stone at (10,10) pressed by three white stones, white's (10,9) played last.
std::unique_ptr<GoEngine> pressed_stone(int saving_moves) {
  auto e = new_position(R"(
      . O .
      O X O
      . . .
  )", at(9, 9));
  e->cur_side = 1;
  e->move_number = 40;
  e->move_x[40] = 10;
  e->move_y[40] = 9;
  const int b = chain_at(*e, 10, 10);
  set_group(*e, 1, {b}, 0.2f);
  set_group(*e, 2, {chain_at(*e, 10, 9)}, 0.9f);
  set_group(*e, 3, {chain_at(*e, 9, 10)}, 0.9f);
  set_group(*e, 4, {chain_at(*e, 11, 10)}, 0.9f);
  MalRecord* r = e->mal_ptr(1);
  r->size = 1000.0f;
  r->p_size = 1000.0f;
  e->dol_status[b] = 2;
  DolRecord* d = e->dol_ptr(b);
  d->save_count = saving_moves;
  d->save_x[1] = 10, d->save_y[1] = 11;
  d->save_x[2] = 9, d->save_y[2] = 11;
  return e;
}

TEST(EndangeredGroup, TheOneSavingMoveIsPlayedAtOnce) {
  auto e = pressed_stone(1);
  EXPECT_EQ(find_endangered_mal(*e), 1);
  EXPECT_EQ(e->urgent_move_flag, 1);
  EXPECT_EQ(e->chosen_x, 10);
  EXPECT_EQ(e->chosen_y, 11);
  EXPECT_EQ(e->danger_mal, 1);
  EXPECT_EQ(e->endangered_mal, 1);
  EXPECT_FLOAT_EQ(e->mal_ptr(1)->size, 900.0f);  // the tail's 0.9
}

TEST(EndangeredGroup, TwoSavingMovesRaiseTheStakeInstead) {
  auto e = pressed_stone(2);
  const int b = chain_at(*e, 10, 10);
  const float worth = e->dol_value[b];
  EXPECT_EQ(find_endangered_mal(*e), 1);
  EXPECT_EQ(e->urgent_move_flag, 0);
  // No move is played; the stake is raised after the chain's status is read
  // again. Read afresh, the stone is in danger with no saving move left (its
  // extension only reaches an open fight), so its worth gains the group's
  // whole size; a chain still saveable would gain half.
  EXPECT_EQ(e->dol_status[b], 1);
  EXPECT_EQ(e->dol_ptr(b)->save_count, 0);
  EXPECT_FLOAT_EQ(e->dol_value[b], worth + 1000.0f);
}

TEST(EndangeredGroup, ASavingMoveTheBoardRefusesIsNotPlayed) {
  auto e = pressed_stone(1);
  e->dol_ptr(chain_at(*e, 10, 10))->save_x[1] = 10;  // the saving move lands on white's stone
  e->dol_ptr(chain_at(*e, 10, 10))->save_y[1] = 9;
  EXPECT_EQ(find_endangered_mal(*e), 1);
  EXPECT_EQ(e->urgent_move_flag, 0);
}

TEST(EndangeredGroup, EarlyMovesFindNoFocusYetRunTheTail) {
  auto e = pressed_stone(1);
  e->move_number = 10;
  e->endangered_mal = 1;
  e->mal_ptr(1)->zone[10][12] = 2;
  e->mal_mark_map[10][12] = 1;
  e->mal_mark_map[15][15] = 1;
  EXPECT_EQ(find_endangered_mal(*e), 0);
  EXPECT_EQ(e->urgent_move_flag, 0);
  EXPECT_EQ(e->endangered_mal, 0);
  EXPECT_EQ(e->mal_mark_map[10][12], 0);
  EXPECT_EQ(e->mal_mark_map[15][15], 1);
  EXPECT_FLOAT_EQ(e->mal_ptr(1)->size, 900.0f);
}

TEST(EndangeredGroup, ASizeOfZeroRaisesNothingIntoInfinity) {
  auto e = pressed_stone(2);
  e->mal_ptr(2)->size = 0.0f;  // an enemy neighbour whose size fell to 0
  e->mal_ptr(2)->p_size = 5.0f;
  find_endangered_mal(*e);
  EXPECT_FLOAT_EQ(e->mal_ptr(2)->p_size, 4.5f);
}

}  // namespace
}  // namespace tavik::test
