#include "groups/urgent_mals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "groups/mal_build.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Gives group m one stone's worth of record: colour, safety and attack flag.
void inject_group(GoEngine& e, int m, int colour, float saf, int flag) {
  e.mal_stones[m] = 1;
  e.mal_dol_count[m] = 2;
  e.color_of_mal[m] = colour;
  e.mal_ptr(m)->saf = saf;
  e.mal_ptr(m)->attack_flag = flag;
  if (e.malnumber < m) e.malnumber = m;
}

// A weak neighbour in a decision case.
struct Member {
  int flag;
  float strength;
  float delta = 0.0f;
  float saf = 0.3f;
  float ext = 0.0f;
};

struct DecisionCase {
  const char* name;
  bool own;  // m has the colour to move
  int flag;
  float strength, delta;
  int level;
  float sum;
  std::vector<Member> members;
  const char* want;  // m, then each member: attack flag, u when urgent, r when its race is read
  float attack_point_value = 0.0f;
};

// The attack flag, urgency and read mark of the groups, in id order.
std::string outcome(const GoEngine& e, int groups) {
  std::string s;
  for (int g = 1; g <= groups; ++g) {
    const MalRecord* r = e.mal_ptr(g);
    if (g > 1) s += ' ';
    s += std::to_string(r->attack_flag);
    if (r->urgent_flag) s += 'u';
    if (r->read_mark) s += 'r';
  }
  return s;
}

