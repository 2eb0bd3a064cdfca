#include "joseki/drivers.h"

#include "joseki/jung_map.h"

namespace tavik {

namespace {

// The rules of each family by stone count.
constexpr PatternRule kRules33[] = {
    nullptr, joseki33_7x7_rule_1, joseki33_7x7_rule_2, joseki33_7x7_rule_3,
    joseki33_7x7_rule_4, joseki33_7x7_rule_5, joseki33_7x7_rule_6, joseki33_7x7_rule_7,
    joseki33_7x7_rule_8, joseki33_7x7_rule_9, joseki33_7x7_rule_10, joseki33_7x7_rule_11,
    joseki33_7x7_rule_12, joseki33_7x7_rule_13, joseki33_7x7_rule_14, joseki33_7x7_rule_15,
    joseki33_7x7_rule_16, joseki33_7x7_rule_17};
constexpr PatternRule kRules44[] = {
    nullptr, joseki44_7x7_rule_1, joseki44_7x7_rule_2, joseki44_7x7_rule_3,
    joseki44_7x7_rule_4, joseki44_7x7_rule_5, joseki44_7x7_rule_6, joseki44_7x7_rule_7,
    joseki44_7x7_rule_8, joseki44_7x7_rule_9, joseki44_7x7_rule_10, joseki44_7x7_rule_11,
    joseki44_7x7_rule_12, joseki44_7x7_rule_13, joseki44_7x7_rule_14, joseki44_7x7_rule_15,
    joseki44_7x7_rule_16, joseki44_7x7_rule_17, joseki44_7x7_rule_18};
constexpr PatternRule kRules43[] = {
    nullptr, joseki43_7x7_rule_1, joseki43_7x7_rule_2, joseki43_7x7_rule_3,
    joseki43_7x7_rule_4, joseki43_7x7_rule_5, joseki43_7x7_rule_6, joseki43_7x7_rule_7,
    joseki43_7x7_rule_8, joseki43_7x7_rule_9, joseki43_7x7_rule_10, joseki43_7x7_rule_11,
    joseki43_7x7_rule_12, joseki43_7x7_rule_13, joseki43_7x7_rule_14, joseki43_7x7_rule_15,
    joseki43_7x7_rule_16, joseki43_7x7_rule_17};
constexpr PatternRule kRules53[] = {
    nullptr, joseki53_9x9_rule_1, joseki53_9x9_rule_2, joseki53_9x9_rule_3,
    joseki53_9x9_rule_4, joseki53_9x9_rule_5, joseki53_9x9_rule_6, joseki53_9x9_rule_7,
    joseki53_9x9_rule_8, joseki53_9x9_rule_9, joseki53_9x9_rule_10, joseki53_9x9_rule_11,
    joseki53_9x9_rule_12, joseki53_9x9_rule_13, joseki53_9x9_rule_14, joseki53_9x9_rule_15,
    joseki53_9x9_rule_16, joseki53_9x9_rule_17, joseki53_9x9_rule_18};
constexpr PatternRule kRules54[] = {
    nullptr, joseki54_9x9_rule_1, joseki54_9x9_rule_2, joseki54_9x9_rule_3,
    joseki54_9x9_rule_4, joseki54_9x9_rule_5, joseki54_9x9_rule_6, joseki54_9x9_rule_7,
    joseki54_9x9_rule_8, joseki54_9x9_rule_9, joseki54_9x9_rule_10, joseki54_9x9_rule_11,
    joseki54_9x9_rule_12, joseki54_9x9_rule_13, joseki54_9x9_rule_14, joseki54_9x9_rule_15,
    joseki54_9x9_rule_16, joseki54_9x9_rule_17, joseki54_9x9_rule_18};
constexpr PatternRule kRules43Wide[] = {
    nullptr, joseki43_9x9_rule_1, joseki43_9x9_rule_2, joseki43_9x9_rule_3,
    joseki43_9x9_rule_4, joseki43_9x9_rule_5, joseki43_9x9_rule_6, joseki43_9x9_rule_7,
    joseki43_9x9_rule_8, joseki43_9x9_rule_9, joseki43_9x9_rule_10, joseki43_9x9_rule_11,
    joseki43_9x9_rule_12, joseki43_9x9_rule_13, joseki43_9x9_rule_14, joseki43_9x9_rule_15,
    joseki43_9x9_rule_16, joseki43_9x9_rule_17, joseki43_9x9_rule_18};
constexpr PatternRule kRulesSide[] = {
    nullptr, nullptr, fuseki_side_rule_2, fuseki_side_rule_3,
    fuseki_side_rule_4, fuseki_side_rule_5, fuseki_side_rule_6, fuseki_side_rule_7,
    fuseki_side_rule_8, fuseki_side_rule_9, fuseki_side_rule_10, fuseki_side_rule_11,
    fuseki_side_rule_12, fuseki_side_rule_13, fuseki_side_rule_14, fuseki_side_rule_15,
    fuseki_side_rule_16, fuseki_side_rule_17, fuseki_side_rule_18, fuseki_side_rule_19,
    fuseki_side_rule_20};

// The proposals of the eight orientations of one driver, in board points.
struct Collected {
  int count;
  float values[kCollectedSlots];
  int xs[kCollectedSlots];
  int ys[kCollectedSlots];
};

// Calls the rule for count stones when the count lies in lo..hi and the key cell holds a stone.
void call_keyed(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c, int count,
                const PatternRule rules[], int lo, int hi, int key_a, int key_b) {
  if (count >= lo && count <= hi && board[key_a][key_b] != 0) rules[count](e, values, xs, ys, board, c);
}

// Calls a 10x10 rule when the 4-4 cell holds a stone.
void gate_10x10(PatternRule rule, GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  if (board[4][4] != 0) rule(e, values, xs, ys, board, c);
}

// Runs one family over the eight orientations and writes its proposals into map.
void run_driver(GoEngine& e, MoveMap map, int c, Orientations o, int size_a, int size_b, bool skip_centre,
                PatternSwitch family_switch) {
  PatternCandidates cand = {};
  Collected collected;
  collected.count = 0;
  CornerBoard board = {};
  for (int k = 0; k < 8; ++k) {
    const int count = region_stone_count(e, o, k, size_a, size_b, skip_centre);
    build_corner_board(e, o, k, board);
    orient_maps(e, o, k);
    family_switch(e, cand.values, cand.xs, cand.ys, board, c, count);
    for (int i = 1; i <= e.pattern_count && i < kPatternSlots; ++i) {
      if (collected.count >= kCollectedSlots - 1) break;
      const BoardPoint p = orient_point(o, k, cand.xs[i], cand.ys[i]);
      ++collected.count;
      collected.values[collected.count] = cand.values[i];
      collected.xs[collected.count] = p.x;
      collected.ys[collected.count] = p.y;
    }
  }
  merge_pattern_candidates(e, collected.count, collected.values, collected.xs, collected.ys, map);
}

constexpr PatternRule kGates10x10[] = {
    nullptr, joseki44_10x10_gate_1, joseki44_10x10_gate_2,
    joseki44_10x10_gate_3, joseki44_10x10_gate_4, joseki44_10x10_gate_5,
    joseki44_10x10_gate_6, joseki44_10x10_gate_7, joseki44_10x10_gate_8,
    joseki44_10x10_gate_9, joseki44_10x10_gate_10, joseki44_10x10_gate_11,
    joseki44_10x10_gate_12, joseki44_10x10_gate_13, joseki44_10x10_gate_14,
    joseki44_10x10_gate_15, joseki44_10x10_gate_16, joseki44_10x10_gate_17,
    joseki44_10x10_gate_18, joseki44_10x10_gate_19, joseki44_10x10_gate_20};

}  // namespace

// The stones of the counted region of orientation k, the centre left out when asked.
int region_stone_count(const GoEngine& e, Orientations o, int k, int size_a, int size_b, bool skip_centre) {
  int n = 0;
  for (int a = 1; a <= size_a; ++a)
    for (int b = 1; b <= size_b; ++b) {
      const BoardPoint p = orient_point(o, k, a, b);
      if (e.pan[p.x][p.y] != 0) ++n;
    }
  if (skip_centre && e.pan[10][10] != 0) --n;
  return n;
}

// The 3-3 family: the empty corner with an empty 3-3 point, or the rule for the count with a stone there.
TAVIK_PATTERN_SWITCH(joseki33_7x7_switch) {
  e.pattern_count = 0;
  if (count == 0) {
    if (board[3][3] == 0) joseki33_7x7_rule_0(e, values, xs, ys, board);
    return;
  }
  call_keyed(e, values, xs, ys, board, c, count, kRules33, 1, 17, 3, 3);
}

// The 7x7 4-4 family: 1 to 18 stones with a stone on the 4-4 point.
TAVIK_PATTERN_SWITCH(joseki44_7x7_switch) {
  e.pattern_count = 0;
  call_keyed(e, values, xs, ys, board, c, count, kRules44, 1, 18, 4, 4);
}

// The 7x7 4-3 family: 1 to 17 stones with a stone on the 4-3 point.
TAVIK_PATTERN_SWITCH(joseki43_7x7_switch) {
  e.pattern_count = 0;
  call_keyed(e, values, xs, ys, board, c, count, kRules43, 1, 17, 4, 3);
}

// The 5-3 family: 1 to 18 stones with a stone on the 5-3 point.
TAVIK_PATTERN_SWITCH(joseki53_9x9_switch) {
  e.pattern_count = 0;
  call_keyed(e, values, xs, ys, board, c, count, kRules53, 1, 18, 5, 3);
}

// The 5-4 family: 1 to 18 stones with a stone on the 5-4 point.
TAVIK_PATTERN_SWITCH(joseki54_9x9_switch) {
  e.pattern_count = 0;
  call_keyed(e, values, xs, ys, board, c, count, kRules54, 1, 18, 5, 4);
}

// The 10x10 4-4 family: the empty corner, or the gate for 1 to 20 stones.
TAVIK_PATTERN_SWITCH(joseki44_10x10_switch) {
  e.pattern_count = 0;
  if (count == 0) joseki_empty_corner(e, values, xs, ys, board);
  else if (count >= 1 && count <= 20) kGates10x10[count](e, values, xs, ys, board, c);
}

// The 9x9 4-3 family: the empty corner, or 1 to 18 stones with a stone on the 4-3 point.
TAVIK_PATTERN_SWITCH(joseki43_9x9_switch) {
  e.pattern_count = 0;
  if (count == 0) {
    joseki_empty_corner(e, values, xs, ys, board);
    return;
  }
  call_keyed(e, values, xs, ys, board, c, count, kRules43Wide, 1, 18, 4, 3);
}

// The half-board family: the rule for 2 to 20 stones, whatever stands where.
TAVIK_PATTERN_SWITCH(fuseki_side_switch) {
  e.pattern_count = 0;
  if (count >= 2 && count <= 20) kRulesSide[count](e, values, xs, ys, board, c);
}

// The gates of the 10x10 family: the rule for n stones when the 4-4 cell holds a stone.
void joseki44_10x10_gate_1(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_1, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_2(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_2, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_3(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_3, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_4(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_4, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_5(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_5, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_6(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_6, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_7(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_7, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_8(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_8, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_9(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_9, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_10(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_10, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_11(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_11, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_12(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_12, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_13(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_13, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_14(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_14, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_15(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_15, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_16(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_16, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_17(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_17, e, values, xs, ys, board, c);
}
void joseki44_10x10_gate_18(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c) {
  gate_10x10(joseki44_10x10_rule_18, e, values, xs, ys, board, c);
}
// Nineteen and twenty stones: no rule.
void joseki44_10x10_gate_19(GoEngine&, float[], int[], int[], const CornerBoard&, int) {}
void joseki44_10x10_gate_20(GoEngine&, float[], int[], int[], const CornerBoard&, int) {}

// The 3-3 family over the 7x7 corners.
void joseki33_7x7_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 7, 7, false, joseki33_7x7_switch);
}

// The 7x7 4-4 family over the corners.
void joseki44_7x7_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 7, 7, false, joseki44_7x7_switch);
}

// The 7x7 4-3 family over the corners.
void joseki43_7x7_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 7, 7, false, joseki43_7x7_switch);
}

// The 5-3 family over the 9x9 corners.
void joseki53_9x9_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 9, 9, false, joseki53_9x9_switch);
}

// The 5-4 family over the 9x9 corners.
void joseki54_9x9_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 9, 9, false, joseki54_9x9_switch);
}

// The 10x10 4-4 family over the corners, the board centre not counted.
void joseki44_10x10_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 10, 10, true, joseki44_10x10_switch);
}

// The 9x9 4-3 family over the corners.
void joseki43_9x9_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Corner, 9, 9, false, joseki43_9x9_switch);
}

// The half-board family over the four sides, the board centre not counted.
void fuseki_side_drive(GoEngine& e, MoveMap map, int c) {
  run_driver(e, map, c, Orientations::Side, 19, 10, true, fuseki_side_switch);
}

}  // namespace tavik
