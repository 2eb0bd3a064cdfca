#include "groups/life_map.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// An empty point beside a nearly dead own group with room inside is worth
// its capture-threat value, compressed, up to 100 x the group's size.
TEST(LifeMap, NearlyDeadOwnGroupRoom) {
  struct Case {
    float eye_space;
    int threat, want;
  } cases[] = {{9, 5000, 2000}, {9, 2500, 1499}, {9, 900, 900}, {8, 5000, 0}};
  for (const Case& c : cases) {
    auto e = new_position(". X .", at(9, 9));
    e->cur_side = 1;
    set_group(*e, 1, {chain_at(*e, 10, 9)}, 0.05f);
    e->mal_ptr(1)->eye_space = c.eye_space;
    e->mal_ptr(1)->size = 50.0f;
    e->final_map2[9][9] = c.threat;
    MoveMap map = {};
    make_mal_life_map(*e, map);
    EXPECT_EQ(map[9][9], c.want) << c.eye_space << " " << c.threat;
  }
}

// A white group in danger, black to move, with two killing moves in the centre.
std::unique_ptr<GoEngine> white_in_danger(float v1, float v2) {
  auto e = new_position("O O", at(9, 9));
  e->cur_side = 1;
  set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.2f);
  MalRecord* r = e->mal_ptr(1);
  r->attack_flag = 2;
  r->life_grade = 6;
  r->attack_size = 1.0f;
  r->sunsu_move_x[0] = 2;
  r->sunsu_move_x[1] = 9, r->sunsu_move_y[1] = 11, r->sunsu_move_value[1] = v1;
  r->sunsu_move_x[2] = 12, r->sunsu_move_y[2] = 12, r->sunsu_move_value[2] = v2;
  return e;
}

// Killing moves: 0.93 + 0.14 x their share of the best, 0.65 each when all are small.
TEST(LifeMap, KillValuesByShareOfTheBest) {
  struct Case {
    float v1, v2;
    int want1, want2;
  } cases[] = {{0.6f, 0.3f, 107, 100}, {0.08f, 0.05f, 65, 65}};
  for (const Case& c : cases) {
    auto e = white_in_danger(c.v1, c.v2);
    MoveMap map = {};
    mal_state_values(*e, 1, map);
    EXPECT_EQ(map[9][11], c.want1) << c.v1;
    EXPECT_EQ(map[12][12], c.want2) << c.v2;
    EXPECT_EQ(e->point_mark[9][11], 1);
  }
}

// Grades outside 5..7 add nothing.
TEST(LifeMap, OtherGradesAddNothing) {
  for (int grade : {4, 8}) {
    auto e = white_in_danger(0.6f, 0.3f);
    e->mal_ptr(1)->life_grade = grade;
    MoveMap map = {};
    mal_state_values(*e, 1, map);
    EXPECT_EQ(map[9][11], 0) << grade;
    EXPECT_EQ(map[12][12], 0) << grade;
  }
}

// An own group at grade 7 gets 1.1 at a saving move that an enemy chain
// presses diagonally, whatever the move's value.
TEST(LifeMap, SaveValueAtGradeSeven) {
  for (float v : {0.3f, 0.9f}) {
    auto e = new_position(R"(
        X X . .
        . . . .
        . . . O
    )", at(9, 9));
    e->cur_side = 1;
    set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.2f);
    e->dol_status[chain_at(*e, 12, 11)] = 2;
    MalRecord* r = e->mal_ptr(1);
    r->attack_flag = 2;
    r->life_grade = 7;
    r->attack_size = 1.0f;
    r->husu_move_x[0] = 1;
    r->husu_move_x[1] = 11, r->husu_move_y[1] = 10, r->husu_move_value[1] = v;
    ASSERT_EQ(enemy_contact_grade(*e, 1, 11, 10), 2);
    MoveMap map = {};
    mal_state_values(*e, 1, map);
    // The grade-7 factor is the float 0.7, just below 0.7: 76.99... truncates to 76.
    EXPECT_EQ(map[11][10], static_cast<int>(1.1 * 0.7f * 100)) << v;
  }
}

// The contact grade: in contact, diagonally through an empty point, a jump away; weak chains do not count.
TEST(LifeMap, EnemyContactGrade) {
  auto e = new_position(R"(
      X . . . .
      . . O . .
      . . . . .
  )", at(9, 9));
  set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.3f);
  const int white = chain_at(*e, 11, 10);
  e->dol_status[white] = 4;
  EXPECT_EQ(enemy_contact_grade(*e, 1, 11, 9), 3);
  EXPECT_EQ(enemy_contact_grade(*e, 1, 10, 9), 2);
  EXPECT_EQ(enemy_contact_grade(*e, 1, 13, 10), 1);
  EXPECT_EQ(enemy_contact_grade(*e, 1, 9, 11), 0);
  e->dol_status[white] = 1;
  EXPECT_EQ(enemy_contact_grade(*e, 1, 11, 9), 0);
}

}  // namespace
}  // namespace tavik::test
