// Saving moves and rescue worth: the new worth by the loss, and the 19-entry
// limit of the move lists.
#include <gtest/gtest.h>

#include "choice/saving_moves.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(RescueWorth, NewWorthByLoss) {
  struct Case {
    float w, l, expected;
  };
  const Case cases[] = {
      {10.0f, 20.0f, 20.0f},  // a loss above the worth doubles it, not W + L
      {70.0f, 14.0f, 98.0f},  // 70 x (1 + 14 / 35)
      {10.0f, 0.0f, 10.0f},   // every killing stone is captured at once: unchanged
      {50.0f, 36.0f, 100.0f}, // a loss above 35 doubles it
      {20.0f, 10.0f, 30.0f},  // W + L beats 20 x (1 + 10 / 35)
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(rescue_worth(c.w, c.l), c.expected) << c.w << " " << c.l;
  EXPECT_FLOAT_EQ(capped_worth(4.0f), 8.0f);
  EXPECT_FLOAT_EQ(capped_worth(20.0f), 25.0f);
  EXPECT_FLOAT_EQ(capped_worth(30.0f), 35.0f);
}

TEST(RescueWorth, AKillingMoveThatAlsoAtarisAnotherChain) {
  // White's killing move (11,11) against black's (11,12) also puts black's
  // (11,10) in atari: the loss is that stone's capped worth.
  struct Case {
    float worth, atari_worth, expected;
  };
  const Case cases[] = {
      {10.0f, 15.0f, 20.0f},  // loss 20 above the worth 10: doubled
      {70.0f, 9.0f, 98.0f},   // loss 14: 70 x (1 + 14 / 35)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worth);
    auto e = new_position(R"(
        . . . O .
        . . . X O
        . . . . .
        . . . X .
    )", at(8, 9));
    e->cur_side = 1;
    e->level = 3;
    const int d = chain_at(*e, 11, 12), a = chain_at(*e, 11, 10);
    for (int k = 1; k <= e->dolnumber; ++k) e->dol_status[k] = 4;
    e->dol_status[d] = 2;
    e->dol_value2[d] = c.worth;
    e->dol_value2[a] = c.atari_worth;
    DolRecord* r = e->dol_ptr(d);
    r->kill_count = 1;
    r->kill_x[1] = 11, r->kill_y[1] = 11;
    e->trial_strength_opp[11][11] = 1.0f;  // a firm killing stone: no discount
    dol_rescue_values(*e);
    EXPECT_FLOAT_EQ(e->dol_value2[d], c.expected);
    EXPECT_FLOAT_EQ(e->dol_value2[a], c.atari_worth);
  }
}

TEST(SavingMoves, AFullListTakesNoMoreMoves) {
  // Black (10,10) in danger beside an open board: every liberty could save it.
  auto e = new_position(R"(
      . O .
      O X .
      . . .
  )", at(9, 9));
  e->cur_side = 1;
  e->level = 5;
  const int b = chain_at(*e, 10, 10);
  set_group(*e, 1, {b}, 0.1f);
  set_group(*e, 2, {chain_at(*e, 10, 9)}, 0.9f);
  set_group(*e, 3, {chain_at(*e, 9, 10)}, 0.9f);
  e->dol_status[b] = 2;
  e->dol_value2[b] = 40.0f;
  e->trial_strength[11][10] = 1.0f;
  e->trial_strength[10][11] = 1.0f;
  MalRecord* g = e->mal_ptr(1);
  g->ext_point_x[0] = 2;
  g->ext_point_x[1] = 12, g->ext_point_y[1] = 10;
  g->ext_point_x[2] = 10, g->ext_point_y[2] = 12;
  DolRecord* r = e->dol_ptr(b);
  r->save_count = 19;
  for (int i = 1; i <= 19; ++i) r->save_x[i] = i, r->save_y[i] = 19;
  collect_saving_moves(*e);
  EXPECT_EQ(e->dol_ptr(b)->save_count, 19);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(e->dol_ptr(b)->save_x[i], i);
}

// Black's (9,9) and (10,10) are both in danger, each with a saving move of its
// own; the saving move of its one weak neighbour is tried for (9,9) too, so
// the chain's own list does not count among the neighbours it borrows from.
TEST(SavingMoves, ASavingMoveOfTheOneWeakNeighbourIsTried) {
  auto e = new_position(R"(
      . . . . .
      . X . . .
      . . X . .
      . . . . .
  )", at(8, 8));
  e->cur_side = 1;
  e->level = 3;
  const int d = chain_at(*e, 9, 9), c = chain_at(*e, 10, 10);
  set_group(*e, 1, {d}, 0.1f);
  set_group(*e, 2, {c}, 0.1f);
  for (int k : {d, c}) e->dol_status[k] = 2;
  e->dol_value2[d] = 19.0f;  // the neighbours' lists are read; no extension pass
  DolRecord* rd = e->dol_ptr(d);
  rd->save_count = 1, rd->save_x[1] = 8, rd->save_y[1] = 8;
  DolRecord* rc = e->dol_ptr(c);
  rc->save_count = 1, rc->save_x[1] = 12, rc->save_y[1] = 12;
  collect_saving_moves(*e);
  const DolRecord* r = e->dol_ptr(d);
  bool borrowed = false;
  for (int i = 1; i <= r->save_count; ++i) borrowed = borrowed || (r->save_x[i] == 12 && r->save_y[i] == 12);
  EXPECT_TRUE(borrowed) << points_text(*e, {{12, 12}});
}

}  // namespace
}  // namespace tavik::test
