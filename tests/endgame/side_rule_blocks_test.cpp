// One small diagram per block of the ten side rules: each rule runs on the one
// window that starts at the corner of the y = 1 side and walks up the x axis,
// so window point (r,l) is board point (r,l) and the point a block raises is
// the block's own. Own stones are X (black to move), enemy stones O; the first
// diagram row is the edge line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "endgame/side_window.h"
#include "shapes/type_map.h"
#include "side_fixture.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

SideWindowRun g_rule = nullptr;

// Runs the rule under test only on the window whose (r,l) is board point (r,l).
void corner_window_only(GoEngine& e, MoveMap map, SideWindow& w, float weight) {
  if (w.x[side_cell(1, 1)] == 1 && w.y[side_cell(1, 1)] == 1 && w.x[side_cell(2, 1)] == 2 && w.y[side_cell(1, 2)] == 2)
    g_rule(e, map, w, weight);
}

struct Block {
  const char* rule;
  const char* block;
  SideWindowRun fn;
  const char* diagram;
  std::function<void(GoEngine&)> setup;
  int r, l;      // the point the block raises
  int value;     // its value; -1: the point stays 0
};

// The group of the stone on (x,y).
MalRecord* group_at(GoEngine& e, int x, int y) { return e.mal_ptr(e.mal_pan[x][y]); }
void group_saf_at(GoEngine& e, int x, int y, float s) { group_at(e, x, y)->saf = s; }
// Joins the chains on the points into the group of the first.
void join(GoEngine& e, std::initializer_list<std::pair<int, int>> points, float saf) {
  const int m = e.mal_pan[points.begin()->first][points.begin()->second];
  // set_group takes the chain list as an initializer list: at most four chains here.
  int d[4] = {}, n = 0;
  for (auto [x, y] : points) d[n++] = e.dol_pan[x][y];
  if (n == 2) set_group(e, m, {d[0], d[1]}, saf);
  if (n == 3) set_group(e, m, {d[0], d[1], d[2]}, saf);
  if (n == 4) set_group(e, m, {d[0], d[1], d[2], d[3]}, saf);
}
void fill_float(FloatMap& m, float f) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) m[x][y] = f;
}
void all_groups(GoEngine& e, const std::function<void(MalRecord&)>& f) {
  for (int m = 1; m <= e.malnumber; ++m) f(*e.mal_ptr(m));
}

