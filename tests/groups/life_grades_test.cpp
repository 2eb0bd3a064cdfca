/*
 * Checks how a group's defence and attack reads turn into one life grade, first as a plain
 * function and then on a real position. The first two tests fill a GradeReads record by hand and
 * call grade_from_reads, so they need no engine. The last test needs its steps in order: chain
 * statuses first, then the position analysis, then a look at the group record it leaves. It then
 * grades a copy of the analysed engine again, which shows that the result depends on the position
 * and not on leftovers of the first grading.
 */
#include <gtest/gtest.h>

#include <memory>

#include "choice/analysis.h"
#include "choice/think.h"
#include "groups/life_grades.h"
#include "tactics/status.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// One case per row of the grade table, with the words that decide its cell.
TEST(LifeGrades, GradeTableRows) {
  struct Case {
    const char* row;
    // s is the defence read's result and h the attack read's. Their extremes are in the table too:
    // the defence read answers -100 when it reaches no code two, and the attack read 100 when it
    // lists no move.
    int s, h, l;
    bool own, weak;
    float size, ext, first_s, first_h;
    int move;
    // These say more than s and h can: a defence stone may re-read to code 3 and still count as 2,
    // and s3 keeps that fact. Hence rows with s at 1 or 2 can have s3 set.
    bool s3, h3;
    int grade;
    // The cut has to be checked beside the grade, since equal grades can differ in it: 4/4/3 and
    // 4/4/2 both give 7, but only the first expects husu_list.
    GradeCut cut;
  };
  using C = GradeCut;
  // Neighbouring rows often change one word to show where a cell switches. In 3/3 a first defence
  // value of 2.0 gives 7 and 2.5 gives 6. In 2/2 the value 12 gives 5, but 10 gives 3, and so does
  // 12 with an ext value of 0.03. Keep such pairs together when a limit moves.
  const Case cases[] = {
      // S >= 4, H >= 4, L >= 4: slow 7 for a big opponent group on moves 14, 15, 21, 22, ...
      {"4/4/4 slow", 4, 4, 4, false, false, 32.0f, 0.0f, 5.0f, 5.0f, 14, false, false, 7, C::none},
      {"4/4/4 slow 15", 4, 4, 4, false, false, 32.0f, 0.0f, 5.0f, 5.0f, 15, false, false, 7, C::none},
      {"4/4/4 move 16", 4, 4, 4, false, false, 32.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 9, C::none},
      {"4/4/4 extended", 4, 4, 4, false, false, 32.0f, 0.05f, 5.0f, 5.0f, 21, false, false, 9, C::none},
      {"4/4/4 big husu", 4, 4, 4, false, false, 32.0f, 0.05f, 5.0f, 10.0f, 21, false, false, 7, C::none},
      {"4/4/4 own", 4, 4, 4, true, false, 32.0f, 0.0f, 5.0f, 5.0f, 14, false, true, 8, C::none},
      {"5/4/4", 5, 4, 4, false, false, 32.0f, 0.0f, 5.0f, 5.0f, 14, false, false, 9, C::none},
      // S >= 4, H >= 4, L = 3
      {"4/4/3 weak own", 4, 4, 3, true, true, 20.0f, 0.0f, 5.0f, 5.0f, 14, false, false, 9, C::none},
      {"5/4/3 small", 5, 4, 3, false, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 9, C::none},
      {"5/4/3 small move 14", 5, 4, 3, false, false, 20.0f, 0.0f, 5.0f, 5.0f, 14, false, false, 7, C::husu_list},
      {"4/4/3", 4, 4, 3, false, true, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 7, C::husu_list},
      {"4/4/2", 4, 4, 2, true, true, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 7, C::none},
      {"4/3/4", 4, 3, 4, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 7, C::none},
      {"4/3/3", 4, 3, 3, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 6, C::none},
      {"4/2/any", 4, 2, 5, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 6, C::sunsu_list},
      // S = 3
      {"3/4/4 small first", 3, 4, 4, false, true, 20.0f, 0.0f, 2.0f, 5.0f, 16, false, false, 9, C::none},
      {"3/4/4 weak", 3, 4, 4, true, true, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 7, C::none},
      {"3/4/4 opponent", 3, 4, 4, false, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 7, C::none},
      {"3/4/4 own", 3, 4, 4, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, true, 8, C::none},
      {"3/4/3", 3, 4, 3, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 7, C::none},
      {"3/4/2", 3, 4, 2, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 6, C::none},
      {"3/3 small first", 3, 3, 2, true, false, 20.0f, 0.0f, 2.0f, 5.0f, 16, false, false, 7, C::none},
      {"3/3", 3, 3, 2, true, false, 20.0f, 0.0f, 2.5f, 5.0f, 16, false, false, 6, C::none},
      {"3/2", 3, 2, 2, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 5, C::none},
      // S = 2
      {"2/4", 2, 100, 1, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 6, C::none},
      {"2/3", 2, 3, 1, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 5, C::none},
      {"2/2 L below 3", 2, 2, 2, true, false, 20.0f, 0.0f, 12.0f, 5.0f, 16, true, false, 4, C::none},
      {"2/2 own", 2, 2, 3, true, true, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 5, C::none},
      {"2/2 weak", 2, 2, 3, false, true, 20.0f, 0.0f, 12.0f, 5.0f, 16, false, false, 3, C::none},
      {"2/2 small first", 2, 2, 3, false, false, 20.0f, 0.0f, 10.0f, 5.0f, 16, false, false, 3, C::none},
      {"2/2 extended", 2, 2, 3, false, false, 20.0f, 0.03f, 12.0f, 5.0f, 16, false, false, 3, C::none},
      {"2/2 else", 2, 2, 3, false, false, 20.0f, 0.0f, 12.0f, 5.0f, 16, false, false, 5, C::none},
      // S <= 1
      {"1/4", 1, 4, 1, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 6, C::none},
      {"-100/3", -100, 3, 1, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 5, C::none},
      {"1/2", 1, 2, 1, true, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, true, false, 4, C::none},
      {"0/1", 0, 1, 0, false, false, 20.0f, 0.0f, 5.0f, 5.0f, 16, false, false, 3, C::none},
  };
  for (const Case& c : cases) {
    GradeReads g;
    g.s = c.s;
    g.h = c.h;
    g.l = c.l;
    g.own_turn = c.own;
    g.weak_enemy = c.weak;
    g.size = c.size;
    g.ext_value = c.ext;
    g.first_sunsu_value = c.first_s;
    g.first_husu_value = c.first_h;
    g.move_number = c.move;
    g.sunsu_reached_3 = c.s3;
    g.husu_reached_3 = c.h3;
    // Starts at none, so a row that expects none also holds when the function leaves the cut
    // untouched.
    GradeCut cut = GradeCut::none;
    EXPECT_EQ(grade_from_reads(g, &cut), c.grade) << c.row;
    EXPECT_EQ(cut, c.cut) << c.row;
  }
}