// Every decision of a fight, from the flags, strengths, safety drops and
// backing of the group and its weak neighbours as the marking found them.
// Figures are floats compared with the double constants: a float written as a
// breakpoint may lie just below it (0.08f, 0.04f) or just above it (0.1f, 0.15f).
TEST(UrgentMals, FightDecisions) {
  const DecisionCase cases[] = {
      // An enemy group without a flag, backed by a friend.
      {"enemy, backed, drop below 0.08", false, 0, 10, 0.079f, 1, 0, {{2, 12}}, "0 2"},
      {"enemy, backed, flagged member no stronger", false, 0, 10, 0.08f, 1, 0, {{1, 10}}, "0 1"},
      {"enemy, backed, flagged member less safe", false, 0, 10, 0.081f, 1, 0, {{1, 11, 0, 0.2f}}, "0u 1"},
      {"enemy, firmly backed, stronger member", false, 0, 10, 0.081f, 2, 0, {{2, 11, 0, 0.4f}}, "0u 0"},
      {"enemy, firmly backed, drop 0.08f lies below 0.08", false, 0, 10, 0.08f, 2, 0, {{2, 11, 0, 0.4f}}, "0 2"},
      {"enemy, backed, weak members below it", false, 0, 10, 0, 1, 0, {{0, 3}, {0, 4}}, "0u 0 0"},
      {"enemy, backed, weak members, one flagged", false, 0, 10, 0, 1, 0, {{1, 3}, {0, 4}}, "0 1 0"},
      {"enemy, backed, members outweigh it", false, 0, 8, 0.121f, 1, 0, {{2, 6}, {2, 10}}, "0 0u 2"},
      {"enemy, backed, members outweigh it, small drop", false, 0, 8, 0.119f, 1, 0, {{2, 6}, {2, 10}}, "0 2 2"},
      {"enemy, firmly backed, stronger members", false, 0, 5, 0.13f, 2, 0, {{2, 6}, {1, 7}}, "0u 0 0"},
      {"enemy, backed, stronger members, drop 0.12", false, 0, 5, 0.12f, 1, 0, {{2, 6}, {1, 7}}, "0 2 1"},
      // An enemy group without a flag or backing.
      {"enemy alone, weak members losing safety", false, 0, 10, 0, 0, 0, {{0, 3, 0.021f}, {0, 4}}, "0 0u 0u"},
      {"enemy alone, weak members, drop 0.02", false, 0, 10, 0, 0, 0, {{0, 3, 0.02f}, {0, 4}}, "0 0 0"},
      {"enemy alone, members outweigh it", false, 0, 8, 0, 0, 0, {{2, 6, 0.05f}, {2, 10}}, "0 0u 2"},
      // An own group without a flag.
      {"own alone, members outweigh it", true, 0, 8, 0, 0, 0, {{2, 5}, {2, 12}}, "0 0u 0"},
      {"own alone, no member weaker", true, 0, 4, 0, 0, 0, {{2, 5}, {2, 12}}, "0 2 2"},
      {"own backed, members outweigh it", true, 0, 8, 0.039f, 1, 0, {{2, 5}, {1, 12}}, "0 0 1"},
      {"own backed, members outweigh it, drop 0.04f lies below 0.04", true, 0, 8, 0.04f, 1, 0, {{2, 5}, {1, 12}}, "0 0 1"},
      {"own backed, members outweigh it, drop above 0.04", true, 0, 8, 0.041f, 1, 0, {{2, 5}, {1, 12}}, "0 2 1"},
      {"own backed, stronger members", true, 0, 4, 0.049f, 1, 0, {{2, 5}, {2, 6}}, "0 0 0"},
      {"own backed, stronger target", true, 0, 9, 0.1f, 1, 0, {{2, 10, 0.03f}}, "0u 0"},
      {"own backed, stronger watched member", true, 0, 9, 0.099f, 1, 0, {{1, 10, 0.03f}}, "0u 1"},
      {"own backed, stronger watched member, drop 0.1f lies above 0.1", true, 0, 9, 0.1f, 1, 0, {{1, 10, 0.03f}}, "0u 0"},
      {"own backed, weaker target losing safety", true, 0, 12, 0, 1, 0, {{2, 10, 0.11f}}, "0 0u"},
      {"own backed, weaker watched member, drop 0.149", true, 0, 12, 0, 1, 0, {{1, 10, 0.149f}}, "0 1"},
      {"own backed, weaker watched member, drop 0.15f lies above 0.15", true, 0, 12, 0, 1, 0, {{1, 10, 0.15f}}, "0 0u"},
      {"own backed, weaker quiet member close by", true, 0, 11.9f, 0, 1, 0, {{0, 10, 0.03f}}, "0u 0"},
      {"own backed, weaker quiet member far below", true, 0, 12, 0, 1, 0, {{0, 10, 0.03f}}, "0 0"},
      {"own backed, weaker member losing safety", true, 0, 12, 0, 1, 0, {{0, 10, 0.031f}}, "0 0u"},
      // A flagged group whose links would raise it.
      {"rising enemy, quiet member within reach", false, 2, 5, 0.05f, 0, 5, {{0, 7, 0.03f}}, "0u 0"},
      {"rising own, member just out of reach", true, 2, 5, 0.05f, 0, 5, {{2, 6.5f, 0.04f}}, "2 0"},
      {"rising own, target within reach losing", true, 1, 5, 0.05f, 0, 5, {{2, 5, 0.04f}}, "0 0u"},
      {"rising enemy, no members, no backers", false, 1, 5, 0.05f, 0, 5, {}, "1"},
      {"rising enemy, backed, strong attack point", false, 1, 5, 0.05f, 1, 5, {{2, 20}}, "1u 0", 4.1f},
      {"rising enemy, backed, weak attack point", false, 1, 5, 0.05f, 1, 5, {{2, 20}}, "0 0", 4.0f},
      {"rising own, firmly backed, no members", true, 2, 5, 0.05f, 2, 5, {}, "0u"},
      {"rising enemy, backers, quiet member", false, 2, 5, 0.05f, 1, 25, {{0, 10, 0.03f}}, "0u 0"},
      {"rising watched enemy, quiet flagged member", false, 1, 5, 0.05f, 1, 25, {{2, 10}}, "1 2"},
      {"rising target enemy, quiet flagged member", false, 2, 5, 0.05f, 1, 25, {{2, 10}}, "0 2"},
      {"rising enemy, backers, member losing safety", false, 2, 5, 0.05f, 1, 25, {{2, 10, 0.04f}}, "0u 2u"},
      {"rising enemy, backers, watched member losing", false, 2, 5, 0.05f, 1, 25, {{1, 10, 0.04f}}, "2 1"},
      {"rising own, backers, member losing safety", true, 2, 5, 0.05f, 1, 25, {{0, 10, 0.04f}}, "0 0u"},
      {"rising own, backers, flagged member losing", true, 2, 5, 0.05f, 1, 25, {{2, 10, 0.04f}}, "2u 2"},
      {"rising enemy, backers far above the member", false, 2, 5, 0.05f, 1, 25, {{0, 22}}, "2u 0"},
      // A flagged enemy group whose links would not raise it.
      {"steady enemy, flagged member no stronger", false, 1, 10, 0.049f, 0, 0, {{1, 10, 0.03f}}, "0 1"},
      {"steady enemy, much weaker quiet member", false, 1, 10, 0, 0, 0, {{0, 6.9f}}, "0 0"},
      {"steady watched enemy, weaker quiet member", false, 1, 10, 0, 0, 0, {{0, 8.4f}}, "1 0"},
      {"steady target enemy, weaker quiet member", false, 2, 10, 0, 0, 0, {{0, 9.4f}}, "0 0r"},
      {"steady enemy, close quiet member", false, 1, 10, 0, 0, 0, {{0, 9}}, "1 0r"},
      {"steady enemy, member losing safety", false, 1, 10, 0, 0, 0, {{2, 10, 0.031f}}, "0 0u"},
      {"steady watched enemy, flag gone at the second", false, 1, 10, 0, 0, 0, {{0, 6.9f}, {0, 8.4f}}, "0 0 0r"},
      // A flagged own group whose links would not raise it.
      {"steady own, dead quiet member", true, 1, 10, 0, 0, 0, {{0, 8, 0.029f, 0.079f, 0.009f}}, "1 0"},
      {"steady own, quiet member with room", true, 1, 10, 0, 0, 0, {{0, 8, 0.029f, 0.079f, 0.011f}}, "1 0r"},
      {"steady own, flagged quiet member", true, 2, 10, 0, 0, 0, {{1, 9, 0, 0.2f}}, "0 1"},
      {"steady own, target losing safety", true, 1, 10, 0, 0, 0, {{2, 8.5f, 0.031f, 0.2f}}, "0 0u"},
      {"steady own, member as safe as it", true, 1, 10, 0, 0, 0, {{2, 8.5f, 0.031f, 0.3f}}, "1 2"},
  };
  for (const DecisionCase& c : cases) {
    auto e = new_engine();
    e->cur_side = 1;
    const int colour = c.own ? 1 : -1;
    inject_group(*e, 1, colour, 0.3f, c.flag);
    auto f = std::make_unique<UrgentFigures>();
    f->flag[1] = c.flag, f->strength[1] = c.strength, f->delta[1] = c.delta;
    MalRecord* r = e->mal_ptr(1);
    r->sunsu_move_x[0] = 1, r->sunsu_move_x[1] = 10, r->sunsu_move_y[1] = 10;
    e->trial_move_value[10][10] = c.attack_point_value;
    int w[3] = {0, 0, 0};
    int n = 0;
    for (const Member& mb : c.members) {
      const int g = ++n + 1;
      inject_group(*e, g, -colour, mb.saf, mb.flag);
      e->mal_ptr(g)->ext_value = mb.ext;
      f->flag[g] = mb.flag, f->strength[g] = mb.strength, f->delta[g] = mb.delta;
      w[n] = g;
    }
    decide_urgent_mal(*e, *f, 1, w, n, {c.level, c.sum});
    EXPECT_EQ(outcome(*e, n + 1), c.want) << c.name;
  }
}

