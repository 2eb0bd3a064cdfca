#include <gtest/gtest.h>

#include "legacy/old_point_passes.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// Every chain its own group of safety saf, alive.
void own_groups(GoEngine& e, float saf) {
  for (int d = 1; d <= e.dolnumber; ++d) {
    set_group(e, d, {d}, saf);
    e.mal_ptr(d)->p_saf = saf;
    e.dol_status[d] = 4;
  }
}

GoEngine& prepared(std::string_view diagram, At origin, float saf) {
  GoEngine& e = position(diagram, origin);
  make_strength_maps(e);
  own_groups(e, saf);
  e.cur_side = 1;
  return e;
}

int stake(double v) { return static_cast<int>(static_cast<float>(v)); }

// A black third-line group on (3,10)-(3,11) touched by the white chain (3,12)-(3,13).
TEST(OldThirdLineContact, TheStakeAtTheSecondLinePointUnderTheOwnStone) {
  GoEngine& e = prepared(R"(
      . . X
      . . X
      . . O
      . . O
  )", at(1, 10), 0.5f);
  const int own = e.dol_pan[3][10], white = e.dol_pan[3][12];
  set_group(e, 1, {own}, 0.5f);
  e.mal_ptr(e.mal_dol[white])->size = 4.0f;
  // sB -> the stake of contact, of the crowded contact and its jump at the knee: zB = 4.
  const struct {
    float sb, sa;
    int contact, low;
  } cases[] = {
      {0.3f, 0.5f, stake(4 * 0.3f * 3.3 * 100), stake((0.65 - 0.3f) * 4 * 1.5 * 100)},
      {0.31f, 0.5f, stake((0.8 - 0.31f) * 4 * 2.5 * 100), stake((0.65 - 0.31f) * 4 * 1.5 * 100)},
      {0.25f, 0.1f, stake(4 * 0.25f * 3.3 * 0.1f * 5 * 100), stake(4 * 0.25f * 2.4 * 0.1f * 5 * 100)},
      {0.68f, 0.5f, stake((0.8 - 0.68f) * 4 * 2.5 * 100), 0},
      {0.71f, 0.5f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sb);
    e.mal_ptr(e.mal_dol[white])->saf = c.sb;
    e.mal_ptr(1)->saf = c.sa;
    EXPECT_EQ(static_cast<int>(third_line_contact_stake(e, own, white)), c.contact);
    EXPECT_EQ(static_cast<int>(third_line_contact_stake_low(e, own, white)), c.low);
  }
  // The walk: at k = 11 the white stone touches (3,11); (2,12) has one strong stone next to it and is empty.
  e.mal_ptr(e.mal_dol[white])->saf = 0.3f;
  e.mal_ptr(1)->saf = 0.5f;
  third_line_shape_values(e, 1, 1.0f);
  EXPECT_EQ(e.final_map1[2][11], static_cast<int>(third_line_contact_stake(e, own, white)));
  int marked = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) marked += e.final_map1[x][y] != 0;
  EXPECT_EQ(marked, 1);
}

// White (10,9) and (11,11) make a knight's move across (10,10) and (11,10); Black (9,10) beside.
TEST(OldPeepCut, KnightsMoveCutByTheOwnNeighboursSafety) {
  GoEngine& e = prepared(R"(
      . O .
      X . .
      . . O
  )", at(9, 9), 0.5f);
  const int a = e.dol_pan[10][9], b = e.dol_pan[11][11], own = e.dol_pan[9][10];
  for (int d : {a, b}) {
    e.dol_status[d] = 3;
    e.dol_ptr(d)->safety = 0.5f;
    e.dol_value[d] = 10.0f;
  }
  const float stake = static_cast<float>((0.5f * 10.0f + 0.5 + 0.5f * 10.0f) * 600);
  EXPECT_EQ(knight_cut_stake(e, a, b), stake);
  const struct {
    float safety, factor;
  } cases[] = {{0.9f, (0.9f + 0.4f) * (0.9f + 0.15f)}, {0.7f, 0.7f + 0.4f}, {0.5f, 1.0f}};
  for (const auto& c : cases) {
    e.dol_ptr(own)->safety = c.safety;
    e.final_map1[10][10] = 0;
    knight_cut_value(e, 10, 10, 1, 1.0f);
    EXPECT_EQ(e.final_map1[10][10], static_cast<int>(stake * c.factor)) << c.safety;
  }
  e.dol_status[a] = 2;
  e.final_map1[10][10] = 0;
  knight_cut_value(e, 10, 10, 1, 1.0f);
  EXPECT_EQ(e.final_map1[10][10], 0) << "an unsettled enemy chain is no stake";
}

// White (10,9) and (10,11) jump across (10,10); Black peeps from (9,10), no own stone beside it.
TEST(OldPeepCut, PeepAtAJumpOfLinkSixTenths) {
  GoEngine& e = prepared(R"(
      . . O
      . . .
      . . O
  )", at(8, 9), 0.3f);
  const int a = e.dol_pan[10][9], b = e.dol_pan[10][11];
  for (int d : {a, b}) e.mal_ptr(e.mal_dol[d])->size = 10.0f;
  set_dol_link_at(e, a, b, 0.6f);
  jump_peep_value(e, 9, 10, 1, 1.0f);
  // No own chain to link with: 0.7 of the weight; the weaker group 0.3 x 10; the link counts 0.6 - 0.5.
  EXPECT_EQ(e.final_map1[9][10], static_cast<int>(static_cast<float>(3.0f * 0.7f * (0.6f - 0.5)) * 100.0));
  set_dol_link_at(e, a, b, 0.59f);
  e.final_map1[9][10] = 0;
  jump_peep_value(e, 9, 10, 1, 1.0f);
  EXPECT_EQ(e.final_map1[9][10], 0) << "a loose jump is no peep";
}

