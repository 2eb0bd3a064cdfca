#include "links/chain_worth.h"

#include <gtest/gtest.h>

#include "board/liberty.h"
#include "groups/space_change.h"
#include "groups/weight_curves.h"
#include "link_fixture.h"
#include "links/chain_worth_pass.h"
#include "support/groups.h"
#include "tactics/race_value.h"

namespace tavik::test {
namespace {

struct FastCase {
  const char* name;
  const char* diagram;  // X's chain on (9,9), the point on (10,9) (origin (8,8))
  float force;          // black's force at the point
  float term;
};

void PrintTo(const FastCase& k, std::ostream* os) { *os << k.name; }

const FastCase kFast[] = {
    {"open_point_no_force", ". . . .\n . X . .\n . . . .", 0.0f, 0.7f},
    {"own_chain_beside", ". . X .\n . X . .\n . . . .", 0.0f, 0.35f},
    {"own_chain_two_steps", ". . . . .\n . X . . X\n . . . . .", 0.0f, 0.45f},
    {"middle_force", ". . . .\n . X . .\n . . . .", 0.5f, (0.5f - 0.2f) * (0.8f - 0.7f) * 1.6666666666666667f + 0.7f},
    {"strong_force", ". . . .\n . X . .\n . . . .", 0.9f, 0.8f},
};

class WorthPointFast : public ::testing::TestWithParam<FastCase> {};

// The cheap area term: its base from the own chains near the point, raised
// towards 0.8 by the own force there.
TEST_P(WorthPointFast, Term) {
  const FastCase& k = GetParam();
  auto e = link_position(k.diagram, at(8, 8));
  e->force_map[10][9] = k.force;
  float acc = 1.0f;
  worth_point_value_fast(*e, 10, 9, &acc, chain_at(*e, 9, 9));
  EXPECT_FLOAT_EQ(acc, 1.0f + k.term);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorthPointFast, ::testing::ValuesIn(kFast), case_name);

// No stones are worth nothing; a two-stone chain is worth its 4 points plus
// a positive area; a lone stone on the first line sheltered by a firm diagonal
// friend counts 1 point for itself instead of 2.
TEST(ChainWorth, StonesAndArea) {
  auto e = link_position(R"(
      . . . . . . .
      . X X . . . .
      . . . . . . .
  )", at(8, 8));
  EXPECT_EQ(dol_worth(*e, e->dolnumber + 1, 0), 0.0f);
  EXPECT_GT(dol_worth(*e, chain_at(*e, 9, 9), 0), 4.0f);

  auto open = link_position(". . X . . . . . . . . X", at(1, 1));
  auto sheltered = link_position(". . X . . . . . . . . X\n . . . X . .", at(1, 1));
  // The shelter takes area as well, so the sheltered stone is worth less by more than 1.
  EXPECT_LT(dol_worth(*sheltered, chain_at(*sheltered, 3, 1), 0), dol_worth(*open, chain_at(*open, 3, 1), 0) - 1.0f);
}

// The lone weak chain factor: 1.0 unless the chain is its group's only one,
// short of liberties and unsafe in a weak group; then with one strong enemy
// group around it is 1 - (0.85 - s) x 3; with no enemy group gathered it is 1.0.
TEST(ChainWorth, LoneChainFactor) {
  auto e = link_position(R"(
      . O .
      O X O
      . . .
  )", at(9, 9));
  const int d = chain_at(*e, 10, 10);
  set_group(*e, 1, {d}, 0.05f);
  e->dol_ptr(d)->safety = 0.7f;
  EXPECT_FLOAT_EQ(dol_worth_factor(*e, d), 1.0f) << "no enemy group: no group counts";
  set_group(*e, 2, {chain_at(*e, 10, 9), chain_at(*e, 9, 10), chain_at(*e, 11, 10)}, 0.9f);
  for (int c : {chain_at(*e, 10, 9), chain_at(*e, 9, 10), chain_at(*e, 11, 10)}) e->dol_ptr(c)->safety = 0.97f;
  EXPECT_FLOAT_EQ(dol_worth_factor(*e, d), 1.0f - (0.85f - 0.7f) * 3.0f);
  e->dol_ptr(chain_at(*e, 10, 9))->safety = 0.9f;
  EXPECT_FLOAT_EQ(dol_worth_factor(*e, d), 1.0f) << "a weak enemy chain beside it";
}

// With no room to threaten and enemy groups of safety 0 around, the group
// factor is 0 and both figures are 0.
TEST(ChainWorth, ZeroGroupFactorZeroesBothFigures) {
  auto e = link_position(R"(
      . O .
      O X O
      . . .
  )", at(9, 9));
  const int d = chain_at(*e, 10, 10);
  set_group(*e, 1, {d}, 0.5f);
  set_group(*e, 2, {chain_at(*e, 10, 9), chain_at(*e, 9, 10), chain_at(*e, 11, 10)}, 0.0f);
  float worth[kDolCap] = {};
  worth[d] = 3.0f;
  e->dol_value[d] = 5.0f;
  e->dol_value2[d] = 5.0f;
  dol_worth_pair_full(*e, d, worth);
  EXPECT_EQ(e->dol_value[d], 0.0f);
  EXPECT_EQ(e->dol_value2[d], 0.0f);
}

// The area value reaches the group safety's space loss: a friendly group
// linked to the chain's group loses what its safety curve says.
TEST(ChainWorth, AreaValueReadsTheGroupSpaceLoss) {
  auto e = link_position(R"(
      . . . . .
      . X . X .
      . . . . .
  )", at(9, 9));
  const int d = chain_at(*e, 10, 10);
  const int f = chain_at(*e, 12, 10);
  set_group(*e, 1, {d}, 0.5f);
  set_group(*e, 2, {f}, 0.3f);
  e->mal_ptr(1)->mal_link[2] = 0.5f;
  e->mal_ptr(2)->eye_space = 10.0f;
  e->mal_ptr(2)->p_saf = 0.3f;
  e->mal_ptr(2)->p = 0.3f;
  e->mal_ptr(2)->ext_value = 0.3f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e->eye_value_black[x][y] = 1.0f;
  e->cur_side = -1;
  float values[kMalCap] = {};
  values[2] = 10.0f;
  collect_dol_face_areas(*e, d);
  const float area = 0.75f * static_cast<float>(e->point_list.count);
  const float t = static_cast<float>(mal_safety_after_space_loss(*e, 2, area));
  float u = static_cast<float>(weight_curve_44(*e, 0.3f) - weight_curve_44(*e, t));
  if (u > 0.2f) u = 0.2f;
  ASSERT_GT(u, 0.0f) << "the fixture must lose safety";
  EXPECT_FLOAT_EQ(dol_area_value(*e, d, values, 3.0f), u * 5.0f * 10.0f);
}

// A group of safety 0.2 is alive enough for the life factor whatever its eyes.
TEST(WorthPass, LifeFactorOfAFifthSafeGroup) {
  auto e = link_position(". X", at(9, 9));
  set_group(*e, 1, {chain_at(*e, 10, 9)}, 0.2f);
  int list[3] = {1, 1, 0};
  EXPECT_FLOAT_EQ(group_life_factor(*e, list), 1.0f);
}

// In the fast pass a lone stone that a firm friend shelters along the edge
// is worth 1.0 in both figures; the full pass floors both figures at 0.1.
TEST(WorthPass, ShelteredLoneStoneAndFloor) {
  auto e = link_position(R"(
      . . . . X . X X
      . . . . O X X .
      . . . . . . . .
  )", at(1, 1));
  const int d = chain_at(*e, 5, 1);
  ASSERT_EQ(e->dol_face[d], 2);
  e->dol_status[d] = 2;
  EXPECT_EQ(single_stone_shelter(*e, d), 1);
  update_dol_values_fast(*e);
  EXPECT_FLOAT_EQ(e->dol_value[d], 1.0f);
  EXPECT_FLOAT_EQ(e->dol_value2[d], 1.0f);

  for (int c = 1; c <= e->dolnumber; ++c)
    if (e->dol_stones[c] > 0) set_group(*e, c, {c}, 0.0f);
  update_dol_values_full(*e);
  for (int c = 1; c <= e->dolnumber; ++c) {
    if (e->dol_stones[c] == 0) continue;
    EXPECT_GE(e->dol_value[c], 0.1f) << "chain " << c;
    EXPECT_GE(e->dol_value2[c], 0.1f) << "chain " << c;
  }
}

// The race value applies only to urgent chains of one or two liberties; a
// chain without enemy neighbours, or whose last liberty is on the first line, is worth 0.
TEST(RaceValue, WhereTheRaceApplies) {
  auto e = link_position(R"(
      . . . . . .
      . . O . . .
      . . X . . .
      . . . . . .
  )", at(8, 8));
  const int d = chain_at(*e, 10, 10);
  e->dol_status[d] = 4;
  EXPECT_FLOAT_EQ(chain_capture_race_value(*e, d), 4.1f) << "a safe chain";
  e->dol_status[d] = 2;
  EXPECT_FLOAT_EQ(chain_capture_race_value(*e, d), 4.1f) << "three liberties";

  auto alone = link_position(". X .\n X X X", at(9, 1));
  const int a = chain_at(*alone, 10, 1);
  alone->dol_status[a] = 2;
  alone->dol_face[a] = 1;
  EXPECT_FLOAT_EQ(chain_capture_race_value(*alone, a), 0.0f) << "no enemy neighbour";

  auto edge = link_position(R"(
      . X O . . .
      . O O . . .
      . . . . . .
  )", at(9, 1));
  const int b = chain_at(*edge, 10, 1);
  edge->dol_status[b] = 2;
  set_group(*edge, 1, {chain_at(*edge, 11, 1)}, 0.9f);
  edge->mal_ptr(1)->p_size = 10.0f;
  edge->dol_ptr(chain_at(*edge, 11, 1))->safety = 0.9f;
  EXPECT_FLOAT_EQ(chain_capture_race_value(*edge, b), 0.0f) << "the last liberty on the first line";
}

struct DansuCase {
  const char* name;
  float strength;  // trial strength on the atari point
  int status;      // of the enemy chain of two liberties
  float discount;
};

void PrintTo(const DansuCase& k, std::ostream* os) { *os << k.name; }

const DansuCase kDansu[] = {
    {"strong_point", 0.95f, 4, 0.45f},
    {"middling_point", 0.8f, 4, (0.8f - 0.75f) * 3.0f},
    {"weak_point", 0.75f, 4, 0.0f},
    {"settled_by_status", 0.95f, 1, 1.0f},
};

class AtariDiscount : public ::testing::TestWithParam<DansuCase> {};

// X's atari at (10,9) on O's stone of two liberties: the discount follows the
// trial strength of the point unless the chain's status settles the atari.
TEST_P(AtariDiscount, ByTrialStrength) {
  const DansuCase& k = GetParam();
  auto e = link_position(R"(
      . . . . .
      . . . . .
      . X O . .
      . . X . .
  )", at(8, 8));
  e->cur_side = 1;
  const int o = chain_at(*e, 10, 10);
  ASSERT_EQ(e->dol_face[o], 2);
  e->dol_status[o] = k.status;
  e->trial_strength[10][9] = k.strength;
  auto before = copy_engine(*e);
  EXPECT_FLOAT_EQ(not_simple_dansu(*e, 10, 9), k.discount);
  EXPECT_EQ(board_text(*e), board_text(*before));
}

INSTANTIATE_TEST_SUITE_P(Cases, AtariDiscount, ::testing::ValuesIn(kDansu), case_name);

// An atari after which the chain's last liberty lies beside the stone is no discount at all.
TEST(AtariDiscountRun, ExtendingBesideTheStoneGivesZero) {
  auto e = link_position(R"(
      . . . . .
      . . X . .
      . X O . .
      . X O . .
      . . X . .
  )", at(8, 6));
  e->cur_side = 1;
  const int o = chain_at(*e, 10, 8);
  ASSERT_EQ(e->dol_face[o], 2);
  e->dol_status[o] = 4;
  e->trial_strength[11][9] = 0.95f;
  EXPECT_FLOAT_EQ(not_simple_dansu(*e, 11, 9), 0.0f);
}

}  // namespace
}  // namespace tavik::test
