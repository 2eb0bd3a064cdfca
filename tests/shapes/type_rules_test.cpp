// The contact, diagonal contact, split and diagonal connection type rules:
// one table of small boards in which each branch of each rule fires, the
// dispatcher reaching them, the cap of a contact pair and the fight reader's
// early exits and freshness damping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "groups/weight_curves.h"
#include "shapes/type_contact.h"
#include "shapes/type_fixture.h"
#include "support/consistency.h"

namespace tavik {
namespace {

using test::at;
using test::chain_at;
using test::map_text;
using test::Points;

// The points of a map that hold a value.
Points written(const MoveMap m) {
  Points p;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (m[x][y] != 0) p.push_back({x, y});
  return p;
}

// A change to the settled position before the rule runs.
using Tweak = void (*)(GoEngine& e);
void join_white(GoEngine& e) { test::join_colour(e, -1); }
void join_black(GoEngine& e) { test::join_colour(e, 1); }
void link_all(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber; ++d)
    for (int k = 1; k <= e.dolnumber; ++k) set_dol_link_at(e, d, k, 0.9f);
}
void link_all_urgent_at_centre(GoEngine& e) {
  link_all(e);
  e.final_map1[10][10] = 300;
}

// Black (X) to move; the window centre c is (10,10), the third cell of the
// third row of each diagram.
struct Row {
  const char* what;
  const char* diagram;
  test::TypeRule rule;
  Tweak tweak;
  Points cells;    // the points the rule writes
  bool scratch;    // written into the scratch map rather than the type map
  int mark;        // point_mark at c afterwards
};

const Row kRows[] = {
    {"press on a lone enemy stone, read with the follow-up capture", R"(
      . . . . .
      . . . . .
      . . . . .
      . . O X .
      . . . . .
    )", type_rule_enemy_contact, nullptr, {{10, 10}}, false, 0},
    {"press beside the enemy's third stone: the answer at 65 leaves the stone captured", R"(
      . . . . .
      . . . O .
      . . . . .
      . X O X .
      . . . . .
    )", type_rule_enemy_contact, nullptr, {{10, 10}}, false, 8},
    {"press beside the enemy's third stone: neither exchange works, the half value of the open fight", R"(
      . . . . . .
      . . . O . .
      . . . . . .
      . . O X . .
      . . . . . .
      . . O . . .
    )", type_rule_enemy_contact, nullptr, {{10, 10}}, false, 0},
    {"press with 45 taken, read out by the capture after the answer at 65", R"(
      . . . . .
      . . O . .
      . . . . O
      . X O X .
      . . . . .
    )", type_rule_enemy_contact, nullptr, {{10, 10}}, false, 8},
    {"the enemy's press on our stone, stopped at 65", R"(
      . . . . .
      . . . . .
      . . . . X
      . O X O .
      . . . . .
    )", type_rule_enemy_contact, nullptr, {{11, 10}}, false, 8},
    {"guard of our stone against the press, at c", R"(
      . . . . .
      . . . . .
      . . . . .
      . . X O .
      . . . . .
    )", type_rule_own_contact, nullptr, {{10, 10}}, false, 0},
    {"guard beside our third stone at 65 (and at c seen the other way)", R"(
      . . . . .
      . . . X .
      . . . . .
      . O X O .
      . . . . .
    )", type_rule_own_contact, nullptr, {{10, 10}, {11, 10}}, false, 0},
    {"diagonal contact", R"(
      . . . . .
      . . . . .
      . . . X .
      . . O . .
      . . . . .
    )", type_rule_diagonal_contact, nullptr, {{10, 10}}, false, 0},
    {"we cut between three enemy chains of one group, the near chain beyond 54", R"(
      . . X . .
      . O . O .
      X . . . .
      . O . . .
      . . . . .
    )", type_rule_split_enemy, join_white, {{10, 10}}, false, 10},
    {"we cut with the near chain across 65", R"(
      . . . . .
      . O . . .
      . . . O .
      . O X . .
      . . . . .
    )", type_rule_split_enemy, join_white, {{10, 10}}, false, 10},
    {"we cut through the enemy's pair beside our stone on 54", R"(
      . . X . .
      . O X O .
      . O . O .
      . . O . .
      . . . . .
    )", type_rule_split_enemy, join_white, {{10, 10}}, false, 10},
    {"the same cut whose stone the enemy captures gets nothing", R"(
      . . . . .
      . O X O .
      . O . O .
      . . O . .
      . . . . .
    )", type_rule_split_enemy, join_white, {}, false, 0},
    {"the enemy's cut of our three chains, stopped at 66", R"(
      . . O . .
      . X . X .
      O . . . .
      . X . . .
      . . . . .
    )", type_rule_split_enemy, join_black, {{11, 11}}, false, 0},
    {"the enemy's cut across 65, stopped at c", R"(
      . . . . .
      . X . . .
      . . . X .
      . X O . .
      . . . . .
    )", type_rule_split_enemy, join_black, {{10, 10}}, false, 0},
    {"the enemy's cut through our pair: with more than 3 liberties on his stone, written at 45 and 65", R"(
      . . O . .
      . X O X .
      . X . X .
      . . X . .
      . . . . .
    )", type_rule_split_enemy, join_black, {{9, 10}, {11, 10}}, false, 0},
    {"our diagonal pair threatened by the cut: c and the points around 46 and 67", R"(
      . . . . . .
      . . O . . .
      . X . . X .
      . . X . X .
      . O . . . .
    )", type_rule_diagonal_connect, link_all,
     {{10, 10}, {10, 12}, {10, 13}, {11, 12}, {11, 13}, {12, 12}, {12, 13}}, true, 0},
    {"the same with an urgent point at c: only c, raised by the urgent value", R"(
      . . . . . .
      . . O . . .
      . X . . X .
      . . X . X .
      . O . . . .
    )", type_rule_diagonal_connect, link_all_urgent_at_centre, {{10, 10}}, true, 0},
    {"our cut of the enemy's diagonal pair", R"(
      . . . . . .
      . . X . . .
      . O . . O .
      . . O . O .
      . X . . . .
    )", type_rule_diagonal_connect, link_all, {{10, 10}}, true, 11},
};

