// The final selection's examined candidates and value settling, and the
// candidate check's pass decision and margin corrections.
#include <gtest/gtest.h>

#include <memory>

#include "choice/check.h"
#include "choice/final_select.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// A candidate list of the given values on distinct empty points, 1-based.
struct List {
  int val[20] = {};
  int x[20] = {};
  int y[20] = {};
  List(std::initializer_list<int> values) {
    int k = 0;
    for (const int v : values) {
      ++k;
      val[k] = v;
      x[k] = 1 + (k - 1) % 19;
      y[k] = 1 + (k - 1) / 19 + 5;
    }
    for (++k; k < 20; ++k) val[k] = -10000;
  }
};

TEST(FinalSelection, ExaminedCandidatesByLevelAndReference) {
  struct Case {
    int level;
    int move;
    int reference;
    std::initializer_list<int> values;
    int examined;
  };
  const Case cases[] = {
      // R = 3000 at level 2: 2300 is examined, 1300 (not above 1650) ends the list.
      {2, 50, 3000, {3500, 3000, 2300, 1300, 1200}, 3},
      // R = 3000 at level 3: 1700 and 1699 are examined, 1100 ends the list.
      {3, 50, 3000, {3500, 3000, 1700, 1699, 1100}, 4},
      // Level 1 from move 180 with R = 740: at most 3.
      {1, 200, 740, {900, 740, 700, 650, 600, 550}, 3},
      // Level 3 from move 180 with R = 2050: no cap, 13 at most.
      {3, 200, 2050, {9000, 2050, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}, 13},
      // Level 2 from move 180 with R = 2050: cap 7.
      {2, 200, 2050, {9000, 2050, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}, 7},
      // A first value that does not stay leaves nothing.
      {1, 50, 3000, {1000, 3000}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " move " << c.move << " R " << c.reference);
    auto e = new_engine();
    e->level = c.level;
    e->move_number = c.move;
    e->reference_value = c.reference;
    e->candidate_count = 18;
    const List l(c.values);
    EXPECT_EQ(examined_candidate_count(*e, l.val), c.examined);
  }
  // Levels 4 and 5 keep the count the think set.
  auto e = new_engine();
  e->level = 4;
  e->move_number = 200;
  e->reference_value = 740;
  e->candidate_count = 18;
  const List l({900, 740, 700, 650});
  EXPECT_EQ(examined_candidate_count(*e, l.val), 18);
}

TEST(FinalSelection, JosekiFloorCapAndLateZeroing) {
  struct Case {
    int move;
    int exempt_count;
    bool exempt;
    int value;
    int jung;
    int want;
  };
  const Case cases[] = {
      {50, 0, false, 2000, 5000, 4000},    // 3000 + (5000 - 3000) / 2
      {50, 0, false, 4200, 5000, 4600},    // 4200 + (5000 - 4200) / 2
      {50, 0, false, 1000, 2500, 2500},    // up to 3000 the joseki value itself
      {50, 0, false, 6000, 5000, 6000},    // a joseki value below the value leaves it
      {50, 0, false, 30000, 0, 22000},     // the excess over 20000 keeps a fifth
      {331, 40, false, 199, 0, 0},         // below the limit 200 after move 330
      {331, 40, false, 200, 0, 200},
      {331, 40, true, 199, 0, 199},        // an exempt point keeps its value
      {330, 40, false, 199, 0, 199},       // move 330 zeroes nothing
      {331, 150, false, 99, 0, 0},         // 100 with 150 exempt points
      {331, 250, false, 60, 0, 60},        // 50 with 200 or more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " jung " << c.jung << " move " << c.move);
    auto e = new_engine();
    e->move_number = c.move;
    e->exempt_map[0][0] = c.exempt_count;
    e->exempt_map[7][7] = c.exempt ? 1 : 0;
    EXPECT_EQ(settle_candidate_value(*e, 7, 7, c.value, c.jung), c.want);
    EXPECT_EQ(e->point_mark[7][7], c.jung > 100 ? 6 : 0);
  }
}