const Block kBlocks[] = {
    // ---- rule 1: an invader between two third-line stones ----
    {"1", "A2", side_rule_1, R"(
      . . . . . . . . .
      . . . . X O . . .
      . . X . O . X . .
    )", nullptr, 6, 3, 731},
    {"1", "A2 second point", side_rule_1, R"(
      . . . . . . . . .
      . . . . X O . . .
      . . X . O . X . .
    )", nullptr, 4, 2, 900},
    {"1", "A3", side_rule_1, R"(
      . . . . . . . . .
      . . . O X O . . .
      . . X . O X X . .
    )", nullptr, 5, 4, 450},
    {"1", "B", side_rule_1, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . O . . . .
      . . O . . . . . .
    )", nullptr, 4, 3, 332},
    // ---- rule 2: wedges on the third line and the slide under a lone stone ----
    {"2", "1 own stone wedged", side_rule_2, R"(
      . . . . . . . . .
      . . . . O . . . .
      . . . O X O . . .
      . . . . X . . . .
    )", nullptr, 4, 2, 750},
    {"2", "2 enemy stone wedged", side_rule_2, R"(
      . . . . . . . . .
      . . . . X . . . .
      . . O X O X . . .
      . . . . O . . . .
    )", nullptr, 7, 3, 210},
    // (6,1) already holds an own stone in atari: the closing trial stone there is refused and the
    // reading goes on as the position stands; the one on (7,2) captures the enemy's (7,1) and is taken back.
    {"2", "2 enemy stone wedged, an occupied closing point", side_rule_2, R"(
      . . . . O X O X .
      . . . . X . . . .
      . . O X O X . . .
      . . . . O . . . .
    )", nullptr, 7, 3, 210},
    {"2", "3a slide, the lone stone's group on (6,3)", side_rule_2, R"(
      . . . . . . . . .
      . X . . . . X . .
      . . . O . O . . .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.8f); join(e, {{4, 3}, {6, 3}}, 0.5f); }, 5, 2, 740},
    {"2", "3a slide whose pushed stones are caught: nothing", side_rule_2, R"(
      . . . . . . . . .
      . X . . . . . . .
      . . . O . O . . .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.8f); join(e, {{4, 3}, {6, 3}}, 0.5f); }, 5, 2, -1},
    {"2", "3b slide, the lone stone's group on (7,3)", side_rule_2, R"(
      . . . . . . . . .
      . X . . . . X . .
      . . . O . . O . .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.8f); join(e, {{4, 3}, {7, 3}}, 0.5f); }, 5, 2, 740},
    {"2", "4a defence against the slide", side_rule_2, R"(
      . . . . . . . . .
      . O . . . . O . .
      . . . X . X . . .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.8f); join(e, {{4, 3}, {6, 3}}, 0.5f); }, 3, 2, 444},
    {"2", "4b defence against the slide", side_rule_2, R"(
      . . . . . . . . .
      . O . . . . O . .
      . . . X . . X . .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.8f); join(e, {{4, 3}, {7, 3}}, 0.5f); }, 3, 2, 444},
    // ---- rule 3: the gap between two side stones of one colour (k = 0.45 without territory) ----
    {"3", "1 step 2, a second enemy stone on line 5", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . . . .
      . . . . . . O . .
      . . . . O . . . .
    )", nullptr, 4, 4, 1440},
    {"3", "1 step 3", side_rule_3, R"(
      . . . . . . . . .
      . O . . . . . . .
      . . O . . . . . .
      . . . . . . O . .
    )", nullptr, 5, 4, 1350},
    {"3", "2", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . O . .
    )", nullptr, 5, 4, 1125},
    {"3", "3", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . O . .
    )", nullptr, 5, 3, 1125},
    {"3", "4 lone stone", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . . . .
      . . . . . . . O .
    )", nullptr, 6, 3, 1260},
    {"3", "5 a stone on line 5", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . . O .
      . . . O . . . . .
    )", nullptr, 6, 4, 1125},
    {"3", "6 without an influence test", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . . O .
      . . . . . . . . .
      . . . . . O . . .
    )", [](GoEngine& e) { fill_float(e.force_map, -0.9f); }, 5, 4, 1170},
    {"3", "7 step 5", side_rule_3, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . . . .
      . . . . . . X . .
    )", nullptr, 3, 5, 1260},
    // ---- rule 4: lone stones and enemy pairs ----
    {"4", "lone (5,4), fourth line, influence above 0.7", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
    )", [](GoEngine& e) { fill_float(e.force_map, 0.71f); }, 5, 6, 3200},
    {"4", "lone (5,4), the low point above 0.6", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
    )", [](GoEngine& e) { fill_float(e.force_map, 0.71f); }, 5, 2, 2400},
    {"4", "lone (5,4), the low point above 0.8", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
    )", [](GoEngine& e) { fill_float(e.force_map, 0.81f); }, 5, 2, 2800},
    {"4", "lone (5,4), fourth line, influence above 0.5", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
    )", [](GoEngine& e) { fill_float(e.force_map, 0.6f); }, 5, 6, 2800},
    {"4", "two enemy fourth-line stones", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . O . . O . . .
    )", [](GoEngine& e) { fill_float(e.force_map, -0.6f); }, 6, 2, 3000},
    {"4", "enemy (3,3) and (6,4), unsettled", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . O . . . . . .
      . . . . . O . . .
    )", [](GoEngine& e) { fill_float(e.force_map, -0.6f); }, 5, 3, 3000},
    {"4", "enemy (2,3) and (6,4)", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . O . . . . . . .
      . . . . . O . . .
    )", nullptr, 4, 3, 3000},
    {"4", "own fourth-line pair over enemy third-line stones", side_rule_4, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . O O .
      . . X . . . X . .
    )", nullptr, 5, 4, 2500},
    // ---- rule 5: trial counts under enemy stones ----
    {"5", "1a the enemy's fourth-line stone, the low point", side_rule_5, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . . . .
      . . . . O . . . .
    )", [](GoEngine& e) { fill_float(e.trial_count_white, 5); }, 5, 2, 993},
    {"5", "1b with an own second-line stone", side_rule_5, R"(
      . . . . . . . . .
      . . X . . . . . .
      . . X . . . . . .
      . . . . O . . . .
    )", [](GoEngine& e) { fill_float(e.trial_count_white, 5); }, 6, 2, 993},
    {"5", "2 enemy (6,4)", side_rule_5, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . . . .
      . . . . . O . . .
    )", [](GoEngine& e) { fill_float(e.trial_count_white, 5); fill_float(e.trial_move_value, 5); }, 6, 2, 1093},
    {"5", "3 enemy (6,3)", side_rule_5, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . . O . . .
    )", [](GoEngine& e) { fill_float(e.trial_count_white, 5); fill_float(e.trial_move_value, 5); }, 5, 2, 1093},
    {"5", "4 own (4,2) under an enemy fourth-line stone", side_rule_5, R"(
      . . . . . . . . .
      . . . X . . . . .
      . . . . . . . . .
      . . . . O . . . .
    )", nullptr, 6, 3, 400},
    {"5", "4 own (3,2) under an enemy fourth-line stone", side_rule_5, R"(
      . . . . . . . . .
      . . X . . . . . .
      . . . . . . . . .
      . . . . O . . . .
    )", nullptr, 6, 3, 400},
    {"5", "5 enemy second-line stone under own fourth-line stones", side_rule_5, R"(
      . . . . . . . . .
      . . . O . . . . .
      . . . . . . . . .
      . . . X . X . . .
    )", nullptr, 5, 2, 700},
    // ---- rule 6: first-line endgame against the enemy's second-line extension ----
    {"6", "1a own (3,3) and (5,3)", side_rule_6, R"(
      . . . . O . . . .
      . O . . . . . . .
      . . X . X . . X .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 3, 1, 399},
    {"6", "1c own (3,3), (4,3) and (6,3)", side_rule_6, R"(
      . . . . O . . . .
      . O . . . . . . .
      . . X X . X . . X
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 5, 2, 399},
    {"6", "1d own (3,3), (4,3) and a far stone", side_rule_6, R"(
      . . . . O . . . .
      . O . . . . . . .
      . . X X . . . X .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 5, 2, 399},
    {"6", "1e the connection that ataris the first-line stones", side_rule_6, R"(
      . . . O O X . . .
      . O . . X O X . .
      . . X X . . . . X
      . . . . . O . . .
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 4, 2, 399},
    {"6", "2a own (3,3) and (7,3)", side_rule_6, R"(
      . . . . O . . . .
      . O . . . . . . .
      . . X . . . X . X
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 4, 2, 399},
    // 2c adds its support bonus to the value 2a left: the bonuses accumulate.
    {"6", "2c own (3,3) and (7,3), the far side", side_rule_6, R"(
      . . . . O . . . .
      . O . . . . . . .
      . . X . . . X . X
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 6, 2, 599},
    {"6", "2b own (3,3) and (6,3)", side_rule_6, R"(
      . . . . O . . . .
      . O . . . . . . .
      . . X . . X . . X
    )", [](GoEngine& e) { group_saf_at(e, 2, 2, 0.6f); }, 4, 2, 399},
    // ---- rule 7: second-line cuts, first-line ataris, wedges and hanes ----
    {"7", "2 first-line atari", side_rule_7, R"(
      . . O . . . . . .
      . . X O O . . . .
    )", [](GoEngine& e) { group_saf_at(e, 3, 2, 0.7f); group_saf_at(e, 3, 1, 0.7f); group_saf_at(e, 4, 2, 0.7f);
                          for (int d = 1; d <= e.dolnumber; ++d) e.dol_value[d] = e.dol_value2[d] = 5; }, 4, 1, 5},
    {"7", "3 second-line wedge", side_rule_7, R"(
      . . . . . . . . .
      . . X . . . . . .
      . . . X . O . . .
    )", nullptr, 5, 2, 487},
    {"7", "4 hane between own second-line stones", side_rule_7, R"(
      . . . . . . . . .
      . . . X . X . . .
      . X . . O . . . .
    )", nullptr, 5, 2, 800},
    {"7", "5a third-line cut into a large enemy group", side_rule_7, R"(
      . . . . . . . . .
      . . . O O . . . .
      . O O X X . . . .
      . . X . . . . . .
    )", [](GoEngine& e) { MalRecord* g = group_at(e, 5, 2); g->ext_value = 0.01f; g->eye_space = 25; g->attack_flag = 0; },
     6, 3, 2500},
    // A large enemy group with little room: the push at (5,2) that leaves (3,3) short of liberties.
    {"7", "5b second-line push", side_rule_7, R"(
      . . . . . . . . .
      O . . O . . . . .
      O O O X . . . . .
      X X X . . . . . .
    )", [](GoEngine& e) {
      all_groups(e, [](MalRecord& g) { g.saf = 0.8f; });
      join(e, {{4, 2}, {3, 3}}, 0.5f);
      MalRecord* g = group_at(e, 4, 2);
      g->size = 20, g->eye_space = 24, g->ext_value = 0.05f;
    }, 5, 2, 2000},
    // ---- rule 8: an enemy fourth-line stone between own third-line stones ----
    {"8", "1 own stones on both sides", side_rule_8, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . X . . X . .
      . . . . O . . . .
    )", nullptr, 5, 3, 2250},
    {"8", "2 one own stone", side_rule_8, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . X . . . . .
      . . . . O . . . .
    )", nullptr, 5, 3, 1500},
    // ---- rule 9: cuts through a second- or third-line point, by reading (level 3 and above) ----
    // The own cut at (5,2) between enemy (5,3) and (4,2), the enemy's (3,1) the chain beyond.
    {"9", "1 own cut on the second line", side_rule_9, R"(
      . . O . . . . . .
      . . . O . . . . .
      . . . X O . . . .
      . . . X . X . . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.saf = 0.8f; }); }, 5, 2, 500},
    // The own cut at (5,3): the cut stone cannot be captured, so the point is valued at once.
    {"9", "2 own cut on the third line that lives", side_rule_9, R"(
      . . . O . . . . .
      . . . . . . . . .
      . . . O . . . . .
      . . . X O . . . .
      . . . X . X . . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.saf = 0.8f; }); }, 5, 3, 2200},
    // The reader's value on the liberty (5,2) of the own chain (5,3) stands above the cut's 350.
    {"9", "3 enemy cut on the second line", side_rule_9, R"(
      . . X . . . . . .
      . . . X . . . . .
      . . . O X . . . .
      . . . O . O . . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.saf = 0.8f; }); }, 5, 2, 540},
    {"9", "4 enemy cut on the third line", side_rule_9, R"(
      . . . X . . . . .
      . . . . . . . . .
      . . . X . . . . .
      . . . O X . . . .
      . . . O . O . . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.saf = 0.8f; }); }, 5, 3, 1500},
    // A liberty worth much sets the reader's flag: the cut point keeps the reader's own 1200 (g = 2 there),
    // where without the flag the cut raises it to 1500.
    {"9", "4 enemy cut, the reader's flag", side_rule_9, R"(
      . . . X . . . . .
      . . . . . . . . .
      . . . X . . . . .
      . . . O X . . . .
      . . . O . O . . .
    )", [](GoEngine& e) {
      all_groups(e, [](MalRecord& g) { g.saf = 0.8f; });
      fill_float(e.trial_move_value, 3);
      e.trial_move_value[5][3] = 0;
    }, 5, 3, 1200},
    // ---- rule 10: an empty stretch of the third line between two side groups ----
    {"10", "1 own and enemy, gap of seven", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      X . . . . . . . O
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 6, 3, 4322},
    {"10", "2 own and enemy, gap of six", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      X . . . . . . O .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 5, 3, 3987},
    {"10", "3 own and enemy, gap of five", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . . O .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 6, 3, 3662},
    {"10", "4 own and enemy, gap of four", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . O . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 5, 3, 3124},
    {"10", "5 own and enemy, gap of three", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . O . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 5, 3, 1593},
    {"10", "6 own pair, gap of seven", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      X . . . . . . . X
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 5, 3, 2880},
    {"10", "7 own pair, gap of six", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      X . . . . . . X .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 4, 3, 2640},
    {"10", "8 own pair, gap of five", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . . X .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 5, 3, 2320},
    {"10", "9 own pair, gap of four", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . X . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 4, 3, 780},
    {"10", "10 enemy pair, gap of seven", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      O . . . . . . . O
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 3, 3, 2880},
    {"10", "11 enemy pair, gap of six", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      O . . . . . . O .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 3, 3, 2640},
    {"10", "12 enemy pair, gap of five", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . O . . . . . O .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 4, 3, 2320},
    {"10", "13 enemy pair, gap of four", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      . O . . . . O . .
    )", [](GoEngine& e) { all_groups(e, [](MalRecord& g) { g.face_sum = 6; }); }, 4, 3, 780},
    // Kept as the rule has it: a pair whose second end is the group of id 1 is skipped.
    {"10", "6 own pair, the second end of group 1", side_rule_10, R"(
      . . . . . . . . .
      . . . . . . . . .
      X . . . . . . . X
    )", [](GoEngine& e) {
      all_groups(e, [](MalRecord& g) { g.face_sum = 6; });
      const int first = e.dol_pan[1][3], second = e.dol_pan[9][3];
      set_group(e, 2, {first}, 0.5f);
      set_group(e, 1, {second}, 0.5f);
    }, 5, 3, -1},
};