// Over every combination of the table's inputs the grade is 1 or 3..9, never 2.
TEST(LifeGrades, GradeIsNeverTwo) {
  // The sweep makes 8 x 7 x 7 x 64 x 4 x 7 = 702464 calls, so a new value in one of these lists
  // multiplies the running time.
  const int ss[] = {-100, 0, 1, 2, 3, 4, 5, 6};
  const int hs[] = {1, 2, 3, 4, 5, 6, 100};
  // These values lie around the switches seen in the table, 2.0 against 2.5 and 10 against 12. One
  // value serves both first moves, so the sweep doesn't cover unequal pairs.
  const float firsts[] = {0.0f, 2.0f, 10.0f, 12.0f};
  for (int s : ss)
    for (int h : hs)
      for (int l = 0; l <= 6; ++l)
        for (int bits = 0; bits < 64; ++bits)
          for (float f : firsts)
            for (int move = 14; move <= 20; ++move) {
              GradeReads g;
              g.s = s;
              g.h = h;
              g.l = l;
              // The six bits run through the on/off inputs: bits = 37 is 1 + 4 + 32, which means
              // own turn, sunsu_reached_3 and an ext value of 0.05, with the size at 20.
              g.own_turn = bits & 1;
              g.weak_enemy = bits & 2;
              g.sunsu_reached_3 = bits & 4;
              g.husu_reached_3 = bits & 8;
              g.size = bits & 16 ? 32.0f : 20.0f;
              g.ext_value = bits & 32 ? 0.05f : 0.0f;
              g.first_sunsu_value = f;
              g.first_husu_value = f;
              // Moves 14 to 20 are one full round of the seven-move cycle in which 14, 15, 21 and
              // 22 are the slow ones.
              g.move_number = move;
              GradeCut cut;
              const int grade = grade_from_reads(g, &cut);
              // ASSERT ends the test at the first bad grade; EXPECT could print a failure for
              // thousands of combinations.
              ASSERT_TRUE(grade == 1 || (grade >= 3 && grade <= 9)) << s << "/" << h << "/" << l;
            }
}