// Safe groups lose their flags before any fight is judged, and safety above
// 0.38 adds to a group's strength.
TEST(UrgentMals, StartingFigures) {
  struct Row {
    float saf;
    int flag, want_flag;
    float bonus;
  };
  const Row rows[] = {
      {0.53f, 1, 1, 6.0f}, {0.531f, 1, 0, 6.0f}, {0.5f, 2, 2, 6.0f},
      {0.51f, 2, 0, 6.0f}, {0.45f, 1, 1, 3.5f}, {0.38f, 2, 2, 0.0f},
  };
  for (const Row& row : rows) {
    auto e = new_position("X . . O", at(9, 9));
    set_group(*e, 1, {chain_at(*e, 9, 9)}, row.saf);
    set_group(*e, 2, {chain_at(*e, 12, 9)}, 0.2f);
    e->mal_stones[2] = 0;  // absorbed into another group
    MalRecord* r = e->mal_ptr(1);
    r->attack_flag = row.flag;
    r->trial_delta = 0.07f;
    r->eye_space = 5;
    const float base = mal_strength(*e, 1);
    auto f = std::make_unique<UrgentFigures>();
    start_urgent_figures(*e, *f);
    EXPECT_EQ(r->attack_flag, row.want_flag) << row.saf;
    EXPECT_EQ(f->flag[1], row.want_flag) << row.saf;
    EXPECT_NEAR(f->strength[1], base + row.bonus, 1e-4) << row.saf;
    EXPECT_FLOAT_EQ(f->delta[1], 0.07f);
    EXPECT_EQ(f->strength[2], 0.0f);
  }
}

