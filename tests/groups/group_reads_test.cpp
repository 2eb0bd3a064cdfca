#include <gtest/gtest.h>

#include <cstring>

#include "groups/eyes_fixture.h"
#include "groups/group_read_parts.h"
#include "groups/group_reads.h"
#include "groups/life_by_eyes.h"
#include "groups/life_grades.h"
#include "groups/vital_points.h"

namespace tavik::test {
namespace {

// Black corner groups, white to move. Until the chain status pass is built the
// chain statuses are set on the records: every chain settled (status 4),
// except where a case says otherwise.
const char* kTwoPoints = R"(
    . . X O
    X X X O
    O O O O
)";
const char* kStraightThree = R"(
    . . . X O
    X X X X O
    O O O O O
)";
const char* kTwoEyes = R"(
    . X . X O
    X X X X O
    O O O O O
)";

struct Read {
  std::unique_ptr<GoEngine> e;
  int m = 1;
  int enemy[kFoundCap] = {};
  VitalList list{};
};

// The corner group of the diagram with its life code and eye space as the analysis leaves them.
Read corner(const char* diagram, At to, float eye_space) {
  Read r;
  r.e = eye_position(diagram);
  eye_group(*r.e, 1, at(1, 1), to);
  r.e->real_dolnumber = r.e->dolnumber;
  r.e->mal_ptr(1)->life_code = mal_life_by_eyes(*r.e, 1);
  r.e->mal_ptr(1)->eye_space = eye_space;
  r.e->mal_ptr(1)->size = 10.0f;
  zone_dols(*r.e, 1, -1, r.enemy);
  // The opponent's force plane as the force spread writes it.
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) r.e->force_map_neg[x][y] = 0.0f - r.e->force_map[x][y];
  return r;
}

// What the reads keep by design: their result words and the readers' scratch.
void keep_read_results(GoEngine& before, const GoEngine& after) {
  keep_eye_scratch(before, after);
  before.mal_life_read_code = after.mal_life_read_code;
  before.sunsu_reached_3 = after.sunsu_reached_3;
  before.husu_reached_3 = after.husu_reached_3;
  before.point_word1 = after.point_word1;
  before.eye_read_mode = after.eye_read_mode;
}

// Runs a read and checks that the engine is as it was, the read's results aside.
int checked_read(Read& r, bool attack) {
  auto before = copy_engine(*r.e);
  const int v = attack ? read_mal_husu(*r.e, r.m, r.list.xs, r.list.ys, r.list.values, r.list.codes, r.enemy)
                       : read_mal_sunsu(*r.e, r.m, r.list.xs, r.list.ys, r.list.values, r.list.codes, r.enemy);
  keep_read_results(*before, *r.e);
  EXPECT_EQ(engine_diff(*before, *r.e), "") << (attack ? "attack read" : "defence read");
  return v;
}

// The two-point corner with the black chain weak: its saving move (1,1) is a
// candidate, and no stone of black's lives.
Read dead_two_points() {
  Read r = corner(kTwoPoints, at(4, 3), 4.0f);
  const int d = chain_at(*r.e, 1, 2);
  r.e->dol_status[d] = 2;
  DolRecord* rec = r.e->dol_ptr(d);
  rec->save_count = 1;
  rec->save_x[1] = 1;
  rec->save_y[1] = 1;
  return r;
}

TEST(GroupReads, DefenceThatReachesNoCodeTwoAnswersMinus100) {
  Read r = dead_two_points();
  EXPECT_EQ(checked_read(r, false), -100);
  EXPECT_EQ(r.list.xs[0], 0);
}

TEST(GroupReads, StraightThreeLivesOrDiesAtItsMiddlePoint) {
  Read d = corner(kStraightThree, at(5, 3), 10.0f);
  const int s = checked_read(d, false);
  EXPECT_GE(s, 3);
  ASSERT_GE(d.list.xs[0], 1);
  EXPECT_EQ(d.list.xs[1], 2);
  EXPECT_EQ(d.list.ys[1], 1);
  Read a = corner(kStraightThree, at(5, 3), 10.0f);
  const int h = checked_read(a, true);
  EXPECT_LE(h, 3) << "one eye, one higher without the owner's counter";
  ASSERT_GE(a.list.xs[0], 1);
  EXPECT_EQ(a.list.xs[1], 2);
  EXPECT_EQ(a.list.ys[1], 1);
}

TEST(GroupReads, SingleWeakChainListsItsKillingMoves) {
  Read r = corner(kTwoPoints, at(4, 3), 4.0f);
  const int d = chain_at(*r.e, 1, 2);
  r.e->dol_status[d] = 2;
  DolRecord* rec = r.e->dol_ptr(d);
  rec->kill_count = 2;
  rec->kill_x[1] = 1;
  rec->kill_y[1] = 1;
  rec->kill_x[2] = 2;
  rec->kill_y[2] = 1;
  EXPECT_EQ(checked_read(r, true), 1);
  ASSERT_EQ(r.list.xs[0], 2);
  EXPECT_EQ(r.list.values[1], 10.0f);
  EXPECT_EQ(r.list.codes[2], 10.0f);
}

