// The pattern drivers: each runs one rule family over the eight symmetries of
// the board and writes its proposals into a move map; the switches pick the
// rule for the stone count of the family's region.
#pragma once

#include "joseki/pattern.h"

namespace tavik {

// A family's switch: sets pattern_count to 0 and calls the rule that the
// region's stone count and the key cell select.
using PatternSwitch = void (*)(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board,
                               int c, int count);

// The drivers, each over the eight orientations into map for colour c.
void joseki33_7x7_drive(GoEngine& e, MoveMap map, int c);
void joseki44_7x7_drive(GoEngine& e, MoveMap map, int c);
void joseki43_7x7_drive(GoEngine& e, MoveMap map, int c);
void joseki53_9x9_drive(GoEngine& e, MoveMap map, int c);
void joseki54_9x9_drive(GoEngine& e, MoveMap map, int c);
void joseki44_10x10_drive(GoEngine& e, MoveMap map, int c);
void joseki43_9x9_drive(GoEngine& e, MoveMap map, int c);
void fuseki_side_drive(GoEngine& e, MoveMap map, int c);

#define TAVIK_PATTERN_SWITCH(name) \
  void name(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c, int count)

// The switches of the eight families.
TAVIK_PATTERN_SWITCH(joseki33_7x7_switch);
TAVIK_PATTERN_SWITCH(joseki44_7x7_switch);
TAVIK_PATTERN_SWITCH(joseki43_7x7_switch);
TAVIK_PATTERN_SWITCH(joseki53_9x9_switch);
TAVIK_PATTERN_SWITCH(joseki54_9x9_switch);
TAVIK_PATTERN_SWITCH(joseki44_10x10_switch);
TAVIK_PATTERN_SWITCH(joseki43_9x9_switch);
TAVIK_PATTERN_SWITCH(fuseki_side_switch);

// The gates of the 10x10 family: the gate for n stones calls the rule for n
// stones when the 4-4 cell holds a stone; the gates for 19 and 20 call nothing.
void joseki44_10x10_gate_1(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_2(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_3(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_4(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_5(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_6(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_7(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_8(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_9(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_10(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_11(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_12(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_13(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_14(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_15(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_16(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_17(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_18(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_19(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);
void joseki44_10x10_gate_20(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c);

// The stones of the counted region of orientation k: a,b 1..size_a x 1..size_b,
// the board centre not counted when skip_centre.
int region_stone_count(const GoEngine& e, Orientations o, int k, int size_a, int size_b, bool skip_centre);

}  // namespace tavik