// The position analysis grades a group in question through the two life reads:
// black's straight three in the corner lives or dies by who moves first, and
// both vital-move lists name its middle point. A fresh grading of the analysed
// position gives the same grade and lists.
TEST(LifeGrades, AnalysisGradesThroughTheReads) {
  GoEngine& e = board(R"(
    . . . X O . . . . . . . . . . . . . .
    X X X X O . . . . . . . . . . . . . .
    O O O O O . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . X . . . . . . . . . . . X . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
  )");
  e.cur_side = 1;
  e.level = 3;
  // The chains carry the statuses the capture search gives them, as in a game.
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) read_dol_status(e, d, 2, 1);
  auto maps = std::make_unique<CandidateMaps>();
  analyse_position(e, maps->jung);
  // The indices are x, then y: (1,2) is a black stone, while (2,1) is the empty middle point.
  const int m = e.mal_pan[1][2];
  EXPECT_EQ(e.dol_status[e.dol_pan[1][2]], 2);  // urgent: it lives or dies by who plays first
  const MalRecord* r = e.mal_ptr(m);
  // The checks below hold for a group in question only, so another flag ends the test here.
  ASSERT_EQ(r->attack_flag, 2);
  // In the table, S = 3 with H at 3 or 2 gives 7, 6 or 5, which is the range allowed here.
  EXPECT_GE(r->life_grade, 5);
  EXPECT_LE(r->life_grade, 7);
  // Entry 0 holds the number of moves and the moves start at 1, so the count must be known before
  // entry 1 is read.
  ASSERT_GE(r->sunsu_move_x[0], 1);
  ASSERT_GE(r->husu_move_x[0], 1);
  EXPECT_EQ(r->sunsu_move_x[1], 2);
  EXPECT_EQ(r->sunsu_move_y[1], 1);
  EXPECT_EQ(r->husu_move_x[1], 2);
  EXPECT_EQ(r->husu_move_y[1], 1);
  // The second grading writes to a copy, so r still shows what the analysis left.
  auto fresh = copy_engine(e);
  // 0 is no grade of the table, so a grade left over from the analysis can't pass for a new one.
  fresh->mal_ptr(m)->life_grade = 0;
  EXPECT_EQ(eval_mal_sunsu_husu(*fresh, m), r->life_grade);
  const MalRecord* q = fresh->mal_ptr(m);
  // The loops run to r's counts, so equal lengths must be certain before q's entries are compared.
  ASSERT_EQ(q->sunsu_move_x[0], r->sunsu_move_x[0]);
  ASSERT_EQ(q->husu_move_x[0], r->husu_move_x[0]);
  for (int k = 1; k <= r->sunsu_move_x[0]; ++k) {
    EXPECT_EQ(q->sunsu_move_x[k], r->sunsu_move_x[k]);
    EXPECT_EQ(q->sunsu_move_y[k], r->sunsu_move_y[k]);
    // Exact float equality is meant: the same reads on the same position must give the same
    // values.
    EXPECT_EQ(q->sunsu_move_value[k], r->sunsu_move_value[k]);
  }
  for (int k = 1; k <= r->husu_move_x[0]; ++k) {
    EXPECT_EQ(q->husu_move_x[k], r->husu_move_x[k]);
    EXPECT_EQ(q->husu_move_y[k], r->husu_move_y[k]);
    EXPECT_EQ(q->husu_move_value[k], r->husu_move_value[k]);
  }
}

}  // namespace
}  // namespace tavik::test