TEST(GroupReads, TrialStoneThatCapturesKeepsTheRecord) {
  // Black captures the white stone in atari on (2,1) with (1,1): the zone there turns to area and back.
  Read r = corner(R"(
      . O X . X O
      X X X X X O
      O O O O O O
  )", at(6, 3), 8.0f);
  const int w = chain_at(*r.e, 2, 1);
  r.e->dol_status[w] = 1;
  DolRecord* rec = r.e->dol_ptr(w);
  rec->kill_count = 1;
  rec->kill_x[1] = 1;
  rec->kill_y[1] = 1;
  checked_read(r, false);
  Read a = corner(R"(
      . O X . X O
      X X X X X O
      O O O O O O
  )", at(6, 3), 8.0f);
  a.e->dol_status[chain_at(*a.e, 2, 1)] = 1;
  checked_read(a, true);
}

TEST(GroupReads, GradesOfCornerGroups) {
  struct Case {
    const char* name;
    const char* diagram;
    At to;
    float eye_space;
    int lo, hi;
  };
  const Case cases[] = {
      {"alive", kTwoEyes, at(5, 3), 20.0f, 8, 9},
      {"who moves first", kStraightThree, at(5, 3), 10.0f, 5, 7},
  };
  Read dead = dead_two_points();
  const int g = eval_mal_sunsu_husu(*dead.e, 1);
  EXPECT_TRUE(g == 1 || g == 3 || g == 4) << "dead: " << g;
  for (const Case& c : cases) {
    Read r = corner(c.diagram, c.to, c.eye_space);
    const int g = eval_mal_sunsu_husu(*r.e, 1);
    EXPECT_GE(g, c.lo) << c.name;
    EXPECT_LE(g, c.hi) << c.name;
    EXPECT_EQ(r.e->mal_ptr(1)->life_grade, g) << c.name;
  }
}

// After a strong first candidate the read leaves out the points from the first
// weak one on.
TEST(GroupReads, WeakCandidatesAfterAStrongOneAreNotTried) {
  struct Case {
    float values[5];
    int n, tried;
  };
  const Case cases[] = {
      {{0, 9, 5, 2, 1}, 4, 2},
      {{0, 9, 5, 3, 1}, 4, 3},
      {{0, 9, 5, 3, 3}, 4, 4},
      {{0, 3.9f, 3, 2, 1}, 4, 4},  // no strong first candidate
      {{0, 9, 2, 0, 0}, 2, 2},
      {{0, 9, 5, 3, 0}, 3, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(tried_candidates(c.values, c.n), c.tried) << c.values[3];
}

// Black's straight three (life code 3) with its chain weak: five saving moves
// far away are worth more than the middle point, which is then not tried. Each
// far stone leaves the life code at 3, and without white's counter standing
// that counts as 2.
TEST(GroupReads, DefenceThatRereadsToThreeWithoutACounterCountsTwo) {
  Read r = corner(kStraightThree, at(5, 3), 10.0f);
  ASSERT_EQ(r.e->mal_ptr(1)->life_code, 3);
  // White's wall has room outside: no bonus for an isolated enemy chain.
  set_group(*r.e, 2, {chain_at(*r.e, 5, 1)}, 0.9f);
  r.e->mal_ptr(2)->ext_value = 0.05f;
  const int d = chain_at(*r.e, 1, 2);
  r.e->dol_status[d] = 3;
  DolRecord* rec = r.e->dol_ptr(d);
  const Points far = {{10, 10}, {10, 13}, {13, 10}, {13, 13}, {16, 16}};
  rec->save_count = static_cast<int>(far.size());
  for (int k = 1; k <= rec->save_count; ++k) {
    rec->save_x[k] = far[k - 1].first;
    rec->save_y[k] = far[k - 1].second;
  }
  r.e->sunsu_reached_3 = 0;
  EXPECT_EQ(checked_read(r, false), 2);
  EXPECT_EQ(r.e->sunsu_reached_3, 1) << "a tried stone re-read to code 3";
  ASSERT_EQ(r.list.xs[0], 5);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(r.list.codes[k], 2.0f) << k;
    EXPECT_NE(r.list.xs[k], 2) << "the middle point is sixth and not tried";
  }
}

// White's (2,1) ataris black's corner stone and black answers by extending to
// (1,2): the attack keeps its re-read code 4. With black's stones joined
// beforehand the same stones stand after white's (2,1), but without the
// counter the code is one higher, and nothing stays below 5.
TEST(GroupReads, AttackAnsweredByTheOwnersExtensionKeepsItsCode) {
  Read a = corner(R"(
      X . . . . X O
      . . . . . X O
      X X X X X X O
      O O O O O O O
  )", at(7, 4), 10.0f);
  EXPECT_EQ(checked_read(a, true), 4);
  ASSERT_EQ(a.list.xs[0], 1);
  EXPECT_EQ(a.list.xs[1], 2);
  EXPECT_EQ(a.list.ys[1], 1);
  EXPECT_EQ(a.list.codes[1], 4.0f);
  Read joined = corner(R"(
      X . . . . X O
      X . . . . X O
      X X X X X X O
      O O O O O O O
  )", at(7, 4), 10.0f);
  EXPECT_EQ(checked_read(joined, true), 100);
  EXPECT_EQ(joined.list.xs[0], 0);
}

}  // namespace
}  // namespace tavik::test
