#include "groups/gung.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

struct GungCase {
  const char* name;
  int stones;       // black stones in a row
  int side;         // colour to move
  int level;
  float ext, es, p, size;
  int life_code, eye_class, cells;
  int first_line_ext;  // 1: one extension point on the first line, 2: one in the centre
  float want_gung;
  int want_flag;
};

// The worth and attack flag of a black group, one case per rule.
TEST(Gung, WorthAndFlagCases) {
  const GungCase cases[] = {
      {"cells below the class", 3, 1, 3, 0.08f, 6, 0, 10, 3, 4, 9, 0, 6 + 7, 0},
      {"cells capped at 10", 3, 1, 3, 0.08f, 6, 0, 10, 3, 4, 15, 0, 6 + 10, 0},
      // 0.07f lies just above 0.07: the eye class decides, not the life code.
      {"ext exactly 0.07f", 3, 1, 3, 0.07f, 6, 0, 10, 3, 6, 0, 0, 6 + 13, 0},
      {"ext just above 0.06", 5, 1, 4, 0.0601f, 20, 0.5f, 50, 6, 6, 0, 2, 32, 0},
      {"two stones not to move", 2, -1, 3, 0.05f, 5, 0, 10, 3, 0, 0, 0, 4.8f, 0},
      {"threshold 36.5 met exactly", 5, 1, 4, 0.005f, 10.5f, 0.2f, 35, 4, 6, 0, 0, 70, 0},
      {"just below the threshold", 5, 1, 4, 0.005f, 10.4f, 0.2f, 35, 4, 6, 0, 1, 16.4f, 2},
      {"only first-line extensions", 5, 1, 4, 0.01f, 10, 0, 10, 3, 0, 0, 1, 13, 2},
      {"an open centre extension", 5, 1, 4, 0.01f, 10, 0, 10, 3, 0, 0, 2, 13, 1},
      {"low level, no room, one eye", 5, 1, 2, 0.005f, 20, 0, 10, 2, 0, 0, 2, 9, 1},
  };
  for (const GungCase& c : cases) {
    std::string row;
    for (int i = 0; i < c.stones; ++i) row += "X ";
    auto e = new_position(row, at(8, 10));
    set_group(*e, 1, {chain_at(*e, 8, 10)}, 0.3f);
    e->cur_side = c.side;
    e->level = c.level;
    e->eye_cell_count = c.cells;
    MalRecord* r = e->mal_ptr(1);
    r->ext_value = c.ext, r->eye_space = c.es, r->p = c.p, r->size = c.size;
    r->life_code = c.life_code, r->eye_class = c.eye_class;
    if (c.first_line_ext != 0) {
      r->ext_point_x[0] = 1;
      r->ext_point_x[1] = 10;
      r->ext_point_y[1] = c.first_line_ext == 1 ? 19 : 13;
      r->ext_point_value[1] = 0.06f;
    }
    EXPECT_EQ(eval_mal_gung(*e, 1), c.want_flag) << c.name;
    EXPECT_NEAR(r->gung, c.want_gung, 1e-4) << c.name;
  }
}

// The worth is pulled toward 17 by the stability, which counts at least half below 17.
TEST(Gung, PullTowardSeventeen) {
  EXPECT_NEAR(gung_toward_17(5.0f, 0.2), 11.0f, 1e-5);
  EXPECT_NEAR(gung_toward_17(30.0f, 0.2), 19.6f, 1e-5);
  EXPECT_NEAR(gung_toward_17(5.0f, 0.8), 7.4f, 1e-5);
}

// A linked friend with room to extend clears the flag when link weight x its ext value exceeds 0.07.
TEST(Gung, FriendClearsAttackFlag) {
  for (float ext : {0.25f, 0.2f}) {
    auto e = new_position("X . X . O", at(9, 9));
    set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.2f);
    set_group(*e, 2, {chain_at(*e, 11, 9)}, 0.5f);
    set_group(*e, 3, {chain_at(*e, 13, 9)}, 0.5f);
    e->mal_ptr(2)->mal_link[1] = 0.5f;
    e->mal_ptr(2)->ext_value = ext;
    e->mal_ptr(3)->mal_link[1] = 0.9f;  // the enemy's link does not count
    e->mal_ptr(3)->ext_value = 1.0f;
    e->mal_ptr(1)->attack_flag = 2;
    clear_attack_flag_by_neighbours(*e, 1);
    EXPECT_EQ(e->mal_ptr(1)->attack_flag, ext == 0.25f ? 0 : 2) << ext;  // 0.075 and 0.06
  }
}

// A vital move that also saves a weak own chain, or kills a weak enemy chain
// of a group above 0.1, marks the group's list as shared.
TEST(Gung, SharedVitalMoves) {
  auto e = new_position("X . O . X", at(9, 9));
  set_group(*e, 1, {chain_at(*e, 9, 9)}, 0.2f);
  set_group(*e, 2, {chain_at(*e, 11, 9)}, 0.05f);
  MalRecord* r = e->mal_ptr(1);
  r->attack_flag = 2;
  r->husu_move_x[0] = 1, r->husu_move_x[1] = 10, r->husu_move_y[1] = 9;
  r->sunsu_move_x[0] = 1, r->sunsu_move_x[1] = 12, r->sunsu_move_y[1] = 9;
  const int white = chain_at(*e, 11, 9);
  e->dol_status[white] = 2;
  DolRecord* w = e->dol_ptr(white);
  w->kill_count = 1, w->kill_x[1] = 10, w->kill_y[1] = 9;
  w->save_count = 1, w->save_x[1] = 12, w->save_y[1] = 9;
  mark_mal_attack_moves(*e);
  EXPECT_EQ(r->husu_shared, 0);  // the white group is at 0.05
  EXPECT_EQ(r->sunsu_shared, 1);  // saving a weak enemy chain needs no safety
  e->mal_ptr(2)->saf = 0.2f;
  mark_mal_attack_moves(*e);
  EXPECT_EQ(r->husu_shared, 1);
}

}  // namespace
}  // namespace tavik::test