TEST(TypeRules, EveryBranchFiresOnItsBoard) {
  for (const Row& r : kRows) {
    GoEngine& e = test::type_position(r.diagram, at(8, 8), 1);
    if (r.tweak) r.tweak(e);
    IntMap pan_before;
    std::memcpy(pan_before, e.pan, sizeof pan_before);
    MoveMap map = {}, scratch = {};
    test::run_type_rule(e, r.rule, 1, 10, 10, map, scratch);
    const MoveMap& got = r.scratch ? scratch : map;
    EXPECT_EQ(written(got), r.cells) << r.what << "\n" << map_text(got);
    EXPECT_EQ(written(r.scratch ? map : scratch), Points{}) << r.what << ": the other map stays empty";
    EXPECT_EQ(e.point_mark[10][10], r.mark) << r.what;
    EXPECT_EQ(std::memcmp(pan_before, e.pan, sizeof pan_before), 0) << r.what << ": every trial stone is taken back";
    EXPECT_EQ(test::check_consistency(e), "") << r.what;
  }
}

// The think's type map reaches every rule: the contact rules at any level,
// the split and the diagonal connection (through the scratch map) from level 2.
TEST(TypeRules, TheDispatcherReachesTheRules) {
  GoEngine& e = test::type_position(kRows[0].diagram, at(8, 8), 1);
  MoveMap map = {};
  e.level = 1;
  make_type_map(e, 1, map);
  EXPECT_GT(map[10][10], 0) << map_text(map);
  EXPECT_GT(e.mal_ptr(e.mal_dol[chain_at(e, 10, 11)])->map_pass_value, 0) << "the fight is recorded in both groups";
  EXPECT_GT(e.mal_ptr(e.mal_dol[chain_at(e, 11, 11)])->map_pass_value, 0);
  // The guard and the diagonal contact: no other rule matches these boards,
  // so the fight value recorded in the groups is theirs.
  for (const int row : {5, 7}) {
    GoEngine& g = test::type_position(kRows[row].diagram, at(8, 8), 1);
    g.level = 1;
    MoveMap m = {};
    make_type_map(g, 1, m);
    EXPECT_GT(m[10][10], 0) << kRows[row].what << "\n" << map_text(m);
    EXPECT_GT(g.mal_ptr(g.mal_dol[chain_at(g, 10, 11)])->map_pass_value, 0) << kRows[row].what;
  }
  for (const int level : {1, 2}) {
    GoEngine& f = test::type_position(kRows[17].diagram, at(8, 8), 1);
    link_all(f);
    f.level = level;
    MoveMap cut = {};
    make_type_map(f, 1, cut);
    EXPECT_EQ(f.point_mark[10][10] == 11, level == 2) << "level " << level;
    if (level == 2) EXPECT_GE(cut[10][10], 89) << "the scratch map is merged\n" << map_text(cut);
  }
  GoEngine& g = test::type_position(kRows[8].diagram, at(8, 8), 1);
  join_white(g);
  g.level = 2;
  MoveMap split = {};
  make_type_map(g, 1, split);
  EXPECT_EQ(g.point_mark[10][10], 10) << map_text(split);
}