TEST(FinalSelection, LocalRecheckOfAQuietPointChangesNothing) {
  GoEngine& e = position(R"(
    . . .
    . X .
    . . .
  )", at(9, 9));
  e.cur_side = -1;
  int esc = 700, esc2 = 600, pierce = 500, kill = 400, conn = 300, jip = 200;
  candidate_local_recheck(e, 5, 5, -1, &esc, &esc2, &pierce, &kill, &conn, &jip);
  EXPECT_EQ(esc, 700);
  EXPECT_EQ(esc2, 600);
  EXPECT_EQ(pierce, 500);
  EXPECT_EQ(kill, 400);
  EXPECT_EQ(conn, 300);
  EXPECT_EQ(jip, 200);
}

// The pass decision: a pass pre-set during the think stands below 100; else
// the engine plays from 31 and below that fills a safe neutral point or passes.
TEST(CandidateCheck, PassRules) {
  struct Case {
    int preset;
    int best;
    int pass;
  };
  const Case cases[] = {{1, 99, 1}, {1, 100, 0}, {0, 30, 1}, {0, 31, 0}, {0, -10000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "preset " << c.preset << " best " << c.best);
    auto e = new_position("X", at(4, 4));
    e->cur_side = -1;
    e->candidate_count = 3;
    e->pass_flag = c.preset;
    List l({c.best, c.best - 50, c.best - 60});
    check_candidates(*e, l.val, l.x, l.y);
    EXPECT_EQ(e->pass_flag, c.pass);
    if (c.pass == 0) {
      EXPECT_EQ(l.val[1], c.best);
      EXPECT_EQ(l.x[1], 1);
    }
  }
}

TEST(CandidateCheck, TheMoveInSlotOneIsOneTheBoardTakes) {
  // White to play: (2,1) is suicide for white, (4,4) taken; (6,6) is fine.
  auto e = new_position(R"(
    X . X
    . X .
  )", at(1, 1));
  e->cur_side = -1;
  e->candidate_count = 3;
  int val[20] = {100000, 900, 800, 700, -10000};
  int xs[20] = {0, 2, 1, 6};
  int ys[20] = {0, 1, 1, 6};
  check_candidates(*e, val, xs, ys);
  EXPECT_EQ(e->pass_flag, 0);
  EXPECT_EQ(xs[1], 6);
  EXPECT_EQ(ys[1], 6);
  EXPECT_EQ(val[1], 700);
}

// The best candidate is the retake of a ko: the safety walk answers -1 for
// it, and the engine plays the next candidate instead.
TEST(CandidateCheck, AKoRetakeGivesWayToTheNextCandidate) {
  auto e = new_engine();
  const int stones[][3] = {{1, 5, 4}, {-1, 6, 4}, {1, 4, 5}, {-1, 7, 5}, {1, 5, 6}, {-1, 6, 6}, {1, 6, 5}, {-1, 5, 5}};
  for (const auto& s : stones) play_stone(*e, s[0], s[1], s[2]);
  ASSERT_EQ(e->pan[6][5], 0) << "white took the black stone";
  e->cur_side = 1;
  e->candidate_count = 2;
  int val[20] = {100000, 900, 800, -10000};
  int xs[20] = {0, 6, 10};
  int ys[20] = {0, 5, 10};
  check_candidates(*e, val, xs, ys);
  EXPECT_EQ(e->pass_flag, 0);
  EXPECT_EQ(xs[1], 10);
  EXPECT_EQ(ys[1], 10);
}

// Candidates away from the open area of the last move's group lose value
// when a candidate inside it is large.
TEST(FinalSelection, GroupPassDampsCandidatesAwayFromTheLastMove) {
  GoEngine& e = position("O", at(10, 10));
  e.move_number = 1;
  e.move_x[1] = 10;
  e.move_y[1] = 10;
  set_group(e, 1, {chain_at(e, 10, 10)}, 0.3f);
  e.mal_ptr(1)->zone[10][12] = 2;
  e.candidate_count = 3;
  int val[20] = {100000, 7000, 1000, 1000};
  int xs[20] = {0, 10, 10, 3};
  int ys[20] = {0, 12, 13, 3};
  candidate_group_pass(e, val, xs, ys);
  EXPECT_EQ(val[1], 7000) << "inside the open area";
  EXPECT_EQ(val[2], 750) << "next to it";
  EXPECT_EQ(val[3], 500) << "away from it";
  // With nothing marked no value changes.
  e.mal_ptr(1)->zone[10][12] = 0;
  int same[20] = {100000, 7000, 1000, 1000};
  candidate_group_pass(e, same, xs, ys);
  EXPECT_EQ(same[1], 7000);
  EXPECT_EQ(same[3], 1000);
}