// One engine and one copy serve every row: a 35 MB engine per row would cost more than the rules.
struct Engines {
  std::unique_ptr<GoEngine> e = std::make_unique<GoEngine>();
  std::unique_ptr<GoEngine> before = std::make_unique<GoEngine>();
};
Engines& engines() {
  static Engines k;
  return k;
}

// Places the row's diagram, runs its rule on the corner window and checks its point.
void check_block(const Block& b) {
  GoEngine& e = *engines().e;
  side_position_into(e, b.diagram);
  e.level = 5;
  if (b.setup) b.setup(e);
  std::memcpy(static_cast<void*>(engines().before.get()), &e, sizeof(GoEngine));
  MoveMap map = {};
  g_rule = b.fn;
  eval_side_shapes_with(e, map, 1.0f, corner_window_only);
  const std::string where = std::string("rule ") + b.rule + " block " + b.block + "\n" + map_text(map);
  if (b.value < 0)
    EXPECT_EQ(map[b.r][b.l], 0) << where;
  else
    EXPECT_NEAR(map[b.r][b.l], b.value, 1) << where;
  EXPECT_EQ(engine_diff(*engines().before, e), "") << where;
}

// Every block raises its point, in two halves to keep each test short.
void check_rules(int first, int last) {
  for (const Block& b : kBlocks) {
    const int rule = std::atoi(b.rule);
    if (rule >= first && rule <= last) check_block(b);
  }
}
TEST(SideRuleBlocks, RulesOneToFiveRaiseTheirPoints) { check_rules(1, 5); }
TEST(SideRuleBlocks, RulesSixToTenRaiseTheirPoints) { check_rules(6, 10); }