TEST(OldConnectCorner, ConnectionToASafeChainWeighsTheWeakOne) {
  // Black (9,10) safe, Black (11,10) weak, joined by (10,10).
  GoEngine& e = prepared(R"(
      X . X
  )", at(9, 10), 0.5f);
  const int weak = e.dol_pan[11][10];
  e.dol_status[weak] = 2;
  e.mal_ptr(e.mal_dol[weak])->saf = 0.1f;
  e.mal_ptr(e.mal_dol[weak])->size = 20.0f;
  EXPECT_EQ(connect_point_value(e, 10, 10, 1), static_cast<int>((0.17 - 0.1f) * 20.0f * 1.0 * 8));
  e.mal_ptr(e.mal_dol[e.dol_pan[9][10]])->saf = 0.15f;  // nothing safe enough to lend a connection
  EXPECT_EQ(connect_point_value(e, 10, 10, 1), 0);
}

TEST(OldConnectCorner, CornerCutOfAThreeLibertyStone) {
  // White A (9,10) of three liberties and B (10,11) touch (10,10) from the corner (9,11);
  // Black (11,10) stands behind; White (13,13) is linked to B and weaker than A.
  GoEngine& e = prepared(R"(
      . . . . .
      X O . X .
      . . O . .
      . . . . .
      . . . . O
  )", at(8, 9), 0.5f);
  const int a = e.dol_pan[9][10], b = e.dol_pan[10][11], j = e.dol_pan[12][13];
  set_dol_link_at(e, j, b, 0.5f);
  e.dol_ptr(a)->safety = 0.5f;
  e.dol_ptr(j)->safety = 0.4f;
  e.dol_ptr(b)->safety = 0.9f;
  e.dol_value[a] = 10.0f;
  e.dol_value[j] = 20.0f;
  corner_cut_value(e, 10, 10, 1, 1.0f);
  EXPECT_EQ(e.final_map1[10][10], static_cast<int>(std::min((1 - 0.5f) * 10.0f * 100.0f, (1 - 0.4f) * 20.0f * 100.0f)));
  e.final_map1[10][10] = 0;
  corner_cut_value(e, 10, 10, -1, 1.0f);
  EXPECT_EQ(e.final_map1[10][10], 0) << "for White the two stones are no enemy";
}

TEST(OldFirstLinePush, TheWalksStayOnTheBoard) {
  // Black second-line stones beside White's at the ends of the top edge: the point beyond the push
  // falls off the board at (19,1) and (1,1), so nothing is read there.
  GoEngine& e = prepared(R"(
      . . . . . . . .
      X O . . . . O X
      . . . . . . . .
  )", at(12, 1), 0.5f);
  const int black = e.dol_pan[19][2];
  set_group(e, 1, {black}, 0.5f);
  const auto before = copy_engine(e);
  MoveMap m = {};
  first_line_push_scan(e, 1, m, 1.0f);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) EXPECT_EQ(m[x][y], 0);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(OldFirstLinePush, AThreeLibertyEnemyChainOfLowSafetyGivesNothing) {
  GoEngine& e = prepared(R"(
      . . . .
      . O X X
      . . . .
  )", at(3, 1), 0.5f);
  const int black = e.dol_pan[5][2], white = e.dol_pan[4][2];
  set_group(e, 1, {black}, 0.5f);
  ASSERT_EQ(e.dol_face[white], 3);
  e.mal_ptr(1)->size = e.mal_ptr(e.mal_dol[white])->size = 5.0f;
  e.dol_ptr(white)->safety = 0.7f;
  MoveMap m = {};
  first_line_push_scan(e, 1, m, 1.0f);
  EXPECT_EQ(m[5][1], 0);
  // A second white stone gives the chain five liberties: it keeps its weight, survives the push and the block is valued.
  play_stone(e, -1, 3, 2);
  make_strength_maps(e);
  const int chain = e.dol_pan[4][2];
  set_group(e, 2, {chain}, 0.5f);
  e.mal_ptr(2)->size = 5.0f;
  e.dol_status[chain] = 4;
  e.cur_side = 1;
  first_line_push_scan(e, 1, m, 1.0f);
  EXPECT_GT(m[5][1], 0);
}

// Black (10,10) in atari among White (9,10), (10,9), (11,10); White (11,10) is itself in atari.
TEST(OldCaptureThreats, RescueCaptureMergesAsLargerPlusFourTenthsOfTheSmaller) {
  GoEngine& e = prepared(R"(
      . . . . .
      . X O X .
      . O X O X
      . . . . .
  )", at(8, 8), 0.5f);
  const int d = e.dol_pan[10][10], en = e.dol_pan[11][10];
  e.dol_status[d] = 2;
  DolRecord* r = e.dol_ptr(d);
  r->save_count = 1;
  r->save_x[1] = 10, r->save_y[1] = 11;
  e.dol_status[en] = 3;
  e.dol_value[en] = 10.0f;
  rescue_capture_value(e, 10, 11, 1, 1.0f);
  const int v = e.final_map1[10][11];
  ASSERT_GT(v, 0) << "the rescue captures the white stone in atari";
  e.final_map1[10][11] = v / 2;
  rescue_capture_value(e, 10, 11, 1, 1.0f);
  EXPECT_EQ(e.final_map1[10][11], static_cast<int>(v + 0.4 * (v / 2)));
}

}  // namespace
}  // namespace tavik::test