TEST(CandidateCheck, MarginBonusNeverGoesBelowZero) {
  auto e = new_engine();
  e->cur_side = 1;
  e->house_margin = 5;
  e->result_certainty = 0.99f;  // 100 off own ground, 200 off the enemy's
  e->candidate_count = 4;
  e->force_map[1][1] = 0.8f;
  e->force_map[2][1] = -0.8f;
  e->force_map[3][1] = 0.1f;
  e->force_map[4][1] = -0.8f;
  e->reason_map1[4][1] = 11;  // a point with a reason keeps its value
  int val[20] = {0, 50, 500, 500, 500};
  int xs[20] = {0, 1, 2, 3, 4};
  int ys[20] = {0, 1, 1, 1, 1};
  margin_bonus(*e, xs, ys, val);
  EXPECT_EQ(val[1], 0);
  EXPECT_EQ(val[2], 300);
  EXPECT_EQ(val[3], 500);
  EXPECT_EQ(val[4], 500);
  // Certainty 0.65 or less, or a margin of 10 or more, takes nothing.
  for (const auto& [m, c] : {std::pair{5, 0.65f}, std::pair{10, 0.99f}}) {
    e->house_margin = m;
    e->result_certainty = c;
    int v2[20] = {0, 50, 500};
    margin_bonus(*e, xs, ys, v2);
    EXPECT_EQ(v2[1], 50);
    EXPECT_EQ(v2[2], 500);
  }
}

TEST(CandidateCheck, WinningByMarginAndCertainty) {
  struct Case {
    float certainty;
    int margin;
    bool winning;
  };
  const Case cases[] = {{0.96f, 9, true},  {0.96f, 8, false}, {0.81f, 16, true}, {0.81f, 15, false},
                        {0.66f, 23, true}, {0.51f, 31, true}, {0.31f, 41, true}, {0.31f, 40, false},
                        {0.0f, 51, true},  {0.0f, 50, false}};
  for (const Case& c : cases) {
    auto e = new_engine();
    e->result_certainty = c.certainty;
    e->house_margin = c.margin;
    EXPECT_EQ(is_winning(*e), c.winning) << c.certainty << " " << c.margin;
  }
}

TEST(CandidateCheck, NoMoveFlagFromMove141) {
  for (const int move : {140, 141}) {
    auto e = new_position("X", at(3, 3));
    e->move_number = move;
    MoveMap map = {};
    map[3][3] = 50;  // an occupied point does not count
    set_no_move_flag(*e, map);
    EXPECT_EQ(e->pass_flag, move >= 141 ? 1 : 0) << move;
    e->pass_flag = 0;
    map[5][5] = 1;
    set_no_move_flag(*e, map);
    EXPECT_EQ(e->pass_flag, 0);
  }
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Comfortably ahead, with the opponent's last stone a weak group of no room:
// the attack read runs, and both reached-code words start afresh for it.
TEST(CandidateCheck, MarginSwapReadsWithClearedReachedCodes) {
  auto e = new_position(". . .\n. O .\n. . .", at(9, 9));
  e->cur_side = 1;
  e->level = 3;
  e->house_margin = 10;
  e->result_certainty = 0.99f;
  e->move_x[e->move_number] = 10, e->move_y[e->move_number] = 10;
  const int w = chain_at(*e, 10, 10);
  e->dol_status[w] = 4;
  set_group(*e, 1, {w}, 0.01f);
  MalRecord* g = e->mal_ptr(1);
  g->eye_space = 6.0f;  // life code, grade, safety drop, flag and room all at 0
  e->sunsu_reached_3 = e->husu_reached_3 = 1;
  int vals[20] = {100000, 500, 400};
  int xs[20] = {0, 3, 4};
  int ys[20] = {0, 3, 4};
  margin_adjust(*e, xs, ys, vals);
  EXPECT_EQ(e->sunsu_reached_3, 0);  // the attack read never sets it
}

}  // namespace
}  // namespace tavik::test