// The fight takes in every enemy group next to the group, and those two
// points away only while they are below 0.4.
TEST(UrgentMals, NeighboursBeyondTheGapMustBeWeak) {
  for (float far_saf : {0.39f, 0.4f}) {
    auto e = new_position(R"(
        . O . . .
        . X . . O
        . . . . .
    )", at(5, 5));
    set_group(*e, 1, {chain_at(*e, 6, 6)}, 0.3f);
    set_group(*e, 2, {chain_at(*e, 6, 5)}, 0.9f);
    set_group(*e, 3, {chain_at(*e, 9, 6)}, far_saf);
    int n[kFoundCap];
    const int count = urgent_neighbours(*e, 1, n);
    std::vector<int> got(n + 1, n + 1 + count);
    EXPECT_EQ(got, far_saf < 0.4f ? std::vector<int>({2, 3}) : std::vector<int>({2})) << far_saf;
  }
}

// A one-chain group joins a fight only with a chain that cannot be taken (but
// would give eyes), and neighbours with room or flags.
TEST(UrgentMals, OneChainGate) {
  struct Row {
    const char* name;
    int status, kills;
    float room;
    int neighbour_flag;
    bool open;
  };
  const Row rows[] = {
      {"alive, neighbours with room", 4, 0, 10, 0, true},
      {"alive, neighbours short of room", 4, 0, 9.9f, 0, false},
      {"alive, flagged neighbour", 4, 0, 0, 1, true},
      {"settled without killing moves", 3, 0, 10, 0, true},
      {"settled with a killing move", 3, 1, 10, 0, false},
      {"weak", 2, 0, 10, 0, false},
  };
  for (const Row& row : rows) {
    // A chain of six stones would give four eye points if taken.
    auto e = new_position("X X X X X X O", at(5, 5));
    const int d = chain_at(*e, 5, 5);
    set_group(*e, 1, {d}, 0.3f);
    set_group(*e, 2, {chain_at(*e, 11, 5)}, 0.3f);
    e->cur_side = -1;
    e->dol_status[d] = row.status;
    e->dol_ptr(d)->kill_count = row.kills;
    e->dol_ptr(d)->kill_x[1] = 4, e->dol_ptr(d)->kill_y[1] = 5;
    e->mal_ptr(2)->eye_space = row.room;
    auto f = std::make_unique<UrgentFigures>();
    f->flag[2] = row.neighbour_flag;
    const int n[] = {0, 2};
    EXPECT_EQ(urgent_fight_open(*e, *f, 1, n, 1), row.open) << row.name;
  }
}