TEST(SideRuleBlocks, FirstLineAtariLeavesTheSameChainOutTwice) {
  // Kept as the rule has it: the chain on (4,2) is passed as both chains the separation of (3,1)
  // leaves out, so the enemy's (1,2) of the same group still counts; the value stays on the scale
  // of the chain worths. At level 1 there is no reading.
  GoEngine& e = *engines().e;
  side_position_into(e, R"(
    . . O . . . . . .
    O . X O O . . . .
  )");
  e.level = 1;
  join(e, {{3, 1}, {4, 2}, {1, 2}}, 0.7f);
  group_saf_at(e, 3, 2, 0.7f);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_value[d] = 40, e.dol_value2[d] = 3;
  const int d31 = e.dol_pan[3][1], d42 = e.dol_pan[4][2], d12 = e.dol_pan[1][2];
  // The chains of the group found around (3,1), itself included, less those left out.
  EXPECT_EQ(separated_dol_value2(e, d31, d42, d42), 80);
  EXPECT_EQ(separated_dol_value2(e, d31, d42, d12), 40);
  MoveMap map = {};
  g_rule = side_rule_7;
  eval_side_shapes_with(e, map, 1.0f, corner_window_only);
  // min(80, 40 + 40) above the chain's second worth 3: 3 + 77 x 0.4.
  EXPECT_EQ(map[4][1], static_cast<int>(3 + (80 - 3) * 0.4)) << map_text(map);
}

}  // namespace
}  // namespace tavik::test