// The cap of a contact pair: at exactly 300 the straight contacts proceed,
// the diagonal contact needs more. The cap is 100 a times the size weight of
// the second group when the territory at c and the first group weigh nothing.
TEST(TypeRules, ACapOfExactly300IsEnoughForTheStraightContactsOnly) {
  struct Case {
    int row;            // the board
    test::TypeRule rule;
    int fx, fy;         // the stone of the first group; the second is (10,11)
    float a;
    bool at_300;        // whether the rule writes at a cap of exactly 300
  };
  const Case cases[] = {{0, type_rule_enemy_contact, 11, 11, 1.0f, true},
                        {5, type_rule_own_contact, 11, 11, 0.9f, true},
                        {7, type_rule_diagonal_contact, 11, 10, 1.0f, false}};
  for (const Case& c : cases) {
    for (const float extra : {0.0f, -0.01f, 0.5f}) {
      GoEngine& e = test::type_position(kRows[c.row].diagram, at(8, 8), 1);
      e.jip_sum[10][10] = 0;
      StrengthPlanes sp;
      build_strength_planes(e, 1, kStrengthW1, sp);
      ShapeWindow w;
      fill_shape_window(e, sp, 10, 10, 1, kInitType, w);
      const int g1 = e.mal_dol[chain_at(e, c.fx, c.fy)], d2 = chain_at(e, 10, 11), g2 = e.mal_dol[d2];
      e.mal_ptr(g1)->size_weight = 0;
      const auto cap_of = [&] { return contact_cap(e, w, g1, g2, weight_curve_38, c.a, d2); };
      // The size weight whose cap is exactly 300 in floats.
      float sw = 3.0f / c.a;
      for (int i = 0; i < 8; ++i) {
        e.mal_ptr(g2)->size_weight = sw;
        const float cap = cap_of();
        if (cap == 300) break;
        sw = std::nextafter(sw, cap < 300 ? 10.0f : 0.0f);
      }
      ASSERT_EQ(cap_of(), 300.0f) << "row " << c.row;
      e.mal_ptr(g2)->size_weight = sw + extra;
      MoveMap map = {}, scratch = {};
      test::run_type_rule(e, c.rule, 1, 10, 10, map, scratch);
      const bool fires = extra > 0 || (extra == 0 && c.at_300);
      EXPECT_EQ(!written(map).empty(), fires) << kRows[c.row].what << ", cap " << cap_of() << "\n" << map_text(map);
    }
  }
}

// The diagonal contact's pair bonus (an enemy stone on 58, two strong enemy
// stones around 57 and our strength at 67) raises the ratio by 1.5 before and
// again after the cut-point checks: 2.25 in all, for the side to move only.
// Without trial values the ratio 1.5 x 1.15 x 0.85 of the enemy stone with two
// liberties beside our chain of five keeps the fight in the band where its
// worth is proportional to the ratio, bonus or not.
TEST(TypeRules, ThePairBonusRaisesTheDiagonalContactRatioTwiceForTheSideToMove) {
  GoEngine& e = test::type_position(R"(
    . . . X X O
    . X O . . .
    . . X X . .
    . . O . . .
  )", at(8, 10), 1, 0.5f, 0.0f);
  ShapeWindow w;
  ASSERT_TRUE(test::window_with(e, 1, 10, 10, 10, 11, 11, 11, w));
  ASSERT_EQ(w.pan[58], -1);
  ASSERT_EQ(w.enemy8[57], 2);
  ASSERT_GE(w.own_class[67], 1);
  const float on = diagonal_fight_value(e, 1, 0, w, nullptr, nullptr);
  e.cur_side = -1;
  const float opponent = diagonal_fight_value(e, 1, 0, w, nullptr, nullptr);
  e.cur_side = 1;
  w.own_class[67] = 0;
  const float weak67 = diagonal_fight_value(e, 1, 0, w, nullptr, nullptr);
  ASSERT_GT(opponent, 0.0f);
  EXPECT_NEAR(on, 2.25f * opponent, 1e-4f * on) << "the bonus counts twice for the side to move";
  EXPECT_FLOAT_EQ(weak67, opponent) << "no bonus without our strength at 67";
}

// The straight contact's reader takes the same pair bonus once: x 1.5. With
// neither trial values nor territory, and before move 5, its worth is
// proportional to the ratio.
TEST(TypeRules, ThePairBonusRaisesTheContactRatioOnce) {
  GoEngine& e = test::type_position(R"(
    . . . . .
    . . O X .
    . . . X .
    . . O . .
  )", at(8, 10), 1, 0.5f, 0.0f, 0.0f);
  ShapeWindow w;
  ASSERT_TRUE(test::window_with(e, 1, 10, 10, 10, 11, 11, 11, w));
  ASSERT_EQ(w.pan[58], -1);
  ASSERT_EQ(w.enemy8[57], 2);
  ASSERT_GE(w.own_class[67], 1);
  ASSERT_LT(e.move_number, 5);
  int decided = 0;
  const float on = contact_fight_value(e, 1, 0, w, nullptr, nullptr, &decided);
  w.own_class[67] = 0;
  const float off = contact_fight_value(e, 1, 0, w, nullptr, nullptr, &decided);
  ASSERT_GT(off, 0.0f);
  EXPECT_NEAR(on, 1.5f * off, 1e-4f * on);
}