// An own group stays out of the fight while it chases a much weaker, closed
// in neighbour.
TEST(UrgentMals, ChaseExit) {
  struct Row {
    const char* name;
    float sm, sn;
    bool open;
    void (*tweak)(GoEngine&, UrgentFigures&) = nullptr;
  };
  const Row rows[] = {
      {"2.5 above a neighbour of 5", 7.6f, 5, false},
      {"exactly 2.5 above", 7.5f, 5, true},
      {"3.5 above a neighbour of 7", 10.6f, 7, false},
      {"5 above a neighbour of 9", 14.1f, 9, false},
      {"exactly 5 above", 14, 9, true},
      {"neighbour above 9", 30, 9.5f, true},
      {"neighbour at 0.07", 30, 5, true, [](GoEngine& e, UrgentFigures&) { e.mal_ptr(2)->saf = 0.07f; }},
      {"small neighbour", 30, 5, true, [](GoEngine& e, UrgentFigures&) { e.mal_stones[2] = 3; }},
      {"small neighbour of wide area", 30, 5, false,
       [](GoEngine& e, UrgentFigures&) { e.mal_stones[2] = 3, e.mal_ptr(2)->p_size = 15; }},
      {"neighbour with room", 30, 5, true, [](GoEngine& e, UrgentFigures&) { e.mal_ptr(2)->ext_value = 0.011f; }},
      {"neighbour that links up", 30, 5, true, [](GoEngine&, UrgentFigures& f) { f.delta[2] = 0.011f; }},
      {"0.01f lies below 0.01", 30, 5, false, [](GoEngine&, UrgentFigures& f) { f.delta[2] = 0.01f; }},
      {"flagged group", 30, 5, true, [](GoEngine&, UrgentFigures& f) { f.flag[1] = 1; }},
      {"group at 0.38", 30, 5, true, [](GoEngine& e, UrgentFigures&) { e.mal_ptr(1)->saf = 0.38f; }},
      {"enemy group", 30, 5, true, [](GoEngine& e, UrgentFigures&) { e.cur_side = -1; }},
  };
  for (const Row& row : rows) {
    auto e = new_engine();
    e->cur_side = 1;
    inject_group(*e, 1, 1, 0.4f, 0);
    inject_group(*e, 2, -1, 0.05f, 0);
    e->mal_stones[2] = 4;
    auto f = std::make_unique<UrgentFigures>();
    f->strength[1] = row.sm, f->strength[2] = row.sn;
    if (row.tweak) row.tweak(*e, *f);
    const int n[] = {0, 2};
    EXPECT_EQ(urgent_fight_open(*e, *f, 1, n, 1), row.open) << row.name;
  }
}

// The weak members of a fight: neighbours below 0.53 and 30, and of one chain
// only when that chain matters to the fight.
TEST(UrgentMals, WeakMembers) {
  struct Row {
    const char* name;
    bool own;
    int chains, status, cache, flag_m;
    float saf, strength, value, es_m;
    int face_sum;
    float p_saf;
    bool in;
  };
  const Row rows[] = {
      {"two chains", false, 2, 0, 0, 0, 0.52f, 29.9f, 0, 0, 0, 0, true},
      {"two chains at 0.531", false, 2, 0, 0, 0, 0.531f, 10, 0, 0, 0, 0, false},
      {"two chains of strength 30", false, 2, 0, 0, 0, 0.3f, 30, 0, 0, 0, 0, false},
      {"enemy: live chain of worth", false, 1, 4, 0, 0, 0.05f, 10, 10, 0, 5, 0, true},
      {"enemy: weak chain of worth", false, 1, 2, 0, 0, 0.05f, 10, 10, 0, 5, 0, false},
      {"enemy: fewer liberties, quiet", false, 1, 4, 0, 0, 0.05f, 10, 10, 0, 4, 0.019f, false},
      {"enemy: fewer liberties, some own safety", false, 1, 4, 0, 0, 0.05f, 10, 10, 0, 4, 0.021f, true},
      {"enemy: eye gain 1, group unflagged", false, 1, 4, 1, 0, 0.05f, 10, 9.9f, 10, 5, 0, false},
      {"enemy: eye gain 1, group flagged", false, 1, 4, 1, 1, 0.05f, 10, 9.9f, 0, 5, 0, true},
      {"enemy: eye gain 2, group with eye space 5", false, 1, 4, 2, 0, 0.05f, 10, 9.9f, 5, 5, 0, true},
      {"enemy: eye gain 2, group with eye space 4.9", false, 1, 4, 2, 0, 0.05f, 10, 9.9f, 4.9f, 5, 0, false},
      {"own: weak chain of worth", true, 1, 1, 0, 0, 0.05f, 10, 10, 0, 0, 0, true},
      {"own: live chain, group with eye space 5", true, 1, 4, 0, 0, 0.05f, 10, 9.9f, 5, 0, 0, true},
      {"own: live chain, group with eye space 4.9", true, 1, 4, 0, 0, 0.05f, 10, 9.9f, 4.9f, 0, 0, false},
      {"own: live chain, group flagged", true, 1, 4, 0, 1, 0.05f, 10, 9.9f, 0, 0, 0, true},
  };
  for (const Row& row : rows) {
    // The neighbour's chain of six stones would give four eye points if taken.
    auto e = new_position("O O O O O O . X", at(5, 5));
    const int d = chain_at(*e, 5, 5);
    set_group(*e, 1, {chain_at(*e, 12, 5)}, 0.3f);
    set_group(*e, 2, {d}, row.saf);
    e->cur_side = row.own ? 1 : -1;
    e->mal_dol_count[2] = row.chains;
    e->dol_status[d] = row.status;
    e->dol_ptr(d)->status_cache = row.cache;
    e->dol_value[d] = row.value;
    e->mal_ptr(1)->eye_space = row.es_m;
    e->mal_ptr(1)->face_sum = 6;
    e->mal_ptr(2)->face_sum = row.face_sum;
    e->mal_ptr(2)->p_saf = row.p_saf;
    auto f = std::make_unique<UrgentFigures>();
    f->flag[1] = row.flag_m;
    f->strength[2] = row.strength;
    const int n[] = {0, 2};
    int w[kFoundCap];
    EXPECT_EQ(weak_fight_members(*e, *f, 1, n, 1, w), row.in ? 1 : 0) << row.name;
  }
}

