// The per-point combiner: the core compression, the level-1 sente value, the
// high-value compression, the clamp of a negative territory value, which term
// carries a point with one component, and a board left as it was.
#include "choice/combiner.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// The components of one point, all 0 unless set.
struct Point {
  int se = 0, sunsu = 0, mal_life = 0, jip = 0, esc = 0, esc2 = 0, esc3 = 0, end = 0, rec = 0, pierce = 0,
      kill = 0, conn = 0, anti_conn = 0, type = 0;
  float connf = 0.0f;
};

// The combined value of (10,10) on a board with one black stone far away, white to play.
int combine_quiet(GoEngine& e, const Point& p) {
  return combine_move_value(e, 10, 10, p.se, p.sunsu, p.mal_life, p.jip, p.esc, p.esc2, p.esc3, p.end, p.rec,
                            p.pierce, p.kill, p.conn, p.anti_conn, p.type, p.connf);
}

std::unique_ptr<GoEngine> quiet_board(int level, bool reevaluation) {
  auto e = new_position("X", at(3, 16));
  e->cur_side = -1;
  e->level = level;
  e->combine_mode = reevaluation ? -1 : 0;
  return e;
}

TEST(Combiner, CoreIsCompressedBetween250AndTheLimit) {
  auto e = new_engine();
  e->compress_limit = 2000;
  EXPECT_DOUBLE_EQ(combine_core(*e, 1250, 0), 500.0);
  EXPECT_DOUBLE_EQ(combine_core(*e, 400, 1000), (1200 - 250) * 0.25 + 250);
  EXPECT_DOUBLE_EQ(combine_core(*e, 2000, 0), 2000.0) << "a core at the limit is not compressed";
  EXPECT_DOUBLE_EQ(combine_core(*e, 200, 0), 200.0);
  e->compress_limit = 0;
  EXPECT_DOUBLE_EQ(combine_core(*e, 1250, 0), 1250.0);
}

TEST(Combiner, LevelOneSenteValueByTheEnemysCut) {
  EXPECT_EQ(level1_sente_value(1000, 300, 500, 0), 1350);  // 700 + 500 + 150
  EXPECT_EQ(level1_sente_value(1000, 300, 500, 1), 270);
  EXPECT_EQ(level1_sente_value(1000, 300, 500, 2), -1000);
  EXPECT_EQ(level1_sente_value(1000, 300, 500, 3), -1000);
}

TEST(Combiner, HighValuesKeepThirtyPercentOfTheExcess) {
  EXPECT_FLOAT_EQ(compress_high_value(26000.0f), 21800.0f);
  EXPECT_FLOAT_EQ(compress_high_value(20000.0f), 20000.0f);
  EXPECT_FLOAT_EQ(compress_high_value(1500.0f), 1500.0f);
}

TEST(Combiner, NegativeTerritoryCostsAtMostOneHundred) {
  for (const bool reeval : {false, true}) {
    SCOPED_TRACE(reeval);
    auto e = quiet_board(2, reeval);
    Point p;
    p.se = 1250;
    const int base = combine_quiet(*e, p);
    ASSERT_GT(base, 200);
    p.jip = -40;
    EXPECT_EQ(combine_quiet(*e, p), base - 40);
    p.jip = -5000;
    EXPECT_EQ(combine_quiet(*e, p), base - 100);
  }
}

// One component alone: the term that carries it, and the reason mark it leaves.
TEST(Combiner, OneComponentPointsTakeTheirTerm) {
  struct Case {
    const char* what;
    bool reeval;
    Point p;
    int want;
    int mark;
  };
  Case cases[] = {
      {"kill in the base", false, {}, 1500, 0},
      {"rec in the base", false, {}, 1250, 0},
      {"end term, marked as an end point", false, {}, 1000, 100},
      {"group life, marked as a life point", false, {}, 1700, 101},
      {"escape in the base", false, {}, 1000, 0},
      {"second escape on re-evaluation", true, {}, 1000, 0},
  };
  cases[0].p.kill = 1000;
  cases[1].p.rec = 1000;
  cases[2].p.end = 1000;
  cases[3].p.mal_life = 2000;  // x 0.85 with no strength around the point
  cases[4].p.esc = 1000;
  cases[5].p.esc2 = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = quiet_board(2, c.reeval);
    EXPECT_EQ(combine_quiet(*e, c.p), c.want);
    EXPECT_EQ(e->point_mark[10][10], c.mark);
  }
}

TEST(Combiner, TakesItsTrialStonesBack) {
  for (const int level : {1, 3}) {
    GoEngine& e = position(R"(
      . X O .
      X O . O
      . X O .
    )", at(9, 9));
    e.cur_side = 1;
    e.level = level;
    const auto before = copy_engine(e);
    Point p;
    p.se = 800;
    p.kill = 300;
    (void)combine_move_value(e, 11, 10, p.se, 0, 0, 0, 0, 0, 0, 0, 0, 0, p.kill, 0, 0, 0, 0.0f);
    EXPECT_EQ(engine_diff(*before, e, DiffOptions{false, {"point_mark", "end_share_flag"}}), "") << level;
  }
}

}  // namespace
}  // namespace tavik::test
