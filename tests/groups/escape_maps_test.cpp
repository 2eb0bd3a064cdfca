#include "groups/escape_maps.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// A black two-stone group on the edge beside a white corner stone with two liberties.
std::unique_ptr<GoEngine> corner_neighbour(float white_p_saf) {
  auto e = new_position("O . X X", at(1, 1));
  set_group(*e, 1, {chain_at(*e, 3, 1)}, 0.5f);
  set_group(*e, 2, {chain_at(*e, 1, 1)}, 0.2f);
  e->mal_ptr(1)->face_sum = 4;
  e->mal_ptr(2)->p_saf = white_p_saf;
  e->mal_ptr(2)->p_size = 20.0f;
  return e;
}

// The room left by the enemy groups: 1 - 0.033 S up to S = 18, then 0.4.
TEST(EscapeMaps, EscapeRoom) {
  auto alone = new_position(". X X .", at(9, 9));
  set_group(*alone, 1, {chain_at(*alone, 10, 9)}, 0.3f);
  EXPECT_FLOAT_EQ(mal_escape_room(*alone, 1), 1.0f);
  // The white stone: 2 liberties give b = 0.1, p_saf 0 adds nothing, weight 20: S = 18.
  EXPECT_NEAR(mal_escape_room(*corner_neighbour(0.0f), 1), 0.406f, 1e-6);
  // A slightly weaker neighbour takes S just past 18.
  EXPECT_FLOAT_EQ(mal_escape_room(*corner_neighbour(-0.001f), 1), 0.4f);
  // A neighbour that wins the race leaves 0.35 (or 0 when its map value is large).
  auto race = corner_neighbour(0.0f);
  race->mal_ptr(1)->face_sum = 8;
  race->mal_ptr(2)->trial_delta = 0.05f;
  race->mal_ptr(2)->size = 30.0f;
  EXPECT_FLOAT_EQ(mal_escape_room(*race, 1), 0.35f);
  race->mal_ptr(2)->map_pass_prev = 3000.0f;
  EXPECT_FLOAT_EQ(mal_escape_room(*race, 1), 0.0f);
}

// A white group of two chains with one extension point at (10,12), black to move.
std::unique_ptr<GoEngine> enemy_group(float saf) {
  auto e = new_position(R"(
      . O . O .
  )", at(8, 10));
  set_group(*e, 1, {chain_at(*e, 9, 10), chain_at(*e, 11, 10)}, saf);
  MalRecord* r = e->mal_ptr(1);
  r->stake_size = 30.0f;
  r->ext_value = 0.5f;
  r->ext_point_x[0] = 1;
  r->ext_point_x[1] = 10;
  r->ext_point_y[1] = 12;
  r->ext_point_value[1] = 0.2f;
  e->cur_side = 1;
  return e;
}

// The stake of a weak enemy group grows past 2000 by its weakness; strong or
// unsettled single-chain groups add nothing.
TEST(EscapeMaps, EnemyStake) {
  auto e = enemy_group(0.4f);
  MoveMap map = {};
  mal_esc2_moves(*e, 1, map, 10.0f);
  // Z = 3000 becomes 2000 + 1000 x 0.6 x 3.333 = 3999; the full factor 1.0
  // is taken x 0.75 and by the pressure of no linked group (0.99999).
  EXPECT_EQ(map[10][12], static_cast<int>(3999 * (0.75f * 0.99999f)));

  MoveMap none = {};
  mal_esc2_moves(*enemy_group(0.7f), 1, none, 10.0f);
  auto single = enemy_group(0.4f);
  set_group(*single, 1, {chain_at(*single, 9, 10)}, 0.4f);
  single->dol_status[chain_at(*single, 9, 10)] = 2;
  mal_esc2_moves(*single, 1, none, 10.0f);
  auto own = enemy_group(0.4f);
  own->cur_side = -1;
  mal_esc2_moves(*own, 1, none, 10.0f);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) EXPECT_EQ(none[x][y], 0) << x << "," << y;
}

// Own weak groups get escape values; strong ones, cornered ones and the
// opponent's get none, and a large map value on the zone zeroes the points.
TEST(EscapeMaps, OwnGroupGates) {
  struct Case {
    const char* name;
    int side;
    float saf, map_pass_prev;
    bool adds;
  } cases[] = {
      {"weak own group", -1, 0.3f, 0.0f, true},
      {"opponent's group", 1, 0.3f, 0.0f, false},
      {"safe own group", -1, 0.75f, 0.0f, false},
      {"zone map value above 2500", -1, 0.3f, 2600.0f, false},
  };
  for (const Case& c : cases) {
    auto e = enemy_group(c.saf);
    e->cur_side = c.side;
    MalRecord* r = e->mal_ptr(1);
    r->ext_value = 0.1f;
    r->gung = 20.0f;
    r->map_pass_prev = c.map_pass_prev;
    MoveMap map = {};
    mal_escape_moves(*e, 1, map, 1.2f);
    EXPECT_EQ(map[10][12] > 0, c.adds) << c.name << ": " << map[10][12];
  }
}

// A group with no room to extend and a first point of no value divides by
// nothing: the guarded ratio leaves a plain 0 where the cells are summed.
TEST(EscapeMaps, ZeroExtensionIsGuarded) {
  for (bool own : {true, false}) {
    auto e = enemy_group(0.3f);
    e->cur_side = own ? -1 : 1;
    MalRecord* r = e->mal_ptr(1);
    r->ext_value = 0.0f;
    r->ext_point_value[1] = 0.0f;
    MoveMap map = {};
    if (own) mal_escape_moves(*e, 1, map, 1.2f);
    else mal_esc2_moves(*e, 1, map, 1.0f);
    EXPECT_EQ(map[10][12], 0) << own;
    // An anti list whose later entry is worth 0.
    r->anti_value = 0.2f;
    r->ext_value = 0.2f;
    r->anti_point_x[0] = 2;
    r->anti_point_x[1] = 10, r->anti_point_y[1] = 8, r->anti_point_value[1] = 0.3f;
    r->anti_point_x[2] = 12, r->anti_point_y[2] = 10, r->anti_point_value[2] = 0.0f;
    if (!own) {
      mal_esc2_moves(*e, 1, map, 1.0f);
      EXPECT_GE(map[12][10], 0);
      EXPECT_LT(map[12][10], 4000);
    }
  }
}

// The enemy count of a chain: none, or the chains in contact plus 1.
TEST(EscapeMaps, DolEnemyCount) {
  auto e = new_position(R"(
      . . . . .
      . O X . .
      . . . . O
  )", at(9, 9));
  EXPECT_EQ(dol_enemy_count(*e, chain_at(*e, 11, 10)), 2);
  auto lone = new_position("X . . . O", at(9, 9));
  EXPECT_EQ(dol_enemy_count(*lone, chain_at(*lone, 9, 9)), 0);
}

}  // namespace
}  // namespace tavik::test