// A friend of the group.
struct Friend {
  float link, strength;
  int life_code;
  bool solid;
  float p_saf = 0, es = 0, stake = 0, ext = 0;
  int face_sum = 0;
};

struct SupportCase {
  const char* name;
  bool own;
  int flag;
  float delta;
  int life_code;
  std::vector<Friend> friends;
  int want_level;
  float want_sum;
};

// How linked friends back a group: the level by links, solidity and life
// codes, and the strength sum of every friend linked above 0.35.
TEST(UrgentMals, Support) {
  const SupportCase cases[] = {
      {"enemy: a friend above 0.35", false, 0, 0, 1, {{0.36f, 4, 1, false}}, 1, 12},
      {"enemy: a friend at 0.35", false, 0, 0, 1, {{0.35f, 4, 1, false}}, 0, 10},
      {"enemy: a friend of strength 3.9", false, 0, 0, 1, {{0.36f, 3.9f, 1, false}}, 0, 10},
      {"enemy: a solid close friend", false, 0, 0, 2, {{0.46f, 5, 2, true}}, 2, 13},
      {"enemy: a solid close friend, group of code 3", false, 0, 0, 3, {{0.46f, 5, 1, true, 0.149f}}, 1, 13},
      {"enemy: the same friend above 0.15", false, 0, 0, 3, {{0.46f, 5, 1, true, 0.16f}}, 2, 13},
      {"enemy: a second, looser friend keeps 2", false, 0, 0, 2, {{0.46f, 5, 2, true}, {0.4f, 6, 0, false}}, 2, 17},
      {"own: the last friend decides", true, 0, 0, 2, {{0.46f, 5, 2, true}, {0.4f, 6, 0, false}}, 1, 17},
      {"own: codes 3, friend with 5 liberties", true, 0, 0, 2, {{0.46f, 5, 1, true, 0, 0, 0, 0, 5}}, 2, 13},
      {"own: codes 3, friend with 4 liberties", true, 0, 0, 2, {{0.46f, 5, 1, true, 0, 0, 0, 0, 4}}, 1, 13},
      {"flagged enemy: no level below 0.05", false, 1, 0.049f, 2, {{0.46f, 5, 2, true}}, 0, 13},
      {"flagged enemy: a solid friend", false, 1, 0.05f, 2, {{0.36f, 5, 2, true}}, 1, 13},
      {"flagged own: a solid close friend", true, 2, 0.05f, 2, {{0.46f, 5, 2, true}}, 1, 13},
      {"flagged own: codes above 4", true, 2, 0.05f, 2, {{0.46f, 5, 3, true}}, 2, 13},
      {"flagged own: a friend of eye space 9.1", true, 2, 0.05f, 2, {{0.46f, 5, 2, true, 0, 9.1f}}, 2, 13},
      {"flagged own: a wide friend", true, 2, 0.05f, 2, {{0.46f, 5, 2, true, 0, 5.1f, 15.1f}}, 2, 13},
      {"flagged own: a friend with room", true, 2, 0.05f, 2, {{0.46f, 5, 2, true, 0, 0, 0, 0.041f}}, 2, 13},
      {"flagged own: a friend at 0.45", true, 2, 0.05f, 2, {{0.45f, 5, 3, true}}, 0, 13},
      {"flagged own: the last friend decides", true, 2, 0.05f, 2, {{0.46f, 5, 3, true}, {0.46f, 5, 2, true}}, 1, 16},
  };
  for (const SupportCase& c : cases) {
    auto e = new_engine();
    e->cur_side = 1;
    const int colour = c.own ? 1 : -1;
    inject_group(*e, 1, colour, 0.3f, c.flag);
    e->mal_ptr(1)->life_code = c.life_code;
    auto f = std::make_unique<UrgentFigures>();
    f->flag[1] = c.flag, f->strength[1] = 10, f->delta[1] = c.delta;
    int g = 1;
    for (const Friend& fr : c.friends) {
      ++g;
      inject_group(*e, g, colour, 0.6f, 0);
      MalRecord* r = e->mal_ptr(g);
      r->mal_link[1] = fr.link;
      r->life_code = fr.life_code;
      r->p_saf = fr.p_saf, r->eye_space = fr.es, r->stake_size = fr.stake, r->ext_value = fr.ext;
      r->face_sum = fr.face_sum;
      if (!fr.solid) {
        e->mal_dol_count[g] = 1;
        r->mal_dols[1] = 1;  // chain 1 has status 0
      }
      f->strength[g] = fr.strength;
    }
    const UrgentSupport sup = urgent_support(*e, *f, 1);
    EXPECT_EQ(sup.level, c.want_level) << c.name;
    EXPECT_FLOAT_EQ(sup.sum, c.want_sum) << c.name;
  }
}