// The press on a lone enemy stone gains the capture that follows when our
// stones beside 65 make it safe to close in: nothing when only one stands there.
TEST(TypeRules, ThePressGainsTheFollowUpCaptureBesideOurSafeStones) {
  struct Case {
    const char* diagram;
    bool gains;
  };
  const Case cases[] = {{R"(
      . . . . .
      . . . . .
      . . . . X
      . . O X .
    )", true},
                        {R"(
      . . . . .
      . . . . .
      . . . . .
      . . O X .
    )", false}};
  for (const Case& c : cases) {
    GoEngine& e = test::type_position(c.diagram, at(8, 8), 1);
    IntMap pan_before;
    std::memcpy(pan_before, e.pan, sizeof pan_before);
    ShapeWindow w;
    ASSERT_TRUE(test::window_with(e, 1, 10, 10, 10, 11, 11, 11, w));
    const int en = chain_at(e, 10, 11), o = chain_at(e, 11, 11);
    const float extra = contact_extra_value(e, 1, en, o, w, 1000);
    EXPECT_EQ(extra > 0, c.gains) << c.diagram << extra;
    if (c.gains) EXPECT_FLOAT_EQ(contact_extra_value(e, 1, en, o, w, 1.5f), 1.5f) << "at most the limit";
    EXPECT_EQ(std::memcmp(pan_before, e.pan, sizeof pan_before), 0) << "every trial stone is taken back";
  }
}

// The fight reader on the press of the first board: a chain of either side in
// atari ends it at once; from move 5 on, a value above 20 keeps 0.6 of its
// excess far from the last two moves (30 becomes 26), 0.85 beside the last
// move, and a press on the stone just played counts 1.15 times.
TEST(TypeRules, TheFightReaderStopsAtAnAtariAndDampsOldFights) {
  struct Atari {
    const char* what;
    const char* diagram;
  };
  const Atari ataris[] = {{"the enemy stone in atari", R"(
      . . . . .
      . . . . .
      . . . . .
      . X O X .
      . . X . .
    )"},
                          {"our stone in atari", R"(
      . . . . .
      . . . . .
      . . . . .
      . . O X O
      . . . O .
    )"}};
  for (const Atari& a : ataris) {
    GoEngine& e = test::type_position(a.diagram, at(8, 8), 1);
    ShapeWindow w;
    ASSERT_TRUE(test::window_with(e, 1, 10, 10, 10, 11, 11, 11, w));
    int decided = 7;
    EXPECT_EQ(contact_fight_value(e, 1, 0, w, nullptr, nullptr, &decided), 0.0f) << a.what;
    EXPECT_EQ(decided, 0) << a.what;
  }
  GoEngine& e = test::type_position(kRows[0].diagram, at(8, 8), 1);
  for (const int d : {chain_at(e, 10, 11), chain_at(e, 11, 11)}) {
    e.mal_ptr(e.mal_dol[d])->size_weight = 40;
    e.mal_ptr(e.mal_dol[d])->size = 40;
  }
  ShapeWindow w;
  ASSERT_TRUE(test::window_with(e, 1, 10, 10, 10, 11, 11, 11, w));
  const auto value_after = [&](int number, int xa, int ya, int xb, int yb) {
    e.move_number = number;
    e.move_x[number] = xa;
    e.move_y[number] = ya;
    e.move_x[number - 2] = xb;
    e.move_y[number - 2] = yb;
    int decided = 0;
    return contact_fight_value(e, 1, 0, w, nullptr, nullptr, &decided);
  };
  const float early = value_after(4, 1, 1, 19, 19);
  ASSERT_GT(early, 20.0f) << "the press must be worth more than 20 for the damping to show";
  EXPECT_FLOAT_EQ(value_after(10, 1, 1, 19, 19), 20 + 0.6f * (early - 20));
  EXPECT_FLOAT_EQ(value_after(10, 12, 11, 19, 19), 20 + 0.85f * (early - 20)) << "beside our stone";
  EXPECT_FLOAT_EQ(value_after(10, 1, 1, 12, 11), 20 + 0.75f * (early - 20)) << "beside the move before";
  EXPECT_FLOAT_EQ(value_after(10, 10, 11, 1, 1), 1.15f * early) << "the press on the stone just played";
}

}  // namespace
}  // namespace tavik