// A weak black group, a weak white group beside it and a black friend linked
// to the first: black to move.
struct Fight {
  std::unique_ptr<GoEngine> e;
};

Fight black_white_fight() {
  Fight fight{new_position(R"(
      X . X . O . O
      . . . . . . .
      . . . . . . .
      X . X . . . .
  )", at(6, 6))};
  GoEngine& e = *fight.e;
  set_group(e, 1, {chain_at(e, 6, 6), chain_at(e, 8, 6)}, 0.3f);
  set_group(e, 2, {chain_at(e, 10, 6), chain_at(e, 12, 6)}, 0.3f);
  set_group(e, 3, {chain_at(e, 6, 9), chain_at(e, 8, 9)}, 0.9f);
  e.cur_side = 1;
  e.mal_ptr(3)->mal_link[1] = 0.4f;
  e.mal_ptr(3)->ext_value = 0.3f;
  e.mal_ptr(2)->eye_space = 10;  // stronger than black
  e.mal_ptr(2)->attack_flag = 2;
  e.mal_ptr(2)->trial_delta = 0.05f;
  return fight;
}

// The whole marking: the backed black group is urgent against the stronger
// white target and takes its flag; white, judged by the flag it had when the
// marking began, is urgent too. A group with room is left out, and a group
// whose vital move also saves a weak chain is judged no further.
TEST(UrgentMals, MarksTheFight) {
  {
    Fight fight = black_white_fight();
    mark_urgent_mals(*fight.e);
    EXPECT_EQ(outcome(*fight.e, 3), "0u 0u 0");
  }
  {
    Fight fight = black_white_fight();
    fight.e->mal_ptr(1)->ext_value = 0.06f;
    mark_urgent_mals(*fight.e);
    EXPECT_EQ(outcome(*fight.e, 3), "0 0u 0");
  }
  {
    Fight fight = black_white_fight();
    GoEngine& e = *fight.e;
    const int black = chain_at(e, 8, 6);
    e.dol_status[black] = 2;
    e.dol_ptr(black)->save_count = 1;
    e.dol_ptr(black)->save_x[1] = 9, e.dol_ptr(black)->save_y[1] = 6;
    MalRecord* white = e.mal_ptr(2);
    white->sunsu_move_x[0] = 1, white->sunsu_move_x[1] = 9, white->sunsu_move_y[1] = 6;
    mark_urgent_mals(e);
    EXPECT_EQ(white->sunsu_shared, 1);
    EXPECT_EQ(outcome(e, 3), "0u 0 0");
  }
}

}  // namespace
}  // namespace tavik::test
